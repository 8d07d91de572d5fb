#pragma once

namespace platform {
class TypeRegistry;
}

// The daily missions' types: "DailyMissionManager", "DailyMissionSettings", the screen and its
// element.
void RegisterDailyMissionsTypes(platform::TypeRegistry& registry);
