#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/field_builder.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/screen_base.h"

// Shown when a run is won: raises the completed-level count, shows what the run's air spins
// and kills pay in the main currency, and pays out on either button: plainly, or multiplied by
// _adRewardMultiplier after a watched rewarded video (a failed video pays nothing and leaves
// both buttons usable). The payout flies as two coin bursts into the currency header and is
// added to the main currency when the first spin coin lands; _delayToHide game seconds after
// both bursts have ended an interstitial may follow and the next level is made.
//
// A payout starts at most once per show, even when no UI blocker keeps further clicks away.
// When the app is paused (it may be closed next) before the coins have landed, what is owed
// is paid at once, and saved: the payout on its way, else the plain one; what the coins or a
// later video then pay is only the rest, so no win goes unpaid and nothing is paid twice.
class ResultWinScreen : public ScreenBase {
 public:
  void Show() override;
  void Hide(std::shared_ptr<ScreenBaseHideInfo> data) override;

  // Flies both coin bursts and pays multiplier x (spin reward + kill reward) once.
  void CollectRewards(int multiplier);
  // One coin burst has ended; after the second the screen moves on.
  void CheckCompletedAnimation();
  void OnApplicationPause(bool paused) override;

  template <class F>
  static void Reflect(F& f) {
    ScreenBase::Reflect(f);
    f.Field("_nextButton", &ResultWinScreen::_nextButton)
        .Field("_adButton", &ResultWinScreen::_adButton)
        .Field("_spinImagePoint", &ResultWinScreen::_spinImagePoint)
        .Field("_killImagePoint", &ResultWinScreen::_killImagePoint)
        .Field("_spinCurrencyText", &ResultWinScreen::_spinCurrencyText)
        .Field("_spinCountText", &ResultWinScreen::_spinCountText)
        .Field("_killCurrencyText", &ResultWinScreen::_killCurrencyText)
        .Field("_killCountText", &ResultWinScreen::_killCountText)
        .Field("_countTextFormat", &ResultWinScreen::_countTextFormat)
        .Field("_rewardCurrencyTextFormat", &ResultWinScreen::_rewardCurrencyTextFormat)
        .Field("_delayToHide", &ResultWinScreen::_delayToHide,
               platform::FieldRange::Between(0, 3600))
        .Field("_adRewardMultiplier", &ResultWinScreen::_adRewardMultiplier,
               platform::FieldRange::AtLeast(0));
  }

 private:
  void OnNextClicked();
  void OnAdClicked();
  void OnVideoShown(bool success);
  // Pays what multiplier x the run's reward still owes after what this win has paid, and saves
  // the balance.
  void PayUpTo(int multiplier);

  platform::Ref<platform::Button> _nextButton;
  platform::Ref<platform::Button> _adButton;
  platform::Ref<platform::Transform> _spinImagePoint;
  platform::Ref<platform::Transform> _killImagePoint;
  platform::Ref<platform::Text> _spinCurrencyText;
  platform::Ref<platform::Text> _spinCountText;
  platform::Ref<platform::Text> _killCurrencyText;
  platform::Ref<platform::Text> _killCountText;
  std::string _countTextFormat = "x{0}";
  std::string _rewardCurrencyTextFormat = "+{0}";
  float _delayToHide = 1.0f;
  int _adRewardMultiplier = 5;
  int _animationCompletedCounter = 0;
  int _spinCurrencyReward = 0;
  int _killsCurrencyReward = 0;
  bool _isCollecting = false;  // a payout has started since the screen was shown
  int _collectingMultiplier = 1;
  int64_t _paid = 0;      // paid for this win so far
  bool _payable = false;  // shown, and not yet paid in full
};
