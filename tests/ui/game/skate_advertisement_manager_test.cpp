/*
 * Checks that interstitials are held back until enough levels are completed, while rewarded videos
 * and banners pass regardless. A test scripts an adapter, hands it to a manager with a chosen
 * limit, and reads what reached the adapter and the analytics reports. The completed count comes
 * from StatisticsManager, so the fixture gives storage a temporary folder.
 */
#include "ui/game/skate_advertisement_manager.h"

#include <gtest/gtest.h>

#include "game/statistics_manager.h"
#include "monetization/advertisement_fixture.h"
#include "platform/storage/storage_system.h"
#include "support/platform/temp_folder.h"

using namespace ads_test;

namespace {

// Opens the limit to the tests, which otherwise comes from the manager's own settings.
class TestSkateAdvertisementManager : public SkateAdvertisementManager {
 public:
  void SetLevelsCountToShowAds(int count) { levelsCountToShowAds = count; }
};

class SkateAdvertisementTest : public AdvertisementTest {
 protected:
  SkateAdvertisementTest() { platform::StorageSystem::SetFolder(saves.Path()); }
  // The engine writes its saves when it ends: end it while the folder is still there.
  ~SkateAdvertisementTest() override { engine_.reset(); }

  // Moves pendingAdapter into the manager, so MakeAdapter has to be called first. The check that
  // Instance() returns this object matters because code under test reaches the manager that way.
  TestSkateAdvertisementManager& MakeSkateManager(int levelsCountToShowAds) {
    auto* manager = platform::CreateObject("AdvertisementManager")
                        ->AddComponent<TestSkateAdvertisementManager>();
    manager->SetLevelsCountToShowAds(levelsCountToShowAds);
    manager->SetCurrentAdvertisement(std::move(pendingAdapter));
    EXPECT_EQ(&AdvertisementManager::Instance(), manager);
    return *manager;
  }

  // Members of this class are destroyed before those of the base, so without the reset in the
  // destructor the engine would outlive the folder.
  TempFolder saves;
};

TEST_F(SkateAdvertisementTest, InterstitialsWaitForTheSetNumberOfCompletedLevels) {
  ScriptedAdvertisement& adapter = MakeAdapter();
  adapter.interstitialReady = true;
  TestSkateAdvertisementManager& manager = MakeSkateManager(2);
  // Discards the reports made while setting up, so the empty check below covers only the refused
  // requests.
  TakeReports();

  for (int completed : {0, 1}) {
    StatisticsManager::Instance().SetCompletedLevelsCount(completed);
    manager.ShowInterstitial("ResultLoseScreen");
  }
  EXPECT_TRUE(adapter.interstitialShows.empty());
  EXPECT_TRUE(TakeReports().empty());  // below the count the request goes nowhere
  EXPECT_EQ(adapter.interstitialLoads, 0);

  // The limit is inclusive: with a limit of 2, counts 0 and 1 are refused and 2 is let through.
  StatisticsManager::Instance().SetCompletedLevelsCount(2);
  manager.ShowInterstitial("ResultWinScreen");
  EXPECT_EQ(adapter.interstitialShows.size(), 1u);
  EXPECT_EQ(TakeReports().back(),
            AdReport("video_ads_started", "Interstitial", "ResultWinScreen", "start"));
}

TEST_F(SkateAdvertisementTest, RewardedVideosAndBannersAreNotLimited) {
  ScriptedAdvertisement& adapter = MakeAdapter();
  adapter.videoReady = true;
  TestSkateAdvertisementManager& manager = MakeSkateManager(5);
  Caller caller;
  manager.ShowVideo(caller.Callback(), "");
  // Runs the callback the adapter was given, as a finished video would, and the result must reach
  // the caller exactly once.
  adapter.videoShows.at(0)(true);
  manager.ShowBanner("");
  EXPECT_EQ(caller.results, std::vector<bool>{true});
  EXPECT_EQ(adapter.bannerShows, 1);
}

}  // namespace
