#include <gtest/gtest.h>

#include <memory>

#include "core/effects/auto_destroy_object.h"
#include "core/effects/complete_particles.h"
#include "core/effects/effect.h"
#include "core/effects/effect_spawner.h"
#include "core/effects/effects_manager.h"
#include "core/effects/particle_container.h"
#include "core/effects/sorting_order.h"
#include "platform/engine/time.h"
#include "platform/scene/game_object.h"
#include "support/game/course_fixture.h"

namespace {

using platform::Vector3;

class EffectsTest : public CourseTest {
 protected:
  ~EffectsTest() override { platform::Time::SetTimeScale(1.0f); }

  // A level object holding a prepared effect "Sparks" at (1, 2, 3), turned 90 degrees and
  // scaled 2 under a parent scaled 1.5, a target "Target" under another parent, and a spawner
  // with `info` (its source and target filled in).
  EffectSpawner* MakeSpawner(nlohmann::json info) {
    info["SourceEffect"] = {{"ref", 3}};
    if (info.value("targeted", false)) info["DefaultSpawnTarget"] = {{"ref", 5}};
    info.erase("targeted");
    platform::GameObject* root =
        Spawn({{"name", "Level"},
               {"components", {{{"type", "EffectSpawner"}, {"fields", {{"info", info}}}}}},
               {"children",
                {{{"name", "Holder"},
                  {"scale", {1.5f, 1.5f, 1.5f}},
                  {"children",
                   {{{"name", "Sparks"},
                     {"id", 3},
                     {"position", {1, 2, 3}},
                     {"rotation", {0, 90, 0}},
                     {"scale", {2, 2, 2}},
                     {"components", {{{"type", "ParticleSystem"}}}}}}}},
                 {{"name", "Beside"},
                  {"id", 4},
                  {"children", {{{"name", "Target"}, {"id", 5}, {"position", {0, 0, 9}}}}}}}}});
    level = root;
    return root->GetComponent<EffectSpawner>();
  }
  platform::Transform* Find(const char* path) const { return level->transform()->Find(path); }

