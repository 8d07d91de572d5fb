/*
 * Drives particle systems frame by frame at 1/60 second and checks what they emit, how long it
 * lives and how it is drawn. An Engine is created before any system, then a shared helper supplies
 * systems with random lifetimes, speeds and sizes and 20 particles a second. Exact counts rest on
 * fixed values set over those ranges, or on no particle dying within its first second. Emit adds
 * particles without a frame, which gives a look at untouched start values. Systems begin playing
 * when created, so few tests call Play.
 */
#include "platform/particles/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/math/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using namespace platform;

namespace {

// Lifetimes start at 1 second, so tests that step fewer than 60 frames can count on every emitted
// particle still being there. Settings are changed after the component has been added, when it is
// already playing; they count from the next frame or Emit.
ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
  auto* system = CreateObject(name, parent)->AddComponent<ParticleSystem>();
  system->Main().startLifetime = FloatRange(1.0f, 2.0f);
  system->Main().startSpeed = FloatRange(1.0f, 3.0f);
  system->Main().startSize = FloatRange(0.1f, 0.5f);
  system->Emission().rateOverTime = 20.0f;
  return system;
}

// Seeding comes before the engine and the system exist, so each random draw they make follows from
// the seed. The positions are copied out because the engine, and the system with it, ends with the
// function.
std::vector<Vector3> PositionsAfterASecond(uint32_t seed) {
  Random::InitState(seed);
  Engine engine;
  ParticleSystem* system = MakeSystem("Sparks");
  system->Shape().shape = ParticleShape::Sphere;
  system->Main().gravityModifier = 1.0f;
  engine.StepFrames(60);
  std::vector<Vector3> positions;
  for (const Particle& p : system->Particles()) positions.push_back(p.position);
  return positions;
}

}  // namespace

TEST(ParticleSystem, SameSeedSameParticles) {
  std::vector<Vector3> first = PositionsAfterASecond(7);
  std::vector<Vector3> again = PositionsAfterASecond(7);
  std::vector<Vector3> other = PositionsAfterASecond(8);
  // 60 frames of 1/60 second at 20 a second give 20 particles, and none has yet reached the
  // shortest lifetime of 1 second.
  ASSERT_EQ(first.size(), 20u) << "20 a second for one second";
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // Exact equality is intended: the same seed must repeat the same arithmetic, not merely come
    // close.
    EXPECT_EQ(first[i].x, again[i].x);
    EXPECT_EQ(first[i].y, again[i].y);
    EXPECT_EQ(first[i].z, again[i].z);
  }
  ASSERT_EQ(other.size(), first.size());
  EXPECT_NE(other[0].x, first[0].x);
}

TEST(ParticleSystem, StartValuesStayInTheirRangesAndShapes) {
  Engine engine;
  struct Case {
    ParticleShape shape;
    // Gets the particle's position relative to the system's object, and its velocity.
    bool (*inside)(Vector3 local, Vector3 velocity);
  };
  const Case cases[] = {
      {ParticleShape::Sphere,
       [](Vector3 p, Vector3 v) {
         // A dot product that is not negative means the particle flies away from the centre, never
         // back through it.
         return p.Magnitude() <= 2.0f + 1e-4f && Vector3::Dot(p, v) >= -1e-4f;
       }},
      {ParticleShape::Cone,
       [](Vector3 p, Vector3 v) {
         // Cone particles start on a flat disc of radius 2 at z = 0, and their direction leans at
         // most 30 degrees from forward.
         return std::abs(p.z) < 1e-4f && Vector3(p.x, p.y, 0).Magnitude() <= 2.0f + 1e-4f &&
                Vector3::Angle(v, Vector3::forward()) <= 30.0f + 1e-2f;
       }},
      {ParticleShape::Box,
       [](Vector3 p, Vector3 v) {
         // Box limits are half of boxSize: {1, 2, 3} allows 0.5, 1 and 1.5 to either side. The
         // direction is straight forward for every particle.
         return std::abs(p.x) <= 0.5f && std::abs(p.y) <= 1.0f && std::abs(p.z) <= 1.5f &&
                Vector3::Angle(v, Vector3::forward()) < 1e-2f;
       }},
  };
  for (const Case& c : cases) {
    ParticleSystem* system = MakeSystem("Shape");
    // Away from the origin, the check also shows that start positions include the object's place.
    // The object is not rotated, so subtracting {10, 0, 0} is enough to get back to local
    // coordinates.
    system->transform()->SetPosition({10, 0, 0});
    system->Shape().shape = c.shape;
    system->Shape().radius = 2.0f;
    system->Shape().angle = 30.0f;
    system->Shape().boxSize = {1, 2, 3};
    // No frame is stepped after this, so positions and velocities are still the start values.
    system->Emit(200);
    for (const Particle& p : system->Particles()) {
      Vector3 local = p.position - Vector3{10, 0, 0};
      ASSERT_TRUE(c.inside(local, p.velocity)) << int(c.shape) << ": " << local << p.velocity;
      ASSERT_GE(p.velocity.Magnitude(), 1.0f - 1e-4f);
      ASSERT_LE(p.velocity.Magnitude(), 3.0f + 1e-4f);
      ASSERT_GE(p.lifetime, 1.0f);
      ASSERT_LE(p.lifetime, 2.0f);
      ASSERT_GE(p.size, 0.1f);
      ASSERT_LE(p.size, 0.5f);
    }
  }
}

