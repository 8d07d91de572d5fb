#include "platform/routine/routine_scheduler.h"

#include "platform/engine/time.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, state] : states_) state->root.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::function<bool()> ownerAlive) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto state = std::make_unique<RoutineState>();
  uint64_t id = nextId_++;
  state->id = id;
  state->root = h;
  state->current = h;
  state->ownerAlive = std::move(ownerAlive);
  h.promise().state = state.get();
  states_.emplace(id, std::move(state));
  Resume(id);
  return {id};
}

RoutineState* RoutineScheduler::Find(uint64_t id) {
  auto it = states_.find(id);
  return it == states_.end() ? nullptr : it->second.get();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = states_.find(handle.id);
  return it != states_.end() && !it->second->cancelled;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  RoutineState* state = Find(handle.id);
  if (!state) return;
  if (state->running) {
    state->cancelled = true;  // stopped from inside itself: finished once it suspends
  } else {
    Finish(handle.id);
  }
}

void RoutineScheduler::StopAll() {
  std::vector<uint64_t> ids;
  for (const auto& [id, state] : states_) ids.push_back(id);
  for (uint64_t id : ids) Finish(id);
}

void RoutineScheduler::Finish(uint64_t id) {
  auto it = states_.find(id);
  if (it == states_.end()) return;
  std::unique_ptr<RoutineState> state = std::move(it->second);
  states_.erase(it);
  state->root.destroy();
}

void RoutineScheduler::Resume(uint64_t id) {
  RoutineState* state = Find(id);
  if (!state) return;
  if (state->cancelled || (state->ownerAlive && !state->ownerAlive())) {
    Finish(id);
    return;
  }
  state->wait = WaitKind::None;
  state->running = true;
  state->current.resume();
  state->running = false;
  if (state->finished || state->cancelled) {
    Finish(id);
    return;
  }
  Enqueue(*state);
}

void RoutineScheduler::Enqueue(RoutineState& state) {
  switch (state.wait) {
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back(state.id);
      break;
    case WaitKind::GameSeconds:
      gameTimed_.push({Time::GameTime() + state.waitSeconds, order_++, state.id});
      break;
    case WaitKind::RealSeconds:
      realTimed_.push({Time::UnscaledTime() + state.waitSeconds, order_++, state.id});
      break;
    case WaitKind::Predicate:
      predicates_.push_back(state.id);
      break;
    case WaitKind::NextFrame:
    case WaitKind::None:
      nextFrame_.push_back({state.id, Time::FrameCount()});
      break;
  }
}

void RoutineScheduler::ResumeFrame(double gameTime, double realTime) {
  ready_.clear();
  // Entries are in the order they began, so those of earlier frames come first.
  const uint64_t frame = Time::FrameCount();
  size_t due = 0;
  while (due < nextFrame_.size() && nextFrame_[due].frame < frame) {
    ready_.push_back(nextFrame_[due].id);
    ++due;
  }
  nextFrame_.erase(nextFrame_.begin(), nextFrame_.begin() + static_cast<std::ptrdiff_t>(due));
  if (!predicates_.empty()) {
    std::vector<uint64_t> waiting;
    waiting.swap(predicates_);
    for (uint64_t id : waiting) {
      RoutineState* state = Find(id);
      if (!state) continue;
      if (state->predicate && !state->predicate()) {
        predicates_.push_back(id);
      } else {
        ready_.push_back(id);
      }
    }
  }
  while (!gameTimed_.empty() && gameTimed_.top().due <= gameTime) {
    ready_.push_back(gameTimed_.top().id);
    gameTimed_.pop();
  }
  while (!realTimed_.empty() && realTimed_.top().due <= realTime) {
    ready_.push_back(realTimed_.top().id);
    realTimed_.pop();
  }
  std::vector<uint64_t> batch;
  batch.swap(ready_);
  for (uint64_t id : batch) Resume(id);
}

void RoutineScheduler::ResumeEndOfFrame() {
  std::vector<uint64_t> batch;
  batch.swap(endOfFrame_);
  for (uint64_t id : batch) Resume(id);
}

}  // namespace platform
