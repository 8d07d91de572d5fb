/*
 * Subscribes handlers to an event, as object-and-method bindings or as plain functions, invokes
 * it, and compares what the handlers appended to one shared vector with an expected sequence. That
 * sequence shows order, repetition and omission at once, and Count tells whether a subscription is
 * still listed even when it no longer produces an entry. The cases change the list between
 * deliveries and during them, copy and move it, and let handlers throw or destroy things.
 */
#include "platform/events/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::EventToken;

namespace {

// At namespace scope so that captureless lambdas and listener methods can append to it.
std::vector<std::string> heard;

// An entry starts with the listener's name, so it tells the object and the method apart: a hearing
// 2 through OnOther gives "aother2", through OnValue "a2".
struct Listener {
  std::string name;
  void OnValue(int value) { heard.push_back(name + std::to_string(value)); }
  void OnOther(int value) { heard.push_back(name + "other" + std::to_string(value)); }
};

struct BaseListener {
  void Hear(int) { heard.push_back("base"); }
};
struct DerivedListener : BaseListener {};

class EventTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, but the vector outlives it; without this, entries of
  // an earlier test would spoil the comparison.
  EventTest() { heard.clear(); }
  Event<int> event;
  Listener a{"a"}, b{"b"};
};

}  // namespace

TEST_F(EventTest, DeliversInOrderAndOncePerSubscription) {
  event.Add(&a, &Listener::OnValue);
  event.Add(&b, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Add([](int v) { heard.push_back("f" + std::to_string(v)); });
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a1", "f1"}));
  EXPECT_EQ(event.Count(), 4u);
}

TEST_F(EventTest, RemovingABindingTakesOutItsLastOccurrenceOnly) {
  event.Add(&a, &Listener::OnValue);
  event.Add([](int) { heard.push_back("mid"); });
  event.Add(&a, &Listener::OnValue);
  event.Add(&a, &Listener::OnOther);
  event.Add(&b, &Listener::OnValue);
  // The binding stands first and third in the list. Taking out the third leaves "a2" ahead of
  // "mid"; taking out the first would have put "mid" in front.
  event.Remove(&a, &Listener::OnValue);
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a2", "mid", "aother2", "b2"}));
  // A binding never added, and one of another object, leave the list alone.
  Listener c{"c"};
  event.Remove(&c, &Listener::OnValue);
  event.Remove(&b, &Listener::OnOther);
  EXPECT_EQ(event.Count(), 4u);
}

TEST_F(EventTest, BindingsThroughABaseClassCompareEqual) {
  DerivedListener d;
  Event<int> e;
  // Added through a derived pointer and removed through a base pointer. The two must compare equal
  // once stored, or the handler would stay and "base" would be heard.
  e.Add(&d, &BaseListener::Hear);
  e.Remove(static_cast<BaseListener*>(&d), &BaseListener::Hear);
  e.Invoke(0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventTest, TokensRemoveOneFunctionSubscription) {
  auto add = [&](const char* tag) { return event.Add([tag](int) { heard.push_back(tag); }); };
  add("x");
  // Two subscriptions behave alike here, so a token has to identify one subscription and not the
  // function: removing y leaves the second "y" in place.
  EventToken y = add("y");
  add("y");
  event.Remove(y);
  event.Remove(y);             // already gone
  event.Remove(EventToken{});  // empty token
  event.Invoke(0);
  EXPECT_EQ(heard, (std::vector<std::string>{"x", "y"}));
  // The returned token converts to false, which tells the caller that nothing was subscribed.
  EXPECT_FALSE(event.Add(Event<int>::Handler{}));  // an empty function is not added
  EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, DeliveryUsesTheSubscriptionsPresentWhenItStarts) {
  EventToken bToken;
  // The first handler removes the second and adds a third: the second still hears this
  // delivery, the third only the next one.
  event.Add([&](int v) {
    heard.push_back("first" + std::to_string(v));
    // Limited to the first delivery; otherwise the second one would add another late handler.
    if (v == 1) {
      event.Remove(bToken);
      event.Add([](int w) { heard.push_back("late" + std::to_string(w)); });
    }
  });
  // Assigned after the first handler was added. That handler captured the token by reference, so
  // it reads this value when the event is invoked.
  bToken = event.Add([](int v) { heard.push_back("second" + std::to_string(v)); });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first1", "second1", "first2", "late2"}));
}

TEST_F(EventTest, AHandlerMayDestroyTheEventItIsCalledFrom) {
  auto owned = std::make_unique<Event<>>();
  // Destroys the event while its own Invoke is still running. The delivery must not depend on the
  // event object any more, since the second handler is still expected to run.
  owned->Add([&] { owned.reset(); });
  owned->Add([] { heard.push_back("after"); });
  owned->Invoke();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"after"}));
}

TEST_F(EventTest, CopiesStartEmptyAndMovesCarrySubscriptions) {
  event.Add(&a, &Listener::OnValue);
  Event<int> copy(event);
  // Reaches nobody, because the copy did not take over a's subscription. The two expected entries
  // come from the other events: "b2" from assigned's own handler and "a3" from the moved one.
  copy.Invoke(1);
  EXPECT_EQ(copy.Count(), 0u);
  Event<int> assigned;
  assigned.Add(&b, &Listener::OnValue);
  assigned = event;  // keeps its own subscription
  assigned.Invoke(2);
  Event<int> moved(std::move(event));
  moved.Invoke(3);
  EXPECT_EQ(event.Count(), 0u);  // NOLINT(bugprone-use-after-move): moved-from is empty
  EXPECT_EQ(heard, (std::vector<std::string>{"b2", "a3"}));
}

TEST_F(EventTest, EmptyAndClearedEventsDoNothing) {
  Event<> empty;
  empty.Invoke();
  event.Add(&a, &Listener::OnValue);
  event.Clear();
  event.Invoke(5);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, AHandlerThatThrowsStopsTheDelivery) {
  event.Add([](int) { throw std::runtime_error("boom"); });
  event.Add(&a, &Listener::OnValue);
  // The exception passes through Invoke to the caller, and a, which is later in the order, is not
  // reached.
  EXPECT_THROW(event.Invoke(1), std::runtime_error);
  EXPECT_TRUE(heard.empty());
  event.Remove(&a, &Listener::OnValue);  // the list is still usable afterwards
  EXPECT_EQ(event.Count(), 1u);
}

namespace {

// Derives from platform::Object, unlike Listener, and this is the kind of listener the event is
// expected to skip once destroyed. onHear runs after the entry is recorded, so a listener can
// destroy another one in the middle of a delivery.
struct ObjectListener : platform::Object {
  std::string name;
  std::function<void()> onHear;
  explicit ObjectListener(std::string n) : name(std::move(n)) {}
  void OnValue(int value) {
    heard.push_back(name + std::to_string(value));
    if (onHear) onHear();
  }
};

}  // namespace

TEST_F(EventTest, DestroyedEngineObjectsAreSkippedEvenWithinADelivery) {
  auto first = std::make_unique<ObjectListener>("a");
  auto second = std::make_unique<ObjectListener>("b");
  event.Add(first.get(), &ObjectListener::OnValue);
  event.Add(second.get(), &ObjectListener::OnValue);
  // The first listener destroys the second before its turn; neither is removed from the event.
  first->onHear = [&second] { second.reset(); };
  event.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
  first.reset();
  event.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
  // Skipping is not removing: both subscriptions still count although their objects are gone.
  EXPECT_EQ(event.Count(), 2u);
}
