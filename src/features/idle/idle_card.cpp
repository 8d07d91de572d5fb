/*
 * Turns a card's state, level and price into the texts its widget shows.
 */
#include "features/idle/idle_card.h"

IdleCardUpdateData IdleCardDynamicData::GetUpdateData(const std::string& levelFormat) const {
  IdleCardUpdateData data;
  data.state = state;
  data.levelText = levelFormat;
  const std::string levelNumber = std::to_string(level + 1);
  // Replaces every "{0}", resuming behind the inserted number: level 4 turns "Lv {0}" into "Lv 5".
  for (size_t at = data.levelText.find("{0}"); at != std::string::npos;
       at = data.levelText.find("{0}", at + levelNumber.size())) {
    data.levelText.replace(at, 3, levelNumber);
  }
  switch (state) {
    case IdleCardStates::LockedMax:
      data.priceText = "Max";
      break;
    case IdleCardStates::ADS:
      data.priceText = "Free";
      break;
    // Unlocked and Locked both show the price; only the state tells them apart.
    default:
      data.priceText = std::to_string(price);
  }
  return data;
}
