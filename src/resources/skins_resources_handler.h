#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/log/log.h"
#include "platform/storage/storage_system.h"
#include "resources/i_skin_reward.h"
#include "resources/resource_handler.h"
#include "resources/reward_so.h"
#include "resources/skin_value.h"

namespace Quorvane::ResourcesFramework {

// The skins of one family the player owns, the progress towards those not owned yet and the
// one in use, saved in the default save file under Prefix()-based keys.
template <class U>
class SkinsResourcesHandler : public ResourceHandler<U, SkinValue> {
 public:
  static constexpr const char* ProgressSkinsKey = "progress_skins_key";
  static constexpr const char* PurchasedSkinsKey = "purchased_skins_key";
  static constexpr const char* UsedSkinKey = "used_skins_key";

  // Fired with the reward now in use (none when the used id is not in the catalogue).
  platform::Event<ISkinReward*> OnChangeUsedSkin;

  SkinsResourcesHandler() = default;
  // A copy has the catalogue but its own, empty, state and event.
  SkinsResourcesHandler(const SkinsResourcesHandler& other)
      : ResourceHandler<U, SkinValue>(other),
        _defaultSkins(other._defaultSkins),
        _availableSkins(other._availableSkins) {}

  virtual std::string Prefix() const = 0;
  std::string ProgressKey() const { return Prefix() + "_" + ProgressSkinsKey; }
  std::string PurchasedKey() const { return Prefix() + "_" + PurchasedSkinsKey; }
  std::string UsedKey() const { return Prefix() + "_" + UsedSkinKey; }

  // Progress, or a purchase when the progress value is 0.
  void AddResource(SkinValue addData) override {
    if (addData.Progress.Value == 0) {
      AddSkin(addData);
      return;
    }
    auto it = _progressSkins.find(addData.SkinId);
    if (it != _progressSkins.end()) {
      it->second.Value += addData.Progress.Value;
    } else {
      _progressSkins[addData.SkinId] = addData.Progress;
    }
  }
  // Drops the progress towards the skin; ownership stays.
  void RemoveResource(SkinValue removeData) override { _progressSkins.erase(removeData.SkinId); }

  void AddSkin(const SkinValue& skin) {
    if (HasResource(skin)) return;
    _purchasedSkins.push_back(skin.SkinId);
    _progressSkins.erase(skin.SkinId);
  }
  bool HasResource(const SkinValue& data) const {
    return std::find(_purchasedSkins.begin(), _purchasedSkins.end(), data.SkinId) !=
           _purchasedSkins.end();
  }
  SkinProgressInfo GetSkinProgressInfo(const SkinValue& skin) const {
    auto it = _progressSkins.find(skin.SkinId);
    return it == _progressSkins.end() ? SkinProgressInfo{} : it->second;
  }

  void Use(const std::string& skinId) {
    _usedSkin = skinId;
    OnChangeUsedSkin.Invoke(UsedSkinReward());
  }

  // First start: grants the default skins and wears the first, unless any skin is owned.
  void CheckDefaultPurchased() {
    if (!_purchasedSkins.empty()) return;
    for (RewardSO* reward : _defaultSkins) {
      if (reward) reward->Collect();
    }
    if (!_defaultSkins.empty()) {
      if (auto* skin = dynamic_cast<ISkinReward*>(_defaultSkins.front())) skin->Use();
    }
  }

  const std::string& UsedSkin() const { return _usedSkin; }
  ISkinReward* UsedSkinReward() const {
    for (RewardSO* reward : _availableSkins) {
      auto* skin = dynamic_cast<ISkinReward*>(reward);
      if (skin && skin->IsUsed()) return skin;
    }
    return nullptr;
  }
  const std::vector<RewardSO*>& AvailableSkins() const { return _availableSkins; }
  std::vector<RewardSO*> NotPurchasedSkins() const {
    std::vector<RewardSO*> result;
    for (RewardSO* reward : _availableSkins) {
      if (reward && reward->CanCollect()) result.push_back(reward);
    }
    return result;
  }

  void SaveData() override {
    auto& library = platform::StorageSystem::Get().Library();
    library.Set(ProgressKey(), _progressSkins);
    library.Set(PurchasedKey(), _purchasedSkins);
    library.Save(UsedKey(), _usedSkin);
  }
  // Owned ids that the catalogue does not know (a skin removed from the game, a damaged save)
  // are reported and dropped, and an unknown used id falls back to none, so no caller meets a
  // skin it cannot show.
  void LoadData() override {
    auto& library = platform::StorageSystem::Get().Library();
    _progressSkins = library.Load(ProgressKey(), std::map<std::string, SkinProgressInfo>{});
    _purchasedSkins = library.Load(PurchasedKey(), std::vector<std::string>{});
    _usedSkin = library.Load(UsedKey(), std::string());
    std::erase_if(_purchasedSkins, [this](const std::string& id) {
      if (IsInCatalogue(id)) return false;
      platform::Log::Error("Save file " + std::string(platform::SaveLibrary::kDefaultFile) + ": " +
                           PurchasedKey() + ": unknown skin id \"" + id + "\" (dropped)");
      return true;
    });
    if (!_usedSkin.empty() && !IsInCatalogue(_usedSkin)) {
      platform::Log::Error("Save file " + std::string(platform::SaveLibrary::kDefaultFile) + ": " +
                           UsedKey() + ": unknown skin id \"" + _usedSkin +
                           "\" (the first default skin is worn instead)");
      _usedSkin.clear();
    }
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("_defaultSkins", &SkinsResourcesHandler::_defaultSkins)
        .Field("_availableSkins", &SkinsResourcesHandler::_availableSkins);
  }

 private:
  bool IsInCatalogue(const std::string& id) const {
    for (RewardSO* reward : _availableSkins) {
      auto* skin = dynamic_cast<ISkinReward*>(reward);
      if (skin && skin->SkinId() == id) return true;
    }
    return false;
  }

  std::vector<RewardSO*> _defaultSkins;
  std::vector<RewardSO*> _availableSkins;
  std::map<std::string, SkinProgressInfo> _progressSkins;
  std::vector<std::string> _purchasedSkins;
  std::string _usedSkin;
};

}  // namespace Quorvane::ResourcesFramework