TEST(ParticleSystem, StopWithChildrenAndClear) {
  Engine engine;
  ParticleSystem* parent = MakeSystem("Parent");
  ParticleSystem* child = MakeSystem("Child", parent->transform());
  ParticleSystem* grandchild = MakeSystem("Grandchild", child->transform());
  engine.StepFrames(30);
  ASSERT_TRUE(parent->IsPlaying() && child->IsPlaying() && grandchild->IsPlaying());
  ASSERT_GT(grandchild->ParticleCount(), 0);

  parent->Stop(false);
  EXPECT_FALSE(parent->IsPlaying());
  EXPECT_TRUE(child->IsPlaying()) << "without children only the system itself stops";

  // The default includes the children. The parent has already stopped, yet the call must still
  // reach the child and the grandchild below it.
  parent->Stop();
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_FALSE(grandchild->IsPlaying());
  EXPECT_GT(grandchild->ParticleCount(), 0) << "stopping lets live particles finish";
  EXPECT_TRUE(parent->IsAlive());
  int before = child->ParticleCount();
  engine.StepFrames(1);
  EXPECT_LE(child->ParticleCount(), before) << "nothing new after a stop";

  // 150 frames are 2.5 seconds, against a longest lifetime of 2.
  engine.StepFrames(150);  // longer than the longest lifetime
  EXPECT_FALSE(parent->IsAlive());

  // Play reaches down the hierarchy like Stop does, or the grandchild would have no particles
  // below.
  parent->Play();
  engine.StepFrames(30);
  ASSERT_GT(grandchild->ParticleCount(), 0);
  // The second argument also removes live particles, so the counts are zero without another frame.
  parent->Stop(true, true);
  EXPECT_EQ(child->ParticleCount() + grandchild->ParticleCount() + parent->ParticleCount(), 0);
  EXPECT_FALSE(parent->IsAlive());
}

TEST(ParticleSystem, UnscaledSystemsRunWhileTheGameIsStopped) {
  Engine engine;
  ParticleSystem* scaled = MakeSystem("Scaled");
  ParticleSystem* unscaled = MakeSystem("Unscaled");
  unscaled->Main().useUnscaledTime = true;
  // Unscaled time goes on: 30 frames are 0.5 seconds, which at 20 a second makes 10 particles.
  Time::SetTimeScale(0.0f);
  engine.StepFrames(30);
  EXPECT_EQ(scaled->ParticleCount(), 0);
  EXPECT_FLOAT_EQ(scaled->Time(), 0.0f);
  EXPECT_EQ(unscaled->ParticleCount(), 10);
  EXPECT_NEAR(unscaled->Time(), 0.5f, 1e-4f);
}

TEST(ParticleSystem, OneShotBurstsThenStopsByItself) {
  Engine engine;
  ParticleSystem* system = MakeSystem("Burst");
  system->Main().looping = false;
  system->Main().duration = 0.5f;
  system->Main().startLifetime = 0.25f;
  system->Emission().rateOverTime = 0.0f;
  // The system is already playing, but no frame has advanced its time, so the burst at 0 is still
  // ahead. After 20 frames (0.33 s) the first burst has outlived its 0.25 s and the one at 0.31
  // has fired. After 50 (0.83 s) that one is gone too, and the system ended at 0.5.
  system->Emission().bursts = {{0.0f, 5}, {0.31f, 3}, {0.5f, 100}};  // the last: past the end
  system->Play();  // already playing from playOnAwake: changes nothing
  engine.StepFrames(1);
  EXPECT_EQ(system->ParticleCount(), 5);
  engine.StepFrames(19);
  EXPECT_EQ(system->ParticleCount(), 3) << "the first burst died, the second lives";
  EXPECT_TRUE(system->IsPlaying());
  engine.StepFrames(30);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FALSE(system->IsAlive());
}

