#pragma once

#include "platform/assets/field_builder.h"
#include "resources/customizable_reward_so.h"
#include "resources/i_has_amount.h"

namespace Quorvane::ResourcesFramework {

// A reward of `amountToAdd` of the currency held by handler H.
template <class H>
class CurrencyRewardSO : public CustomizableRewardSO<H, int>, public IHasAmount {
 public:
  int amountToAdd = 0;

  int DataForAdd() const override { return amountToAdd; }
  int Amount() const override { return amountToAdd; }

  template <class F>
  static void Reflect(F& f) {
    f.Field("amountToAdd", &CurrencyRewardSO::amountToAdd, platform::FieldRange::AtLeast(0));
  }
};

}  // namespace Quorvane::ResourcesFramework
