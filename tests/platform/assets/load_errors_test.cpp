/*
 * Checks how loading copes with bad input: values of the wrong kind, unknown keys, cut-off text,
 * random bytes, and extreme nesting or size. The cases write JSON through the fixture, load it,
 * then compare the returned objects with the lines in the shared log. Some go through Resources,
 * which remembers a path that failed; others call AssetLoader directly to read one path again
 * after rewriting it. The mutation and fifty-problem cases hand parsed JSON to ReadTemplate with a
 * scene and LoadContext of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "asset_test_support.h"
#include "platform/assets/asset_loader.h"
#include "platform/math/random.h"
#include "support/platform/deep_json.h"

using namespace platform;

namespace {

class LoadErrorsTest : public AssetTest {};

// Random JSON-like text: tokens of the formats and raw bytes, so that some of it parses.
std::string Garbage() {
  static const char* const kTokens[] = {"{",
                                        "}",
                                        "[",
                                        "]",
                                        ":",
                                        ",",
                                        "\"name\"",
                                        "\"components\"",
                                        "\"children\"",
                                        "\"type\"",
                                        "\"Marker\"",
                                        "\"fields\"",
                                        "\"value\"",
                                        "\"ref\"",
                                        "\"template\"",
                                        "\"Prefabs/Garbage\"",
                                        "1",
                                        "-3.5",
                                        "null",
                                        "true",
                                        "\"\\u00",
                                        "\xff"};
  // Derived from the array, so a token added above is picked up without touching the index range
  // below.
  constexpr int kTokenCount = sizeof(kTokens) / sizeof(kTokens[0]);
  std::string text;
  int length = Random::Range(1, 60);
  for (int i = 0; i < length; ++i) {
    if (Random::Range(0, 8) == 0) {
      // About one piece in eight is a raw byte. Zero is possible too, and std::string stores it as
      // an ordinary character instead of ending there.
      text += static_cast<char>(Random::Range(0, 256));
    } else {
      // The index must stay below kTokenCount, so this relies on Range leaving out its upper
      // bound.
      text += kTokens[Random::Range(0, kTokenCount)];
    }
  }
  return text;
}

// Each broken piece is logged naming file, object path and field; everything else loads.
TEST_F(LoadErrorsTest, StructuralProblemsAreLoggedWhereTheyAreAndTheRestLoads) {
  // Root and Track both claim id 1, while id 50 belongs to nobody, so one ref has to choose
  // between two holders and another finds none.
  Write("Prefabs/Level1", R"({
    "name": "Level1", "id": 1, "colour": "red", "layer": "Lava",
    "components": [{"type": "Nope"}, {"type": "Marker", "fields": {"value": 2}, "extra": 1}, 7],
    "children": [
      {"name": "Track", "id": 1, "layer": 40, "children": [
        {"name": "Rail", "components": [
          {"type": "Marker", "fields": {"valu": 1}},
          {"type": "Watcher", "fields": {"other": {"ref": 50}, "target": {"ref": 1}}}]}]},
      {"template": "Prefabs/Missing", "name": "Ghost"},
      "not an object"
    ]})");
  const GameObject* level = Resources::LoadTemplate("Prefabs/Level1");
  ASSERT_NE(level, nullptr);
  const std::string file = "Prefabs/Level1.json: ";
  for (const std::string& line : {
           file + "Level1: colour: unknown key",
           file + "Level1: layer: unknown layer \"Lava\"",
           file + "Level1: components[0]: unknown component type \"Nope\"",
           file + "Level1: components[1].extra: unknown key",
           file + "Level1: components[2]: expected a component",
           file + "Level1/Track: id: id 1 is used twice in this file",
           file + "Level1/Track: layer: layer 40 is not 0..31",
           file + "Level1/Track/Rail: Marker.valu: unknown field",
           file + "Level1/Track/Rail: Watcher.other: no object or component with id 50",
           file + "Level1/Ghost: template: no template Prefabs/Missing",
           file + "Level1: children[2]: expected an object",
       }) {
    EXPECT_TRUE(log.ContainsError(line)) << line;
  }
  // The exact count matters as much as the lines: the eleven mistakes give eleven errors, so no
  // problem is reported twice or causes a follow-up error.
  EXPECT_EQ(log.Count(LogLevel::Error), 11);
  // The unknown key "extra" beside the fields does not cost the component its valid value.
  EXPECT_EQ(level->GetComponent<Marker>()->value, 2);
  GameObject* rail = level->transform()->Find("Track/Rail")->gameObject();
  EXPECT_EQ(rail->GetComponent<Watcher>()->target.Get(), level);  // first holder of id 1
  // A placement whose template is missing still leaves an object with the given name.
  EXPECT_NE(level->transform()->Find("Ghost"), nullptr);
}

TEST_F(LoadErrorsTest, BrokenJsonIsReportedWithItsPositionAndReadsAsMissing) {
  Write("Prefabs/Broken", "{\n  \"name\": \"A\",\n  \"components\": [,]\n}");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Broken"), nullptr);
  EXPECT_TRUE(log.ContainsError("Prefabs/Broken.json: syntax error at line 3, column 18"))
      << log.Entries().at(0).message;
  // An empty file holds no JSON value at all, so the error falls on the very first position.
  Write("Settings/Broken", "");
  EXPECT_EQ(Resources::LoadAssetObject("Settings/Broken"), nullptr);
  EXPECT_TRUE(log.ContainsError("Settings/Broken.json: syntax error at line 1, column 1"));
  // Valid JSON of the wrong shape: parsing succeeds and the check on the root's kind refuses it.
  Write("Prefabs/List", "[1, 2]");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/List"), nullptr);
  EXPECT_TRUE(log.ContainsError("Prefabs/List.json: expected one object (the template's root)"));
  // Reported once: later lookups know the path is missing.
  log.Clear();
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Broken"), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

// Ids 3 and 4 are the child and its Marker, so the refs resolve inside the text. Loading it whole
// also needs Prefabs/Small and Settings/Tuning to be written first.
constexpr const char* kRichTemplate = R"({
  "name": "Rich", "id": 1, "layer": "Ground", "position": [1, 2, 3], "rotation": [0, 45, 0],
  "components": [{"type": "Probe", "id": 2, "fields": {
    "count": 3, "label": "x", "offset": [1, 2, 3], "counts": [1, 2], "prices": {"a": 1},
    "spawn": {"effect": "e", "anchor": {"ref": 3}}, "marker": {"ref": 4},
    "tuning": {"asset": "Settings/Tuning"}, "bullet": {"template": "Prefabs/Small"},
    "curve": [{"time": 0, "value": 1}], "ease": "InQuad", "limit": 2}}],
  "children": [{"name": "C", "id": 3, "components": [{"type": "Marker", "id": 4}]},
               {"template": "Prefabs/Small", "overrides": [
                 {"type": "Marker", "fields": {"value": 1}}]}]
})";

// Every prefix of a valid file is reported as broken JSON; nothing crashes.
TEST_F(LoadErrorsTest, TruncatedFilesAreReportedNotCrashed) {
  Write("Prefabs/Small", R"({"components": [{"type": "Marker"}]})");
  Write("Settings/Tuning",
        R"({"type": "Tuning", "fields": {"next": {"asset": "Settings/Tuning"}}})");
  const std::string text = kRichTemplate;
  // Stops one short of the full text. The last character is the root's closing brace, so each
  // shorter prefix is incomplete JSON.
  for (size_t length = 0; length < text.size(); ++length) {
    log.Clear();
    Write("Prefabs/Cut", text.substr(0, length));
    EXPECT_EQ(AssetLoader::LoadTemplateFile("Prefabs/Cut"), nullptr) << length;
    EXPECT_TRUE(log.ContainsError("Prefabs/Cut.json: syntax error at line")) << length;
  }
}

// Every value of a valid file replaced by values of other kinds, and random bytes: each load
// either succeeds or reports problems, and never crashes.
TEST_F(LoadErrorsTest, ValuesOfTheWrongKindAnywhereAreReportedNotCrashed) {
  Write("Prefabs/Small", R"({"components": [{"type": "Marker"}]})");
  Write("Settings/Tuning", R"({"type": "Tuning", "fields": {"speed": 1}})");
  const nlohmann::json original = nlohmann::json::parse(kRichTemplate);
  // One value of each kind. Parsed whole numbers that are not negative have the library's unsigned
  // type, which differs from that of -1, so they get all seven replacements and other values get
  // six.
  const nlohmann::json replacements[] = {
      nullptr, -1, 1.5, "s", true, nlohmann::json::array(), nlohmann::json::object()};
  int loads = 0;
  // A lambda cannot call itself by name, so it is held in a std::function that it captures by
  // reference.
  std::function<void(const nlohmann::json::json_pointer&, const nlohmann::json&)> visit =
      [&](const nlohmann::json::json_pointer& at, const nlohmann::json& value) {
        for (const nlohmann::json& replacement : replacements) {
          if (replacement.type() == value.type()) continue;
          // Starting from a fresh copy keeps exactly one wrong value per load, and leaves the tree
          // being walked unchanged.
          nlohmann::json mutated = original;
          // For the empty pointer of the first call this replaces the whole document.
          mutated[at] = replacement;
          Scene scratch(false);
          // Hundreds of loads with expected problems would otherwise fill the log.
          LoadContext ctx("Prefabs/Mutated.json", /*logProblems=*/false);
          AssetLoader::ReadTemplate("Prefabs/Mutated", mutated, scratch, ctx);
          ++loads;
        }
        if (value.is_structured()) {
          for (const auto& [key, child] : value.items()) {
            // items() gives array positions as text, so they are turned back into numbers for the
            // pointer.
            visit(value.is_array() ? at / std::stoul(key) : at / key, child);
          }
        }
      };
  visit(nlohmann::json::json_pointer(), original);
  // The template has 59 values: 23 numbers with seven replacements and 36 others with six make 377
  // loads. A walk that stopped early would fall below the bound.
  EXPECT_GT(loads, 300);

  // A fixed seed repeats the same 200 texts on each run, so a failure can be reproduced.
  Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    Write("Prefabs/Garbage", Garbage());
    // Results are ignored because some texts may parse; getting through both loaders without a
    // crash is the check.
    AssetLoader::LoadTemplateFile("Prefabs/Garbage");
    AssetLoader::LoadAssetFile("Prefabs/Garbage");
  }
}

