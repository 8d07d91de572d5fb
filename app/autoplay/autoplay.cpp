#include "autoplay/autoplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "camera/camera_controller.h"
#include "characters/player.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "ui/game/game_screen.h"
#include "ui/game/menu_screen.h"
#include "ui/game/result_lose_screen.h"
#include "ui/game/result_win_screen.h"

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kGravity = 9.81f;
// The rider's half length along the track.
constexpr float kRiderHalfLength = 0.45f;
// The rider's speed is measured over this much game time: five physics steps of 1/50 s,
// six frames of 1/60 s.
constexpr double kMotionWindow = 0.1 - 1e-6;
// A button is tapped once it has stood still this long (screens slide and fade in).
constexpr double kButtonSettleSeconds = 0.5;
// Shooting: the camera turns to the enemies first; then one shot at a time, and an enemy still
// standing this long after a shot at it is shot at again. The gun reloads in 0.15 s of game
// time, so in the attack's slow motion the shots are spaced in game time (a tap before the gun
// is ready fires nothing).
constexpr double kAimAfterAttackStart = 0.3;
constexpr double kShotIntervalGameTime = 0.16;
constexpr double kShotRetry = 4.0;
// Enemies are looked for this far ahead of the rider; a figure within this distance of where
// a shot went is the one shot at.
constexpr float kEnemyReach = 60.0f;
constexpr float kSameEnemyDistance = 1.0f;
// Every third win takes the rewarded video; the others continue.
constexpr int kVideoEveryWins = 3;

platform::UISystem& Ui() {
  return platform::Engine::Current().GetSystem<platform::UISystem>();
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string LabelOf(const platform::Button& button) {
  for (platform::Text* text : button.gameObject()->GetComponentsInChildren<platform::Text>()) {
    if (!text->GetText().empty()) return Upper(text->GetText());
  }
  return {};
}

// True when a press at the button's centre would reach the button (it is on top and takes
// the pointer), as a finger finds out.
bool TappableAt(platform::Button& button, Vector2& centre) {
  if (!button.IsActiveAndEnabled() || !button.IsInteractable()) return false;
  auto* rect = button.gameObject()->GetComponent<platform::RectTransform>();
  if (!rect) return false;
  const platform::Rect area = rect->ScreenRect();
  if (area.width < 4 || area.height < 4) return false;
  centre = area.center();
  const Vector2 screen = Ui().ScreenSize();
  if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
  platform::Graphic* hit = Ui().Raycast(centre);
  for (platform::Transform* t = hit ? hit->transform() : nullptr; t; t = t->Parent()) {
    if (t->gameObject() == button.gameObject()) return true;
  }
  return false;
}

LevelBase* CurrentLevel() {
  platform::GameObject* manager = platform::Engine::Current().GetScene().Find("LevelsManager");
  LevelsManager* levels = manager ? manager->GetComponent<LevelsManager>() : nullptr;
  return levels ? levels->CurrentLevel() : nullptr;
}

}  // namespace

Autoplay::Autoplay(platform::Engine& engine) : engine_(engine) {}

void Autoplay::Start(int levelsToPlay) {
  active_ = true;
  levelsToPlay_ = levelsToPlay;
}

void Autoplay::Press(Vector2 at) {
  if (held_) Release();
  Ui().InjectPointerDown(at);
  held_ = true;
  heldAt_ = at;
}

void Autoplay::Release() {
  if (!held_) return;
  Ui().InjectPointerUp(heldAt_);
  held_ = false;
  hold_ = Hold::None;
}

void Autoplay::Tap(Vector2 at) {
  Press(at);
  hold_ = Hold::Tap;
  releaseNextFrame_ = true;
}

Vector2 Autoplay::TrackTapPoint() const {
  const Vector2 screen = Ui().ScreenSize();
  return {screen.x * 0.5f, screen.y * 0.62f};
}

