#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/event_handler_base.h"
#include "core/events/events_manager.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

std::vector<std::string> heard;

// Notes each event as "<name>:<key>" and runs an optional reaction.
struct Recorder : IEventHandler {
  explicit Recorder(std::string n) : name(std::move(n)) {}
  std::string name;
  std::function<void()> reaction;
  void OnEvent(const std::string& eventKey, const EventParams&) override {
    heard.push_back(name + ":" + eventKey);
    if (reaction) reaction();
  }
};

struct SceneHandler : EventHandlerBase {
  void OnEvent(const std::string& eventKey, const EventParams&) override {
    heard.push_back("scene:" + eventKey);
  }
};

class EventsTest : public ::testing::Test {
 protected:
  EventsTest() { heard.clear(); }
  Engine engine;
  EventsManager& bus = EventsManager::Instance();
  Recorder a{"a"}, b{"b"}, c{"c"};

  void SendTimes(const std::string& key, int times) {
    for (int i = 0; i < times; ++i) bus.Send(key, {});
  }
};

using Heard = std::vector<std::string>;

}  // namespace

TEST_F(EventsTest, AutoUnsubscribingSubscriptionHearsExactlyOneEvent) {
  bus.Subscribe("Tap", &a, true);
  bus.Subscribe("Tap", &b, false);
  SendTimes("Tap", 3);
  EXPECT_EQ(heard, (Heard{"a:Tap", "b:Tap", "b:Tap", "b:Tap"}));
}

TEST_F(EventsTest, DuplicatesHearTwiceAndUnsubscribeTakesOutTheFirst) {
  bus.Subscribe("Tap", &a, false);
  bus.Subscribe("Tap", &a, true);
  bus.Subscribe("Other", &b, false);
  bus.Send("Tap", {});
  EXPECT_EQ(heard, (Heard{"a:Tap", "a:Tap"}));
  heard.clear();
  bus.Send("Tap", {});  // only the lasting subscription is left
  bus.Unsubscribe("Tap", &a);
  bus.Unsubscribe("Tap", &a);      // nothing left to remove
  bus.Unsubscribe("Unknown", &a);  // a key never used
  bus.Send("Tap", {});
  bus.Send("Unknown", {});
  bus.Send("Other", {});
  EXPECT_EQ(heard, (Heard{"a:Tap", "b:Other"}));
}

TEST_F(EventsTest, ChangesDuringDeliveryTakeEffectFromTheNextEvent) {
  // a removes itself and b, and subscribes c: b still hears this event, c only the next.
  a.reaction = [&] {
    bus.Unsubscribe("Tap", &a);
    bus.Unsubscribe("Tap", &b);
    bus.Subscribe("Tap", &c, false);
  };
  bus.Subscribe("Tap", &a, false);
  bus.Subscribe("Tap", &b, false);
  bus.Send("Tap", {});
  bus.Send("Tap", {});
  EXPECT_EQ(heard, (Heard{"a:Tap", "b:Tap", "c:Tap"}));
}

TEST_F(EventsTest, AutoSubscriptionRenewedWhileHandlingHearsTheNextEvent) {
  a.reaction = [&] { bus.Subscribe("Tap", &a, true); };
  bus.Subscribe("Tap", &a, true);
  SendTimes("Tap", 3);
  EXPECT_EQ(heard, (Heard{"a:Tap", "a:Tap", "a:Tap"}));
}

TEST_F(EventsTest, ParametersReachTheHandlersAsSent) {
  struct Grade : IEventHandler {
    std::vector<std::any> got;
    void OnEvent(const std::string&, const EventParams& pars) override { got = pars; }
  } grade;
  bus.Subscribe("Stop", &grade, false);
  bus.Send("Stop", {2, std::string("perfect")});
  ASSERT_EQ(grade.got.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(grade.got[0]), 2);
  EXPECT_EQ(std::any_cast<std::string>(grade.got[1]), "perfect");
}

TEST_F(EventsTest, ThrowingHandlerEndsTheDeliveryWithoutAutoUnsubscription) {
  bool fail = true;
  a.reaction = [&] {
    if (fail) throw std::runtime_error("handler failed");
  };
  bus.Subscribe("Tap", &a, true);
  bus.Subscribe("Tap", &b, true);
  EXPECT_THROW(bus.Send("Tap", {}), std::runtime_error);
  EXPECT_EQ(heard, Heard{"a:Tap"});
  fail = false;
  SendTimes("Tap", 2);  // both are still subscribed, once
  EXPECT_EQ(heard, (Heard{"a:Tap", "a:Tap", "b:Tap"}));
}

TEST_F(EventsTest, DestroyedSceneHandlerIsSkippedAndDropped) {
  GameObject* object = CreateObject("Listener");
  auto* handler = object->AddComponent<SceneHandler>();
  bus.Subscribe("Tap", handler, false);
  bus.Subscribe("Tap", &a, false);
  bus.Send("Tap", {});
  engine.GetScene().DestroyImmediate(object);  // never unsubscribed
  bus.Send("Tap", {});
  EXPECT_EQ(heard, (Heard{"scene:Tap", "a:Tap", "a:Tap"}));
}

TEST_F(EventsTest, EmptyHandlerIsRefusedWithAWarning) {
  LogCapture log;
  bus.Subscribe("Tap", nullptr, false);
  bus.Send("Tap", {});
  EXPECT_TRUE(log.ContainsWarning("Can't subscribe an empty handler to Tap"));
}
