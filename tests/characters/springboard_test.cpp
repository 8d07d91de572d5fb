#include <gtest/gtest.h>

#include <vector>

#include "characters/before_spring_board_trigger.h"
#include "characters/spring_board_flight.h"
#include "characters/spring_board_trigger.h"
#include "game/time_manager.h"
#include "platform/scene/game_object.h"
#include "support/game/course_fixture.h"

namespace {

using platform::Vector3;

// A springboard whose landing point is at (0, 0, 40) and whose landing object stands at
// x = 8 on `landingLayer`; a hump of 10 over 4 segments.
nlohmann::json SpringBoard(const char* landingLayer) {
  return {{"name", "SpringBoard"},
          {"components",
           {{{"type", "SpringBoardTrigger"},
             {"fields",
              {{"_amountPoints", 4},
               {"_springBoardParameter",
                {{"JumpHeight", 10},
                 {"LandingPoint", {{"ref", 2}}},
                 {"LandingObject", {{"ref", 3}}}}}}}}}},
          {"children",
           {{{"name", "Landing"}, {"id", 2}, {"position", {0, 0, 40}}},
            {{"name", "LandingObject"},
             {"id", 3},
             {"layer", landingLayer},
             {"position", {8, 0, 40}}}}}};
}

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    EXPECT_NEAR(actual[i].z, expected[i].z, 1e-3f) << "point " << i;
  }
}

class SpringBoardPointsTest : public CourseTest {};

TEST_F(SpringBoardPointsTest, PointsRiseBySineHumpAndFollowARailSideways) {
  struct Case {
    const char* landingLayer;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{"Ground", {0, 0, 0, 0, 0}}, Case{"Railing", {0, 2, 4, 6, 8}}}) {
    SCOPED_TRACE(c.landingLayer);
    auto* board = Spawn(SpringBoard(c.landingLayer))->GetComponent<SpringBoardTrigger>();
    board->CreatePoints({0, 0, 0});
    std::vector<float> ys = {0, 7.0711f, 10, 7.0711f, 0};
    std::vector<Vector3> expected;
    for (size_t i = 0; i < 5; ++i) expected.push_back({c.xs[i], ys[i], 10.0f * i});
    ExpectPoints(board->Points(), expected);
  }
}

TEST_F(SpringBoardPointsTest, TheStraightLineRunsFromTheStartHeightToTheLandingHeight) {
  auto* board = Spawn(SpringBoard("Ground"))->GetComponent<SpringBoardTrigger>();
  board->CreatePoints({1, 4, 20});
  // The hump rides on the line from y = 4 down to the landing's y = 0.
  ExpectPoints(board->Points(),
               {{1, 4, 20}, {1, 10.0711f, 25}, {1, 12, 30}, {1, 8.0711f, 35}, {1, 0, 40}});
}

// A run-up volume at z = 3, the springboard volume at z = 6 with the flight of each test, and
// the landing ground from z = 30 on.
class SpringBoardFlightTest : public CourseLevelTest {
 protected:
  void CreateCourse(nlohmann::json parameter, int amountPoints = 10) {
    if (!parameter.contains("LandingPoint")) parameter["LandingPoint"] = {{"ref", 2}};
    if (!parameter.contains("LandingObject")) parameter["LandingObject"] = {{"ref", 3}};
    nlohmann::json landing = Ground(30, 70);
    landing["id"] = 3;
    CreateLevel(
        {Ground(-5, 10),
         landing,
         {{"name", "LandingPoint"}, {"id", 2}, {"position", {0, 0, 30}}},
         Volume("RunUp", {0, 1, 3}, {{{"type", "BeforeSpringBoardTrigger"}}}),
         Volume("SpringBoard", {0, 1, 6},
                {{{"type", "SpringBoardTrigger"},
                  {"id", 4},
                  {"fields",
                   {{"_amountPoints", amountPoints}, {"_springBoardParameter", parameter}}}}})});
    springBoard =
        level->transform()->Find("SpringBoard")->gameObject()->GetComponent<SpringBoardTrigger>();
    Movement()->OnStateChanged.Add([this](StateMoving s) { states.push_back(s); });
  }

  bool FirstPartFlag() const {
    bool board = BoardAnimator()->GetBool("IsFirstPartJump");
    EXPECT_EQ(board, AvatarAnimator()->GetBool("IsFirstPartJump"));
    return board;
  }

  SpringBoardTrigger* springBoard = nullptr;
  std::vector<StateMoving> states;
};