void Autoplay::OnFrameStart() {
  if (!active_) return;
  if (releaseNextFrame_) {
    releaseNextFrame_ = false;
    Release();
    return;
  }
  LevelBase* level = CurrentLevel();
  Player* player = level ? level->Player() : nullptr;
  const bool riding = player && player->IsMoveStarted() && player->IsAlive() &&
                      phase_ != Phase::Result && level != finishedLevel_.Get();
  if (riding) {
    if (phase_ == Phase::Menu) {
      phase_ = Phase::Riding;
      levelStartTime_ = platform::Time::UnscaledTime();
      track_.clear();
      if (!view_.Sees(*level)) view_.Begin(*level);
    }
    ::CameraController* rig = level->CameraController();
    platform::Camera* camera = rig ? rig->CurrentCamera() : nullptr;
    if (camera) view_.Look(*camera, Ui().ScreenSize());
    if (InAttack()) {
      Shoot(*level);
    } else {
      if (targetingSince_ >= 0) {
        targetingSince_ = -1;
        shotAt_.clear();
      }
      Ride();
    }
  } else if (held_ && hold_ != Hold::Button) {
    Release();
  }
  UseScreens();
}

bool Autoplay::ShouldJump(float z, float x, float speed) {
  const float apex = jumpSpeed_ / kGravity;
  const float airTime = 2.0f * apex;
  // Barriers: the top of the jump over the barrier's middle.
  if (auto barrier = view_.NextBarrier(z - kRiderHalfLength, x)) {
    const float depth = barrier->zMax - barrier->zMin;
    const float distance = barrier->zMin - (z + kRiderHalfLength);
    const float lead = apex * speed - (2 * kRiderHalfLength + depth) / 2;
    if (distance <= lead && distance > -depth) return true;
  }
  // Gaps: off the edge at the last moment; a gap behind a ramp is the springboard's flight.
  if (auto gap = view_.NextGap(z, x, speed * 0.2f)) {
    auto ramp = view_.NextRamp(gap->start - 6.0f, 6.0f);
    const bool flight = ramp && *ramp <= gap->start;
    if (!flight && gap->start - z <= 0.35f + speed * 0.05f) return true;
  }
  // Coins in the air: jump through them when the landing is clear and on the track.
  const float landing = z + speed * airTime;
  if (view_.NextRamp(z, speed * airTime + 3.0f) || !view_.HasSurfaceAt(landing, x) ||
      !view_.HasSurfaceAt(landing + 1.0f, x)) {
    return false;
  }
  if (auto gap = view_.NextGap(z, x, speed * airTime + 2.0f)) {
    if (gap->start < landing + 2.0f) return false;
  }
  if (auto barrier = view_.NextBarrier(z, x)) {
    // Only when the barrier is behind the landing with room for the next jump.
    if (barrier->zMin < landing + speed * 0.6f) return false;
  }
  for (const Vector3& coin : view_.CoinsAhead(z, speed * apex + 1.0f)) {
    const float distance = coin.z - z;
    if (coin.y > 0.8f && coin.y < 3.5f && std::abs(coin.x - x) < 0.8f &&
        std::abs(distance - speed * apex) < 1.0f) {
      return true;
    }
  }
  return false;
}

bool Autoplay::InAttack() const {
  // An attack shows as time slowed (or held by its hint) with enemies standing ahead.
  const std::optional<Vector3> rider = view_.Rider();
  return rider && platform::Time::TimeScale() < 1.0f &&
         !view_.EnemiesAhead(rider->z, kEnemyReach).empty();
}

