#pragma once

namespace platform {
class TypeRegistry;
}

// The daily missions' types: "DailyMissionManager", "DailyMissionSettings".
void RegisterDailyMissionsTypes(platform::TypeRegistry& registry);
