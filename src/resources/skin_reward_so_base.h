#pragma once

#include <string>
#include <vector>

#include "platform/ui/sprite.h"
#include "resources/customizable_reward_so.h"
#include "resources/i_checked_data.h"
#include "resources/i_skin_reward.h"
#include "resources/reward_types.h"

namespace Quorvane::ResourcesFramework {

// A skin as a reward: its id and the progress its plain Collect adds (0: the skin itself), its
// name, icons, ways of being obtained and look SI. U is the family's handler.
template <class U, class SI>
class SkinRewardSOBase : public CustomizableRewardSO<U, SkinValue>,
                         public ISkinReward,
                         public ICheckedData {
 public:
  // A skin without an id cannot be owned or worn, one without a way to be obtained cannot be
  // had, and a negative price would pay the buyer.
  std::vector<std::string> Problems() const override {
    std::vector<std::string> problems;
    if (_skin.SkinId.empty()) problems.push_back("_skin.SkinId: a skin needs an id");
    if (_skinGetInfos.empty()) {
      problems.push_back("_skinGetInfos: a skin needs a way to be obtained");
    } else if (_skinGetInfos.front().Value < 0) {
      problems.push_back("_skinGetInfos[0].Value: cannot be negative");
    }
    return problems;
  }
  bool CanCollect() const override { return !this->Handler().HasResource(_skin); }
  float RewardWeight() const override { return _weight; }
  std::string RewardType() const override { return RewardTypes::Skin; }
  const platform::Sprite* Sprite() const override { return _sprite; }
  const platform::Sprite* InactiveSprite() const { return _inactiveSprite; }
  std::string Text() const override { return _skinName; }
  SkinValue DataForAdd() const override { return _skin; }
  using CustomizableRewardSO<U, SkinValue>::Collect;

  const std::string& SkinId() const override { return _skin.SkinId; }
  bool IsUsed() const override { return this->Handler().UsedSkin() == _skin.SkinId; }
  SkinProgressInfo GetInfo() const override {
    return _skinGetInfos.empty() ? SkinProgressInfo{} : _skinGetInfos.front();
  }
  const std::vector<SkinProgressInfo>& SkinGetInfos() const override { return _skinGetInfos; }
  const SkinInfo& GetSkinInfo() const override { return _skinInfo; }
  const SI& Look() const { return _skinInfo; }
  SkinState CurrentSkinState() const override {
    if (!this->Handler().HasResource(_skin)) return SkinState::Locked;
    return IsUsed() ? SkinState::Used : SkinState::Unlocked;
  }
  SkinProgressInfo GetSkinProgressInfo() const override {
    return this->Handler().GetSkinProgressInfo(_skin);
  }
  void Collect(SkinValue info, bool shouldCollectAfterComplete) override {
    this->Handler().AddResource(SkinValue(_skin.SkinId, info.Progress));
    if (shouldCollectAfterComplete) TryCollect();
  }
  // Obtains the skin once its progress reaches the first get info's value.
  void TryCollect() override {
    if (GetSkinProgressInfo().Value >= GetInfo().Value) Collect();
  }
  void Use() override { this->Handler().Use(_skin.SkinId); }
  virtual std::string SkinType() const = 0;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_skin", &SkinRewardSOBase::_skin)
        .Field("_skinName", &SkinRewardSOBase::_skinName)
        .Field("_weight", &SkinRewardSOBase::_weight)
        .Field("_sprite", &SkinRewardSOBase::_sprite)
        .Field("_inactiveSprite", &SkinRewardSOBase::_inactiveSprite)
        .Field("_skinGetInfos", &SkinRewardSOBase::_skinGetInfos)
        .Field("_skinInfo", &SkinRewardSOBase::_skinInfo);
  }

 protected:
  SkinValue _skin;
  std::string _skinName;
  float _weight = 0.0f;
  const platform::Sprite* _sprite = nullptr;
  const platform::Sprite* _inactiveSprite = nullptr;
  std::vector<SkinProgressInfo> _skinGetInfos;
  SI _skinInfo;
};

}  // namespace Quorvane::ResourcesFramework
