#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "monetization/analytics/analytics_event_listener.h"
#include "monetization/analytics/analytics_event_with_parameters_listener.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/analytics_value_types.h"
#include "monetization/register_monetization_types.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

using namespace MonetizationFramework::Analytics;

namespace {

std::string Describe(const std::vector<AnalyticsParameter>& parameters) {
  std::string text;
  for (const AnalyticsParameter& p : parameters) {
    text += (text.empty() ? "" : " ") + p.GetParameterName() + "=";
    switch (p.valueType) {
      case ParameterType::String:
        text += "\"" + p.parameterStringValue + "\"";
        break;
      case ParameterType::Long:
        text += std::to_string(p.parameterLongValue) + "L";
        break;
      case ParameterType::Float:
        text += std::to_string(p.parameterDoubleValue);
        break;
    }
  }
  return text;
}

// A back-end that writes every call into a shared log, prefixed with its name.
class RecordingAnalyticsSystem : public AnalyticsSystem {
 public:
  std::string name = "system";
  std::vector<std::string>* log = nullptr;

  void Init() override { Note("init"); }
  void SendEvent(const std::string& e, const std::vector<AnalyticsParameter>& p) override {
    Note(e + " [" + Describe(p) + "]");
  }
  void SendEvent(const std::string& e, double v) override { Note(e + " " + std::to_string(v)); }
  void SendEvent(const std::string& e, int64_t v) override {
    Note(e + " " + std::to_string(v) + "L");
  }
  void SendEvent(const std::string& e, const std::string& v) override {
    Note(e + " \"" + v + "\"");
  }
  void SendEvent(const std::string& e) override { Note(e); }
  void AddAttributes(const std::vector<AnalyticsParameter>& p) override {
    Note("attributes [" + Describe(p) + "]");
  }

 private:
  void Note(const std::string& what) {
    if (log) log->push_back(name + ": " + what);
  }
};

// A back-end that keeps the default AdvanceTo.
class PlainAnalyticsSystem : public RecordingAnalyticsSystem {};

// A back-end with its own AdvanceTo.
class AdvancingAnalyticsSystem : public RecordingAnalyticsSystem {
 public:
  void AdvanceTo(const std::string& e, const std::string& v) override {
    log->push_back(name + ": advance " + e + " \"" + v + "\"");
  }
};

class AnalyticsFrameworkTest : public ::testing::Test {
 protected:
  AnalyticsFrameworkTest() { RegisterMonetizationTypes(platform::TypeRegistry::Global()); }

  template <class T>
  T* MakeAsset(const std::string& eventName) {
    auto asset = std::make_unique<T>();
    asset->eventName = eventName;
    T* raw = asset.get();
    platform::Resources::AddAsset("Test/" + eventName, std::move(asset));
    return raw;
  }
  template <class T>
  T* MakeParameter(const std::string& name, auto value) {
    auto asset = std::make_unique<T>();
    asset->parameterName = name;
    asset->SetParameter(value);
    T* raw = asset.get();
    platform::Resources::AddAsset("Test/parameter_" + name, std::move(asset));
    return raw;
  }
  // A listener on an inactive object, listening to `events`; switched on by the caller.
  template <class L>
  L* MakeListener(const std::string& name, decltype(L::events) events) {
    platform::GameObject* object = platform::CreateObject(name);
    object->SetActive(false);
    L* listener = object->AddComponent<L>();
    listener->events = std::move(events);
    return listener;
  }

