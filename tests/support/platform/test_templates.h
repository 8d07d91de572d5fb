#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/game_object.h"

// Reads `data` (the template file format) as the template at `path`, expecting it to load
// without problems, and registers it there so references to `path` find it. Returns the
// template's root, or nullptr when it could not be read.
platform::GameObject* AddTemplate(const std::string& path, const nlohmann::json& data);

// A live copy of the object tree described by `data` (read as a template of its own), under
// `parent` when given.
platform::GameObject* Spawn(const nlohmann::json& data, platform::Transform* parent = nullptr);
