// The level tool's builder: pieces laid end to end along the track, what stands on them, the
// attack's enemies on their ledges, and the problems of a course description.
#include "course_builder/course_builder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

course_builder::BuiltLevel Build(const json& course, std::vector<std::string>& errors) {
  return course_builder::Build(course, "Courses/Test.course", errors);
}

// The first object named `name` anywhere below `object`.
std::optional<json> Find(const json& object, const std::string& name) {
  // Depth first, with the object itself tested before its children; the result is a copy, not a
  // view into the tree.
  if (object.value("name", "") == name) return object;
  for (const json& child : object.value("children", json::array())) {
    if (auto found = Find(child, name)) return found;
  }
  return std::nullopt;
}

double Z(const json& object) {
  return object["position"][2].get<double>();
}

// The positions expected below follow from these numbers. An "at" counts from the start of its own
// piece, and the second enemy leaves out ledge, aim and shoot.
const json kCourse = json::parse(R"({
  "name": "LevelT",
  "look": {"sky": "#112233", "ground": "#445566", "scenery": "trees"},
  "pieces": [
    {"type": "ground", "length": 20, "barriers": [10], "coins": [{"at": 8, "count": 3, "height": 2}]},
    {"type": "gap", "length": 4},
    {"type": "rail", "length": 10},
    {"type": "springboard", "attack": {"enemies": [
      {"x": -3.2, "at": 30, "ledge": 1.5, "aim": 0.4, "shoot": 3},
      {"x": 3.2, "at": 34}], "bullets": 4}},
    {"type": "finish", "length": 20}
  ]})");

}  // namespace

TEST(CourseBuilder, LaysThePiecesEndToEndFromBehindTheRider) {
  std::vector<std::string> errors;
  const json level = Build(kCourse, errors).templateJson;
  ASSERT_TRUE(errors.empty()) << errors.front();
  // The track starts at z = -5: ground -5..15, gap 15..19, rail 19..29, springboard at 29
  // (its landing ends 44 further on), finish ground 73..93.
  EXPECT_DOUBLE_EQ(Z(*Find(level, "Ground1")), 5);
  // The barrier's 10 counts from the ground's start: -5 + 10 = 5, which is also the ground's
  // centre, (-5 + 15) / 2.
  EXPECT_DOUBLE_EQ(Z(*Find(level, "Barrier2")), 5);
  // 24 is the centre of 19 to 29; the scale of 11 is the length of 10 plus half a unit at each
  // end.
  const json rail = *Find(level, "Rail7");
  EXPECT_DOUBLE_EQ(Z(rail), 24);
  EXPECT_DOUBLE_EQ(rail["scale"][2].get<double>(), 11);  // reaching onto both neighbours
  EXPECT_DOUBLE_EQ(Z(*Find(level, "SpringBoard8")), 29);
  // The finish ground runs from 73 to 93: PreFinish stands 4 into it and Finish at its centre.
  EXPECT_DOUBLE_EQ(Z(*Find(level, "PreFinish")), 77);
  EXPECT_DOUBLE_EQ(Z(*Find(level, "Finish")), 83);
  // Coins start at -5 + 8 = 3, so the third is at 3 + 2 * 1.5 = 6. Comparing with parsed integers
  // works because json numbers compare by value.
  EXPECT_EQ((*Find(level, "Coin3"))["position"], json::parse("[0, 2, 3]"));
  EXPECT_EQ((*Find(level, "Coin5"))["position"], json::parse("[0, 2, 6]"));  // 1.5 apart
  // The look: the sky is the camera's background, the ground's colour an override.
  EXPECT_EQ(Find(level, "CameraRig")->dump().find("#112233") != std::string::npos, true);
  EXPECT_EQ((*Find(level, "Ground1"))["overrides"][0]["fields"]["color"], "#445566");
  EXPECT_TRUE(Find(level, "Scenery").has_value());
}

