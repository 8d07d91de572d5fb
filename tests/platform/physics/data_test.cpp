/*
 * Loads prefabs and physics settings from JSON and checks both the resulting objects and the
 * problems reported for bad data. Prefab tests read the JSON into a prototype in the template
 * scene, then instantiate it and inspect the copy, so a field has to survive reading and cloning.
 * Settings tests read an asset; one of them also installs it and follows it to the running physics
 * world. Problems gather in the LoadContext passed to the reader, and bad entries do not stop the
 * rest from loading.
 */
#include <nlohmann/json.hpp>

#include "bridge_fixture.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/log/log.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/puppet.h"
#include "platform/physics/register_physics_types.h"

namespace bridge_test {
namespace {

// The base fixture is constructed first and installs the project settings, so layer names such as
// "Trigger" and "NoCollision" can be resolved by the time a test reads its data.
class DataTest : public BridgeTest {
 protected:
  DataTest() { RegisterPhysicsTypes(TypeRegistry::Global()); }

  // Returns a prototype, not a live object: callers pass it to Instantiate. Whatever is wrong with
  // the data ends up in the caller's ctx.
  GameObject* Read(const nlohmann::json& data, LoadContext& ctx) {
    return AssetLoader::ReadTemplate("Prefabs/Thing", data, Resources::TemplateScene(), ctx);
  }
};

TEST_F(DataTest, ComponentsLoadFromDataWithLayersByThePhysicsTable) {
  // The hinge refers to the cart by the root's "id": 1. Fields left out keep their defaults, which
  // the check on FreezeRotation().x relies on, as only y is given.
  const auto data = R"({
    "name": "Cart", "layer": "Trigger", "position": [0, 3, 0],
    "components": [
      {"type": "Rigidbody", "fields": {"mass": 2, "linearDamping": 0.1, "freezeRotation": {"y": true},
                                       "sleepAllowed": false, "centerOfMass": [0, -0.5, 0]}},
      {"type": "BoxCollider", "fields": {"size": [2, 1, 3], "center": [0, 0.5, 0], "friction": 1}},
      {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 1, "direction": 2,
                                             "isTrigger": true}}
    ],
    "children": [{"name": "Door", "position": [1, 0, 0], "components": [
      {"type": "Rigidbody"},
      {"type": "HingeJoint", "fields": {"connectedBody": {"ref": 1}, "axis": [0, 1, 0],
                                        "useLimits": true, "lowerLimit": -10, "upperLimit": 80}}
    ]}],
    "id": 1
  })"_json;
  LoadContext ctx("Prefabs/Thing.json");
  GameObject* prototype = Read(data, ctx);
  ASSERT_NE(prototype, nullptr);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  ASSERT_TRUE(ctx.Problems().empty()) << ctx.Problems().front();
  EXPECT_EQ(prototype->Layer(), 1) << "the physics table's \"Trigger\"";

  GameObject* cart = Instantiate(*prototype);
  auto* body = cart->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
  EXPECT_FLOAT_EQ(body->LinearDamping(), 0.1f);
  EXPECT_TRUE(body->FreezeRotation().y);
  EXPECT_FALSE(body->FreezeRotation().x);
  EXPECT_FALSE(body->SleepAllowed());
  EXPECT_EQ(body->CenterOfMass(), Vector3(0, -0.5f, 0));
  auto* box = cart->GetComponent<BoxCollider>();
  EXPECT_EQ(box->Size(), Vector3(2, 1, 3));
  EXPECT_EQ(box->AttachedRigidbody(), body);
  auto* capsule = cart->GetComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->Direction(), 2);
  EXPECT_TRUE(capsule->IsTrigger());
  auto* hinge = cart->transform()->Find("Door")->gameObject()->GetComponent<HingeJoint>();
  // A reference copied as it stands would still lead to the prototype's body; cloning has to
  // redirect it to the cart made here.
  EXPECT_EQ(hinge->ConnectedBody(), body) << "the reference points at the copy";
  EXPECT_TRUE(hinge->IsConnected());
  EXPECT_FLOAT_EQ(hinge->UpperLimit(), 80.0f);
}

