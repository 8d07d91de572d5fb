// The consent check and the rate prompt on the shipped screens, with the geo look-up answered
// by a loopback server.
#include <optional>

#include "features/privacy/privacy_policy_manager.h"
#include "features/rate/rate_manager.h"
#include "monetization/register_monetization_types.h"
#include "platform/window/address_opener.h"
#include "rewards_fixture.h"
#include "support/https/loopback_http_server.h"
#include "support/platform/frame_pump.h"

namespace rewards_test {
namespace {

using Reply = LoopbackHttpServer::Reply;

// Points the privacy manager at test settings and answers its geo look-up from a local server.
// `accepted` counts OnAccepted, which is raised both when the player consents and when the player
// is let through unasked; IsAccepted() tells the two apart.
class PrivacyTest : public RewardsTest {
 protected:
  PrivacyTest() {
    RegisterMonetizationTypes(platform::TypeRegistry::Global());  // the geo look-up
    StartGame();
    auto settings = std::make_unique<PrivacyPolicySettings>();
    settings->countriesWithPrivacy = {"Germany", "France"};
    settings->policyTexts = {"first text", "second text"};
    policy_ = settings.get();
    platform::Resources::AddAsset("Settings/TestPrivacy", std::move(settings));
    Manager().privacyPolicySettings = policy_;
    Manager().OnAccepted.Add([this] { ++accepted; });
  }

  static PrivacyPolicyManager& Manager() { return PrivacyPolicyManager::Instance(); }
  // Null when the screen does not exist, is of another type or is not active, so it also serves as
  // the test for "the popup is shown". Accept() and Agree() dereference it and need a shown popup.
  PrivacyPolicyPopup* Popup() {
    auto* popup = dynamic_cast<PrivacyPolicyPopup*>(Screens().GetScreen("PrivacyPolicyPopup"));
    return popup && popup->IsActive() ? popup : nullptr;
  }
  platform::Button& Accept() { return ButtonOf(*Popup(), "SafeArea/AcceptButton"); }
  platform::Toggle& Agree() {
    return *Popup()
                ->transform()
                ->Find("SafeArea/AgreeToggle")
                ->gameObject()
                ->GetComponent<platform::Toggle>();
  }
  // A frame is stepped before the rectangle is read, so that a popup just opened has been laid
  // out, and another after the tap, so that the toggle has taken it in.
  void TapToggle(platform::Toggle& toggle) {
    engine().StepFrames(1);
    platform::Vector2 point =
        toggle.gameObject()->GetComponent<platform::RectTransform>()->ScreenRect().center();
    ui().InjectPointerDown(point);
    ui().InjectPointerUp(point);
    engine().StepFrames(1);
  }

  // Runs the check with the geo look-up answering `reply` at its own address; true once the
  // popup is shown or the player was let through.
  bool Check(const std::string& path, Reply reply) {
    server.Route(path, std::move(reply));
    locationSettings_.uri = server.Url(path);
    LocationManager::Instance().locationRemoteSettings = &locationSettings_;
    // The count is taken before the check starts and compared with, not tested against zero,
    // because earlier checks in the same test may have raised it already.
    const int before = accepted;
    Manager().CheckPrivacyPolicy<PrivacyPolicyPopup>();
    return StepFramesUntil(engine(), [&] { return Popup() || accepted > before; });
  }
  // The body is the same whatever the status, so a failed look-up can still name a listed country.
  // The name goes into the JSON unescaped and must not contain quotes.
  static Reply Country(const std::string& country, int status = 200) {
    Reply reply;
    reply.status = status;
    reply.body = R"({"status":"success","country":")" + country + R"("})";
    return reply;
  }

