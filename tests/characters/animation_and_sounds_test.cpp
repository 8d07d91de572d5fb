#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "characters/enemy_animator_controller.h"
#include "characters/player_animator_controller.h"
#include "characters/player_sounds_controller.h"
#include "platform/scene/game_object.h"
#include "support/game/course_fixture.h"

namespace {

using MonetizationFramework::SoundManager::SoundManager;

class RiderAnimationTest : public CourseLevelTest {
 protected:
  RiderAnimationTest() { CreateLevel({Ground(-5, 70)}); }

  PlayerAnimatorController& Animation() const { return *player->PlayerAnimatorController(); }
  // Whether `trigger` is set on both animators (and fails when they disagree).
  bool SetOnBoth(const char* trigger) const {
    bool board = BoardAnimator()->IsTriggerSet(trigger);
    EXPECT_EQ(board, AvatarAnimator()->IsTriggerSet(trigger)) << trigger;
    return board;
  }
};

TEST_F(RiderAnimationTest, AMoveClearsThePendingMovesOnBothAnimatorsButNotStartOrStop) {
  Animation().PlayStopMoving();
  Animation().PlayJump();
  Animation().PlaySlip();
  Animation().PlayStartMoving();
  Animation().PlayMove();
  EXPECT_TRUE(SetOnBoth("Move"));
  EXPECT_FALSE(SetOnBoth("Jump"));
  EXPECT_FALSE(SetOnBoth("Slip"));
  EXPECT_TRUE(SetOnBoth("StartMoving"));
  EXPECT_TRUE(SetOnBoth("StopMoving"));
}

TEST_F(RiderAnimationTest, ClipSwapsStackAndARecordWithAMissingClipChangesNeitherAnimator) {
  Animation().ReloadSpinAnimationClips({Clip("KickflipAvatar"), Clip("KickflipBoard")});
  Animation().PlayJump();  // the rider's one jump trick, the ollie
  auto board = BoardAnimator()->RuntimeController();
  auto avatar = AvatarAnimator()->RuntimeController();
  EXPECT_EQ(avatar->ResolveClip(Clip("360_Exit_C_Avatar")), Clip("KickflipAvatar"));
  EXPECT_EQ(board->ResolveClip(Clip("360_Exit_C_Board")), Clip("KickflipBoard"));
  EXPECT_EQ(avatar->ResolveClip(Clip("360_Up_Avatar")), Clip("OllieAvatar"));
  EXPECT_EQ(board->ResolveClip(Clip("360_Up_Board")), Clip("OllieBoard"));

  Animation().ReloadStuntAnimationClips({Clip("KickflipAvatar"), nullptr});
  Animation().ReloadSpinAnimationClips({nullptr, Clip("OllieBoard")});
  EXPECT_EQ(BoardAnimator()->RuntimeController(), board);
  EXPECT_EQ(AvatarAnimator()->RuntimeController(), avatar);
}

TEST_F(CourseTest, AnEnemyAimsOrShootsAfterClearingTheOtherMove) {
  auto controller = std::make_unique<platform::AnimatorController>();
  controller->parameters = {{"Aim", platform::AnimatorParameterType::Trigger, 0.0f},
                            {"Shot", platform::AnimatorParameterType::Trigger, 0.0f}};
  platform::Resources::AddAsset("Test/Enemy", std::move(controller));
  platform::GameObject* enemy = Spawn(
      {{"name", "Enemy"},
       {"components",
        {{{"type", "Animator"}, {"id", 1}, {"fields", {{"controller", {{"asset", "Test/Enemy"}}}}}},
         {{"type", "EnemyAnimatorController"}, {"fields", {{"_animator", {{"ref", 1}}}}}}}}});
  auto* animation = enemy->GetComponent<EnemyAnimatorController>();
  auto* animator = enemy->GetComponent<platform::Animator>();
  animation->PlayAim();
  animation->PlayShot();
  EXPECT_TRUE(animator->IsTriggerSet("Shot"));
  EXPECT_FALSE(animator->IsTriggerSet("Aim"));
  animation->PlayAim();
  EXPECT_TRUE(animator->IsTriggerSet("Aim"));
  EXPECT_FALSE(animator->IsTriggerSet("Shot"));
}

// The rider's sound entries: Move "roll_loop", Slip "grind_loop", AfterJumpSpringBoard
// "roll_loop" again, none for Jump.
class MovementSoundsTest : public CourseLevelTest {
 protected:
  MovementSoundsTest() { CreateLevel({Ground(-5, 70)}); }

  // The loops playing now, one name per playing effect unit.
  std::vector<std::string> Loops() {
    std::vector<std::string> loops;
    for (const auto& unit : SoundManager::Instance().audioSourcePool->SfxUnits()) {
      if (unit && unit->IsPlaying() && unit->AudioSource().Loop()) loops.push_back(unit->Name());
    }
    return loops;
  }
  void Enter(StateMoving state) {
    Movement()->SetStateMoving(state);
    Frames(1);
  }
};

TEST_F(MovementSoundsTest, EachStateStopsThePreviousLoopBeforeStartingItsOwn) {
  using Names = std::vector<std::string>;
  Enter(StateMoving::Move);
  EXPECT_EQ(Loops(), Names{"roll_loop"});
  Enter(StateMoving::Slip);
  EXPECT_EQ(Loops(), Names{"grind_loop"});
  // The same loop again: stopped first, then started, so it plays on.
  Enter(StateMoving::AfterJumpSpringBoard);
  Enter(StateMoving::Move);
  EXPECT_EQ(Loops(), Names{"roll_loop"});
  // A state without an entry stops the loop and plays nothing.
  Enter(StateMoving::Jump);
  EXPECT_EQ(Loops(), Names{});
  EXPECT_FALSE(
      player->gameObject()->GetComponent<PlayerSoundsController>()->CurrentSoundInfo().has_value());
  // Two changes in one frame, as leaving a rail does: the first loop does not survive.
  Movement()->SetStateMoving(StateMoving::Slip);
  Movement()->SetStateMoving(StateMoving::Jump);
  Frames(1);
  EXPECT_EQ(Loops(), Names{});
}

TEST_F(MovementSoundsTest, TheFinishStopsTheLoopAndTheSoundsNoLongerFollow) {
  Enter(StateMoving::Move);
  player->Finish();
  Frames(1);
  EXPECT_EQ(Loops(), std::vector<std::string>{});
  Movement()->SetStateMoving(StateMoving::Slip);
  Frames(1);
  EXPECT_EQ(Loops(), std::vector<std::string>{});
}

}  // namespace
