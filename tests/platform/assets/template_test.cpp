/*
 * Checks templates from file to live copy. LoadTemplate turns a JSON file into a prototype that
 * never wakes, and Instantiate copies it into a running object whose references inside the tree
 * move to the copy. Nested placements bring in another template and adjust it through their own
 * keys and overrides, without changing the source. The remaining cases cover layer names,
 * inherited fields, templates that contain themselves and refused paths.
 */
#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/layer_lookup.h"

using namespace platform;

namespace {

class TemplateTest : public AssetTest {};

TEST_F(TemplateTest, ObjectsCarryTheirPoseLayerFlagsAndComponents) {
  Write("Prefabs/Level", R"({
    "name": "Level1", "layer": 10, "position": [1, 2, 3], "rotation": [0, 90, 0],
    "scale": [2, 2, 2],
    "components": [{"type": "Marker", "enabled": false, "fields": {"value": 1}},
                   {"type": "Marker", "fields": {"value": 2}}],
    "children": [
      {"name": "Track", "layer": 13, "children": [{"name": "Rail", "active": false}]},
      {"active": false}
    ]})");
  const GameObject* root = Resources::LoadTemplate("Prefabs/Level");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(root->Name(), "Level1");
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(root->Layer(), 10);
  EXPECT_EQ(root->transform()->LocalPosition(), Vector3(1, 2, 3));
  // The rotation is built from degrees in floating point, so it is compared by angle with a small
  // tolerance.
  EXPECT_NEAR(Quaternion::Angle(root->transform()->LocalRotation(), Quaternion::Euler(0, 90, 0)),
              0.0f, 1e-3f);
  EXPECT_EQ(root->transform()->LocalScale(), Vector3(2, 2, 2));
  std::vector<Marker*> markers = root->GetComponents<Marker>();
  ASSERT_EQ(markers.size(), 2u);
  // A disabled component still loads its fields and keeps its place in file order.
  EXPECT_FALSE(markers[0]->Enabled());
  EXPECT_EQ(markers[0]->value, 1);
  EXPECT_TRUE(markers[1]->Enabled());
  EXPECT_EQ(markers[1]->value, 2);
  Transform* rail = root->transform()->Find("Track/Rail");
  ASSERT_NE(rail, nullptr);
  EXPECT_EQ(rail->Parent()->gameObject()->Layer(), 13);
  EXPECT_FALSE(rail->gameObject()->ActiveSelf());
  ASSERT_EQ(root->transform()->ChildCount(), 2);
  // A child without a name gets a fixed default, whereas an unnamed root takes its file's name.
  EXPECT_EQ(root->transform()->GetChild(1)->gameObject()->Name(), "GameObject");
  EXPECT_FALSE(root->transform()->GetChild(1)->gameObject()->ActiveSelf());
}

TEST_F(TemplateTest, ARootWithoutNameIsNamedAfterItsFile) {
  Write("Prefabs/Bullet", "{}");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Bullet")->Name(), "Bullet");
}

TEST_F(TemplateTest, LayerNamesComeFromTheResolverAndOnlyDefaultWithoutOne) {
  // The resolver is global state shared by all lookups; -1 is its answer for a name it does not
  // know.
  LayerLookup::SetResolver([](std::string_view name) { return name == "Lava" ? 20 : -1; });
  Write("Prefabs/A", R"({"layer": "Lava", "children": [{"layer": "Ground"}]})");
  const GameObject* root = Resources::LoadTemplate("Prefabs/A");
  // Removed right after the load, so the lookups below run without a resolver and later tests do
  // not inherit this one.
  LayerLookup::SetResolver({});
  EXPECT_EQ(root->Layer(), 20);
  EXPECT_TRUE(log.ContainsError("Prefabs/A.json: A/GameObject: layer: unknown layer \"Ground\""));
  EXPECT_EQ(LayerLookup::IndexOf("Ground"), -1) << "the engine knows no game layer";
  EXPECT_EQ(LayerLookup::IndexOf("Default"), 0);
}

