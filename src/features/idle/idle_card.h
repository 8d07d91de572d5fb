#pragma once

#include <cstdint>
#include <string>

#include "platform/events/event.h"
#include "platform/ui/sprite.h"

// What a card offers now.
enum class IdleCardStates : int32_t {
  Unlocked = 0,   // can be bought now
  Locked = 1,     // cannot be afforded
  LockedMax = 2,  // at its top level
  ADS = 3,        // free for a rewarded ad
};

struct IdleCardStaticData {
  std::string type;
  const platform::Sprite* background = nullptr;
  const platform::Sprite* disabledBackground = nullptr;
  const platform::Sprite* icon = nullptr;
  const platform::Sprite* disabledIcon = nullptr;
  std::string headerText;
};

// The texts a card widget shows.
struct IdleCardUpdateData {
  IdleCardStates state = IdleCardStates::Locked;
  std::string levelText;
  std::string priceText;
};

struct IdleCardDynamicData {
  IdleCardStates state = IdleCardStates::Locked;
  int level = 0;  // the saved level; 0 = never bought
  int price = 0;  // of the next level; 0 when at the top

  void Set(IdleCardStates newState, int newLevel, int newPrice) {
    state = newState;
    level = newLevel;
    price = newPrice;
  }
  // levelText is `levelFormat` with level + 1 for "{0}".
  IdleCardUpdateData GetUpdateData(const std::string& levelFormat) const;
};

class IdleCard {
 public:
  IdleCardStaticData staticData;
  IdleCardDynamicData dynamicData;
  platform::Event<IdleCard&> TryBuyCardEvent;

  void TryBuyCard() { TryBuyCardEvent.Invoke(*this); }
};
