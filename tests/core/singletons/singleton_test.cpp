#include "core/singletons/singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/singletons/scriptable_singleton.h"
#include "core/singletons/singleton_component.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

std::vector<std::string> journal;

struct Counter : Singleton<Counter> {
  Counter() { journal.push_back("constructed"); }
  int value = 0;
};

// A scene singleton that notes its hooks and whether Initialize saw the stored instance.
template <class Self>
struct Service : SingletonComponent<Self> {
  int level = 0;
  void Awake() override { journal.push_back("awake"); }
  void Initialize() override {
    journal.push_back(&Self::Instance() == this ? "initialize" : "initialize-other");
  }
};

struct FoundService : Service<FoundService> {};
struct TemplatedService : Service<TemplatedService> {};
struct NewService : Service<NewService> {};
struct ChildService : Service<ChildService> {};
struct NamedOnlyService : Service<NamedOnlyService> {};
struct BareTemplateService : Service<BareTemplateService> {};

// Reaches its own Instance while it is being created.
struct EagerService : SingletonComponent<EagerService> {
  void Awake() override { journal.push_back(&Instance() == this ? "same" : "other"); }
  void Initialize() override { journal.push_back("initialize"); }
};

struct TuningAsset : ScriptableSingleton<TuningAsset> {
  float speed = 3.5f;
};
struct MissingAsset : ScriptableSingleton<MissingAsset> {
  int retries = 4;
};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() { journal.clear(); }
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  Scene& scene = engine->GetScene();
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndAnewForTheNextEngine) {
  Counter::Instance().value = 5;
  Counter::Instance().DummyCall();
  EXPECT_EQ(Counter::Instance().value, 5);
  EXPECT_EQ(journal, Journal{"constructed"});
  engine.reset();
  engine = std::make_unique<Engine>();
  EXPECT_EQ(Counter::Instance().value, 0);
  EXPECT_EQ(journal, (Journal{"constructed", "constructed"}));
}

TEST_F(SingletonTest, NewObjectIsNamedAfterTheTypeInitializedOnceAndKeptAcrossLoads) {
  NewService& first = NewService::Instance();
  NewService& second = NewService::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(journal, (Journal{"awake", "initialize"}));
  GameObject* object = first.gameObject();
  EXPECT_EQ(object->Name(), "NewService");
  EXPECT_EQ(object->transform()->Parent(), nullptr);
  EXPECT_EQ(scene.ObjectCount(), 1u);  // the holder used while building is gone
  scene.UnloadNonPersistent();
  EXPECT_EQ(&NewService::Instance(), &first);
}

TEST_F(SingletonTest, ObjectFoundByNameIsUsedWithoutLoadingATemplate) {
  Resources::CreateTemplate("Prefabs/FoundService", "FoundService")
      ->AddComponent<FoundService>()
      ->level = 9;
  GameObject* placed = scene.CreateGameObject("FoundService");
  auto* component = placed->AddComponent<FoundService>();
  journal.clear();
  EXPECT_EQ(&FoundService::Instance(), component);
  EXPECT_EQ(FoundService::Instance().level, 0);
  EXPECT_EQ(scene.ObjectCount(), 1u);
  EXPECT_EQ(journal, Journal{"initialize"});
}

TEST_F(SingletonTest, TemplateCopyIsTheInstanceWhenNoObjectIsFound) {
  Resources::CreateTemplate("Prefabs/TemplatedService", "TemplatedService")
      ->AddComponent<TemplatedService>()
      ->level = 7;
  TemplatedService& instance = TemplatedService::Instance();
  EXPECT_EQ(instance.level, 7);
  EXPECT_TRUE(instance.gameObject()->ActiveInHierarchy());
  EXPECT_EQ(scene.ObjectCount(), 1u);
  EXPECT_EQ(journal, (Journal{"awake", "initialize"}));
}

TEST_F(SingletonTest, SetUpMistakesAreReportedAndAServiceIsStillMade) {
  LogCapture log;
  // A found object without the component, and a template whose root lacks it.
  scene.CreateGameObject("NamedOnlyService");
  Resources::CreateTemplate("Prefabs/BareTemplateService", "BareTemplateService");
  NamedOnlyService& named = NamedOnlyService::Instance();
  BareTemplateService& bare = BareTemplateService::Instance();
  EXPECT_TRUE(log.ContainsWarning("Object NamedOnlyService has no NamedOnlyService component"));
  EXPECT_TRUE(log.ContainsWarning("Template Prefabs/BareTemplateService has no"));
  EXPECT_NE(named.gameObject()->GetComponent<NamedOnlyService>(), nullptr);
  EXPECT_NE(bare.gameObject()->GetComponent<BareTemplateService>(), nullptr);
}

TEST_F(SingletonTest, FoundChildIsKeptWithAWarningAndResolvedAgainOnceDestroyed) {
  LogCapture log;
  GameObject* level = scene.CreateGameObject("Level");
  GameObject* child = scene.CreateGameObject("ChildService", level->transform());
  auto* placed = child->AddComponent<ChildService>();
  EXPECT_EQ(&ChildService::Instance(), placed);
  EXPECT_TRUE(log.ContainsWarning("ChildService"));
  // The level goes and the child with it: the next access makes a new instance.
  scene.UnloadNonPersistent();
  ChildService& next = ChildService::Instance();
  EXPECT_NE(next.gameObject(), nullptr);
  EXPECT_EQ(next.gameObject()->transform()->Parent(), nullptr);
}

TEST_F(SingletonTest, InstanceReachedFromItsOwnAwakeIsTheSameObject) {
  EagerService& instance = EagerService::Instance();
  EXPECT_EQ(journal, (Journal{"same", "initialize"}));
  EXPECT_EQ(&EagerService::Instance(), &instance);
  EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST_F(SingletonTest, ComponentNeverReachedThroughInstanceIsNotInitialized) {
  scene.CreateGameObject("Other")->AddComponent<NewService>();
  engine->StepFrames(2);
  EXPECT_EQ(journal, Journal{"awake"});
}

TEST_F(SingletonTest, EachEngineResolvesItsOwnSceneSingleton) {
  NewService::Instance().level = 3;
  engine.reset();
  engine = std::make_unique<Engine>();
  journal.clear();
  EXPECT_EQ(NewService::Instance().level, 0);
  EXPECT_EQ(journal, (Journal{"awake", "initialize"}));
}

TEST_F(SingletonTest, SettingsAssetIsLoadedByItsTypeName) {
  auto asset = std::make_unique<TuningAsset>();
  asset->speed = 8.0f;
  TuningAsset* registered = asset.get();
  Resources::AddAsset("TuningAsset", std::move(asset));
  LogCapture log;
  EXPECT_EQ(TuningAsset::ScriptableName(), "TuningAsset");
  EXPECT_EQ(&TuningAsset::Instance(), registered);
  EXPECT_FLOAT_EQ(TuningAsset::Instance().speed, 8.0f);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonTest, MissingSettingsAssetIsReportedOnceAndDefaultsServe) {
  LogCapture log;
  MissingAsset& first = MissingAsset::Instance();
  MissingAsset& second = MissingAsset::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.retries, 4);
  EXPECT_TRUE(log.ContainsError("Can't find resource of MissingAsset"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
