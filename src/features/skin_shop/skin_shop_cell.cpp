/*
 * Draws one shop cell from a skin reward and passes taps on through OnTapped. Initialize stores
 * the reward and its skin interface, then Refresh paints from the skin's live state, so Refresh
 * has to be called again after a state change. Price decides what the lower part shows: a price
 * row for a locked skin sold for coins, a state label otherwise.
 */
#include "features/skin_shop/skin_shop_cell.h"

#include "platform/scene/game_object.h"
#include "ui/widgets/reward_look.h"

using namespace Quorvane::ResourcesFramework;

namespace {

// What a locked skin's cell says about how it is won.
const char* WayToWin(SkinGetType type) {
  switch (type) {
    case SkinGetType::Days: return "DAILY GIFT";
    case SkinGetType::ChestRoom: return "IN CHESTS";
    case SkinGetType::Ads: return "WATCH AD";
    case SkinGetType::PercentProgress: return "PROGRESS";
    default: return "LOCKED";
  }
}

}  // namespace

void SkinShopCell::Start() {
  if (button) button->onClick.Add(this, &SkinShopCell::OnClicked);
}

void SkinShopCell::OnDestroy() {
  // Pairs with the Add in Start, so the button keeps no listener to a destroyed cell.
  if (button) button->onClick.Remove(this, &SkinShopCell::OnClicked);
}

void SkinShopCell::Initialize(RewardSO& reward) {
  _reward = &reward;
  // Null when the reward is not a skin; Refresh then changes nothing and Price gives none.
  _skin = dynamic_cast<ISkinReward*>(&reward);
  if (icon) RewardLook::ShowIcon(*icon, reward);
  if (nameLabel) nameLabel->SetKey(reward.Text());
  Refresh();
}

std::optional<int> SkinShopCell::Price() const {
  if (!_skin || _skin->CurrentSkinState() != SkinState::Locked) return std::nullopt;
  const SkinProgressInfo way = _skin->GetInfo();
  // A negative price (refused by the validator) is not sold: spending it would add coins.
  if (way.Type != SkinGetType::MainCurrency || way.Value < 0) return std::nullopt;
  // A value of 0 still counts as a price: the row shows 0 and the state label stays hidden.
  return way.Value;
}

void SkinShopCell::Refresh() {
  if (!_skin) return;
  const SkinState state = _skin->CurrentSkinState();
  if (background) {
    background->SetColor(state == SkinState::Used       ? usedColor
                         : state == SkinState::Unlocked ? ownedColor
                                                        : lockedColor);
  }
  const std::optional<int> price = Price();
  if (priceRow) priceRow->SetActive(price.has_value());
  if (priceText && price) priceText->SetText(std::to_string(*price));
  if (stateLabel) {
    stateLabel->gameObject()->SetActive(!price);
    stateLabel->SetKey(state == SkinState::Used       ? "IN USE"
                       : state == SkinState::Unlocked ? "SELECT"
                                                      : WayToWin(_skin->GetInfo().Type));
  }
}
