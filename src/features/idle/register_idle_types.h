#pragma once

namespace platform {
class TypeRegistry;
}

// The idle income types for designer data: components "IdleController", "IdlePopUp",
// "IdleMainExampleUi", "IdleUi", "IdleCardUi" and the settings asset "IdleSettings".
void RegisterIdleTypes(platform::TypeRegistry& registry);
