/*
 * Implements popups that show a reward, pay it out when claimed and close. Create remembers the
 * designed header, Initialize takes the reward and header from the show info, and Show draws them
 * and starts listening, so Initialize has to come before Show. The two-button popup adds a plain
 * close button. The choosing popup hands its rewards to a panel, which does the paying for them,
 * and closes when the default one is claimed.
 */
#include "features/reward_popups/reward_popup.h"

#include "features/reward_popups/reward_popup_show_info.h"
#include "localization/localized_text.h"
#include "platform/scene/game_object.h"
#include "ui/framework/button_clicks.h"
#include "ui/widgets/reward_look.h"
#include "ui/widgets/reward_payout.h"

using MonetizationFramework::Localization::LocalizedText;

void RewardPopupBase::Create() {
  PopupBase::Create();
  if (!headerText) return;
  // Must be read before Initialize overwrites the header. For a localized header the key is kept
  // rather than the text, since Initialize passes it back to SetKey.
  auto* localized = headerText->gameObject()->GetComponent<LocalizedText>();
  _designedHeader = localized ? localized->localizationKey : headerText->GetText();
}

void RewardPopupBase::Initialize(std::shared_ptr<ScreenBaseShowInfo> data) {
  PopupBase::Initialize(data);
  auto* info = dynamic_cast<RewardPopupShowInfo*>(data.get());
  // Show data of another type leaves the reward and header as they were.
  if (!info) return;
  mainReward = info->mainReward;
  if (!headerText) return;
  // The designed header unless the show names one (a header given to an earlier show does not
  // stay). A localized header shows the key's text; a plain one the text itself.
  const std::string& header = info->headerText.empty() ? _designedHeader : info->headerText;
  if (auto* localized = headerText->gameObject()->GetComponent<LocalizedText>()) {
    localized->SetKey(header);
  } else {
    headerText->SetText(header);
  }
}

void RewardPopupBase::Show() {
  PopupBase::Show();
  ButtonClicks::Listen(mainClaimButton.Get(), this, &RewardPopupBase::OnMainClaimClicked);
  // The claim button is already listening at this point, so a popup without a reward can still be
  // closed with it.
  if (!mainReward) return;
  if (mainRewardImage) RewardLook::ShowIcon(*mainRewardImage, *mainReward);
  // With formatting off, mainRewardText goes to the labels as written, without the amount.
  const std::string shown = shouldFormatMainRewardText
                                ? RewardLook::Format(mainRewardText, RewardLook::AmountOrText(*mainReward))
                                : mainRewardText;
  for (const auto& label : mainRewardTexts) {
    if (label) label->SetText(shown);
  }
}

void RewardPopupBase::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  PopupBase::Hide(std::move(data));
  ButtonClicks::StopListening(mainClaimButton.Get(), this, &RewardPopupBase::OnMainClaimClicked);
}

void RewardPopupBase::OnMainClaimClicked() {
  // One claim per show: the listener goes with the hide, before a second tap can land.
  ButtonClicks::StopListening(mainClaimButton.Get(), this, &RewardPopupBase::OnMainClaimClicked);
  // The payout starts from the claim button's position, and the popup is closed only afterwards.
  if (mainReward) RewardPayout::Pay(*mainReward, mainClaimButton->transform()->Position());
  ClosePopup();
}

void RewardPopupTwoButtons::Show() {
  RewardPopupBase::Show();
  ButtonClicks::Listen(additionalButton.Get(), this, &RewardPopupTwoButtons::OnAdditionalClicked);
}

void RewardPopupTwoButtons::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  RewardPopupBase::Hide(std::move(data));
  ButtonClicks::StopListening(additionalButton.Get(), this, &RewardPopupTwoButtons::OnAdditionalClicked);
}

void RewardPopupChooseReward::Create() {
  RewardPopupTwoButtons::Create();
  if (chooseRewardPanelBase) {
    // Only the default claim closes the popup. After a special claim it stays open, with the
    // default reward still on offer.
    chooseRewardPanelBase->OnDefaultClaimed.Add(this, &RewardPopupChooseReward::OnDefaultClaimed);
  }
}

void RewardPopupChooseReward::Initialize(std::shared_ptr<ScreenBaseShowInfo> data) {
  // The base call must come first, because it sets the mainReward that is passed to the panel
  // below as the special reward.
  RewardPopupTwoButtons::Initialize(data);
  auto* info = dynamic_cast<RewardPopupChooseRewardInfo*>(data.get());
  if (info && chooseRewardPanelBase) chooseRewardPanelBase->Show(mainReward, info->defaultReward);
}

void RewardPopupChooseReward::Hide(std::shared_ptr<ScreenBaseHideInfo> data) {
  RewardPopupTwoButtons::Hide(std::move(data));
  // Removes the handlers the panel added in Initialize; otherwise the next Initialize would add a
  // second set on top of them.
  if (chooseRewardPanelBase) chooseRewardPanelBase->UnSubscribeFromButtons(true);
}