// A component refers to a child object, to a component on another object of the same template
// and, from a copied subtree, to an object outside it.
TEST_F(TemplateTest, InstantiatePointsRefsInsideTheTreeAtTheCopiesAndKeepsOthers) {
  // "markers" refers to the Arm object by id 3 and not to its Marker by id 4, so the loader has to
  // find the Marker on that object.
  Write("Prefabs/Rig", R"({
    "name": "Rig", "id": 1,
    "components": [{"type": "Probe", "fields": {
      "child": {"ref": 3}, "marker": {"ref": 4}, "markers": [{"ref": 3}],
      "spawn": {"anchor": {"ref": 3}}, "spawns": [{"anchor": {"ref": 1}}]}}],
    "children": [
      {"name": "Arm", "id": 3, "components": [
        {"type": "Marker", "id": 4, "fields": {"value": 5}},
        {"type": "Watcher", "fields": {"target": {"ref": 1}, "other": {"ref": 4}}}]}
    ]})");
  const GameObject* prototype = Resources::LoadTemplate("Prefabs/Rig");
  ASSERT_NE(prototype, nullptr);
  GameObject* copy = Instantiate(*prototype);
  GameObject* arm = copy->transform()->Find("Arm")->gameObject();
  Marker* armMarker = arm->GetComponent<Marker>();
  Probe* probe = copy->GetComponent<Probe>();
  EXPECT_EQ(probe->child.Get(), arm);
  EXPECT_EQ(probe->marker.Get(), armMarker);
  EXPECT_EQ(probe->markers.at(0).Get(), armMarker);
  EXPECT_EQ(probe->spawn.anchor.Get(), arm);
  // The reference to id 1 leads from the rig back to its own root, so it must end at the copy and
  // not at the prototype.
  EXPECT_EQ(probe->spawns.at(0).anchor.Get(), copy);
  // The prototype keeps pointing at its own objects.
  const Probe* original = prototype->GetComponent<Probe>();
  EXPECT_EQ(original->child.Get(), prototype->transform()->Find("Arm")->gameObject());

  // Copying only the arm: its ref to the rig's root is outside the copied tree and stays.
  const GameObject* prototypeArm = prototype->transform()->Find("Arm")->gameObject();
  GameObject* armCopy = Instantiate(*prototypeArm);
  Watcher* watcher = armCopy->GetComponent<Watcher>();
  EXPECT_EQ(watcher->target.Get(), prototype);
  // The Marker lies inside the copied arm, so this reference moves to the copy, while the target
  // above stays on the prototype.
  EXPECT_EQ(watcher->other.Get(), armCopy->GetComponent<Marker>());
  // The copy had its fields and references in place before Awake, which therefore read 5.
  EXPECT_EQ(watcher->seenInAwake, 5);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TemplateTest, ANestedTemplateIsPlacedWithItsOwnPoseNameAndOverrides) {
  Write("Prefabs/Enemy", R"({
    "name": "Enemy", "active": false, "components": [{"type": "Marker", "fields": {"value": 1}}],
    "children": [{"name": "Gun", "components": [{"type": "Marker", "fields": {"value": 2}},
                                                {"type": "Probe", "fields": {"label": "gun"}}]}]
  })");
  // The first placement keeps the template's name and inactive state and only moves. The second
  // changes the name and active flag, overrides two components and adds a third.
  Write("Prefabs/Level", R"({
    "name": "Level", "components": [{"type": "Watcher", "fields": {"other": {"ref": 10}}}],
    "children": [
      {"template": "Prefabs/Enemy", "id": 10, "position": [5, 0, 0]},
      {"template": "Prefabs/Enemy", "name": "Boss", "active": true, "overrides": [
        {"type": "Marker", "fields": {"value": 100}},
        {"path": "Gun", "type": "Probe", "fields": {"label": "big gun", "count": 3}}],
       "components": [{"type": "Probe", "fields": {"label": "added"}}]}
    ]})");
  const GameObject* level = Resources::LoadTemplate("Prefabs/Level");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  ASSERT_EQ(level->transform()->ChildCount(), 2);
  GameObject* first = level->transform()->GetChild(0)->gameObject();
  GameObject* boss = level->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(first->Name(), "Enemy");
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->transform()->LocalPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(first->GetComponent<Marker>()->value, 1);
  // Id 10 belongs to the placement, so a reference from the level reaches a component that came
  // from the nested template.
  EXPECT_EQ(level->GetComponent<Watcher>()->other.Get(), first->GetComponent<Marker>());
  EXPECT_EQ(boss->Name(), "Boss");
  EXPECT_TRUE(boss->ActiveSelf());
  EXPECT_EQ(boss->GetComponent<Marker>()->value, 100);
  // The override's path "Gun" picks the child; the override without a path applies to the
  // template's root.
  const Probe* gun = boss->transform()->Find("Gun")->gameObject()->GetComponent<Probe>();
  EXPECT_EQ(gun->label, "big gun");
  EXPECT_EQ(gun->count, 3);
  // This Probe was added on Boss itself; the Gun's Probe sits on a child and is not the one
  // returned.
  EXPECT_EQ(boss->GetComponent<Probe>()->label, "added");
  // The nested template itself is unchanged.
  const GameObject* enemy = Resources::LoadTemplate("Prefabs/Enemy");
  EXPECT_FALSE(enemy->ActiveSelf());
  // Had the overrides been written to the shared prototype, this would read 100.
  EXPECT_EQ(enemy->GetComponent<Marker>()->value, 1);
  EXPECT_EQ(enemy->transform()->Find("Gun")->gameObject()->GetComponent<Probe>()->label, "gun");
}

