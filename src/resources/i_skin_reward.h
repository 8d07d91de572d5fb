#pragma once

#include <vector>

#include "resources/skin_info.h"
#include "resources/skin_value.h"

namespace Quorvane::ResourcesFramework {

// What every skin reward answers, whatever its family.
class ISkinReward {
 public:
  virtual ~ISkinReward() = default;
  virtual bool IsUsed() const = 0;
  // The first way of obtaining the skin.
  virtual SkinProgressInfo GetInfo() const = 0;
  virtual const std::vector<SkinProgressInfo>& SkinGetInfos() const = 0;
  virtual const SkinInfo& GetSkinInfo() const = 0;
  virtual SkinState CurrentSkinState() const = 0;
  virtual SkinProgressInfo GetSkinProgressInfo() const = 0;
  virtual void TryCollect() = 0;
  virtual void Collect(SkinValue info, bool shouldCollectAfterComplete) = 0;
  virtual void Use() = 0;
  virtual const std::string& SkinId() const = 0;
};

}  // namespace Quorvane::ResourcesFramework
