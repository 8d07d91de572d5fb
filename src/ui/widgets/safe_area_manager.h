#pragma once

#include "core/singletons/singleton.h"
#include "platform/math/rect.h"
#include "platform/ui/rect_transform.h"
#include "ui/widgets/safe_area_type.h"

// Keeps UI rectangles out of display cut-outs. The screen size is the one at the manager's
// creation; the safe area is read again at every fitting.
class SafeAreaManager : public Singleton<SafeAreaManager> {
 public:
  SafeAreaManager();

  // Clamps the rectangle's anchors into the safe area, made symmetric: the larger inset of each
  // axis applies to both of its sides. Horizontal keeps only the left and right insets,
  // Vertical only the top and bottom ones; Default and None keep both.
  void HandleArea(platform::RectTransform& rectTransform, SafeAreaType type);

  // The platform's safe area as last read, in screen pixels.
  const platform::Rect& SafeArea() const { return safeArea; }

 private:
  void ReadSafeArea();

  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  platform::Rect safeArea;
};