// Nesting that would overflow the stack of every recursive pass is refused at parse, with its
// place; values shown in messages are cut without writing them out whole.
TEST_F(LoadErrorsTest, DeepNestingIsRefusedAndHugeValuesAreCutInMessages) {
  Write("Prefabs/Deep", "{\"children\": " + DeeplyNestedJson(100000) + "}");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Deep"), nullptr);
  // The text before the nested part takes 13 columns and its brace is level 1. Bracket 255, in
  // column 268, reaches level 256, so the next one, in column 269, is refused.
  EXPECT_TRUE(log.ContainsError("Prefabs/Deep.json: nesting deeper than 256 levels at line 1, "
                                "column 269"));
  log.Clear();

  std::string huge = "[";
  for (int i = 0; i < 1'000'000; ++i) huge += "7,";
  huge.append(1, '"').append(1000, 'x').append("\"]");
  // The second value nests 240 deep inside five enclosing levels, 245 in total, so it stays under
  // the limit of 256 and fails only for its kind.
  Write("Prefabs/Huge", R"({"components": [{"type": "Marker", "fields": {"value": )" + huge +
                            R"(}}, {"type": "Marker", "fields": {"value": {"k": )" +
                            DeeplyNestedJson(240, std::string(1, '"').append(100, 'y').append(1, '"')) +
                            "}}}]}");
  ASSERT_NE(Resources::LoadTemplate("Prefabs/Huge"), nullptr);
  ASSERT_EQ(log.Count(LogLevel::Error), 2);
  // The array alone is over two million characters long when written out.
  for (const LogEntry& entry : log.Entries()) EXPECT_LT(entry.message.size(), 200u);
  EXPECT_TRUE(log.ContainsError("got array [7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7..."));
  // Forty characters of the value are shown: five for the opening brace, key and colon, then 35
  // brackets.
  EXPECT_TRUE(log.ContainsError("got object {\"k\":" + std::string(35, '[') + "..."));
}

TEST_F(LoadErrorsTest, ProblemsBeyondTheFirstFiftyAreCountedNotListed) {
  nlohmann::json fields = nlohmann::json::object();
  for (int i = 0; i < 1000; ++i) fields["unknown" + std::to_string(i)] = i;
  // nlohmann::json turns a brace list of pairs that start with a string into an object; the
  // additional braces make "components" a list of one.
  nlohmann::json data = {{"components", {{{"type", "Marker"}, {"fields", fields}}}}};
  Write("Prefabs/Noisy", data.dump());
  {
    // The inner block ends the context before the log is counted, while its own problem list is
    // checked inside.
    LoadContext ctx("Prefabs/Noisy.json");
    Scene scratch(false);
    AssetLoader::ReadTemplate("Prefabs/Noisy", data, scratch, ctx);
    EXPECT_EQ(ctx.ProblemCount(), 1000u);
    // Fifty problems in full and one closing line for the other 950.
    ASSERT_EQ(ctx.Problems().size(), 51u);
    EXPECT_EQ(ctx.Problems().back(), "Prefabs/Noisy.json: 950 more problems");
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 51);
  EXPECT_TRUE(log.ContainsError("Prefabs/Noisy.json: 950 more problems not shown"));
}

}  // namespace
