/*
 * Builds a grid of cells from the skin catalogue and turns taps on them into wearing or buying.
 * Create makes the cells and subscribes to their taps; Show resets the status line and repaints,
 * since skin states may have changed while the screen was closed. A tap branches on the skin's
 * live state, and a completed choice or purchase repaints the whole grid, because the skin worn
 * before may look different too.
 */
#include "features/skin_shop/skin_shop_screen.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "resources/default_skin_resource_handler.h"
#include "resources/main_money_handler.h"
#include "ui/widgets/cell_grid.h"
#include "ui/widgets/reward_payout.h"

using namespace Quorvane::ResourcesFramework;

void SkinShopScreen::Create() {
  MonetizationBaseScreen::Create();
  // Without these the list of cells stays empty, and Show still works with nothing to repaint.
  if (!_cellTemplate || !_cellsRoot) {
    platform::Log::Error("SkinShopScreen: _cellTemplate and _cellsRoot must be set");
    return;
  }
  // Only entries of the catalogue that are skins get a cell; the others are reported.
  std::vector<RewardSO*> skins;
  const std::vector<RewardSO*>& catalogue = DefaultSkinResourceHandler::Instance().AvailableSkins();
  for (size_t i = 0; i < catalogue.size(); ++i) {
    if (dynamic_cast<ISkinReward*>(catalogue[i])) {
      skins.push_back(catalogue[i]);
    } else {
      platform::Log::Error("DefaultSkinResourceHandler: _availableSkins[" + std::to_string(i) +
                           "]: not a skin; the shop leaves it out");
    }
  }
  // Placing waits until the skins are counted, so entries left out make no gaps: a catalogue of
  // skin, other, skin fills places 0 and 1 of 2.
  for (size_t i = 0; i < skins.size(); ++i) {
    auto* cell = platform::Engine::Current().GetScene().Instantiate(*_cellTemplate,
                                                                    _cellsRoot->transform());
    cell->gameObject()->SetName(dynamic_cast<ISkinReward*>(skins[i])->SkinId());
    if (auto* rect = cell->gameObject()->GetComponent<platform::RectTransform>()) {
      CellGrid::Place(*rect, int(i), int(skins.size()), _columns, _cellSize, _cellSpacing);
    }
    cell->Initialize(*skins[i]);
    cell->OnTapped.Add(this, &SkinShopScreen::OnCellTapped);
    _cells.push_back(cell);
  }
}

void SkinShopScreen::Show() {
  MonetizationBaseScreen::Show();
  ShowStatus("");
  RefreshCells();
}

void SkinShopScreen::RefreshCells() {
  for (SkinShopCell* cell : _cells) cell->Refresh();
}

void SkinShopScreen::ShowStatus(const char* key) {
  if (!_statusText) return;
  // An empty key switches the line's object off. The key must not be null, as its first character
  // is read here.
  _statusText->gameObject()->SetActive(*key != '\0');
  _statusText->SetKey(key);
}

void SkinShopScreen::OnCellTapped(SkinShopCell* cell) {
  // Taps reported while the screen is inactive are dropped, so they can neither spend coins nor
  // change the worn skin.
  if (!IsActive() || !cell->Skin()) return;
  ISkinReward& skin = *cell->Skin();
  RewardSO& reward = *cell->Reward();
  ShowStatus("");
  switch (skin.CurrentSkinState()) {
    case SkinState::Used:
      return;
    case SkinState::Unlocked:
      skin.Use();
      reward.SaveCollected();
      break;
    case SkinState::Locked: {
      const std::optional<int> price = cell->Price();
      if (!price) {
        ShowStatus("WIN IT TO WEAR IT");
        return;
      }
      auto& money = Demo::MainMoneyHandler::Instance();
      // The spend guards the payout: when it is refused, the method returns before the skin is
      // granted or anything is saved.
      if (!money.TrySpend(*price)) {
        ShowStatus("NOT ENOUGH COINS");
        return;
      }
      // The skin is saved before the coins: a crash in between leaves the skin owned rather
      // than the coins gone for nothing.
      RewardPayout::Pay(reward, cell->transform()->Position());
      money.SaveData();
      break;
    }
  }
  RefreshCells();
}
