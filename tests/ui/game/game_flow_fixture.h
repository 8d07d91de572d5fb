/*
 * Sets up a small but complete game for tests: ads, screens, two levels and a game manager, mostly
 * written as JSON templates and assets. The constructor only prepares the data and the ads; the
 * managers come to life when a test calls StartGame, which has to precede WinRun and Level. Tests
 * then act through Tap and read the outcome from the screens, the balance and the two ad objects.
 * An ad request first has its placement noted, then goes through the real manager's rules, and
 * only what that manager lets through reaches the scripted network and its counters.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/player.h"
#include "characters/player_movement_controller.h"
#include "characters/register_characters_types.h"
#include "combat/register_combat_types.h"
#include "features/idle/register_idle_types.h"
#include "game/game_manager.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "game/register_game_types.h"
#include "game/statistics_manager.h"
#include "monetization/advertisement_manager.h"
#include "monetization/dummy_advertisement.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/load_context.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "resources/main_money_handler.h"
#include "results_fixture.h"
#include "support/game/level_pieces.h"
#include "ui/framework/screens_manager.h"
#include "ui/game/menu_screen.h"
#include "ui/game/register_skate_ads_types.h"
#include "ui/game/register_ui_game_types.h"
#include "ui/game/result_win_screen.h"
#include "ui/game/universal_screen.h"

namespace results_test {

// The always-ready stand-alone network, with shows counted and rewarded videos that end as the
// test says: at once with `videoResult`, or, when that is empty, only when the test calls
// FinishVideo.
class ScriptedAds final : public DummyAdvertisement {
 public:
  // True ends a video at once with a reward, false ends it at once without one, and an empty value
  // leaves it running until FinishVideo.
  std::optional<bool> videoResult = true;
  // Holds one callback only. A second video left open before FinishVideo replaces the first, whose
  // callback is then not called.
  ShowCallback pendingVideo;
  int videosShown = 0;
  int interstitialsShown = 0;

  void FinishVideo(bool rewarded) {
    // The callback is taken out and the slot cleared before the call, because the callback may
    // itself start another video. Clearing afterwards would wipe the new one. The explicit nullptr
    // is needed since a moved-from callback is not sure to be empty.
    ShowCallback callback = std::move(pendingVideo);
    pendingVideo = nullptr;
    // Without a video waiting, as when videoResult ended it at once, the call does nothing.
    if (callback) callback(rewarded);
  }

  void ShowVideo(ShowCallback callback) override {
    ++videosShown;
    if (videoResult) {
      // Runs inside ShowVideo, so the caller sees the result before its own request has returned.
      callback(*videoResult);
    } else {
      pendingVideo = std::move(callback);
    }
  }
  void ShowInterstitial(ShowCallback callback) override {
    // Counted here and then left to the stand-alone network, so interstitials don't obey
    // videoResult.
    ++interstitialsShown;
    DummyAdvertisement::ShowInterstitial(std::move(callback));
  }
};

// The advertisement manager with the placements of every request noted, in order.
class PlacementNotingAds final : public AdvertisementManager {
 public:
  // Noted before the real manager decides anything, so a request it turns down would still be
  // listed here. Compare with the counters in ScriptedAds to tell asked from shown.
  std::vector<std::string> videoPlacements;
  std::vector<std::string> interstitialPlacements;

  // Zero seconds between ads lets a test ask for several in a row without moving the time on.
  void NoLockBetweenAds() { timeBetweenAds = 0.0f; }

  void ShowVideo(ShowCallback showCallback, const std::string& placement) override {
    videoPlacements.push_back(placement);
    AdvertisementManager::ShowVideo(std::move(showCallback), placement);
  }
  void ShowInterstitial(const std::string& placement) override {
    interstitialPlacements.push_back(placement);
    AdvertisementManager::ShowInterstitial(placement);
  }
};

// The game from the level manager up: the screens manager with the menu, the currency header
// (brought by the menu and both result screens), a UI blocker and both result screens; a game
// manager whose settings pay 10 per spin and 5 per kill; levels "LevelA" and "LevelB" played
// in a loop, each with a rider carrying a gun; ads on a scripted network without the lock between
// ads. The screens are small ones made here, or the game's own from assets/ (`shippedScreens`).
class GameFlowTest : public ResultsTest {
 protected:
  // Types are registered first because the data that follows names its components and assets by
  // type. With `shippedScreens` the small screens are left out, while the screens manager still
  // asks for the same template paths, which then lead to the game's own files.
  explicit GameFlowTest(bool shippedScreens = false) {
    auto& registry = platform::TypeRegistry::Global();
    RegisterGameTypes(registry);
    RegisterCharactersTypes(registry);
    RegisterCombatTypes(registry);
    RegisterUiGameTypes(registry);
    RegisterIdleTypes(registry);
    RegisterSkateAdsTypes(registry);
    MakeAds();
    if (!shippedScreens) MakeScreens();
    MakeScreensManager();
    MakeLevels();
    // The two rates differ so that a test can tell spins from kills: 2 spins and 3 kills come to 2
    // * 10 + 3 * 5 = 35.
    AddAsset("Settings/TestGame",
             {{"type", "GameSettings"},
              {"fields", {{"_mainCurrencyPerSpin", 10}, {"_mainCurrencyPerKill", 5}}}});
    AddTemplate("Prefabs/GameManager",
                {{"name", "GameManager"},
                 {"components",
                  {{{"type", "GameManager"},
                    {"fields", {{"_gameSettings", {{"asset", "Settings/TestGame"}}}}}}}}});
  }

  // The game's start: the game manager makes the first level, which shows the menu.
  void StartGame() {
    // The first use of Instance() brings the manager up from its template, so all data must be in
    // place by now.
    GameManager::Instance().DummyCall();
    // One frame lets the start-up code run before the level is looked for.
    engine().StepFrames(1);
    ASSERT_NE(Level(), nullptr);
  }

  // Ends the current run as won with that many air spins and kills: the win screen shows.
  ResultWinScreen* WinRun(int spins, int kills) {
    // Needs a level, so StartGame must have run. The counts go in before the screen is shown, so
    // that they are there for whatever it reads while opening.
    Player* player = Level()->Player();
    player->PlayerMovementController()->SetSpinCount(spins);
    player->SetKillsCount(kills);
    return ScreensManager::Instance().ShowScreen<ResultWinScreen>();
  }

  // A tap on the middle of a button, through the UI's pointer path.
  void Tap(const platform::Button& button) {
    engine().StepFrames(1);  // lay out what was shown
    // Taken after the layout frame, since a rectangle read earlier could still be the one from
    // before the screen was shown.
    platform::Vector2 point =
        button.gameObject()->GetComponent<platform::RectTransform>()->ScreenRect().center();
    // Press and release fall on the same point with no frame between them, which makes a tap and
    // not a drag. The frame after them lets the UI act on it.
    ui().InjectPointerDown(point);
    ui().InjectPointerUp(point);
    engine().StepFrames(1);
  }
  platform::Button& ButtonOf(const ScreenBase& screen, const std::string& path) {
    // The path starts below the screen's root and must name an object with a Button; the result is
    // dereferenced unchecked, so a wrong path crashes the test instead of failing an expectation.
    return *screen.transform()->Find(path)->gameObject()->GetComponent<platform::Button>();
  }
  std::string TextOf(const ScreenBase& screen, const std::string& path) {
    return screen.transform()->Find(path)->gameObject()->GetComponent<platform::Text>()->GetText();
  }

  // Looked up anew on each call, because the current level is replaced as the game moves on. Don't
  // keep the pointer across a level change.
  static LevelBase* Level() { return LevelsManager::Instance().CurrentLevel(); }
  static int Balance() {
    return Quorvane::ResourcesFramework::Demo::MainMoneyHandler::Instance().Balance();
  }
  static int CompletedLevels() { return StatisticsManager::Instance().CompletedLevelsCount(); }

  // Neither pointer owns its object: the advertisement manager owns the network, and the manager
  // is a component of the object made in MakeAds.
  ScriptedAds* network = nullptr;
  PlacementNotingAds* ads = nullptr;

 private:
  static void AddAsset(const std::string& path, const nlohmann::json& data) {
    // The ".json" ending serves the load context only; the asset itself is stored under the bare
    // path, which is what references use.
    platform::LoadContext ctx(path + ".json");
    auto asset = platform::AssetLoader::ReadAsset(path, data, ctx);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(ctx.Problems().empty()) << ctx.Problems().front();
    platform::Resources::AddAsset(path, std::move(asset));
  }

  void MakeAds() {
    platform::GameObject* object = platform::CreateObject("AdvertisementManager");
    // The noting manager is put in the scene before anything asks for Instance(), so that the game
    // finds this one and makes no plain manager of its own.
    ads = object->AddComponent<PlacementNotingAds>();
    auto scripted = std::make_unique<ScriptedAds>();
    // The raw pointer has to be taken before the move, which leaves `scripted` empty.
    network = scripted.get();
    ads->SetCurrentAdvertisement(std::move(scripted));
    ads->NoLockBetweenAds();
    AdvertisementManager::Instance().DummyCall();
  }

  static nlohmann::json ScreenRoot(const std::string& type, nlohmann::json fields,
                                   nlohmann::json children) {
    // The type name serves both as the object's name and as its screen component. `fields` may
    // refer to ids that are given in `children`, since both end up in one template.
    return {{"name", type},
            {"components",
             {FullRect(),
              {{"type", "Canvas"}},
              {{"type", "GraphicRaycaster"}},
              {{"type", type}, {"fields", std::move(fields)}}}},
            {"children", std::move(children)}};
  }
  static nlohmann::json ButtonAt(const std::string& name, int id, float x, float y) {
    // The id sits on the object here, and fields such as _nextButton refer to it, whereas
    // LevelNumber puts its id on the Text component.
    return {{"name", name},
            {"id", id},
            {"components",
             {{{"type", "RectTransform"},
               {"fields", {{"anchoredPosition", {x, y}}, {"sizeDelta", {300, 120}}}}},
              {{"type", "Image"}},
              {{"type", "Button"}}}}};
  }
  static nlohmann::json TextAt(const std::string& name, int id, float x, float y) {
    return {{"name", name}, {"id", id}, {"components", {RectAt(x, y), {{"type", "Text"}}}}};
  }
  static nlohmann::json LevelNumber() {
    // Used in both result screens, so its id 2 must stay clear of the ids 10 to 17 used there.
    return {{"name", "LevelNumber"},
            {"components",
             {RectAt(0, 700),
              {{"type", "Text"}, {"id", 2}},
              {{"type", "LevelCompleteUiElement"},
               {"fields", {{"_currentLevelText", {{"ref", 2}}}}}}}}};
  }

  static void MakeScreens() {
    AddTemplate("Prefabs/Screens/UniversalScreen", HeaderTemplate());
    AddTemplate("Prefabs/Screens/MenuScreen",
                ScreenRoot("MenuScreen", nlohmann::json::object(), nlohmann::json::array()));
    AddTemplate(
        "Prefabs/Screens/UiBlocker",
        ScreenRoot("UiBlocker", nlohmann::json::object(),
                   {{{"name", "Cover"}, {"components", {FullRect(), {{"type", "Image"}}}}}}));
    // Each "ref" in the fields must match the id of a child further down: 10 and 11 are the
    // buttons, 12 and 13 the image points, 14 to 17 the texts. The lose screen can use 10 again
    // because ids count within one template.
    AddTemplate("Prefabs/Screens/ResultWinScreen",
                ScreenRoot("ResultWinScreen",
                           {{"_nextButton", {{"ref", 10}}},
                            {"_adButton", {{"ref", 11}}},
                            {"_spinImagePoint", {{"ref", 12}}},
                            {"_killImagePoint", {{"ref", 13}}},
                            {"_spinCurrencyText", {{"ref", 14}}},
                            {"_spinCountText", {{"ref", 15}}},
                            {"_killCurrencyText", {{"ref", 16}}},
                            {"_killCountText", {{"ref", 17}}}},
                           {ButtonAt("Next", 10, 0, -600),
                            ButtonAt("Ad", 11, 0, -400),
                            {{"name", "SpinPoint"}, {"id", 12}, {"components", {RectAt(-200, 0)}}},
                            {{"name", "KillPoint"}, {"id", 13}, {"components", {RectAt(200, 0)}}},
                            TextAt("SpinReward", 14, -200, 100),
                            TextAt("SpinCount", 15, -200, 200),
                            TextAt("KillReward", 16, 200, 100),
                            TextAt("KillCount", 17, 200, 200),
                            LevelNumber()}));
    AddTemplate("Prefabs/Screens/ResultLoseScreen",
                ScreenRoot("ResultLoseScreen", {{"_nextButton", {{"ref", 10}}}},
                           {ButtonAt("Next", 10, 0, -600), LevelNumber()}));
  }

  // The manager as the game's data sets it up, on the screens at the usual paths.
  static void MakeScreensManager() {
    // The same list fills both fields below, so each of the three screens also brings the currency
    // header. The header and the blocker have fields of their own and aren't listed.
    nlohmann::json listed = {{{"template", "Prefabs/Screens/MenuScreen"}},
                             {{"template", "Prefabs/Screens/ResultWinScreen"}},
                             {{"template", "Prefabs/Screens/ResultLoseScreen"}}};
    AddTemplate(
        "Prefabs/ScreensManager",
        {{"name", "ScreensManager"},
         {"components",
          {{{"type", "Canvas"}},
           {{"type", "ScreensManager"},
            {"fields",
             {{"universalScreenTemplate", {{"template", "Prefabs/Screens/UniversalScreen"}}},
              {"uiBlockerTemplate", {{"template", "Prefabs/Screens/UiBlocker"}}},
              {"screens", listed},
              {"screensWithUniversalScreen", listed},
              {"screensTransform", {{"ref", 1}}}}}}}},
         {"children", {{{"name", "Screens"}, {"id", 1}, {"components", {FullRect()}}}}}});
  }

  static nlohmann::json LevelTemplate(const std::string& name) {
    // Ids 1 and 2 are the rider and the input controller. The rider's own fields all refer back to
    // id 1, because the player, its movement, health and gun are components of that single object.
    return {{"name", name},
            {"components",
             {{{"type", "LevelBase"},
               {"fields", {{"_player", {{"ref", 1}}}, {"_inputController", {{"ref", 2}}}}}},
              {{"type", "InputController"}, {"id", 2}}}},
            {"children",
             {{{"name", "Rider"},
               {"id", 1},
               {"components",
                {{{"type", "Player"},
                  {"fields",
                   {{"_playerMovementController", {{"ref", 1}}},
                    {"_healthComponent", {{"ref", 1}}},
                    {"_gun", {{"ref", 1}}}}}},
                 {{"type", "PlayerMovementController"}, {"fields", {{"_player", {{"ref", 1}}}}}},
                 {{"type", "HealthComponent"}},
                 {{"type", "GunBase"}}}}}}}};
  }

  static void MakeLevels() {
    // Level templates come first, then the settings that list them, then the manager that is given
    // the settings' path. The order in the list is the order of play, LevelA first.
    AddTemplate("Prefabs/Levels/LevelA", LevelTemplate("LevelA"));
    AddTemplate("Prefabs/Levels/LevelB", LevelTemplate("LevelB"));
    AddAsset("Settings/TestLevels",
             {{"type", "LevelsSettings"},
              {"fields",
               {{"_levels",
                 {{{"LevelTemplate", {{"template", "Prefabs/Levels/LevelA"}}}},
                  {{"LevelTemplate", {{"template", "Prefabs/Levels/LevelB"}}}}}}}}});
    AddTemplate("Prefabs/LevelsManager", LevelsManagerData("Settings/TestLevels"));
  }
};

}  // namespace results_test
