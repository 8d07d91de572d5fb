#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "asset_test_support.h"

using namespace platform;

namespace {

constexpr const char* kProbeTemplate = R"({
  "name": "Probe", "id": 1,
  "components": [{"type": "Probe", "id": 2, "fields": {
    "flag": true, "count": -42, "small": 200.0, "speed": 2.5, "precise": 0.125,
    "label": "hello", "mood": "Angry", "moodByNumber": 5, "unnamed": 1,
    "size": [1, 2], "offset": {"x": 1, "y": 2, "z": 3}, "partial": {"y": 20},
    "turn": [0, 90, 0], "rawTurn": {"x": 0, "y": 0, "z": 0, "w": 2},
    "tint": [1, 0.5, 0], "hexTint": "#FF800040",
    "counts": [1, 2, 3], "switches": [true, false, true], "weights": [0.5, 1.5, 2.5],
    "prices": {"gun": 10, "hat": 3}, "factors": {"x": 0.5},
    "limit": 7, "noLimit": null,
    "spawn": {"effect": "Sparks", "offset": [0, 1, 0], "anchor": {"ref": 3}},
    "spawns": [{"effect": "A"}, {"effect": "B", "anchor": {"ref": 1}}],
    "child": {"ref": 3}, "marker": {"ref": 3}, "markers": [{"ref": 4}, null, {"ref": 3}],
    "tuning": {"asset": "Settings/Tuning"}, "tuningRef": {"asset": "Settings/Tuning"},
    "bullet": {"template": "Prefabs/Bullet"}, "bulletMarker": {"template": "Prefabs/Bullet"},
    "curve": {"keys": [{"time": 0, "value": 0, "out": 1}, {"time": 1, "value": 1, "in": "inf"}],
              "postWrapMode": "Loop"},
    "ease": "OutQuad", "extra": {"any": [1, "thing"]}
  }}],
  "children": [{"name": "Child", "id": 3,
                "components": [{"type": "Marker", "id": 4, "fields": {"value": 7}}]}]
})";

class FieldCodecTest : public AssetTest {
 protected:
  FieldCodecTest() {
    Write("Prefabs/Probe", kProbeTemplate);
    Write("Prefabs/Bullet", R"({"components": [{"type": "Marker", "fields": {"value": 9}}]})");
    Write("Settings/Tuning", R"({"type": "Tuning", "fields": {"speed": 4}})");
  }
};

