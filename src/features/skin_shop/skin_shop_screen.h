#pragma once

#include <vector>

#include "features/skin_shop/skin_shop_cell.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/monetization_base_screen.h"

// The rider's skins of the default family: a skin sold for coins is bought with a tap (when the
// balance covers it) and worn at once; an owned skin is worn with a tap; the others say how
// they are won. The choice is saved at once, so it stays after a restart.
class SkinShopScreen : public MonetizationBaseScreen {
 public:
  void Create() override;
  void Show() override;

  const std::vector<SkinShopCell*>& Cells() const { return _cells; }

  template <class F>
  static void Reflect(F& f) {
    MonetizationBaseScreen::Reflect(f);
    f.Field("_cellTemplate", &SkinShopScreen::_cellTemplate)
        .Field("_cellsRoot", &SkinShopScreen::_cellsRoot)
        .Field("_columns", &SkinShopScreen::_columns)
        .Field("_cellSize", &SkinShopScreen::_cellSize)
        .Field("_cellSpacing", &SkinShopScreen::_cellSpacing)
        .Field("_statusText", &SkinShopScreen::_statusText);
  }

 private:
  void OnCellTapped(SkinShopCell* cell);
  void ShowStatus(const char* key);
  void RefreshCells();

  const SkinShopCell* _cellTemplate = nullptr;
  platform::Ref<platform::RectTransform> _cellsRoot;
  int _columns = 2;
  platform::Vector2 _cellSize{320, 300};
  platform::Vector2 _cellSpacing{340, 30};
  platform::Ref<MonetizationFramework::Localization::LocalizedText> _statusText;
  std::vector<SkinShopCell*> _cells;
};
