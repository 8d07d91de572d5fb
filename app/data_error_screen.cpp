#include "data_error_screen.h"

#include <cstdio>
#include <string>

#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using namespace platform;

namespace {

// Above every screen and popup of the game.
constexpr int kSortingOrder = 30000;

RectTransform* Stretched(GameObject* object) {
  RectTransform* rect = RectTransform::GetOrAdd(*object);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({});
  rect->SetAnchoredPosition({});
  return rect;
}

void AddOverlay(const std::string& message) {
  Scene& scene = Engine::Current().GetScene();
  GameObject* root = scene.CreateGameObject("DataError");
  root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  scaler->SetMatchWidthOrHeight(0.5f);

  GameObject* panel = scene.CreateGameObject("Panel", root->transform());
  Stretched(panel);
  auto* background = panel->AddComponent<Image>();
  background->SetColor({0.08f, 0.0f, 0.0f, 1.0f});
  background->SetRaycastTarget(false);

  GameObject* label = scene.CreateGameObject("Message", panel->transform());
  Stretched(label)->SetSizeDelta({-120.0f, -240.0f});  // a margin on every side
  auto* text = label->AddComponent<Text>();
  text->SetText(message);
  text->SetFontSize(40);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color::white());
  text->SetRaycastTarget(false);
}

}  // namespace

bool ShowUnusableData() {
  const std::vector<std::string>& problems = Resources::UnusableFiles();
  if (problems.empty()) return false;
  static bool shown = false;
  if (shown) return true;
  shown = true;
  std::string message = "The game cannot run: a data file it needs is missing or broken.\n";
  std::fputs("skate: the game cannot run: a data file it needs is missing or broken:\n", stderr);
  for (const std::string& problem : problems) {
    std::fprintf(stderr, "  %s\n", problem.c_str());
    message += "\n" + problem;
  }
  AddOverlay(message);
  return true;
}
