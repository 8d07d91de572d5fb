#include "platform/ads/simulated_ad_overlay.h"

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

constexpr Color kPanelColor{0.06f, 0.06f, 0.09f, 0.96f};
constexpr Color kButtonColor{0.35f, 0.35f, 0.4f, 1.0f};

GameObject* MakeRootCanvas(const std::string& name, int sortingOrder) {
  Scene& scene = Engine::Current().GetScene();
  GameObject* root = scene.CreateGameObject(name);
  root->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  root->AddComponent<GraphicRaycaster>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  scaler->SetMatchWidthOrHeight(0.5f);
  scene.DontDestroyOnLoad(root);
  return root;
}

// A child element spanning the given fraction of its parent's rectangle.
RectTransform* MakeElement(const std::string& name, GameObject* parent, Vector2 anchorMin,
                           Vector2 anchorMax, Vector2 sizeDelta = {}) {
  GameObject* object = Engine::Current().GetScene().CreateGameObject(name, parent->transform());
  auto* rect = RectTransform::GetOrAdd(*object);
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetSizeDelta(sizeDelta);
  rect->SetAnchoredPosition({});
  return rect;
}

Text* MakeText(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
               int fontSize, const std::string& content) {
  auto* text = MakeElement(name, parent, anchorMin, anchorMax)->gameObject()->AddComponent<Text>();
  text->SetText(content);
  text->SetFontSize(fontSize);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color::white());
  text->SetRaycastTarget(false);
  return text;
}

}  // namespace

SimulatedAdOverlay SimulatedAdOverlay::OpenPage(const std::string& name, const std::string& title,
                                                std::function<void()> onClose, int sortingOffset) {
  SimulatedAdOverlay page;
  GameObject* root = MakeRootCanvas(name, kSortingOrder + sortingOffset);
  page.root_ = root;

  auto* panel = MakeElement("Panel", root, {0, 0}, {1, 1})->gameObject()->AddComponent<Image>();
  panel->SetColor(kPanelColor);
  page.background_ = panel;
  MakeText("Title", panel->gameObject(), {0.05f, 0.72f}, {0.95f, 0.85f}, 72, title);
  page.body_ = MakeText("Body", panel->gameObject(), {0.05f, 0.3f}, {0.95f, 0.68f}, 48, "");

  RectTransform* closeRect =
      MakeElement("CloseButton", panel->gameObject(), {1, 1}, {1, 1}, {150.0f, 150.0f});
  closeRect->SetAnchoredPosition({-110.0f, -110.0f});
  auto* closeImage = closeRect->gameObject()->AddComponent<Image>();
  closeImage->SetColor(kButtonColor);
  auto* button = closeRect->gameObject()->AddComponent<Button>();
  if (onClose) button->onClick.Add(std::move(onClose));
  MakeText("Label", closeRect->gameObject(), {0, 0}, {1, 1}, 72, "X");
  page.closeButton_ = button;
  closeRect->gameObject()->SetActive(false);
  return page;
}

SimulatedAdOverlay SimulatedAdOverlay::MakeBanner(const std::string& name, bool atTop,
                                                  Color background) {
  SimulatedAdOverlay banner;
  GameObject* root = MakeRootCanvas(name, kSortingOrder - 1);
  banner.root_ = root;
  const float edge = atTop ? 1.0f : 0.0f;
  RectTransform* strip = MakeElement("Strip", root, {0, edge}, {1, edge}, {0.0f, 160.0f});
  strip->SetPivot({0.5f, edge});
  auto* image = strip->gameObject()->AddComponent<Image>();
  image->SetColor(background);
  banner.background_ = image;
  banner.body_ = MakeText("Label", strip->gameObject(), {0, 0}, {1, 1}, 44, "Test banner");
  root->SetActive(false);
  return banner;
}

void SimulatedAdOverlay::SetBody(const std::string& text) {
  if (Text* body = body_.Get(); body && body->GetText() != text) body->SetText(text);
}

void SimulatedAdOverlay::SetBackground(Color color) {
  if (Image* image = background_.Get()) image->SetColor(color);
}

void SimulatedAdOverlay::SetVisible(bool visible) {
  if (GameObject* root = root_.Get()) root->SetActive(visible);
}

void SimulatedAdOverlay::SetCloseVisible(bool visible) {
  if (Button* button = closeButton_.Get()) button->gameObject()->SetActive(visible);
}

void SimulatedAdOverlay::Close() {
  if (GameObject* root = root_.Get()) Engine::Current().GetScene().Destroy(root);
  root_.Reset();
}

}  // namespace platform
