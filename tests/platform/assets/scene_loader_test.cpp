/*
 * Checks that a scene file, a JSON list of root objects, is loaded as a whole before its objects
 * wake. Ids are shared across the file, so a component in one root can refer to an object in a
 * later one. The failing cases check that an unusable file yields no roots and adds nothing to the
 * running scene.
 */
#include "platform/assets/scene_loader.h"

#include <gtest/gtest.h>

#include "asset_test_support.h"

using namespace platform;

namespace {

class SceneLoaderTest : public AssetTest {};

TEST_F(SceneLoaderTest, RootsAreAllReadBeforeAnyWakesAndRefsCrossRoots) {
  Write("Prefabs/Enemy", R"({"components": [{"type": "Marker", "fields": {"value": 4}}]})");
  Write("Scenes/Main", R"([
    {"name": "GameManager", "components": [{"type": "Watcher", "fields": {"other": {"ref": 2}}}]},
    {"name": "Level", "id": 2, "components": [{"type": "Marker", "fields": {"value": 6}}],
     "children": [{"template": "Prefabs/Enemy", "id": 3}]},
    {"name": "Later", "active": false, "components": [{"type": "Watcher",
     "fields": {"other": {"ref": 3}}}]},
    {"template": "Prefabs/Enemy", "name": "Loose"}
  ])");
  std::vector<GameObject*> roots = SceneLoader::Load("Scenes/Main");
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  ASSERT_EQ(roots.size(), 4u);
  Watcher* manager = roots[0]->GetComponent<Watcher>();
  EXPECT_EQ(manager->awakeCount, 1);
  // The manager is the first root but already sees the 6 from the second root's Marker, so waking
  // waited for all fields.
  EXPECT_EQ(manager->seenInAwake, 6);
  EXPECT_EQ(manager->other.Get(), roots[1]->GetComponent<Marker>());
  Watcher* later = roots[2]->GetComponent<Watcher>();
  EXPECT_FALSE(roots[2]->ActiveSelf());
  EXPECT_EQ(later->awakeCount, 0);
  // An inactive root gets its references filled although it does not wake. Id 3 names the placed
  // object, and the Ref<Marker> finds the Marker on it.
  EXPECT_EQ(later->other.Get(),
            roots[1]->transform()->Find("Enemy")->gameObject()->GetComponent<Marker>());
  EXPECT_TRUE(roots[3]->ActiveInHierarchy());
  EXPECT_EQ(roots[3]->GetComponent<Marker>()->value, 4);
  EXPECT_EQ(FindObject("Level"), roots[1]);
  // The Enemy nested under Level is a child and does not count as a root.
  EXPECT_EQ(engine.GetScene().RootObjects().size(), 4u);
  // Starts run in the first frame, after every root woke.
  engine.StepFrames(1);
}

TEST_F(SceneLoaderTest, AMissingOrBrokenSceneLoadsNothing) {
  EXPECT_TRUE(SceneLoader::Load("Scenes/None").empty());
  // Unlike a missing template, a missing scene is logged as an error.
  EXPECT_TRUE(log.ContainsError("Can't find scene Scenes/None"));
  Write("Scenes/Broken", "[{\"name\": ");
  EXPECT_TRUE(SceneLoader::Load("Scenes/Broken").empty());
  EXPECT_TRUE(log.ContainsError("Scenes/Broken.json: syntax error"));
  Write("Scenes/Object", "{}");
  EXPECT_TRUE(SceneLoader::Load("Scenes/Object").empty());
  EXPECT_TRUE(log.ContainsError("Scenes/Object.json: expected a list of root objects"));
  EXPECT_EQ(engine.GetScene().ObjectCount(), 0u);
}

}  // namespace
