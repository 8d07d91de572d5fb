#pragma once

#include <string>

#include "platform/assets/template_ref.h"

// One level of the level lists: the template of its LevelBase object, read when the level is
// first played. The level's name is the template's name.
struct LevelInfo {
  platform::TemplateRef LevelTemplate;

  std::string Name() const {
    const platform::GameObject* level = LevelTemplate.Get();
    return level ? level->Name() : std::string();
  }

  template <class F>
  static void Reflect(F& f) {
    f.Field("LevelTemplate", &LevelInfo::LevelTemplate);
  }
};