void Autoplay::Ride() {
  const std::optional<Vector3> rider = view_.Rider();
  if (!rider) return;
  const Vector3 p = *rider;
  const float dt = platform::Time::DeltaTime();
  if (dt <= 0) return;  // time stands still: a hint is up
  // The rider's motion as seen over the last few frames (the body moves in physics steps,
  // which do not fall on every frame).
  const double gameTime = platform::Time::GameTime();
  track_.push_back({gameTime, p});
  while (track_.size() > 2 && gameTime - track_[1].time >= kMotionWindow) track_.pop_front();
  if (gameTime - track_.front().time > 0) {
    riderVelocity_ = (p - track_.front().position) / float(gameTime - track_.front().time);
  }
  const double now = platform::Time::UnscaledTime();
  const float speed = std::max(riderVelocity_.z, 1.0f);
  const bool onTrack = view_.HasSurfaceAt(p.z, p.x);
  const bool grounded = onTrack && p.y < 0.1f && std::abs(riderVelocity_.y) < 0.5f;

  // How strong the jump is, learned from how high the last one rose; a jump that lands on a
  // springboard goes on as its flight and tells nothing.
  if (measureJump_ && view_.NextRamp(jumpFromZ_, p.z - jumpFromZ_ + 1.0f)) measureJump_ = false;
  if (measureJump_) jumpPeak_ = std::max(jumpPeak_, p.y);
  if (grounded) {
    if (measureJump_ && now - lastJumpTime_ > 0.3) {
      if (jumpPeak_ > 0.5f) jumpSpeed_ = std::sqrt(2 * kGravity * jumpPeak_);
      measureJump_ = false;
    }
    if (held_) Release();
    if (now - lastJumpTime_ > 0.3 && ShouldJump(p.z, p.x, speed)) {
      Tap(TrackTapPoint());
      lastJumpTime_ = now;
      measureJump_ = true;
      jumpFromZ_ = p.z;
      jumpPeak_ = 0;
    }
    return;
  }
  // In the air. The springboard's flight: the rider left a ramp without a jump of its own.
  auto ramp = view_.NextRamp(p.z - 20.0f, 20.0f);
  const bool flight = ramp && *ramp < p.z && now - lastJumpTime_ > 1.5;
  if (flight) {
    if (!held_ && riderVelocity_.y > 0 && p.y > 1.0f && view_.EnemiesAhead(p.z, 50.0f).empty()) {
      Press(TrackTapPoint());
      hold_ = Hold::Spin;
    } else if (held_ && hold_ == Hold::Spin && riderVelocity_.y < 0 && p.y < 1.0f) {
      Release();
    }
    return;
  }
  // A jump of its own: spin while it lasts.
  const float vy = riderVelocity_.y;
  const float height = std::max(p.y, 0.0f);
  const float left = (vy + std::sqrt(vy * vy + 2 * kGravity * height)) / kGravity;
  if (!held_ && now - lastJumpTime_ > 0.08 && now - lastJumpTime_ < 0.3 && left > 0.65f) {
    Press(TrackTapPoint());
    hold_ = Hold::Spin;
  } else if (held_ && hold_ == Hold::Spin && left < 0.12f) {
    Release();
  }
}

void Autoplay::Shoot(LevelBase& level) {
  const double now = platform::Time::UnscaledTime();
  if (targetingSince_ < 0) {
    targetingSince_ = now;
    shotAt_.clear();
    if (held_) Release();  // before the attack listens: a release now is no shot
    return;
  }
  const double gameTime = platform::Time::GameTime();
  if (now - targetingSince_ < kAimAfterAttackStart ||
      gameTime - lastShotGameTime_ < kShotIntervalGameTime) {
    return;
  }
  ::CameraController* rig = level.CameraController();
  platform::Camera* camera = rig ? rig->CurrentCamera() : nullptr;
  const std::optional<Vector3> rider = view_.Rider();
  if (!camera || !rider) return;
  const Vector2 screen = Ui().ScreenSize();
  std::vector<CourseView::Target> targets = view_.EnemiesAhead(rider->z, kEnemyReach);
  std::sort(targets.begin(), targets.end(),
            [](const auto& a, const auto& b) { return a.centre.z < b.centre.z; });
  for (const CourseView::Target& target : targets) {
    // Enemies stand still: one seen near where a shot went is the one shot at.
    auto shot = std::find_if(shotAt_.begin(), shotAt_.end(), [&](const auto& s) {
      return (s.first - target.centre).Magnitude() < kSameEnemyDistance;
    });
    if (shot != shotAt_.end() && now - shot->second < kShotRetry) continue;
    const Vector3 at = camera->WorldToScreenPoint(target.centre, screen);
    if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) continue;
    Tap({at.x, at.y});
    lastShotGameTime_ = gameTime;
    if (shot != shotAt_.end()) {
      shot->second = now;
    } else {
      shotAt_.emplace_back(target.centre, now);
    }
    return;
  }
}