TEST(ParticleSystem, LoopingRepeatsItsBursts) {
  Engine engine;
  ParticleSystem* system = MakeSystem("Loop");
  system->Main().duration = 0.25f;
  // Outlives the whole test, so the count adds up over the cycles: 4 times 2 is 8.
  system->Main().startLifetime = 10.0f;
  system->Emission().rateOverTime = 0.0f;
  system->Emission().bursts = {{0.1f, 2}};
  engine.StepFrames(60);  // four cycles
  EXPECT_EQ(system->ParticleCount(), 8);
}

TEST(ParticleSystem, DisablingClearsAndEnablingPlaysAgain) {
  Engine engine;
  ParticleSystem* system = MakeSystem("Sparks");
  engine.StepFrames(10);
  ASSERT_GT(system->ParticleCount(), 0);
  system->gameObject()->SetActive(false);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
  system->gameObject()->SetActive(true);
  EXPECT_TRUE(system->IsPlaying());

  // Enabling follows playOnAwake as well, and toggling the component alone takes the same path as
  // toggling its object.
  system->Main().playOnAwake = false;
  system->SetEnabled(false);
  system->SetEnabled(true);
  EXPECT_FALSE(system->IsPlaying());
}

TEST(ParticleSystem, CopiesStartEmptyAndStoppedAndTheCapHolds) {
  Engine engine;
  ParticleSystem* system = MakeSystem("Sparks");
  system->Main().maxParticles = 7;
  system->Emit(50);
  EXPECT_EQ(system->ParticleCount(), 7);
  // Keeps the copy from starting by itself; the original plays on, so a copied playing state would
  // show.
  system->Main().playOnAwake = false;
  auto* copy = Instantiate(*system->gameObject())->GetComponent<ParticleSystem>();
  EXPECT_EQ(copy->ParticleCount(), 0);
  EXPECT_FALSE(copy->IsPlaying());
  EXPECT_EQ(copy->Main().maxParticles, 7);
}

TEST(ParticleSystem, LocalSpaceParticlesMoveWithTheirObject) {
  Engine engine;
  ParticleSystem* world = MakeSystem("World");
  ParticleSystem* local = MakeSystem("Local");
  for (ParticleSystem* s : {world, local}) {
    s->Main().startSpeed = 0.0f;
    s->Emission().rateOverTime = 0.0f;
    // Without a shape the particle starts exactly at the object's position, here the origin.
    s->Shape().enabled = false;
    s->Emit(1);
  }
  // Switching the space after Emit changes nothing yet, since the object sits at the origin and
  // both spaces agree there. Only the move that follows tells them apart.
  local->Main().simulationSpace = ParticleSpace::Local;
  world->transform()->SetPosition({5, 0, 0});
  local->transform()->SetPosition({5, 0, 0});
  auto firstSprite = [](ParticleSystem* s) {
    Vector3 at;
    s->ForEachSprite([&](const ParticleSprite& sprite) { at = sprite.position; });
    return at;
  };
  EXPECT_EQ(firstSprite(world), Vector3(0, 0, 0));
  EXPECT_EQ(firstSprite(local), Vector3(5, 0, 0));
}

TEST(ParticleSystem, ColourAndSizeChangeOverTheLifetime) {
  Engine engine;
  ParticleSystem* system = MakeSystem("Fade");
  system->Main().startLifetime = 1.0f;
  system->Main().startSize = 2.0f;
  system->Main().startColor = Color::white();
  system->Emission().rateOverTime = 0.0f;
  // End values are factors on the start values. At half life the size factor is halfway from 1 to
  // 0.5, so 2 * 0.75 = 1.5; green and alpha are halfway from 1 to 0. The 0.02 tolerance leaves
  // room for one frame of age, about 0.017.
  system->OverLifetime().endColor = Color(1, 0, 0, 0);
  system->OverLifetime().endSize = 0.5f;
  system->Emit(1);
  engine.StepFrames(30);  // half its life
  ParticleSprite seen{};
  system->ForEachSprite([&](const ParticleSprite& s) { seen = s; });
  EXPECT_NEAR(seen.size, 1.5f, 0.02f);
  EXPECT_NEAR(seen.color.g, 0.5f, 0.02f);
  EXPECT_NEAR(seen.color.a, 0.5f, 0.02f);
  EXPECT_NEAR(seen.color.r, 1.0f, 1e-4f);
}