  platform::Engine engine;
  std::vector<std::string> heard;
};

TEST_F(AnalyticsFrameworkTest, ListenersHearRaisesOnlyWhileEnabledAndOncePerEvent) {
  auto* reached = MakeAsset<AnalyticsLongEvent>("level_reached");
  auto* scored = MakeAsset<AnalyticsLongEvent>("score");
  auto* listener = MakeListener<AnalyticsLongEventListener>("Listener", {reached, scored});
  listener->response.Listeners.Add([this](const std::string& e, const int64_t& v) {
    heard.push_back(e + " " + std::to_string(v));
  });

  reached->Raise(1);  // not enabled yet
  listener->gameObject()->SetActive(true);
  listener->OnEnable();  // a second enable registers nothing more
  EXPECT_EQ(reached->ListenerCount(), 1u);
  EXPECT_EQ(scored->ListenerCount(), 1u);
  reached->Raise(2);
  scored->Raise(300);
  listener->SetEnabled(false);
  reached->Raise(3);
  EXPECT_EQ(reached->ListenerCount(), 0u);
  EXPECT_EQ(heard, (std::vector<std::string>{"level_reached 2", "score 300"}));
}

TEST_F(AnalyticsFrameworkTest, AParametersEventGivesEachListenerTheCurrentValuesInOrder) {
  auto* level = MakeParameter<AnalyticsStringParameter>("level", "City");
  auto* coins = MakeParameter<AnalyticsLongParameter>("coins", int64_t{40});
  auto* progress = MakeParameter<AnalyticsDoubleParameter>("progress", 0.5);
  auto* event = MakeAsset<AnalyticsParametersEvent>("run_end");
  event->parameters = {platform::Ref<AnalyticsBaseParameter>(level),
                       platform::Ref<AnalyticsBaseParameter>(coins), nullptr,
                       platform::Ref<AnalyticsBaseParameter>(progress)};
  auto* empty = MakeAsset<AnalyticsParametersEvent>("empty");
  for (const char* name : {"First", "Second"}) {
    auto* listener = MakeListener<AnalyticsEventWithParametersListener>(name, {event, empty});
    listener->response.Listeners.Add(
        [this, name](const std::string& e, const std::vector<AnalyticsParameter>& p) {
          heard.push_back(std::string(name) + " " + e + " [" + Describe(p) + "]");
        });
    listener->gameObject()->SetActive(true);
  }

  event->Raise();
  level->SetParameter(nullptr);  // a missing text becomes empty text
  coins->SetParameter(41);
  event->Raise();
  empty->Raise();
  std::vector<std::string> sorted = heard;  // listeners are told in no set order
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted,
            (std::vector<std::string>{
                "First empty []", "First run_end [level=\"\" coins=41L progress=0.500000]",
                "First run_end [level=\"City\" coins=40L progress=0.500000]", "Second empty []",
                "Second run_end [level=\"\" coins=41L progress=0.500000]",
                "Second run_end [level=\"City\" coins=40L progress=0.500000]"}));
}

TEST_F(AnalyticsFrameworkTest, TheManagerFansEveryReportOutToItsSystemsInOrder) {
  platform::GameObject* object = platform::CreateObject("Analytics");
  object->SetActive(false);
  auto* plain = object->AddComponent<PlainAnalyticsSystem>();
  plain->name = "plain";
  plain->log = &heard;
  auto* advancing = object->AddComponent<AdvancingAnalyticsSystem>();
  advancing->name = "advancing";
  advancing->log = &heard;
  auto* manager = object->AddComponent<AnalyticsManager>();
  manager->analyticsSystems = {platform::Ref<AnalyticsSystem>(plain),
                               platform::Ref<AnalyticsSystem>(advancing)};
  object->SetActive(true);
  EXPECT_EQ(AnalyticsManager::I(), manager);

  manager->SendSimpleEvent("start");
  manager->SendEventWithStringValue("level", "City");
  manager->SendEventWithLongValue("coins", 7);
  manager->SendEventWithDoubleValue("time", 1.5);
  manager->SendEventWithParameters("end", {AnalyticsParameter("won", int64_t{1})});
  manager->AdvanceTo("stage", "two");
  manager->AddAttributes("ignored", {AnalyticsParameter("cohort", "A")});
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "plain: init", "advancing: init", "plain: start", "advancing: start",
                       "plain: level \"City\"", "advancing: level \"City\"", "plain: coins 7L",
                       "advancing: coins 7L", "plain: time 1.500000", "advancing: time 1.500000",
                       "plain: end [won=1L]", "advancing: end [won=1L]", "plain: stage \"two\"",
                       "advancing: advance stage \"two\"", "plain: attributes [cohort=\"A\"]",
                       "advancing: attributes [cohort=\"A\"]"}));

  auto* later = platform::CreateObject("Later")->AddComponent<AnalyticsManager>();
  EXPECT_EQ(AnalyticsManager::I(), manager);
  later->SendSimpleEvent("alone");  // works on its own, with no systems
  platform::Destroy(object);
  engine.StepFrames(1);
  EXPECT_EQ(AnalyticsManager::I(), nullptr);
}

