/*
 * Loads scene objects from JSON text and checks that the component fields arrive with the right
 * values, or that bad values are reported. The fixture registers the render and particle types
 * first, because the loader can build just what the registry knows. Read then parses the text and
 * hands it to the loader together with the engine's scene and a LoadContext. The returned roots
 * are checked for values, and the context for the problems gathered on the way.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/load_context.h"
#include "platform/assets/scene_loader.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/register_particle_types.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_render_types.h"

using namespace platform;

namespace {

class RenderTypesData : public ::testing::Test {
 protected:
  // Runs again for each test, since gtest builds a new fixture every time, while the registry is
  // global. Registering the same types repeatedly therefore has to work.
  RenderTypesData() {
    RegisterRenderTypes(TypeRegistry::Global());
    RegisterParticleTypes(TypeRegistry::Global());
  }
  std::vector<GameObject*> Read(const char* text, LoadContext& ctx) {
    // The parsed document is kept in a member, so it outlives this call and stays valid for the
    // rest of the test. Malformed JSON throws here and never reaches the loader.
    data = nlohmann::json::parse(text);
    return SceneLoader::Read(data, engine.GetScene(), ctx);
  }
  Engine engine;
  nlohmann::json data;
};

}  // namespace

TEST_F(RenderTypesData, CameraMeshLightAndParticlesLoadFromData) {
  LoadContext ctx("Scenes/Test.json", false);
  auto roots = Read(R"([
    {"name": "Camera", "components": [{"type": "Camera", "fields": {
      "fieldOfView": 50, "nearClipPlane": 0.5, "farClipPlane": 200, "orthographic": true,
      "orthographicSize": 8, "backgroundColor": "#336699", "depth": 3}}]},
    {"name": "Sun", "components": [{"type": "Light", "fields": {
      "color": [1, 0.9, 0.8], "intensity": 1.5, "ambientColor": [0.2, 0.2, 0.3]}}]},
    {"name": "Rail", "components": [{"type": "MeshRenderer", "fields": {
      "mesh": "Cylinder", "color": [0.5, 0.5, 0.5, 0.5], "meshOffset": [0, 1, 0],
      "meshRotation": [0, 0, 90], "meshScale": [0.1, 4, 0.1], "castShadow": true,
      "shadowRadius": 0.7, "shadowOpacity": 0.5}}]},
    {"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {
      "main": {"duration": 2, "looping": false, "startLifetime": {"min": 0.5, "max": 1},
               "startSpeed": 4, "startSize": {"min": 0.1, "max": 0.2},
               "startColor": {"min": [1, 1, 0], "max": [1, 0.5, 0]}, "gravityModifier": 1,
               "simulationSpace": "Local", "useUnscaledTime": true, "playOnAwake": false,
               "maxParticles": 50},
      "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
      "shape": {"shape": "Sphere", "radius": 0.3},
      "overLifetime": {"endColor": [1, 1, 1, 0], "endSize": 2, "rotationSpeed": 90}}}]}
  ])",
                    ctx);
  // front() is evaluated just when the check fails, and then the list has at least one entry.
  ASSERT_TRUE(ctx.Problems().empty()) << ctx.Problems().front();
  // The roots come back in the order of the JSON array, which the indices below depend on.
  ASSERT_EQ(roots.size(), 4u);

  auto* camera = roots[0]->GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);
  EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.5f);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 200);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
  // The hex digits map to bytes pairwise: 33, 66 and 99. The text gives no alpha, so the colour
  // must come out opaque.
  EXPECT_EQ(Color32::From(camera->BackgroundColor()), (Color32{0x33, 0x66, 0x99, 255}));
  EXPECT_EQ(Camera::Main(), camera);

  auto* light = roots[1]->GetComponent<Light>();
  EXPECT_FLOAT_EQ(light->Intensity(), 1.5f);
  // The colour was written with three numbers, and 0.3 is the third.
  EXPECT_FLOAT_EQ(light->AmbientColor().b, 0.3f);
  EXPECT_EQ(Light::Main(), light);

  auto* rail = roots[2]->GetComponent<MeshRenderer>();
  EXPECT_EQ(rail->Mesh(), PrimitiveMesh::Cylinder);
  // Here the colour has four numbers, the last being alpha.
  EXPECT_FLOAT_EQ(rail->Color().a, 0.5f);
  EXPECT_EQ(rail->MeshOffset(), Vector3(0, 1, 0));
  EXPECT_EQ(rail->MeshScale(), Vector3(0.1f, 4, 0.1f));
  EXPECT_TRUE(rail->CastShadow());
  EXPECT_FLOAT_EQ(rail->ShadowRadius(), 0.7f);

  auto* sparks = roots[3]->GetComponent<ParticleSystem>();
  const ParticleMainSettings& main = sparks->Main();
  EXPECT_FALSE(main.looping);
  EXPECT_FLOAT_EQ(main.startLifetime.max, 1.0f);
  // A plain number stands for a range without spread: 4 becomes both min and max, unlike
  // startLifetime, which spells out the two ends.
  EXPECT_FLOAT_EQ(main.startSpeed.min, 4.0f);
  EXPECT_FLOAT_EQ(main.startSpeed.max, 4.0f);
  EXPECT_FLOAT_EQ(main.startColor.max.g, 0.5f);
  EXPECT_EQ(main.simulationSpace, ParticleSpace::Local);
  EXPECT_TRUE(main.useUnscaledTime);
  EXPECT_EQ(main.maxParticles, 50);
  // Must stop the test on failure, because the next line indexes the first burst.
  ASSERT_EQ(sparks->Emission().bursts.size(), 1u);
  EXPECT_EQ(sparks->Emission().bursts[0].count, 12);
  EXPECT_EQ(sparks->Shape().shape, ParticleShape::Sphere);
  EXPECT_FLOAT_EQ(sparks->OverLifetime().rotationSpeed, 90);
  EXPECT_FALSE(sparks->IsPlaying()) << "playOnAwake off";
}

TEST_F(RenderTypesData, BadValuesAreReportedByField) {
  LoadContext ctx("Scenes/Bad.json", false);
  Read(R"([
    {"name": "Rail", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Torus"}}]},
    {"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {
      "main": {"startSize": {"min": 2, "max": 1}, "startSpeed": "fast"}}}]}
  ])",
       ctx);
  const auto& problems = ctx.Problems();
  // The unknown mesh name does not end the load: the later object is still read and adds two
  // problems of its own. The count is asserted because the lines below index the list.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("mesh"), std::string::npos) << problems[0];
  // startSize comes before startSpeed both in the text and in the sorted key order of
  // nlohmann::json, so the order of these two entries is stable.
  EXPECT_NE(problems[1].find("main.startSize"), std::string::npos) << problems[1];
  // The range is 2 to 1, so each number is fine alone and just the pair is wrong.
  EXPECT_NE(problems[1].find("max is below min"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("main.startSpeed"), std::string::npos) << problems[2];
}
