#include "platform/physics/physics_settings.h"

#include <memory>
#include <set>

#include "platform/assets/load_context.h"
#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_system.h"

namespace platform {

namespace {

struct ActiveConfig {
  std::unique_ptr<PhysicsConfig> config;
  bool resetRegistered = false;
};

ActiveConfig& State() {
  static ActiveConfig state;
  return state;
}

// A new engine starts from the project's data again.
void ForgetAtShutdown() {
  ActiveConfig& state = State();
  if (state.resetRegistered || !Engine::Exists()) return;
  state.resetRegistered = true;
  Engine::AtShutdown([] {
    State().config.reset();
    State().resetRegistered = false;
  });
}

}  // namespace

void PhysicsSettings::CheckLoaded(LoadContext& ctx) const {
  std::set<std::string, std::less<>> known = {"Default"};
  {
    auto scope = ctx.Field("layers");
    if (layers.size() > size_t(kLayerCount)) {
      ctx.Error(std::to_string(layers.size()) + " names, a project has " +
                std::to_string(kLayerCount) + " layers");
    }
    for (size_t i = 0; i < layers.size() && i < size_t(kLayerCount); ++i) {
      const std::string& name = layers[i];
      if (name.empty()) continue;
      auto at = ctx.Index(i);
      if (i == 0 && name != "Default") {
        ctx.Error("layer 0 is always \"Default\"");
      } else if (i > 0 && !known.insert(name).second) {
        ctx.Error("\"" + name + "\" names two layers");
      }
    }
  }
  auto scope = ctx.Field("ignoredLayerPairs");
  for (size_t i = 0; i < ignoredLayerPairs.size(); ++i) {
    auto at = ctx.Index(i);
    for (const std::string& name : ignoredLayerPairs[i]) {
      if (!known.contains(name)) ctx.Error("\"" + name + "\" names no layer (see \"layers\")");
    }
  }
}

PhysicsConfig PhysicsSettings::MakeConfig() const {
  PhysicsConfig config;
  config.gravity = gravity;
  config.layers = layers.empty() ? LayerTable() : LayerTable::FromNames(layers);
  std::vector<CollisionMatrix::NamePair> pairs;
  for (const auto& [a, b] : ignoredLayerPairs) pairs.emplace_back(a, b);
  config.matrix = CollisionMatrix::FromIgnoredPairs(config.layers, pairs);
  return config;
}

const PhysicsConfig& PhysicsSettings::Active() {
  ActiveConfig& state = State();
  if (!state.config) {
    const auto* asset = Resources::LoadAsset<PhysicsSettings>(kPath);
    state.config = std::make_unique<PhysicsConfig>(asset ? asset->MakeConfig()
                                                         : PhysicsSettings().MakeConfig());
    ForgetAtShutdown();
  }
  return *state.config;
}

void PhysicsSettings::SetActive(const PhysicsSettings& settings) {
  State().config = std::make_unique<PhysicsConfig>(settings.MakeConfig());
  ForgetAtShutdown();
  if (PhysicsSystem* system = PhysicsSystem::Find()) system->ApplyConfig(*State().config);
}

}  // namespace platform
