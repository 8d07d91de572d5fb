#pragma once

#include "resources/reward_so.h"

namespace Quorvane::ResourcesFramework {

// A reward that adds DataForAdd() to the resource handler H.
template <class H, class D>
class CustomizableRewardSO : public RewardSO {
 public:
  virtual H& Handler() const = 0;
  virtual D DataForAdd() const = 0;

  void Collect() override { Handler().AddResource(DataForAdd()); }
  void SaveCollected() override { Handler().SaveData(); }
};

}  // namespace Quorvane::ResourcesFramework