TEST_F(DataTest, PuppetsReadTheHumanoidOrAListAndReportBadMuscles) {
  // "Standard" and "Pair" are valid. "None" gives one problem, its empty list, and "Bad" gives
  // two: a parent that no muscle is named after, and a name that appears twice.
  const auto data = R"({
    "name": "Enemy",
    "children": [
      {"name": "Standard", "components": [{"type": "Puppet", "fields": {"muscles": "humanoid"}}]},
      {"name": "Pair", "components": [{"type": "Puppet", "fields": {"layer": "NoCollision",
        "muscles": [
          {"name": "body", "radius": 0.2, "cylinderHeight": 0.5, "position": [0, 1, 0]},
          {"name": "arm", "parent": "body", "joint": "Hinge", "direction": 0,
           "position": [0.5, 1.2, 0], "jointPosition": [0.25, 1.2, 0],
           "lowerLimit": -90, "upperLimit": 0}
        ]}}]},
      {"name": "None", "components": [{"type": "Puppet", "fields": {"muscles": []}}]},
      {"name": "Bad", "components": [{"type": "Puppet", "fields": {"muscles": [
          {"name": "a", "parent": "b"}, {"name": "a"}
        ]}}]}
    ]
  })"_json;
  // The problems are expected here, so they are kept in the context and out of the log.
  LoadContext ctx("Prefabs/Enemy.json", /*logProblems=*/false);
  GameObject* prototype = Read(data, ctx);
  ASSERT_NE(prototype, nullptr);
  // The size is asserted before indexing, and the order of the problems follows the order of the
  // children in the data.
  ASSERT_EQ(ctx.Problems().size(), 3u);
  EXPECT_NE(ctx.Problems()[0].find("Prefabs/Enemy.json"), std::string::npos);
  EXPECT_NE(ctx.Problems()[0].find("Enemy/None"), std::string::npos) << ctx.Problems()[0];
  EXPECT_NE(ctx.Problems()[0].find("at least one muscle"), std::string::npos);
  EXPECT_NE(ctx.Problems()[1].find("parent \"b\""), std::string::npos) << ctx.Problems()[1];
  EXPECT_NE(ctx.Problems()[2].find("used twice"), std::string::npos) << ctx.Problems()[2];

  // Starts after loading, so the warning checked at the end comes from the instantiated puppet and
  // not from the reader.
  LogCapture log;
  GameObject* enemy = Instantiate(*prototype);
  Frames(2);
  auto puppetOf = [enemy](const char* child) {
    return enemy->transform()->Find(child)->gameObject()->GetComponent<Puppet>();
  };
  EXPECT_EQ(puppetOf("Standard")->Muscles().size(), 11u);
  const Puppet* pair = puppetOf("Pair");
  ASSERT_EQ(pair->Muscles().size(), 2u);
  // Muscles keep the order of the list, so index 1 is "arm". Its layer is given once, on the
  // puppet, and must reach the muscle's own object.
  const PuppetMuscle& arm = pair->Muscles()[1];
  EXPECT_EQ(arm.gameObject->Layer(), LayerMask::NameToLayer("NoCollision"));
  EXPECT_NE(arm.gameObject->GetComponent<HingeJoint>(), nullptr);
  EXPECT_EQ(arm.gameObject->GetComponent<CapsuleCollider>()->Direction(), 0);
  EXPECT_TRUE(puppetOf("None")->Muscles().empty());
  EXPECT_TRUE(log.ContainsWarning("Puppet on Enemy/None has no muscles"));
}

TEST_F(DataTest, PhysicsSettingsAssetGivesLayersMatrixAndGravity) {
  const auto data = R"({
    "type": "PhysicsSettings",
    "fields": {
      "gravity": [0, -20, 0],
      "layers": ["Default", "Rider", "Props"],
      "ignoredLayerPairs": [["Rider", "Props"], ["Props", "NoSuchLayer"]]
    }
  })"_json;
  LogCapture log;
  // With logging off, the reader's problem does not enter the log. The warning found there further
  // down must therefore come from putting the settings to use.
  LoadContext ctx("Settings/PhysicsSettings.json", /*logProblems=*/false);
  std::unique_ptr<Asset> asset = AssetLoader::ReadAsset("Settings/PhysicsSettings", data, ctx);
  ASSERT_EQ(ctx.Problems().size(), 1u);
  EXPECT_NE(ctx.Problems()[0].find("ignoredLayerPairs[1]: \"NoSuchLayer\" names no layer"),
            std::string::npos)
      << ctx.Problems()[0];
  auto* settings = dynamic_cast<PhysicsSettings*>(asset.get());
  ASSERT_NE(settings, nullptr);
  // Takes the place of the settings that the fixture stored under the same path. Ownership moves
  // to Resources here, and the type check above had to come first because asset is empty
  // afterwards.
  Resources::AddAsset(PhysicsSettings::kPath, std::move(asset));
  const PhysicsConfig& config = PhysicsSettings::Active();
  EXPECT_TRUE(log.ContainsWarning("NoSuchLayer")) << "the bad pair is reported";
  EXPECT_EQ(config.gravity, Vector3(0, -20, 0));
  EXPECT_EQ(config.layers.IndexOf("Props"), 2);
  // Layers are numbered by their place in the list: Rider is 1, Props is 2. The good pair applies
  // although the one after it is bad, and a pair not listed, such as Rider with itself, still
  // collides.
  EXPECT_FALSE(config.matrix.Collides(1, 2));
  EXPECT_TRUE(config.matrix.Collides(1, 1));
  EXPECT_EQ(PhysicsSystem::Get().World().Gravity(), Vector3(0, -20, 0));
}

TEST_F(DataTest, PhysicsSettingsProblemsNameTheField) {
  const auto data = R"({
    "type": "PhysicsSettings",
    "fields": {
      "layers": ["Base", "Rider", "", "Rider", "Default"],
      "ignoredLayerPairs": [["Rider", "Default"], ["Base", "Rider"]]
    }
  })"_json;
  LoadContext ctx("Settings/PhysicsSettings.json", /*logProblems=*/false);
  AssetLoader::ReadAsset("Settings/PhysicsSettings", data, ctx);
  // "Base" cannot rename layer 0, so the later pair using it finds no such layer. "Default" at
  // index 4 clashes with the fixed name of layer 0, although the list never puts it there. The
  // empty name at index 2 is an unused slot and no problem, and the pair of Rider and Default
  // resolves.
  const std::vector<std::string> expected = {
      "layers[0]: layer 0 is always \"Default\"",
      "layers[3]: \"Rider\" names two layers",
      "layers[4]: \"Default\" names two layers",
      "ignoredLayerPairs[1]: \"Base\" names no layer",
  };
  ASSERT_EQ(ctx.Problems().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(ctx.Problems()[i].find(expected[i]), std::string::npos) << ctx.Problems()[i];
  }
}

}  // namespace
}  // namespace bridge_test
