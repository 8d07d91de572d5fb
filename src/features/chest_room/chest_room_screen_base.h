#pragma once

#include <vector>

#include "features/chest_room/chest_room_element.h"
#include "features/chest_room/chest_room_keys_ui.h"
#include "features/chest_room/chest_room_rewarded_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/framework/popup_base.h"

// The chest room popup: nine chests, the keys left, the best reward shown as the prize, the
// refill offer when keys run out and a continue button at the end. Each show is a new visit.
// Without nine chests or with unusable settings it reports the problem and closes at once.
class ChestRoomScreenBase : public PopupBase {
 public:
  static constexpr int kChestCount = 9;

  platform::Event<> OnClosed;

  void Create() override;
  void Show() override;
  void OnDestroy() override;

  const std::vector<platform::Ref<ChestRoomElement>>& Chests() const { return chestRoomElements; }

  template <class F>
  static void Reflect(F& f) {
    PopupBase::Reflect(f);
    f.Field("bestRewardImage", &ChestRoomScreenBase::bestRewardImage)
        .Field("chestRoomKeys", &ChestRoomScreenBase::chestRoomKeys)
        .Field("chestRoomRewardedPanel", &ChestRoomScreenBase::chestRoomRewardedPanel)
        .Field("continueButton", &ChestRoomScreenBase::continueButton)
        .Field("chestRoomElements", &ChestRoomScreenBase::chestRoomElements);
  }

 private:
  void OnChestDown(ChestRoomElement* chest);
  void OnOpenSlot(Quorvane::ResourcesFramework::RewardSO* reward);
  void OnBaseSlotsOver();
  void OnAdditionalSlotsOver();
  void OnAddSlots();
  void OnRoomClosed();
  void OnRefillAsked();
  void CloseRoom();
  void ShowKeys(bool shown, int lit);

  platform::Ref<platform::Image> bestRewardImage;
  platform::Ref<ChestRoomKeysUI> chestRoomKeys;
  platform::Ref<ChestRoomRewardedPanel> chestRoomRewardedPanel;
  platform::Ref<platform::Button> continueButton;
  std::vector<platform::Ref<ChestRoomElement>> chestRoomElements;
  platform::Ref<ChestRoomElement> lastPushedElement;
  bool _subscribed = false;
};

// The framework's sample chest room, opened from the hub.
class ExampleChestRoomScreen : public ChestRoomScreenBase {
 public:
  template <class F>
  static void Reflect(F& f) {
    ChestRoomScreenBase::Reflect(f);
  }
};