TEST_F(AnalyticsFrameworkTest, ConvertToDictionaryKeepsOrderAndTypesAndRejectsARepeatedName) {
  auto* system = platform::CreateObject("Analytics")->AddComponent<PlainAnalyticsSystem>();
  platform::LogCapture log;
  platform::AnalyticsParameters dictionary = system->ConvertToDictionary(
      {AnalyticsParameter("level", "City"), AnalyticsParameter("coins", int64_t{3}),
       AnalyticsParameter("level", "Park"), AnalyticsParameter("time", 2.5)});
  std::vector<std::string> names;
  for (const platform::AnalyticsParameter& p : dictionary) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"level", "coins", "time"}));
  EXPECT_EQ(dictionary.Find("level")->Text(), "City");
  EXPECT_EQ(dictionary.Find("coins")->Long(), 3);
  EXPECT_EQ(dictionary.Find("time")->Double(), 2.5);
  EXPECT_TRUE(log.ContainsError("\"level\" is given twice"));
}

// Scene data alone wires an event asset through a listener to the manager and its back-end.
class AnalyticsSceneDataTest : public AnalyticsFrameworkTest {
 protected:
  AnalyticsSceneDataTest() {
    platform::TypeRegistry::Global().RegisterComponent<PlainAnalyticsSystem>(
        "PlainAnalyticsSystem");
    root = std::filesystem::path(SKATE_BINARY_DIR) / "analytics_scene_data";
    std::filesystem::remove_all(root);
    platform::Resources::Clear();
    platform::Resources::SetRoot(root);
  }
  ~AnalyticsSceneDataTest() override {
    platform::Resources::Clear();
    platform::Resources::SetRoot(SKATE_ASSETS_DIR);
  }
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  std::filesystem::path root;
};

TEST_F(AnalyticsSceneDataTest, AListenerBoundInDataReachesTheManagersSystems) {
  Write("Settings/LevelReached",
        R"({"type": "AnalyticsStringEvent", "fields": {"eventName": "level_reached"}})");
  Write("Prefabs/AnalyticsRig", R"({
    "components": [
      {"type": "PlainAnalyticsSystem", "id": 2},
      {"type": "AnalyticsManager", "id": 1, "fields": {"analyticsSystems": [{"ref": 2}]}},
      {"type": "AnalyticsStringEventListener", "fields": {
        "events": [{"asset": "Settings/LevelReached"}],
        "response": {"calls": [
          {"target": {"ref": 1}, "method": "SendEventWithStringValue"},
          {"target": {"ref": 1}, "method": "SendEventWithLongValue"}
        ]}
      }}
    ]})");
  platform::LogCapture log;
  const platform::GameObject* rig = platform::Resources::LoadTemplate("Prefabs/AnalyticsRig");
  ASSERT_NE(rig, nullptr);
  ASSERT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  platform::GameObject* live = platform::Instantiate(*rig);
  live->GetComponent<PlainAnalyticsSystem>()->log = &heard;

  auto* event = platform::Resources::LoadAsset<AnalyticsStringEvent>("Settings/LevelReached");
  ASSERT_NE(event, nullptr);
  event->Raise("City");
  event->Raise("Park");
  EXPECT_EQ(heard, (std::vector<std::string>{"system: level_reached \"City\"",
                                             "system: level_reached \"Park\""}));
  // The call naming an operation the manager lacks for these arguments, reported once.
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(log.ContainsError("no operation \"SendEventWithLongValue\""));
}

}  // namespace