TEST(CourseBuilder, AnAttackListsItsEnemiesOnTheirOwnLedges) {
  std::vector<std::string> errors;
  const json level = Build(kCourse, errors).templateJson;
  ASSERT_TRUE(errors.empty()) << errors.front();
  const json enemy = *Find(level, "Enemy1");
  // The springboard starts at 29, so an "at" of 30 gives z 59; y is the ledge height and x is
  // taken as given.
  EXPECT_EQ(enemy["position"], json::parse("[-3.2, 1.5, 59]"));
  const json ledge = *Find(level, "Enemy1Ledge");
  EXPECT_DOUBLE_EQ(ledge["position"][1].get<double>(), 1.5);  // its top where the enemy stands
  const json attack = *Find(level, "Attack9");
  const json fields = attack["overrides"][0]["fields"];
  ASSERT_EQ(fields["_triggerEnemies"].size(), 2u);
  // The attack points at its enemy by object id, so the reference must match the id on the placed
  // object.
  EXPECT_EQ(fields["_triggerEnemies"][0]["Enemy"]["ref"], enemy["id"]);
  EXPECT_EQ(fields["_triggerEnemies"][0]["DelayToShot"], 3);
  EXPECT_EQ(fields["_bulletsCount"], 4);
  // The level's camera has the setup the attack switches to.
  EXPECT_NE(Find(level, "CameraRig")->dump().find("PersonFireCamera"), std::string::npos);
}

TEST(CourseBuilder, ReportsWhatIsWrongWithTheDescription) {
  struct Case {
    const char* pieces;
    const char* said;
  };
  // Each description but the second ends in a finish piece, so a missing finish does not add to
  // its errors. In the enemy clash both leave out x as well as sharing "at", and so land on one
  // spot.
  const Case cases[] = {
      {R"([{"type": "loop", "length": 5}, {"type": "finish", "length": 20}])", "\"loop\" is not"},
      {R"([{"type": "ground", "length": 10}])", "no finish piece"},
      {R"([{"type": "ground", "length": 10, "barriers": [12]}, {"type": "finish", "length": 20}])",
       "at 12 is outside the piece (0 to 10)"},
      {R"([{"type": "ground", "length": -3}, {"type": "finish", "length": 20}])",
       "length must be more than 0"},
      {R"([{"type": "springboard", "landing": "water"}, {"type": "finish", "length": 20}])",
       "landing \"water\" is not ground or rail"},
      {R"([{"type": "springboard", "attack": {"enemies": [{"at": 30}, {"at": 30}]}},
           {"type": "finish", "length": 20}])",
       "two enemies stand at the same place"},
      {R"([{"type": "springboard", "attack": {"enemies": []}}, {"type": "finish", "length": 20}])",
       "1 to 4 enemies"},
      {R"([{"type": "ground", "length": 10, "ramps": [{"at": 2, "parameter": "Fly"}]},
           {"type": "finish", "length": 20}])",
       "\"Fly\" is not"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    json course = {{"name", "LevelT"}, {"pieces", json::parse(c.pieces)}};
    const course_builder::BuiltLevel level = Build(course, errors);
    // A faulty description must give no template at all, not a partial one.
    EXPECT_TRUE(level.templateJson.is_null()) << c.pieces;
    // Leaves the test here when the list is empty, since front() is called on it below.
    ASSERT_FALSE(errors.empty()) << c.pieces;
    bool said = false;
    // The expected text may be in any of the errors, not just the first.
    for (const std::string& e : errors) said = said || e.find(c.said) != std::string::npos;
    EXPECT_TRUE(said) << c.pieces << "\n  first: " << errors.front();
    // rfind from position 0 can match only at the start, so this tests that the message begins
    // with the course's path.
    EXPECT_EQ(errors.front().rfind("Courses/Test.course: ", 0), 0u) << errors.front();
  }
}

TEST(CourseBuilder, ShippedTemplatesAreWhatTheCoursesBuild) {
  const std::vector<std::string> problems =
      course_builder::CheckShipped(SKATE_SOURCE_DIR "/assets");
  // An empty list passes; front() is evaluated only on failure, when there is an entry to print.
  EXPECT_TRUE(problems.empty()) << problems.front();
}
