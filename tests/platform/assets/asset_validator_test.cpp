#include "platform/assets/asset_validator.h"

#include <gtest/gtest.h>

#include "asset_test_support.h"

using namespace platform;

namespace {

class AssetValidatorTest : public AssetTest {};

TEST_F(AssetValidatorTest, OneLinePerProblemInFileOrderAndNothingRuns) {
  Write("Prefabs/Good", R"({"components": [{"type": "Watcher", "fields": {"other": {"ref": 2}}}],
                            "children": [{"components": [{"type": "Marker", "id": 2}]}]})");
  Write("Prefabs/Bad", R"({"name": "Bad", "children": [{"name": "Rail",
      "components": [{"type": "Marker", "fields": {"valu": 1}}, {"type": "Gone"}]}]})");
  Write("Scenes/Main", R"([{"name": "Manager", "components": [{"type": "Watcher",
      "fields": {"other": {"ref": 9}}}]}, {"template": "Prefabs/Good"}])");
  Write("Settings/Game", R"({"type": "Tuning", "fields": {"speed": true}})");
  Write("Settings/Sub/Broken", "{\"type\": ");
  std::vector<std::string> lines = AssetValidator::ValidateAll(Root());
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "Prefabs/Bad.json: Bad/Rail: components[1]: unknown component type \"Gone\"",
                "Prefabs/Bad.json: Bad/Rail: Marker.valu: unknown field",
                "Scenes/Main.json: Manager: Watcher.other: no object or component with id 9",
                "Settings/Game.json: Tuning: speed: expected a whole number, got boolean true",
                "Settings/Sub/Broken.json: syntax error at line 1, column 10: syntax error "
                "while parsing value - unexpected end of input; expected '[', '{', or a "
                "literal",
            }));
  EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
  // The resources root is put back.
  EXPECT_EQ(Resources::Root(), Root());
}

TEST_F(AssetValidatorTest, ACleanFolderGivesNoLines) {
  Write("Prefabs/Good", R"({"components": [{"type": "Marker", "fields": {"value": 1}}]})");
  Write("Settings/Game",
        R"({"type": "Tuning", "fields": {"prefab": {"template": "Prefabs/Good"}}})");
  EXPECT_TRUE(AssetValidator::ValidateAll(Root()).empty());
}

}  // namespace
