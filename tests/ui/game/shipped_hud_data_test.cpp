/*
 * Checks the HUD templates and settings in the assets against the code that drives them. Some
 * tests only load the files, some spawn one piece under a canvas, and the last builds the whole
 * game screen with its pieces attached. Input reaches the pieces through the level, the rider and
 * the touch input, and the results are read back from the spawned objects. A piece spawned alone
 * is found by the name given in the spawn data, so that name and the lookup path must agree.
 */
#include <string>

#include "combat/gun_base.h"
#include "hud_fixture.h"
#include "platform/assets/asset_loader.h"
#include "ui/game/game_screen.h"
#include "ui/game/kills_ui_element.h"
#include "ui/game/successful_action_settings.h"
#include "ui/game/successful_action_ui_controller.h"
#include "ui/game/targeting_ui_controller.h"
#include "ui/game/tutorial_ui_element.h"

namespace hud_test {
namespace {

TEST_F(HudTest, TheShippedScreenHeaderAndHudFilesLoadWithoutProblems) {
  platform::LogCapture log;
  for (const char* path :
       {"Prefabs/Screens/ResultWinScreen", "Prefabs/Screens/ResultLoseScreen",
        "Prefabs/Screens/UniversalScreen", "Prefabs/Ui/Coin", "Prefabs/Hud/LevelProgress",
        "Prefabs/Hud/KillsBanner", "Prefabs/Hud/SpinCounter", "Prefabs/Hud/BulletRow",
        "Prefabs/Hud/BulletElement", "Prefabs/Hud/TutorialOverlay", "Prefabs/Hud/TimingBar"}) {
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every path that fails to
    // load.
    EXPECT_NE(platform::AssetLoader::LoadTemplateFile(path), nullptr) << path;
  }
  for (const char* path :
       {"Settings/MainCurrencyAnimationSettings", "Settings/SuccessfulActionSettings"}) {
    EXPECT_NE(platform::AssetLoader::LoadAssetFile(path), nullptr) << path;
  }
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// Plays each hint type through a full open and close on one overlay. The next type starts from the
// state the last one left, so a hint that stayed up would also disturb the types after it.
TEST_F(HudTest, TheShippedTutorialOverlayHasAHintOfEveryTypeThatOpensAndCloses) {
  platform::GameObject* hud =
      SpawnUnderCanvas({{{"template", "Prefabs/Hud/TutorialOverlay"}, {"name", "Tutorial"}}});
  auto* overlay = Find<TutorialUiElement>(hud, "Tutorial");
  overlay->Initialize(nullptr);
  overlay->Show();
  // Capturing starts after the overlay is up, so the final log check covers only the opening and
  // closing of hints.
  platform::LogCapture log;
  for (const char* type : {"Railing", "Attack", "Barrier", "SpringBoard"}) {
    platform::GameObject* hint =
        hud->transform()->Find(std::string("Tutorial/") + type)->gameObject();
    EXPECT_FALSE(hint->ActiveSelf()) << type;
    TutorialActivateInfo info;
    platform::LoadContext ctx("test");
    // The type goes through the field codec from its text, as a value in a data file would, so the
    // same word serves as enum value and as child name. The other fields of the info keep their
    // defaults, with which a touch closes the hint.
    platform::FieldCodec<TutorialType>::Load(info.TutorialType, type, ctx);
    Level()->ActivateTutorial(info);
    EXPECT_TRUE(hint->ActiveSelf()) << type;
    engine().StepFrames(10);  // the hint animation plays
    Input().OnDown();
    EXPECT_FALSE(hint->ActiveSelf()) << type;
  }
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// Sends bursts of 1 to 5 kills through the rider's event and reads the label after each. Only
// neighbouring bursts are compared, so the names for 1 and 3 kills could be equal without failing
// here.
TEST_F(HudTest, TheShippedKillsBannerNamesBurstsOfOneToFiveKills) {
  platform::GameObject* hud =
      SpawnUnderCanvas({{{"template", "Prefabs/Hud/KillsBanner"}, {"name", "Kills"}}});
  Find<KillsUiElement>(hud, "Kills")->Show();
  auto* label = Find<platform::Text>(hud, "Kills/Banner/Label");
  // Starts empty, so the first comparison only repeats that the label has text.
  std::string previous;
  for (int kills = 1; kills <= 5; ++kills) {
    Rider().OnKillEnemies.Invoke(kills);
    EXPECT_FALSE(label->GetText().empty()) << kills;
    EXPECT_NE(label->GetText(), previous) << kills;
    previous = label->GetText();
  }
}

// With three bullets the middle one sits at 0 and the outer ones mirror each other. The step is 64
// + 18 = 82, so the positions are -82, 0 and 82.
TEST_F(HudTest, TheShippedBulletRowLinesUpTheShownBulletsCentred) {
  platform::GameObject* hud =
      SpawnUnderCanvas({{{"template", "Prefabs/Hud/BulletRow"}, {"name", "Row"}}});
  auto* row = Find<TargetingUiController>(hud, "Row");
  row->SpawnBullets(3);
  // Must stop the test on a wrong count, because the lambda below indexes the elements without a
  // check.
  ASSERT_EQ(row->BulletElements().size(), 3u);
  auto x = [&](int i) {
    return row->BulletElements()[static_cast<size_t>(i)]
        ->gameObject()
        ->GetComponent<platform::RectTransform>()
        ->AnchoredPosition()
        .x;
  };
  EXPECT_FLOAT_EQ(x(1), 0.0f);
  EXPECT_FLOAT_EQ(x(0), -x(2));
  EXPECT_FLOAT_EQ(x(2) - x(1), 64.0f + 18.0f);
}

// The game screen from assets/ with the HUD pieces attached as the game's data attaches them.
TEST_F(HudTest, TheHudPiecesAttachedToTheGameScreenFollowTheLevelState) {
  nlohmann::json hud = nlohmann::json::array();
  for (const char* piece :
       {"LevelProgress", "KillsBanner", "SpinCounter", "BulletRow", "TimingBar"}) {
    hud.push_back({{"template", std::string("Prefabs/Hud/") + piece}, {"name", piece}});
  }
  // back() is the TimingBar entry, so TimingBar has to stay last in the list above. Its rootScreen
  // field refers to id 100, the id given to the GameScreen object below.
  hud.back()["overrides"] = {
      {{"type", "SuccessfulActionUiController"}, {"fields", {{"rootScreen", {{"ref", 100}}}}}}};
  platform::GameObject* object =
      Spawn({{"template", "Prefabs/Screens/GameScreen"},
             {"name", "GameScreen"},
             {"id", 100},
             {"children",
              {{{"name", "Pieces"}, {"components", {FullRect()}}, {"children", hud}},
               {{"template", "Prefabs/Hud/TutorialOverlay"}, {"name", "Tutorial"}}}}});
  auto* screen = object->GetComponent<GameScreen>();
  // The screen is created and hidden first, then initialized and shown, so the pieces are checked
  // after a hidden screen has come up.
  screen->Create();
  screen->Hide(nullptr);
  screen->Initialize(nullptr);
  screen->Show();
  auto active = [&](const char* piece) {
    return object->transform()->Find(std::string("Pieces/") + piece)->gameObject()->ActiveSelf();
  };
  EXPECT_TRUE(active("LevelProgress"));
  // The bullet row follows the level state: hidden at first, visible in Targeting, hidden again on
  // the return to Default. The kills banner stays visible in Targeting.
  EXPECT_FALSE(active("BulletRow"));
  Level()->SetCurrentLevelState(LevelState::Targeting);
  EXPECT_TRUE(active("BulletRow"));
  EXPECT_TRUE(active("KillsBanner"));
  Level()->SetCurrentLevelState(LevelState::Default);
  EXPECT_FALSE(active("BulletRow"));

  // The screen's pieces follow the run while it is shown.
  Rider().Gun()->FillBulletsCount(4);
  // The level is back in Default and the row is hidden, yet filling the gun still builds its 4
  // elements.
  EXPECT_EQ(Find<TargetingUiController>(object, "Pieces/BulletRow")->BulletElements().size(), 4u);
  Level()->ActivateTutorial({TutorialType::Barrier, 0.2f, false, TutorialControlType::Automatic});
  EXPECT_TRUE(object->transform()->Find("Tutorial/Barrier")->gameObject()->ActiveSelf());
  Input().OnDown();
  EXPECT_FALSE(object->transform()->Find("Tutorial/Barrier")->gameObject()->ActiveSelf());
  EXPECT_GT(Find<SuccessfulActionUiController>(object, "Pieces/TimingBar")->CurrentRatio(), 0.0f);
}

}  // namespace
}  // namespace hud_test
