#pragma once

namespace platform {

class TypeRegistry;

// Registers the component, settings asset and state behaviour types of every folder of the engine
// layer, each through that folder's own register function (RegisterPhysicsTypes and so on). The
// app's registration and test fixtures call it; nothing registers itself.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace platform