void Autoplay::NoteResult(bool won) {
  LevelBase* level = CurrentLevel();
  LevelResult result{level ? level->LevelName() : std::string("?"), won,
                     platform::Time::UnscaledTime() - levelStartTime_};
  results_.push_back(result);
  finishedLevel_ = level;
  if (won) ++wins_;
  std::printf("autoplay: level %zu %s %s in %.1f s\n", results_.size(), result.name.c_str(),
              won ? "won" : "lost", result.seconds);
  std::fflush(stdout);
  phase_ = Phase::Result;
}

void Autoplay::UseScreens() {
  // While riding only a result screen is of interest (never the game screen's own buttons).
  struct Choice {
    platform::Button* button = nullptr;
    Vector2 centre;
    int rank = 0;
    bool win = false, lose = false, menu = false;
  };
  Choice best;
  const bool takeVideo = wins_ % kVideoEveryWins == 0;
  for (platform::GameObject* root : engine_.GetScene().RootObjects()) {
    if (!root->ActiveInHierarchy()) continue;
    for (platform::Button* button : root->GetComponentsInChildren<platform::Button>()) {
      if (button->gameObject()->GetComponentInParent<GameScreen>()) continue;
      Vector2 centre;
      if (!TappableAt(*button, centre)) continue;
      Choice c{button, centre};
      c.win = button->gameObject()->GetComponentInParent<ResultWinScreen>() != nullptr;
      c.lose = button->gameObject()->GetComponentInParent<ResultLoseScreen>() != nullptr;
      c.menu = button->gameObject()->GetComponentInParent<MenuScreen>() != nullptr;
      const std::string label = LabelOf(*button);
      if (c.win && label.find("COLLECT") != std::string::npos) {
        c.rank = takeVideo ? 5 : 0;  // else wait for the continue button
      } else if (c.win || c.lose) {
        c.rank = 4;
      } else if (c.menu) {
        c.rank = label.find("PLAY") != std::string::npos ? 3 : 0;
      } else {
        c.rank = 2;  // a popup's button: close it or take what it gives
      }
      if (c.rank > best.rank) best = c;
    }
  }
  if (best.button && (best.win || best.lose) && phase_ == Phase::Riding) NoteResult(best.win);
  if (phase_ == Phase::Riding || !best.button) {
    candidate_ = nullptr;
    return;
  }
  if (best.menu && levelsToPlay_ > 0 && static_cast<int>(results_.size()) >= levelsToPlay_) {
    if (held_) Release();
    int won = 0;
    for (const LevelResult& r : results_) won += r.won ? 1 : 0;
    std::printf("autoplay: %d of %zu levels won\n", won, results_.size());
    std::fflush(stdout);
    engine_.RequestQuit();
    active_ = false;
    return;
  }
  const double now = platform::Time::UnscaledTime();
  const bool same = candidate_ == best.button && std::abs(candidateAt_.x - best.centre.x) < 2 &&
                    std::abs(candidateAt_.y - best.centre.y) < 2;
  if (!same) {
    candidate_ = best.button;
    candidateAt_ = best.centre;
    candidateSince_ = now;
    return;
  }
  if (now - candidateSince_ < kButtonSettleSeconds || held_) return;
  Tap(best.centre);
  hold_ = Hold::Button;
  candidate_ = nullptr;
  // After a result or the menu's start a new run is awaited.
  if (best.menu || best.win || best.lose) phase_ = Phase::Menu;
}
