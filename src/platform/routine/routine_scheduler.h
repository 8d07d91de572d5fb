#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/routine/routine.h"

namespace platform {

// Runs routines: resumes each when its wait is over. Timed waits sit in two heaps ordered by
// due time (game and real), so a frame costs nothing for calls that are not due yet.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. `ownerAlive`, when given, is asked before
  // every resumption; once it returns false the routine is stopped.
  RoutineHandle Start(Routine routine, std::function<bool()> ownerAlive = {});
  void Stop(RoutineHandle handle);
  // Stops every routine; call it between frames, when none is running.
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const { return states_.size(); }

  // Frame passes: routines waiting for the next frame, a predicate or a due timed wait;
  // then, after drawing, routines waiting for the end of the frame.
  void ResumeFrame(double gameTime, double realTime);
  void ResumeEndOfFrame();

 private:
  struct TimedEntry {
    double due;
    uint64_t order;
    uint64_t id;
    bool operator>(const TimedEntry& o) const {
      return due != o.due ? due > o.due : order > o.order;
    }
  };
  using TimedHeap = std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<>>;
  // A next-frame wait and the frame it began in; it is resumed in a later frame only, even
  // when it began before this frame's routine pass (in Start, FixedUpdate or Update).
  struct FrameEntry {
    uint64_t id;
    uint64_t frame;
  };

  void Resume(uint64_t id);
  void Enqueue(RoutineState& state);
  void Finish(uint64_t id);
  RoutineState* Find(uint64_t id);

  std::unordered_map<uint64_t, std::unique_ptr<RoutineState>> states_;
  std::vector<FrameEntry> nextFrame_;
  std::vector<uint64_t> endOfFrame_;
  std::vector<uint64_t> predicates_;
  TimedHeap gameTimed_;
  TimedHeap realTimed_;
  uint64_t nextId_ = 1;
  uint64_t order_ = 0;
  std::vector<uint64_t> ready_;
};

}  // namespace platform
