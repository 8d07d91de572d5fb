#include "screen_template_layout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using nlohmann::json;
using platform::Rect;
using platform::Vector2;

namespace {

std::optional<json> ReadTemplate(const std::string& path) {
  std::ifstream in(std::filesystem::path(SKATE_SOURCE_DIR) / "assets" / (path + ".json"));
  if (!in) return std::nullopt;
  json data = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (data.is_discarded()) return std::nullopt;
  return data;
}

const json* ComponentOf(const json& node, const std::string& type) {
  if (!node.contains("components")) return nullptr;
  for (const json& component : node["components"]) {
    if (component.value("type", "") == type) return &component;
  }
  return nullptr;
}

Vector2 FieldOr(const json* component, const char* field, Vector2 fallback) {
  if (!component || !component->contains("fields")) return fallback;
  const json& fields = (*component)["fields"];
  if (!fields.contains(field)) return fallback;
  return {fields[field][0].get<float>(), fields[field][1].get<float>()};
}

// The child's rectangle inside its parent's, both in canvas units.
Rect Place(const json& node, Rect parent) {
  const json* rt = ComponentOf(node, "RectTransform");
  const Vector2 anchorMin = FieldOr(rt, "anchorMin", {0.5f, 0.5f});
  const Vector2 anchorMax = FieldOr(rt, "anchorMax", {0.5f, 0.5f});
  const Vector2 pivot = FieldOr(rt, "pivot", {0.5f, 0.5f});
  const Vector2 position = FieldOr(rt, "anchoredPosition", {0.0f, 0.0f});
  const Vector2 sizeDelta = FieldOr(rt, "sizeDelta", {100.0f, 100.0f});
  const float minX = parent.x + anchorMin.x * parent.width;
  const float minY = parent.y + anchorMin.y * parent.height;
  const float maxX = parent.x + anchorMax.x * parent.width;
  const float maxY = parent.y + anchorMax.y * parent.height;
  const float width = maxX - minX + sizeDelta.x;
  const float height = maxY - minY + sizeDelta.y;
  const float pivotX = minX + (maxX - minX) * pivot.x + position.x;
  const float pivotY = minY + (maxY - minY) * pivot.y + position.y;
  return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

const json* Find(const json& node, const std::string& name, Rect parent, Rect& found) {
  const Rect here = Place(node, parent);
  if (node.value("name", "") == name) {
    found = here;
    return &node;
  }
  if (!node.contains("children")) return nullptr;
  for (const json& child : node["children"]) {
    if (const json* hit = Find(child, name, here, found)) return hit;
  }
  return nullptr;
}

// Screen pixels per canvas unit come from the screens manager's scaler.
float CanvasScale(float width, float height) {
  std::optional<json> manager = ReadTemplate("Prefabs/ScreensManager");
  if (!manager) return 1.0f;
  const json* scaler = ComponentOf(*manager, "CanvasScaler");
  if (!scaler) return 1.0f;
  const Vector2 reference = FieldOr(scaler, "referenceResolution", {width, height});
  const json fields = scaler->value("fields", json::object());
  const float widthRatio = width / reference.x;
  const float heightRatio = height / reference.y;
  const std::string mode = fields.value("screenMatchMode", "MatchWidthOrHeight");
  if (mode == "Expand") return std::min(widthRatio, heightRatio);
  if (mode == "Shrink") return std::max(widthRatio, heightRatio);
  const float match = fields.value("matchWidthOrHeight", 0.0f);
  return std::exp2(std::log2(widthRatio) +
                   (std::log2(heightRatio) - std::log2(widthRatio)) * match);
}

}  // namespace

std::optional<TemplateElement> LocateTemplateElement(const std::string& templatePath,
                                                     const std::string& name, float width,
                                                     float height) {
  std::optional<json> screen = ReadTemplate(templatePath);
  if (!screen) return std::nullopt;
  const float scale = CanvasScale(width, height);
  Rect canvasRect;
  // The screen's root is placed inside the whole canvas.
  const json* node = Find(*screen, name, Rect(0, 0, width / scale, height / scale), canvasRect);
  if (!node) return std::nullopt;
  TemplateElement element;
  element.rect = Rect(canvasRect.x * scale, canvasRect.y * scale, canvasRect.width * scale,
                      canvasRect.height * scale);
  if (const json* image = ComponentOf(*node, "Image")) {
    const json fields = image->value("fields", json::object());
    element.color = platform::Color::white();
    if (fields.contains("color")) {
      const json& c = fields["color"];
      element.color = platform::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                      c.size() > 3 ? c[3].get<float>() : 1.0f);
    }
  }
  return element;
}
