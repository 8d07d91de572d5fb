/*
 * Checks settings assets: typed objects loaded by path, stored once and shared by whoever refers
 * to them. Loading an asset also loads the templates and assets its fields name, so references
 * form a chain that must not close on itself. A bad field keeps its default and the asset
 * survives, while a missing or unknown type yields null.
 */
#include <gtest/gtest.h>

#include "asset_test_support.h"

using namespace platform;

namespace {

class SettingsAssetTest : public AssetTest {};

TEST_F(SettingsAssetTest, AssetsLoadByPathOnceWithNameAndReferences) {
  Write("Prefabs/Bullet", "{}");
  Write("Settings/Fast", R"({"type": "Tuning", "fields": {"speed": 9,
      "prefab": {"template": "Prefabs/Bullet"}, "next": {"asset": "Settings/Slow"}}})");
  Write("Settings/Slow", R"({"type": "Tuning", "fields": {"speed": 2}})");
  Tuning* fast = Resources::LoadAsset<Tuning>("Settings/Fast");
  ASSERT_NE(fast, nullptr);
  EXPECT_EQ(fast->speed, 9);
  EXPECT_EQ(fast->Name(), "Fast");
  EXPECT_EQ(fast->Path(), "Settings/Fast");
  EXPECT_EQ(fast->prefab, Resources::LoadTemplate("Prefabs/Bullet"));
  // Loading Fast already loaded Slow through its reference, and a direct request returns that same
  // object.
  EXPECT_EQ(fast->next, Resources::LoadAsset<Tuning>("Settings/Slow"));
  EXPECT_EQ(fast->next->speed, 2);
  EXPECT_EQ(Resources::LoadAsset<Tuning>("Settings/Fast"), fast);
  // Asking under another type gives null without logging an error, as the empty log below
  // confirms.
  EXPECT_EQ(Resources::LoadAsset<OtherTuning>("Settings/Fast"), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SettingsAssetTest, ProblemsNameFileTypeAndField) {
  Write("Settings/Bad", R"({"type": "Tuning", "owner": "me",
      "fields": {"speed": "fast", "prefab": {"template": "Prefabs/None"}, "nxt": 1}})");
  Tuning* bad = Resources::LoadAsset<Tuning>("Settings/Bad");
  ASSERT_NE(bad, nullptr);
  // The text "fast" is rejected for a whole number, so the default of 1 remains.
  EXPECT_EQ(bad->speed, 1);
  for (const char* line : {"Settings/Bad.json: Tuning: owner: unknown key",
                           "Settings/Bad.json: Tuning: speed: expected a whole number",
                           "Settings/Bad.json: Tuning: prefab: no template Prefabs/None",
                           "Settings/Bad.json: Tuning: nxt: unknown field"}) {
    EXPECT_TRUE(log.ContainsError(line)) << line;
  }

  Write("Settings/Unknown", R"({"type": "Tunning", "fields": {}})");
  // Without a known type there is no class to create, so nothing can be returned.
  EXPECT_EQ(Resources::LoadAssetObject("Settings/Unknown"), nullptr);
  EXPECT_TRUE(
      log.ContainsError("Settings/Unknown.json: type: unknown settings asset type \"Tunning\""));
  Write("Settings/Untyped", R"({"fields": {}})");
  EXPECT_EQ(Resources::LoadAssetObject("Settings/Untyped"), nullptr);
  EXPECT_TRUE(log.ContainsError("Settings/Untyped.json: expected a settings asset"));
}

TEST_F(SettingsAssetTest, AssetsReferringToEachOtherInACycleAreReportedNotLooped) {
  Write("Settings/A",
        R"({"type": "Tuning", "fields": {"speed": 3, "next": {"asset": "Settings/B"}}})");
  Write("Settings/B", R"({"type": "Tuning", "fields": {"next": {"asset": "Settings/A"}}})");
  Tuning* a = Resources::LoadAsset<Tuning>("Settings/A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->speed, 3);
  ASSERT_NE(a->next, nullptr);
  // A is still loading when B asks for it, so that inner request is refused and B's link stays
  // null. B then finishes, and A receives it.
  EXPECT_EQ(a->next->next, nullptr);
  EXPECT_TRUE(
      log.ContainsError("Settings/A.json: settings assets refer to each other in a "
                        "cycle: Settings/A -> Settings/B -> Settings/A"));
  // The refused lookup is also reported at the field that made it, in B's file.
  EXPECT_TRUE(log.ContainsError("Settings/B.json: Tuning: next: no settings asset Settings/A"));
  // The refusal inside the cycle did not mark A as missing.
  EXPECT_EQ(Resources::LoadAsset<Tuning>("Settings/A"), a);
}

}  // namespace