  LoopbackHttpServer server;
  LocationRemoteSettings locationSettings_;
  PrivacyPolicySettings* policy_ = nullptr;
  int accepted = 0;
};

TEST_F(PrivacyTest, OnlyAListedCountryAsksForConsentAndNoOtherAnswerIsStored) {
  struct Case {
    const char* name;
    Reply reply;
    bool asks;
  };
  // Names are compared exactly, so "germany" does not match "Germany". The failed look-up names a
  // listed country on purpose: only its status keeps the popup away.
  const Case cases[] = {
      {"listed country", Country("Germany"), true},
      {"unlisted country", Country("Chile"), false},
      {"listed only in another spelling", Country("germany"), false},
      {"failed look-up", Country("Germany", 500), false},
  };
  int path = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = accepted;
    // Every case gets a path of its own, so its answer cannot be mixed up with that of the case
    // before.
    ASSERT_TRUE(Check("/geo" + std::to_string(++path), c.reply));
    EXPECT_EQ(Popup() != nullptr, c.asks);
    EXPECT_EQ(accepted, before + (c.asks ? 0 : 1)) << "the player goes on without consent";
    // This matters for the loop too: a stored consent would let every later case pass without a
    // look-up.
    EXPECT_FALSE(Manager().IsAccepted());
    // The popup has to be gone before the next case, since Check() would take a popup still open
    // for its own result.
    if (Popup()) Popup()->ClosePopup();
    engine().StepFrames(30);
  }
}

TEST_F(PrivacyTest, AcceptIsPressableOnlyWithTheToggleOnAndStoresTheConsent) {
  ASSERT_TRUE(Check("/geo", Country("France")));
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(TextOf(*Popup(), "SafeArea/Text1"), "first text");
  EXPECT_FALSE(Agree().IsOn());
  EXPECT_FALSE(Accept().IsInteractable());
  Tap(Accept());
  EXPECT_EQ(accepted, 0) << "a tap on the disabled button accepts nothing";
  // The toggle goes on, off and on again, so the button is shown to follow its current state and
  // not merely the first tap.
  TapToggle(Agree());
  EXPECT_TRUE(Accept().IsInteractable());
  TapToggle(Agree());
  EXPECT_FALSE(Accept().IsInteractable()) << "switched off again";
  TapToggle(Agree());
  Tap(Accept());
  EXPECT_EQ(accepted, 1);
  EXPECT_TRUE(Manager().IsAccepted());
  engine().StepFrames(60);
  EXPECT_EQ(Popup(), nullptr);
  // Accepted: the next check passes at once, without asking the geo look-up.
  const int requests = server.RequestCount("/geo");
  Manager().CheckPrivacyPolicy<PrivacyPolicyPopup>();
  // No frame is stepped after the check, so a stored consent lets the player through within the
  // call itself.
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(server.RequestCount("/geo"), requests);
}

TEST_F(PrivacyTest, APopupClosedWithoutAcceptingStoresNothingAndAsksAgainFromTheStart) {
  ASSERT_TRUE(Check("/geo", Country("Germany")));
  // The toggle is left on when the popup is closed: ticking it stores nothing without the accept
  // button, and the next popup does not remember it.
  TapToggle(Agree());
  Tap(ButtonOf(*Popup(), "SafeArea/CloseButton"));
  engine().StepFrames(60);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(accepted, 0);
  EXPECT_FALSE(Manager().IsAccepted());
  ASSERT_TRUE(Check("/geo", Country("Germany")));
  ASSERT_NE(Popup(), nullptr);
  EXPECT_FALSE(Agree().IsOn()) << "every show starts with the toggle off";
  EXPECT_FALSE(Accept().IsInteractable());
}

class RateTest : public RewardsTest {
 protected:
  RateTest() { StartGame(); }
  // The pointer is handed to the manager before the move gives the settings to the assets, which
  // keep them alive. The link is part of the asset name, so each link gets an entry of its own.
  static void UseLink(const std::string& link) {
    auto settings = std::make_unique<RateSettings>();
    settings->androidAppLink = link;
    RateManager::Instance().rateSettings = settings.get();
    platform::Resources::AddAsset("Settings/TestRate" + link, std::move(settings));
  }
};

TEST_F(RateTest, TheStorePageOpensOnceUnlessForcedAndTheRatingIsKept) {
  UseLink("https://store.test/skate");
  RateManager& rate = RateManager::Instance();
  EXPECT_FALSE(rate.IsGameRated());
  rate.TryRateApp(false);
  EXPECT_TRUE(rate.IsGameRated());
  // The game is already rated, so this call opens nothing and the count stays at one; the forced
  // call below opens the page again.
  rate.TryRateApp(false);
  EXPECT_EQ(platform::AddressOpener::Opened().size(), 1u);
  rate.TryRateApp(true);
  EXPECT_EQ(platform::AddressOpener::Opened(),
            (std::vector<std::string>{"https://store.test/skate", "https://store.test/skate"}));
}

TEST_F(RateTest, ALinkThatIsNotAWebAddressIsRefusedAndTheGameStaysUnrated) {
  platform::LogCapture log;
  for (const char* link :
       {"file:///etc/passwd", "javascript:alert(1)", "https://store.test/a b", ""}) {
    SCOPED_TRACE(link);
    UseLink(link);
    // Forced, so that a refusal can only be due to the link. A refused link must not count as a
    // rating.
    RateManager::Instance().TryRateApp(true);
    EXPECT_FALSE(RateManager::Instance().IsGameRated());
  }
  EXPECT_TRUE(platform::AddressOpener::Opened().empty());
  // One log line for each of the four links, and nothing else.
  EXPECT_EQ(log.Entries().size(), 4u);
}

}  // namespace
}  // namespace rewards_test
