#pragma once

#include <vector>

#include "platform/ui/canvas_group.h"

// The row of key icons: the first `count` lit, the others dimmed.
class ChestRoomKeysUI : public platform::Component {
 public:
  void SetKeysCount(int count) {
    for (size_t i = 0; i < keysGroups.size(); ++i) {
      if (keysGroups[i]) keysGroups[i]->SetAlpha(int(i) < count ? 1.0f : 0.5f);
    }
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("keysGroups", &ChestRoomKeysUI::keysGroups);
  }

 private:
  std::vector<platform::Ref<platform::CanvasGroup>> keysGroups;
};
