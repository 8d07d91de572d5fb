#pragma once

#include <deque>
#include <string>
#include <vector>

#include "autoplay/course_view.h"
#include "platform/engine/engine_system.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/object.h"

namespace platform {
class Button;
class Engine;
}  // namespace platform
class LevelBase;

// The autoplay bot: plays as a player does. Each frame it looks at what is on screen (the
// buttons that can be tapped; the rider, the course ahead and the enemies as the camera draws
// them, see CourseView; an attack by its slow motion) and acts only by pressing and releasing
// the pointer on the screen, through the same input path as a finger: it taps to start, jumps
// barriers, gaps and coin rows, holds spins in the air when the jump leaves time for one, shoots
// every enemy of an attack, takes the rewarded video on every third win (a player who watches
// now and then) and continues on the others, and goes on to the next level. After
// `levelsToPlay` levels (0: no limit) it asks the app to quit once the menu is back.
class Autoplay final : public platform::EngineSystem {
 public:
  struct LevelResult {
    std::string name;
    bool won = false;
    double seconds = 0;  // real time from the start tap to the result screen
  };

  explicit Autoplay(platform::Engine& engine);

  void Start(int levelsToPlay);
  const std::vector<LevelResult>& Results() const { return results_; }

  // Before the UI system (-100) reads the frame's pointer input.
  int Priority() const override { return -200; }
  void OnFrameStart() override;

 private:
  enum class Phase { Menu, Riding, Result };

  void Press(platform::Vector2 at);
  void Release();
  void Tap(platform::Vector2 at);

  bool InAttack() const;
  void Ride();
  void Shoot(LevelBase& level);
  void UseScreens();
  void NoteResult(bool won);
  bool ShouldJump(float z, float x, float speed);
  platform::Vector2 TrackTapPoint() const;

  platform::Engine& engine_;
  bool active_ = false;
  int levelsToPlay_ = 0;
  std::vector<LevelResult> results_;
  Phase phase_ = Phase::Menu;
  CourseView view_;

  // The pointer as the bot holds it.
  bool held_ = false;
  bool releaseNextFrame_ = false;
  platform::Vector2 heldAt_;
  // What the held pointer is: a tap released next frame, a spin, a button's tap.
  enum class Hold { None, Tap, Spin, Button } hold_ = Hold::None;

  // The rider as seen over the last frames.
  struct Sample {
    double time;
    platform::Vector3 position;
  };
  std::deque<Sample> track_;
  platform::Vector3 riderVelocity_;
  double lastJumpTime_ = -10;
  float jumpSpeed_ = 6.0f;  // learned from the height of each jump
  float jumpPeak_ = 0;
  bool measureJump_ = false;
  float jumpFromZ_ = 0;

  // Shooting: when the attack began, when the last shot went (game time), and who was shot at
  // when.
  double targetingSince_ = -1;
  double lastShotGameTime_ = -10;
  std::vector<std::pair<platform::Vector3, double>> shotAt_;

  // Screens: the button being watched and since when it stood still where it is.
  const platform::Button* candidate_ = nullptr;
  platform::Vector2 candidateAt_;
  double candidateSince_ = 0;
  double levelStartTime_ = 0;
  int wins_ = 0;
  // The level of the last result: its rider may still roll on behind the screens.
  platform::Ref<LevelBase> finishedLevel_;
};
