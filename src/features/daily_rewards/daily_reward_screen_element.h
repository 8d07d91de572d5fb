/*
 * Declares the cell that the daily rewards popup copies from a template, once per reward on the
 * page. The reflected fields hold its look and its widgets, while Initialize gives each copy its
 * own day, reward and state. The popup later reads the state back to find the cell a claim starts
 * from.
 */
#pragma once

#include <string>

#include "features/daily_rewards/daily_reward_types.h"
#include "platform/render/color.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// One cell of the daily rewards popup: its day, its reward and whether it was taken, is due or
// is still ahead (background picture and colour by state; a mark on taken cells).
class DailyRewardScreenElement : public platform::Component {
 public:
  // Expects the 0-based day index of the whole list, not the position in the page. It sets
  // everything that depends on state, so it can be called again with another one.
  void Initialize(DailyRewardInfoStruct rewardInfo, DailyRewardStates state);
  DailyRewardStates State() const { return _state; }

  template <class F>
  static void Reflect(F& f) {
    // Each string is the name the visitor receives for that field, so it has to change together
    // with whatever refers to it. _state is not passed on, because Initialize sets it.
    f.Field("receivedBackgroundSprite", &DailyRewardScreenElement::receivedBackgroundSprite)
        .Field("currentReceiveBackgroundSprite",
               &DailyRewardScreenElement::currentReceiveBackgroundSprite)
        .Field("notReceivedBackgroundSprite", &DailyRewardScreenElement::notReceivedBackgroundSprite)
        .Field("receivedColor", &DailyRewardScreenElement::receivedColor)
        .Field("currentReceiveColor", &DailyRewardScreenElement::currentReceiveColor)
        .Field("notReceivedColor", &DailyRewardScreenElement::notReceivedColor)
        .Field("backgroundImage", &DailyRewardScreenElement::backgroundImage)
        .Field("rewardImage", &DailyRewardScreenElement::rewardImage)
        .Field("receivedMark", &DailyRewardScreenElement::receivedMark)
        .Field("topText", &DailyRewardScreenElement::topText)
        .Field("topTextFormat", &DailyRewardScreenElement::topTextFormat)
        .Field("bottomText", &DailyRewardScreenElement::bottomText);
  }

 private:
  // Each state has its own sprite and colour, and Initialize applies the two together.
  const platform::Sprite* receivedBackgroundSprite = nullptr;
  const platform::Sprite* currentReceiveBackgroundSprite = nullptr;
  const platform::Sprite* notReceivedBackgroundSprite = nullptr;
  platform::Color receivedColor{0.35f, 0.38f, 0.45f, 1.0f};
  platform::Color currentReceiveColor{0.98f, 0.72f, 0.2f, 1.0f};
  platform::Color notReceivedColor{0.22f, 0.3f, 0.55f, 1.0f};
  platform::Ref<platform::Image> backgroundImage;
  platform::Ref<platform::Image> rewardImage;
  // A whole object rather than an image, as it is switched on and off, not redrawn.
  platform::Ref<platform::GameObject> receivedMark;
  platform::Ref<platform::Text> topText;
  // "{0}" stands for the day number, counted from 1.
  std::string topTextFormat = "{0}";
  platform::Ref<platform::Text> bottomText;
  DailyRewardStates _state = DailyRewardStates::NotReceived;
};
