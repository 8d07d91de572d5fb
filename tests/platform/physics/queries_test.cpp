/*
 * Rays and swept spheres are cast through small scenes, and the hits are checked for the
 * components they name as well as for distance and normal. Layers tie the tests together: names
 * turn into numbers through the active PhysicsSettings, and those numbers drive both the query
 * masks and the pairs of layers that ignore each other.
 */
#include "bridge_fixture.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics_world/layer_mask.h"

namespace bridge_test {
namespace {

// The slab is 1 thick and 4 high, so seen from the origin its face lies at z - 0.5 and its top
// edge at y = 2. The layer name must exist in the active settings, since an unknown name gives -1.
GameObject* Wall(const char* name, float z, const char* layer) {
  GameObject* wall = CreateObject(name);
  wall->SetLayer(LayerMask::NameToLayer(layer));
  wall->transform()->SetPosition({0, 0, z});
  wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
  return wall;
}

TEST_F(BridgeTest, RaycastReturnsTheColliderComponentAndHonoursTheMask) {
  GameObject* near = Wall("Near", 5, "Barrier");
  GameObject* far = Wall("Far", 10, "Ground");
  GameObject* trigger = Wall("Zone", 2, "Default");
  trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);

  // No frame has run since the walls were made, so a query has to see new colliders and the
  // changed trigger flag at once.
  std::optional<RaycastHit> hit = Physics::Raycast({0, 0, 0}, Vector3::forward(), 50);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, near->GetComponent<BoxCollider>()) << "triggers are skipped";
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_EQ(hit->transform(), near->transform());
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);

  hit = Physics::Raycast({0, 0, 0}, Vector3::forward(), 50, LayerMask::GetMask({"Ground"}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, far->GetComponent<BoxCollider>());
  // The far wall's face is at 9.5, past the reach of 8.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 8, LayerMask::GetMask({"Ground"}))
                   .has_value())
      << "out of reach";
  hit = Physics::Raycast({0, 0, 0}, Vector3::forward(), 50, kAllLayers, /*hitTriggers=*/true);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, trigger->GetComponent<BoxCollider>());

  // The results come sorted from near to far, and the trigger at z = 2 is left out here too.
  std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, Vector3::forward(), 50);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject(), near);
  EXPECT_EQ(all[1].collider->gameObject(), far);

  // At height 2.4 the sphere's underside is at 1.9, just below the wall's top at 2, whereas a ray
  // at the same height passes 0.4 above it.
  std::optional<RaycastHit> swept = Physics::SphereCast({0, 2.4f, 0}, 0.5f, Vector3::forward(), 50);
  ASSERT_TRUE(swept.has_value()) << "the sphere grazes the wall's top edge that a ray misses";
  EXPECT_EQ(swept->collider->gameObject(), near);
  EXPECT_FALSE(Physics::Raycast({0, 2.4f, 0}, Vector3::forward(), 50).has_value());
}

TEST_F(BridgeTest, RaycastOnABodyNamesItsRigidbody) {
  GameObject* ball = Ball({0, 0, 5});
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  std::optional<RaycastHit> hit = Physics::Raycast({0, 0, 0}, Vector3::forward());
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->rigidbody, ball->GetComponent<Rigidbody>());
  EXPECT_EQ(hit->collider, ball->GetComponent<SphereCollider>());
}

TEST_F(BridgeTest, LayerNamesComeFromTheActiveSettings) {
  EXPECT_EQ(LayerMask::NameToLayer("Ragdoll"), 9);
  EXPECT_EQ(LayerMask::LayerToName(10), "Ground");
  // A name that is not in the settings adds no bit, so the mask holds just layers 10 and 9.
  EXPECT_EQ(LayerMask::GetMask({"Ground", "Ragdoll", "NoSuchLayer"}),
            LayerMask(LayerBit(10) | LayerBit(9)));

  PhysicsSettings settings;
  // A layer's number is its place in this list, which makes Props 1 and Rider 2, the numbers given
  // to the objects below.
  settings.layers = {"Default", "Props", "Rider"};
  settings.ignoredLayerPairs = {{{"Props", "Rider"}}};
  settings.gravity = {0, -2, 0};
  PhysicsSettings::SetActive(settings);
  EXPECT_EQ(LayerMask::NameToLayer("Rider"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Ragdoll"), -1);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -2, 0));

  // The matrix separates props from the rider.
  GameObject* floor = CreateObject("Floor");
  floor->SetLayer(1);
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  GameObject* rider = Ball({0, 0.5f, 0});
  rider->SetLayer(2);
  // Ninety frames under a gravity of 2 drop the rider by about 2.27, from 0.5 to -1.77. That is
  // below the floor's underside at -1, so it went right through.
  Frames(90);
  EXPECT_LT(rider->transform()->Position().y, -1.0f) << "falls through the floor";
}

}  // namespace
}  // namespace bridge_test
