#include <gtest/gtest.h>

#include <vector>

#include "level_fixture.h"
#include "platform/assets/resources.h"

namespace {

// The first level and the templates it is made of, as shipped (without the game's screens and
// sounds).
class ShippedLevelTest : public LevelTest {
 protected:
  ShippedLevelTest() {
    UseShipped({"Prefabs/Characters", "Prefabs/Track", "Prefabs/Levels"});
    const platform::GameObject* level1 = platform::Resources::LoadTemplate("Prefabs/Levels/Level1");
    EXPECT_NE(level1, nullptr);
    CreateLevel(level1);
    Movement()->OnStateChanged.Add([this](StateMoving s) { states.push_back(s); });
    player->OnFinishEvent.Add([this] { ++finishes; });
    player->OnKilled.Add([this] { ++deaths; });
  }

  // Rides until the rider reaches z or dies, at most ten seconds.
  void RideTo(float z) {
    for (int i = 0; i < 600 && Body()->Position().z < z && player->IsAlive(); ++i) Frames(1);
  }
  bool Visited(StateMoving state) const {
    for (StateMoving s : states) {
      if (s == state) return true;
    }
    return false;
  }

  std::vector<StateMoving> states;
  int finishes = 0;
  int deaths = 0;
};

}  // namespace

TEST_F(ShippedLevelTest, OneJumpOverEachBarrierRidesTheRailsToTheFinish) {
  StartRun();
  RideTo(20.0f);  // the first barrier stands at z = 25
  ASSERT_TRUE(player->IsAlive());
  Input()->OnDown();
  Input()->OnUp();
  RideTo(70.0f);
  RideTo(119.2f);  // the second one at z = 124, behind the springboard's landing
  ASSERT_TRUE(player->IsAlive());
  Input()->OnDown();
  Input()->OnUp();
  RideTo(180.0f);  // the finish volume stands at z = 178
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(Visited(StateMoving::Slip));
  EXPECT_EQ(finishes, 1);
  EXPECT_FLOAT_EQ(player->CurrentProgress(), 1.0f);
}

TEST_F(ShippedLevelTest, WithoutATouchTheRiderDiesOnTheBarrier) {
  StartRun();
  RideTo(100.0f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(finishes, 0);
  EXPECT_LT(Body()->Position().z, 25.0f);
  EXPECT_GT(Body()->Position().z, 22.0f);
}
