/*
 * Checks how component and asset types are bound to names. Registering a component fills the
 * description that ComponentTypeOf returns, and FindComponent hands back that same object, so the
 * assertions look at it from both sides. The second test runs the engine's bulk registration on an
 * empty registry and samples names from the result.
 */
#include "platform/assets/type_registry.h"

#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "platform/register_engine_types.h"

using namespace platform;

namespace {

// Its one use is to try to claim the name Marker already holds, so it stays unregistered.
class Stranger : public Component {};

TEST(TypeRegistryTest, NamesTypesAndRefusesNameClashes) {
  LogCapture log;
  Log::SetStderrEnabled(false);
  TypeRegistry registry;
  ASSERT_NE(registry.RegisterComponent<Marker>("Marker"), nullptr);
  EXPECT_EQ(registry.FindComponent("Marker"), &ComponentTypeOf<Marker>());
  EXPECT_EQ(ComponentTypeOf<Marker>().name, "Marker");
  ASSERT_EQ(ComponentTypeOf<Marker>().fields.size(), 1u);
  EXPECT_EQ(ComponentTypeOf<Marker>().fields[0].name, "value");
  EXPECT_FALSE(ComponentTypeOf<Marker>().fields[0].remap);  // an int holds no refs
  ASSERT_NE(registry.RegisterComponent<Watcher>("Watcher"), nullptr);
  EXPECT_TRUE(ComponentTypeOf<Watcher>().FindField("other")->remap);  // a Ref is remapped

  // Registering again under the same name refills; another type under that name is refused.
  EXPECT_NE(registry.RegisterComponent<Marker>("Marker"), nullptr);
  EXPECT_EQ(ComponentTypeOf<Marker>().fields.size(), 1u);
  EXPECT_EQ(registry.RegisterComponent<Stranger>("Marker"), nullptr);
  EXPECT_TRUE(log.ContainsError("Another component type is already registered as Marker"));
  EXPECT_EQ(registry.RegisterComponent<Marker>("Beacon"), nullptr);
  EXPECT_TRUE(log.ContainsError("registered as Marker can't be registered again as Beacon"));
  // A refused call must leave no trace: the rejected alias finds nothing, and Marker keeps its
  // first name.
  EXPECT_EQ(registry.FindComponent("Beacon"), nullptr);
  EXPECT_EQ(registry.FindComponent("Stranger"), nullptr);

  ASSERT_NE(registry.RegisterAsset<Tuning>("Tuning"), nullptr);
  const AssetType* tuning = registry.FindAsset("Tuning");
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(tuning->fields.size(), 3u);
  // The dynamic_cast checks the concrete type of what the factory makes, not merely that it makes
  // something.
  EXPECT_NE(dynamic_cast<Tuning*>(tuning->create().get()), nullptr);
  // Components and assets are looked up separately, so a component's name is unknown among assets.
  EXPECT_EQ(registry.FindAsset("Marker"), nullptr);
  Log::SetStderrEnabled(true);
}

TEST(TypeRegistryTest, TheEngineRegistersEachFoldersTypesOnlyWhenAsked) {
  TypeRegistry registry;
  // Shows that the names below come from the RegisterEngineTypes call and were not there
  // beforehand.
  EXPECT_EQ(registry.FindComponent("Animator"), nullptr);
  RegisterEngineTypes(registry);
  for (const char* name :
       {"Animator", "AudioSource", "ParticleSystem", "Rigidbody", "Camera", "Image"}) {
    EXPECT_NE(registry.FindComponent(name), nullptr) << name;
  }
  EXPECT_NE(registry.FindAsset("PhysicsSettings"), nullptr);
  EXPECT_NE(registry.FindAsset("AnimatorController"), nullptr);
}

}  // namespace
