#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/ui/sprite.h"

namespace Quorvane::ResourcesFramework {

// A reward as designer data: what it is, how it is shown and what collecting it adds. Reward
// assets are shared and read-only; collecting changes the handler they name.
class RewardSO : public platform::Asset {
 public:
  virtual bool CanCollect() const = 0;
  // Orders rewards from worst to best (see ResourceUtils).
  virtual float RewardWeight() const = 0;
  // One of RewardTypes.
  virtual std::string RewardType() const = 0;
  virtual const platform::Sprite* Sprite() const = 0;
  virtual std::string Text() const = 0;
  virtual void Collect() = 0;
  // Writes the state of the handler Collect changed to the save library at once, for payouts
  // that must outlive a crash; nothing for a reward without a persisted handler.
  virtual void SaveCollected() {}
  // The reward as text (its asset name unless a reward says otherwise).
  virtual std::string ToString() const { return Name(); }
};

}  // namespace Quorvane::ResourcesFramework
