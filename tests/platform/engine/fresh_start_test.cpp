#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

using namespace platform;

namespace {

Routine CountFrames(int* counter) {
  for (;;) {
    ++*counter;
    co_await NextFrame{};
  }
}

// A fresh start at the end of the frame: kept objects go too, routines stop, the game resets
// run, then what the caller asked and the start, in that order; the next frames run the new game.
TEST(FreshStart, TearsDownEverythingThenStartsTheGameAgain) {
  Engine engine;
  std::vector<std::string> order;
  int starts = 0;
  engine.SetFreshStart([&] {
    order.push_back("start");
    ++starts;
    CreateObject("Game");
  });
  GameObject* kept = CreateObject("Kept");
  engine.GetScene().DontDestroyOnLoad(kept);
  Ref<GameObject> keptRef(kept);
  int frames = 0;
  engine.Routines().Start(CountFrames(&frames));
  Engine::AtGameReset([&] { order.push_back("reset"); });
  engine.StepFrames(1);
  const int framesBefore = frames;

  engine.RequestFreshStart([&] { order.push_back("before start"); });
  EXPECT_NE(FindObject("Kept"), nullptr) << "nothing happens before the frame ends";
  engine.StepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"reset", "before start", "start"}));
  EXPECT_EQ(keptRef.Get(), nullptr);
  EXPECT_NE(FindObject("Game"), nullptr);
  engine.StepFrames(3);
  EXPECT_EQ(frames, framesBefore + 1) << "the routine ran in the frame of the request only";
  EXPECT_EQ(starts, 1);
}

TEST(FreshStart, WithoutAWayToStartTheGameNothingIsTornDown) {
  Engine engine;
  LogCapture log;
  CreateObject("Scene object");
  engine.RequestFreshStart();
  engine.StepFrames(1);
  EXPECT_NE(FindObject("Scene object"), nullptr);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_NE(log.Entries()[0].message.find("no way to start the game again"), std::string::npos);
}

}  // namespace
