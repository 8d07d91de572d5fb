#include "ui/game/register_ui_game_types.h"

#include "platform/assets/type_registry.h"
#include "ui/game/back_button_handler.h"
#include "ui/game/first_time_hint.h"
#include "ui/game/game_screen.h"
#include "ui/game/menu_screen.h"
#include "ui/game/mute_state_toast.h"
#include "ui/game/pause_popup.h"
#include "ui/game/quit_popup.h"
#include "ui/game/settings_popup.h"
#include "ui/game/sound_switches_ui_element.h"
#include "ui/game/switchable_game_ui_element.h"

void RegisterUiGameTypes(platform::TypeRegistry& registry) {
  registry.RegisterComponent<MenuScreen>("MenuScreen");
  registry.RegisterComponent<GameScreen>("GameScreen");
  registry.RegisterComponent<SwitchableGameUiElement>("SwitchableGameUiElement");
  registry.RegisterComponent<PausePopup>("PausePopup");
  registry.RegisterComponent<SettingsPopup>("SettingsPopup");
  registry.RegisterComponent<QuitPopup>("QuitPopup");
  registry.RegisterComponent<SoundSwitchesUiElement>("SoundSwitchesUiElement");
  registry.RegisterComponent<BackButtonHandler>("BackButtonHandler");
  registry.RegisterComponent<MuteStateToast>("MuteStateToast");
  registry.RegisterComponent<FirstTimeHint>("FirstTimeHint");
}