TEST_F(TemplateTest, BadOverridesAreReportedAndTheOthersApply) {
  // The template has no name, so messages and lookups use "Enemy" from its file name.
  Write("Prefabs/Enemy", R"({"components": [{"type": "Marker"}]})");
  Write("Prefabs/Level", R"({"name": "Level", "children": [{"template": "Prefabs/Enemy",
    "overrides": [{"path": "Hand", "type": "Marker", "fields": {}},
                  {"type": "Probe", "fields": {}},
                  {"type": "Marker", "fields": {"valeu": 3}},
                  {"type": "Marker", "fields": {"value": 4}}]},
    {"name": "Plain", "overrides": []}]})");
  const GameObject* level = Resources::LoadTemplate("Prefabs/Level");
  EXPECT_TRUE(log.ContainsError(
      "Prefabs/Level.json: Level/Enemy: overrides[0]: the template has no child Hand"));
  EXPECT_TRUE(log.ContainsError(
      "Prefabs/Level.json: Level/Enemy: overrides[1]: the template's root has no Probe"));
  EXPECT_TRUE(log.ContainsError("Prefabs/Level.json: Level/Enemy: Marker.valeu: unknown field"));
  // Even an empty list is reported when the object places no template.
  EXPECT_TRUE(log.ContainsError(
      "Prefabs/Level.json: Level/Plain: overrides: overrides apply only to a placed template"));
  // The four overrides run in order: the first two find no target, the third has an unknown field,
  // and the last still sets 4.
  EXPECT_EQ(level->transform()->GetChild(0)->gameObject()->GetComponent<Marker>()->value, 4);
}

TEST_F(TemplateTest, TemplatesMayReferToThemselvesButNotContainThemselves) {
  Write("Prefabs/Spawner", R"({"components": [{"type": "Probe", "fields": {
      "bullet": {"template": "Prefabs/Spawner"}}}]})");
  const GameObject* spawner = Resources::LoadTemplate("Prefabs/Spawner");
  ASSERT_NE(spawner, nullptr);
  // The pointer is resolved while the template is still loading, and it gives the very prototype
  // that is being filled.
  EXPECT_EQ(spawner->GetComponent<Probe>()->bullet, spawner);
  // A copy still spawns the template, not itself.
  GameObject* copy = Instantiate(*spawner);
  EXPECT_EQ(copy->GetComponent<Probe>()->bullet, spawner);

  // Containing differs from pointing: placing A inside B inside A would need copies without end.
  Write("Prefabs/A", R"({"name": "A", "children": [{"template": "Prefabs/B"}]})");
  Write("Prefabs/B", R"({"name": "B", "children": [{"template": "Prefabs/A", "name": "Loop"}]})");
  const GameObject* a = Resources::LoadTemplate("Prefabs/A");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(
      log.ContainsError("Prefabs/B.json: B/Loop: template: template Prefabs/A would "
                        "contain itself"));
  // The loop is cut where it closes: A holds B, whose placement of A is an empty object.
  Transform* loop = a->transform()->Find("B/Loop");
  ASSERT_NE(loop, nullptr);
  // Only the inner placement of A is dropped. The object keeps its name "Loop" and has no
  // children.
  EXPECT_EQ(loop->ChildCount(), 0);
}

TEST_F(TemplateTest, NothingWakesBeforeTheWholeTreeIsRead) {
  // The watcher comes first in the file but its target's fields are read before any Awake.
  Write("Prefabs/Pair", R"({"components": [{"type": "Watcher", "fields": {"other": {"ref": 2}}}],
    "children": [{"components": [{"type": "Marker", "id": 2, "fields": {"value": 8}}]}]})");
  const GameObject* pair = Resources::LoadTemplate("Prefabs/Pair");
  EXPECT_EQ(pair->GetComponent<Watcher>()->awakeCount, 0);  // prototypes never run
  GameObject* copy = Instantiate(*pair);
  EXPECT_EQ(copy->GetComponent<Watcher>()->awakeCount, 1);
  // Watcher is on the root and the Marker on a child, yet Awake already saw the 8 through a
  // reference that moved to the copy.
  EXPECT_EQ(copy->GetComponent<Watcher>()->seenInAwake, 8);
}

TEST_F(TemplateTest, MissingTemplatesAreNotErrorsAndUnsafePathsReadNothing) {
  // The caller learns of a missing template only from the null result.
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Nowhere"), nullptr);
  EXPECT_TRUE(log.Entries().empty());
  // The file really exists, so the null result must come from refusing the path and not from a
  // failed search.
  Write("Secret", "{}");
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/../Secret"), nullptr);
  EXPECT_TRUE(log.ContainsError("Bad template path \"Prefabs/../Secret\""));
  EXPECT_EQ(Resources::LoadText("../outside"), nullptr);
  EXPECT_TRUE(log.ContainsError("Bad text asset path \"../outside\""));
}

TEST_F(TemplateTest, DerivedTypesLoadTheFieldsTheyInherit) {
  Write("Prefabs/Rider",
        R"({"components": [{"type": "Rider", "fields": {"speed": 3, "tricks": 2}}]})");
  // The component is registered and found as Rider, with "speed" coming from the base's list of
  // fields.
  const Rider* rider = Resources::LoadTemplate("Prefabs/Rider")->GetComponent<Rider>();
  ASSERT_NE(rider, nullptr);
  EXPECT_FLOAT_EQ(rider->speed, 3.0f);
  EXPECT_EQ(rider->tricks, 2);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
