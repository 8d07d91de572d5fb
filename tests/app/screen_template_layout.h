#pragma once

#include <optional>
#include <string>

#include "platform/math/color.h"
#include "platform/math/rect.h"

// Where an element of a shipped screen template lands on the screen, worked out from the
// template's JSON (anchors, pivot, anchored position, size delta of every RectTransform from
// the screen's root down) and the canvas scaler of Prefabs/ScreensManager; a screen fills the
// whole canvas and its safe area is the whole screen, as on the desktop.
struct TemplateElement {
  platform::Rect rect;  // screen pixels, origin bottom-left
  // Its Image's colour (white when the Image names none); none without an Image.
  std::optional<platform::Color> color;
};

// The element named `name` (the first one in depth-first order) of the template at
// `templatePath` (relative to the assets folder, without ".json"), on a screen of
// width x height pixels. Nothing when the file or the element is missing.
std::optional<TemplateElement> LocateTemplateElement(const std::string& templatePath,
                                                     const std::string& name, float width,
                                                     float height);
