#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "characters/player.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "support/game/game_test.h"
#include "support/game/level_pieces.h"

// An engine on the manual clock with the game's types registered and assets made of the
// shipped sounds, sound manager and settings (so the game's collision matrix) plus what a test
// adds (see GameTest).
class CourseTest : public GameTest {
 protected:
  CourseTest();
};

// A level run by the level manager: the test rider (support/game/level_pieces.h) on a track of the
// pieces a test gives, the pre-finish trigger at z = 60 (optional). The rider stands at the
// origin.
//
// Its board and rider animators share a controller with every move parameter, the bool
// "IsFirstPartJump", a state for each swappable clip ("Spin", "Jump", "Stunt") and no
// transitions, so the triggers a move sets stay visible. The clips "OllieAvatar", "OllieBoard"
// (its jump trick), "KickflipAvatar" and "KickflipBoard" exist as Test/Clips/<name>. Its sound
// controller plays "land" and "roll_loop" for Move, "jump" and "grind_loop" for Slip, and
// "roll_loop" again for AfterJumpSpringBoard.
class CourseLevelTest : public CourseTest {
 public:
  // A trigger volume with the given level trigger components, 4 x 2 x 0.5 around `center`.
  static nlohmann::json Volume(const std::string& name, platform::Vector3 center,
                               nlohmann::json triggers);
  // A clip asset named `name` (also its path "Test/Clips/<name>").
  static const platform::AnimationClip* Clip(const std::string& name);

 protected:
  CourseLevelTest();

  // Builds the level from `pieces` (objects under the level root; ids from 1 to 99 are free),
  // makes it current and returns its player.
  Player* CreateLevel(nlohmann::json pieces, bool withPreFinish = true);

  platform::Animator* BoardAnimator() const;
  platform::Animator* AvatarAnimator() const;
};