TEST_F(SpringBoardFlightTest, TheRiderIsThrownAlongTheArcWithTheBoardsSpinClipsAndLands) {
  CreateCourse({{"JumpTime", 1.5f},
                {"JumpHeight", 4},
                {"Animations",
                 {{"Avatar", {{"asset", "Test/Clips/KickflipAvatar"}}},
                  {"Board", {{"asset", "Test/Clips/KickflipBoard"}}}}}});
  const platform::AnimationClip* kickflip = Clip("KickflipAvatar");
  const platform::AnimationClip* originalSpin = Clip("360_Exit_C_Avatar");
  StartRun();
  ASSERT_TRUE(
      RunUntil([&] { return Movement()->StateMoving() == StateMoving::BeforeJumpSpringBoard; }));
  EXPECT_TRUE(FirstPartFlag());
  EXPECT_TRUE(AvatarAnimator()->IsTriggerSet("InJumpSpringBoard"));

  ASSERT_TRUE(RunUntil([&] { return Movement()->StateMoving() == StateMoving::JumpSpringBoard; }));
  Vector3 takeOff = springBoard->Points().front();
  EXPECT_NEAR(takeOff.z, 6.0f, 0.5f);
  EXPECT_EQ(AvatarAnimator()->RuntimeController()->ResolveClip(originalSpin), kickflip);

  // Half the flight (0.75 s) reaches the top of the hump, 4 above the take-off.
  Frames(45);
  EXPECT_NEAR(Body()->Position().y, takeOff.y + 4.0f, 0.15f);
  EXPECT_NEAR(Body()->Position().z, (takeOff.z + 30.0f) / 2.0f, 0.5f);

  ASSERT_TRUE(RunUntil([&] { return Movement()->StateMoving() == StateMoving::Move; }, 120));
  EXPECT_FALSE(FirstPartFlag());
  EXPECT_GT(Body()->Position().z, 29.0f);
  EXPECT_TRUE(player->IsAlive());
  EXPECT_EQ(states, (std::vector<StateMoving>{StateMoving::Move, StateMoving::BeforeJumpSpringBoard,
                                              StateMoving::JumpSpringBoard, StateMoving::Move}));
}

TEST_F(SpringBoardFlightTest, InSlowMotionTheFirstPartOfTheFlightEndsAfterFourRealSeconds) {
  CreateCourse({{"JumpTime", 2}, {"JumpHeight", 6}});
  Frames(1);
  TimeManager::Instance().SetTimeScaleImmediate(0.25f);
  level->transform()
      ->Find("RunUp")
      ->gameObject()
      ->GetComponent<BeforeSpringBoardTrigger>()
      ->Trigger();
  springBoard->Trigger();
  SpringBoardFlight& flight = SpringBoardFlight::For(*player);
  ASSERT_TRUE(flight.IsOnPath());

  Frames(234);  // 3.9 real seconds
  EXPECT_TRUE(FirstPartFlag());
  Frames(12);  // 4.1
  EXPECT_FALSE(FirstPartFlag());
  EXPECT_TRUE(flight.IsOnPath());
  Frames(240);  // 8.1: the whole flight takes 2 s of game time
  EXPECT_FALSE(flight.IsOnPath());
}

TEST_F(SpringBoardFlightTest, ARiderKilledOnTheWayLeavesThePath) {
  CreateCourse({{"JumpTime", 1.5f}, {"JumpHeight", 4}});
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return Movement()->StateMoving() == StateMoving::JumpSpringBoard; }));
  Frames(20);
  player->ForceKill();
  Frames(2);
  SpringBoardFlight& flight = SpringBoardFlight::For(*player);
  EXPECT_FALSE(flight.IsOnPath());
  Vector3 where = player->transform()->Position();
  Frames(30);
  EXPECT_NEAR(player->transform()->Position().z, where.z, 1e-3f);
}

struct IncompleteSpringBoard {
  const char* problem;
  nlohmann::json parameter;
  int amountPoints;
};

class IncompleteSpringBoardTest : public SpringBoardFlightTest,
                                  public ::testing::WithParamInterface<IncompleteSpringBoard> {};

TEST_P(IncompleteSpringBoardTest, IsReportedWhenTheLevelStartsAndThrowsNoOne) {
  nlohmann::json parameter = {{"JumpTime", 1}, {"JumpHeight", 4}};
  parameter.update(GetParam().parameter);
  CreateCourse(parameter, GetParam().amountPoints);
  Frames(1);
  EXPECT_TRUE(
      log.ContainsError(std::string("SpringBoardTrigger SpringBoard: ") + GetParam().problem));
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return Body()->Position().z > 12.0f; }));
  EXPECT_TRUE(springBoard->Points().empty());
  EXPECT_EQ(Movement()->StateMoving(), StateMoving::BeforeJumpSpringBoard);
  EXPECT_FALSE(SpringBoardFlight::For(*player).IsOnPath());
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, IncompleteSpringBoardTest,
    ::testing::Values(IncompleteSpringBoard{"no LandingPoint", {{"LandingPoint", nullptr}}, 10},
                      IncompleteSpringBoard{"no LandingObject", {{"LandingObject", nullptr}}, 10},
                      IncompleteSpringBoard{"_amountPoints must be at least 1",
                                            nlohmann::json::object(), 0}));

}  // namespace