  platform::GameObject* level = nullptr;
};

TEST_F(EffectsTest, ASpawnerWithoutASourceWarnsAndSpawnsNothing) {
  platform::GameObject* object =
      Spawn({{"name", "Empty"}, {"components", {{{"type", "EffectSpawner"}}}}});
  EffectsManager::Instance().DummyCall();
  size_t objects = engine.GetScene().ObjectCount();
  EXPECT_EQ(object->GetComponent<EffectSpawner>()->Spawn(), nullptr);
  EXPECT_TRUE(log.ContainsWarning("Can't find effect"));
  EXPECT_EQ(engine.GetScene().ObjectCount(), objects);
}

TEST_F(EffectsTest, ACopyPlaysBesideItsSwitchedOffSourceUntilItsLifetimeEnds) {
  struct Case {
    bool unscaled;
    float timeScale;
    int framesToLive;  // real frames at 60 a second
  };
  for (const Case& c : {Case{false, 0.5f, 600}, Case{true, 0.25f, 300}}) {
    SCOPED_TRACE(c.unscaled ? "real seconds" : "game seconds");
    platform::Time::SetTimeScale(c.timeScale);
    EffectSpawner* spawner = MakeSpawner({{"IsUnscaled", c.unscaled}});
    platform::GameObject* source = Find("Holder/Sparks")->gameObject();
    EXPECT_FALSE(source->ActiveSelf());
    std::shared_ptr<SpawnedEffect> spawned = spawner->Spawn();
    ASSERT_NE(spawned, nullptr);
    platform::ParticleSystem* copy = spawned->Effect();
    EXPECT_NE(copy, source->GetComponent<platform::ParticleSystem>());
    EXPECT_EQ(copy->transform()->Parent(), Find("Holder"));
    EXPECT_TRUE(copy->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(copy->IsPlaying());
    spawned.reset();  // the timed destruction keeps what it needs
    Frames(c.framesToLive - 6);
    EXPECT_EQ(Find("Holder")->ChildCount(), 2);
    Frames(12);
    EXPECT_EQ(Find("Holder")->ChildCount(), 1);
  }
}

TEST_F(EffectsTest, DestroyingACopyNowCancelsItsTimedDestruction) {
  std::shared_ptr<SpawnedEffect> spawned = MakeSpawner({})->Spawn();
  ASSERT_TRUE(spawned->IsDestroyPending());
  EffectsManager::Instance().DestroyEffect(*spawned);
  EXPECT_FALSE(spawned->IsDestroyPending());
  Frames(1);
  EXPECT_EQ(spawned->Effect(), nullptr);
  EXPECT_EQ(Find("Holder")->ChildCount(), 1);
}

TEST_F(EffectsTest, ACopyIsMadeBesideItsTargetButPlacedLikeItsSource) {
  std::shared_ptr<SpawnedEffect> spawned = MakeSpawner({{"targeted", true},
                                                        {"ShouldApplyTransformPosition", true},
                                                        {"ShouldApplyTransformRotation", true},
                                                        {"ShouldApplyTransformScale", true},
                                                        {"ShouldAutoDestroy", false}})
                                               ->Spawn();
  platform::Transform* copy = spawned->Effect()->transform();
  platform::Transform* source = Find("Holder/Sparks");
  EXPECT_EQ(copy->Parent(), Find("Beside"));
  EXPECT_LT((copy->Position() - source->Position()).Magnitude(), 1e-4f);
  EXPECT_LT(platform::Quaternion::Angle(copy->Rotation(), source->Rotation()), 0.01f);
  EXPECT_LT((copy->LocalScale() - Vector3{3, 3, 3}).Magnitude(), 1e-4f);
  EXPECT_FALSE(spawned->IsDestroyPending());
}

TEST_F(EffectsTest, ACopyKeptUnderTheManagerOutlivesTheObjectItWasMadeBeside) {
  std::shared_ptr<SpawnedEffect> spawned =
      MakeSpawner({{"targeted", true}, {"UseSourceTransform", false}})->Spawn();
  platform::Transform* copy = spawned->Effect()->transform();
  EXPECT_EQ(copy->Parent(), EffectsManager::Instance().transform());
  EXPECT_LT((copy->LocalScale() - Vector3{3, 3, 3}).Magnitude(), 1e-4f);
  platform::Destroy(level);
  Frames(1);
  ASSERT_NE(spawned->Effect(), nullptr);
  EXPECT_TRUE(spawned->Effect()->IsPlaying());
}

TEST_F(EffectsTest, SortingOrderLiftsTheObjectByAThousandthPerOrder) {
  platform::GameObject* marking =
      Spawn({{"name", "Marking"},
             {"position", {0, 1, 0}},
             {"components",
              {{{"type", "MeshRenderer"}},
               {{"type", "SortingOrder"}, {"fields", {{"sortingRender", 20}}}}}}});
  platform::GameObject* flat =
      Spawn({{"name", "Flat"},
             {"components",
              {{{"type", "SortingOrder"},
                {"fields", {{"sortingRender", 20}, {"shouldChangeTransform", false}}}}}}});
  EXPECT_NEAR(marking->transform()->LocalPosition().y, 1.02f, 1e-6f);
  EXPECT_EQ(marking->GetComponent<SortingOrder>()->Mesh(),
            marking->GetComponent<platform::MeshRenderer>());
  EXPECT_EQ(flat->transform()->LocalPosition().y, 0.0f);
}

TEST_F(EffectsTest, ObjectsDestroyThemselvesAfterTheirTimeOrSurviveSceneChanges) {
  platform::Time::SetTimeScale(0.5f);
  platform::GameObject* timed =
      Spawn({{"name", "Timed"},
             {"components", {{{"type", "AutoDestroyObject"}, {"fields", {{"_destroyTime", 1}}}}}}});
  platform::Ref<platform::GameObject> timedRef(timed);
  platform::Ref<platform::GameObject> kept(
      Spawn({{"name", "Kept"}, {"components", {{{"type", "DontDestroyObject"}}}}}));
  platform::Ref<platform::GameObject> plain(Spawn({{"name", "Plain"}}));
  Frames(114);  // 1.9 real seconds: 0.95 of game time
  EXPECT_TRUE(timedRef);
  Frames(12);
  EXPECT_FALSE(timedRef);
  engine.GetScene().UnloadNonPersistent();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
}

TEST_F(EffectsTest, ParticleGroupsFindTheirSystemsAndReplayThem) {
  platform::GameObject* group = Spawn(
      {{"name", "Group"},
       {"components",
        {{{"type", "ParticleSystem"}},
         {{"type", "Effect"}},
         {{"type", "ParticleContainer"}},
         {{"type", "CompleteParticles"}, {"fields", {{"particle", {{"ref", 9}}}}}}}},
       {"children",
        {{{"name", "On"}, {"id", 9}, {"components", {{{"type", "ParticleSystem"}}}}},
         {{"name", "Off"}, {"active", false}, {"components", {{{"type", "ParticleSystem"}}}}}}}});
  EXPECT_EQ(group->GetComponent<ParticleContainer>()->Particles().size(), 3u);
  auto* effect = group->GetComponent<Effect>();
  effect->ReloadParticleSystems();
  ASSERT_EQ(effect->ParticleSystems().size(), 2u);
  effect->Replay();
  for (const auto& system : effect->ParticleSystems()) EXPECT_TRUE(system->IsPlaying());

  auto* on = group->transform()->Find("On")->gameObject()->GetComponent<platform::ParticleSystem>();
  on->Stop();
  ASSERT_EQ(CompleteParticles::Instance(), group->GetComponent<CompleteParticles>());
  CompleteParticles::Instance()->SetActiveParticles(true);
  EXPECT_TRUE(on->IsPlaying());
  CompleteParticles::Instance()->SetActiveParticles(false);
  EXPECT_FALSE(on->IsPlaying());
}

}  // namespace