TEST_F(FieldCodecTest, EveryFieldKindLoadsFromATemplate) {
  const GameObject* root = Resources::LoadTemplate("Prefabs/Probe");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  const Probe* p = root->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  GameObject* child = root->transform()->Find("Child")->gameObject();

  EXPECT_TRUE(p->Flag());
  EXPECT_EQ(p->count, -42);
  EXPECT_EQ(p->small, 200);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_DOUBLE_EQ(p->precise, 0.125);
  EXPECT_EQ(p->label, "hello");
  EXPECT_EQ(p->mood, Mood::Angry);
  EXPECT_EQ(p->moodByNumber, Mood::Angry);
  EXPECT_EQ(p->unnamed, Unnamed::Second);
  EXPECT_EQ(p->size, Vector2(1, 2));
  EXPECT_EQ(p->offset, Vector3(1, 2, 3));
  EXPECT_EQ(p->partial, Vector3(1, 20, 3));
  EXPECT_NEAR(Quaternion::Angle(p->turn, Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(p->rawTurn, Quaternion::identity()), 0.0f, 1e-3f);
  EXPECT_EQ(p->tint, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(p->hexTint, Color::FromBytes(255, 128, 0, 64));
  EXPECT_EQ(p->counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p->switches, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(p->weights, (std::array<float, 3>{0.5f, 1.5f, 2.5f}));
  EXPECT_EQ(p->prices, (std::map<std::string, int>{{"gun", 10}, {"hat", 3}}));
  EXPECT_FLOAT_EQ(p->factors.at("x"), 0.5f);
  EXPECT_EQ(p->limit, 7);
  EXPECT_FALSE(p->noLimit.has_value());
  EXPECT_EQ(p->spawn.effect, "Sparks");
  EXPECT_EQ(p->spawn.offset, Vector3(0, 1, 0));
  EXPECT_EQ(p->spawn.anchor.Get(), child);
  ASSERT_EQ(p->spawns.size(), 2u);
  EXPECT_EQ(p->spawns[0].effect, "A");
  EXPECT_FALSE(p->spawns[0].anchor);
  EXPECT_EQ(p->spawns[1].anchor.Get(), root);
  EXPECT_EQ(p->child.Get(), child);
  EXPECT_EQ(p->marker.Get(), child->GetComponent<Marker>());
  ASSERT_EQ(p->markers.size(), 3u);
  EXPECT_EQ(p->markers[0].Get(), child->GetComponent<Marker>());
  EXPECT_FALSE(p->markers[1]);
  EXPECT_EQ(p->markers[2].Get(), child->GetComponent<Marker>());

  Tuning* tuning = Resources::LoadAsset<Tuning>("Settings/Tuning");
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(p->tuning, tuning);
  EXPECT_EQ(p->tuningRef.Get(), tuning);
  EXPECT_EQ(tuning->speed, 4);
  const GameObject* bullet = Resources::LoadTemplate("Prefabs/Bullet");
  EXPECT_EQ(p->bullet, bullet);
  ASSERT_NE(p->bulletMarker, nullptr);
  EXPECT_EQ(p->bulletMarker->value, 9);

  EXPECT_FLOAT_EQ(p->curve.Evaluate(1.0f), 1.0f);
  EXPECT_EQ(p->curve.PostWrapMode(), WrapMode::Loop);
  EXPECT_TRUE(std::isinf(p->curve.Keys()[1].inTangent));
  EXPECT_EQ(p->ease, Ease::OutQuad);
  EXPECT_EQ(p->extra, nlohmann::json::parse(R"({"any": [1, "thing"]})"));
}

// One bad value per row: the problem names file, object, component and field, and the other
// field of the same component still loads.
TEST_F(FieldCodecTest, BadValuesAreReportedWithTheirPlaceAndTheRestLoads) {
  Write("Prefabs/Plain", R"({"name": "Plain"})");
  Write("Settings/Other", R"({"type": "OtherTuning"})");
  struct Case {
    const char* field;
    const char* value;
    const char* expected;  // after "Prefabs/Case.json: Case: Probe."
  };
  const Case cases[] = {
      {"count", R"("many")", "count: expected a whole number, got string \"many\""},
      {"count", "1.5", "count: expected a whole number, got 1.5"},
      {"small", "300", "small: value 300 is out of range"},
      {"small", "-1", "small: value -1 is out of range"},
      {"flag", "1", "flag: expected true or false"},
      {"speed", "[1]", "speed: expected a number"},
      {"label", "3", "label: expected a string"},
      {"offset", "[1, 2]", "offset: expected [x, y, z]"},
      {"offset", R"({"x": 1, "w": 2})", "offset: expected [x, y, z]"},
      {"mood", R"("Sleepy")", "mood: unknown Mood \"Sleepy\" (known: Calm, Angry)"},
      {"unnamed", R"("First")", "unnamed: Unnamed has no value names"},
      {"counts", R"([1, "x", 3])", "counts[1]: expected a whole number"},
      {"weights", "[1, 2]", "weights: expected 3 items, got 2"},
      {"prices", R"({"gun": "free"})", "prices[gun]: expected a whole number"},
      {"spawn", R"({"effect": 3})", "spawn.effect: expected a string"},
      {"spawn", R"({"colour": 1})", "spawn.colour: unknown field"},
      {"spawns", R"([{}, {"anchor": {"ref": 77}}])", "spawns[1].anchor: no object or component"},
      {"marker", R"({"ref": 99})", "marker: no object or component with id 99"},
      {"marker", R"({"ref": 1})", "marker: object Case (id 1) has no Marker"},
      {"marker", R"({"ref": 2})", "marker: id 2 is a Probe, not a Marker"},
      {"child", R"({"ref": "x"})", "child: expected {\"ref\": <id>}"},
      {"child", "3", "child: expected {\"ref\": <id>}"},
      {"tuning", R"({"asset": "Settings/Missing"})", "tuning: no settings asset Settings/Missing"},
      {"tuning", R"({"asset": "../Settings/Tuning"})", "tuning: bad asset path"},
      {"tuning", R"({"asset": "/etc/passwd"})", "tuning: bad asset path"},
      {"tuning", R"({"asset": "Settings/Other"})",
       "tuning: Settings/Other is a OtherTuning, not a Tuning"},
      {"tuning", R"({"template": "Prefabs/Plain"})", "tuning: expected {\"asset\": \"<path>\"}"},
      {"bullet", R"({"template": "Prefabs/Nope"})", "bullet: no template Prefabs/Nope"},
      {"bulletMarker", R"({"template": "Prefabs/Plain"})",
       "bulletMarker: template Plain has no Marker on its root"},
      {"turn", "[0, 0, 0, 0]", "turn: quaternion [0,0,0,0] has no direction"},
      {"tint", R"("#12345")", "tint: expected [r, g, b]"},
      {"tint", R"("#GG0000")", "tint: expected [r, g, b]"},
      {"ease", R"("Wobbly")", "ease: unknown ease \"Wobbly\""},
      {"curve", R"([{"time": 0, "val": 1}])", "curve[0].val: unknown member of a curve key"},
      {"curve", R"({"keys": [], "preWrapMode": "Bounce"})", "curve.preWrapMode: expected"},
      {"nope", "1", "nope: unknown field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    Resources::Clear();
    log.Clear();
    Write("Prefabs/Case", std::string(R"({"name": "Case", "id": 1, "components": [{"type": "Probe",
        "id": 2, "fields": {"label": "kept", "speed": 4, ")") +
                              c.field + "\": " + c.value + "}}]}");
    const GameObject* root = Resources::LoadTemplate("Prefabs/Case");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.ContainsError(std::string("Prefabs/Case.json: Case: Probe.") + c.expected))
        << (log.Entries().empty() ? "nothing logged" : log.Entries().front().message);
    const Probe* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    if (std::string(c.field) != "label") {
      EXPECT_EQ(p->label, "kept");
    }
    if (std::string(c.field) != "speed") {
      EXPECT_FLOAT_EQ(p->speed, 4.0f);
    }
  }
}

TEST_F(FieldCodecTest, AFieldThatCantBeReadKeepsItsDefault) {
  Write("Prefabs/Case", R"({"components": [{"type": "Probe", "fields": {
      "partial": [1], "counts": [5, "x"], "noLimit": "none", "small": 999}}]})");
  const Probe* p = Resources::LoadTemplate("Prefabs/Case")->GetComponent<Probe>();
  EXPECT_EQ(p->partial, Vector3(1, 2, 3));
  EXPECT_EQ(p->counts, (std::vector<int>{5, 0}));  // the bad element keeps its place
  EXPECT_EQ(p->noLimit, 3);
  EXPECT_EQ(p->small, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(FieldCodecTest, IntegerLimitsAreExact) {
  Write("Prefabs/Case", R"({"components": [{"type": "Probe", "fields": {"count": 2147483647}}]})");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Case")->GetComponent<Probe>()->count,
            std::numeric_limits<int>::max());
  Resources::Clear();
  Write("Prefabs/Case", R"({"components": [{"type": "Probe", "fields": {"count": 2147483648}}]})");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Case")->GetComponent<Probe>()->count, 0);
  EXPECT_TRUE(log.ContainsError("count: value 2147483648 is out of range"));
}

}  // namespace
