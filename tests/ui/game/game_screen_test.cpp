/*
 * Checks which HUD pieces are visible for a given level state. A table first tries the rule on
 * single elements, then a whole game screen is shown and its level switched from state to state.
 * The rule is a bit test: a piece shows when its set contains all flags of the state, so a state
 * without flags shows every piece that follows the level.
 */
#include "ui/game/game_screen.h"

#include <gtest/gtest.h>

#include "game_ui_fixture.h"
#include "ui/game/menu_screen.h"
#include "ui/game/switchable_game_ui_element.h"

using namespace platform;

namespace {

// With 2 for Default and 4 for Targeting, set 4 in Targeting gives 4 & 4 = 4 and shows, while in
// Default 4 & 2 = 0 hides it. None is 0, which even the empty set contains.
struct StateCase {
  int availableStates;
  LevelState state;
  bool shown;
};

// A piece for Targeting only, for no running state (0) and for both running states (6).
const StateCase kStateCases[] = {
    {4, LevelState::Default, false},   {4, LevelState::Targeting, true},
    {4, LevelState::None, true},       {0, LevelState::Default, false},
    {0, LevelState::Targeting, false}, {0, LevelState::None, true},
    {6, LevelState::Default, true},    {6, LevelState::Targeting, true},
    {2, LevelState::Targeting, false},
};

class GameScreenTest : public GameUiTest {
 protected:
  // The game screen with HUD pieces for the named states; "Off" is switched off when the
  // screen is made.
  void UseGameScreenWithPieces() {
    // The states may be given by name or as a number, so the pieces below cover both forms of the
    // field.
    auto piece = [](const char* name, nlohmann::json states, bool active = true) {
      return nlohmann::json{
          {"name", name},
          {"active", active},
          {"components",
           {{{"type", "SwitchableGameUiElement"}, {"fields", {{"_availableStates", states}}}}}}};
    };
    AddTemplate("Prefabs/Screens/GameScreen",
                {{"name", "GameScreen"},
                 {"components",
                  {{{"type", "Canvas"}}, {{"type", "GraphicRaycaster"}}, {{"type", "GameScreen"}}}},
                 {"children",
                  {piece("Bullets", "Targeting"), piece("Progress", "Default"), piece("Always", 6),
                   piece("NoneOnly", 0), piece("Off", "Default", false)}}});
  }
  bool Shown(GameScreen& screen, const char* piece) {
    // Reads the piece's own switch and not whether its parents are on, so it still answers after
    // the whole screen has been hidden.
    return screen.transform()->Find(piece)->gameObject()->ActiveSelf();
  }
};

}  // namespace

TEST_F(GameScreenTest, PieceIsShownWhenItsSetHoldsEveryFlagOfTheState) {
  for (const StateCase& c : kStateCases) {
    GameObject* holder = CreateObject("Piece");
    // Kept off until the set is loaded, so that nothing the element does on being switched on can
    // run without its set.
    holder->SetActive(false);
    auto* element = holder->AddComponent<SwitchableGameUiElement>();
    LoadContext ctx("test");
    element->Type().FindField("_availableStates")->load(*element, c.availableStates, ctx);
    holder->SetActive(true);
    element->ApplyState(c.state);
    EXPECT_EQ(holder->ActiveSelf(), c.shown)
        << "set " << c.availableStates << ", state " << static_cast<int>(c.state);
  }
}

TEST_F(GameScreenTest, PiecesFollowTheLevelStateWhileTheScreenIsShown) {
  UseGameScreenWithPieces();
  LevelsManager& levels = MakeLevels();
  levels.CreateLevel();
  levels.StartLevel();
  auto* game = ScreensManager::Instance().GetCurrentScreen<GameScreen>();
  ASSERT_NE(game, nullptr);
  LevelBase* level = levels.CurrentLevel();

  EXPECT_FALSE(Shown(*game, "Bullets")) << "the Default state applies at the show";
  EXPECT_TRUE(Shown(*game, "Progress"));
  EXPECT_FALSE(Shown(*game, "NoneOnly"));
  level->SetCurrentLevelState(LevelState::Targeting);
  EXPECT_TRUE(Shown(*game, "Bullets"));
  EXPECT_FALSE(Shown(*game, "Progress"));
  EXPECT_TRUE(Shown(*game, "Always"));
  // None asks for no flags, so "Bullets" stays on next to "NoneOnly".
  level->SetCurrentLevelState(LevelState::None);
  EXPECT_TRUE(Shown(*game, "NoneOnly"));
  EXPECT_TRUE(Shown(*game, "Bullets"));

  // "Off" belongs to Default alone, so Targeting would hide it if the screen followed it.
  game->transform()->Find("Off")->gameObject()->SetActive(true);
  level->SetCurrentLevelState(LevelState::Targeting);
  EXPECT_TRUE(Shown(*game, "Off")) << "a piece off at creation is not in the list";

  // Default would hide "Bullets" if the screen still listened. It was left on by Targeting, so
  // finding it on proves the change was ignored.
  ScreensManager::Instance().ShowScreen<MenuScreen>();
  level->SetCurrentLevelState(LevelState::Default);
  EXPECT_TRUE(Shown(*game, "Bullets")) << "a hidden game screen no longer follows the level";
}
