/*
 * Sets up the engine for a test: saves and assets are pointed into the test's folder, and physics
 * settings with the game's layers but a reduced collision matrix are added as an asset. A suite
 * can then link in shipped assets or switch to the game's full matrix. Log checks work in two
 * steps: ExpectLog notes texts that are allowed, and ExpectNoOtherLog fails on the lines that
 * remain.
 */
#include "support/platform/engine_test.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/assets/resources.h"
#include "platform/physics/physics_settings.h"
#include "platform/storage/storage_system.h"

namespace fs = std::filesystem;

namespace {

// The shipped physics settings: the game's layer names and collision matrix.
std::unique_ptr<platform::PhysicsSettings> ShippedPhysicsSettings() {
  // Read from the source tree, because the asset root of a test is its own folder. A missing file
  // or field makes the parse or at() throw.
  std::ifstream file(fs::path(SKATE_SOURCE_DIR) / "assets/Settings/PhysicsSettings.json");
  const nlohmann::json fields = nlohmann::json::parse(file).at("fields");
  auto settings = std::make_unique<platform::PhysicsSettings>();
  settings->layers = fields.at("layers").get<std::vector<std::string>>();
  settings->ignoredLayerPairs =
      fields.at("ignoredLayerPairs").get<std::vector<std::array<std::string, 2>>>();
  return settings;
}

}  // namespace

EngineTest::EngineTest() {
  platform::StorageSystem::SetFolder(folder.path / "saves");
  platform::Resources::SetRoot(folder.path / "assets");
  // The game's layers; only "NoCollision" and "UI" are kept apart until a suite asks for the
  // game's collision matrix.
  std::unique_ptr<platform::PhysicsSettings> settings = ShippedPhysicsSettings();
  // The layer names are kept and the shipped pairs replaced. A layer "Ground" adds the pairs
  // NoCollision/Ground and UI/Ground; both special layers are in the list too if the settings name
  // them, and so are paired with themselves.
  settings->ignoredLayerPairs.clear();
  for (const std::string& layer : settings->layers) {
    if (layer.empty()) continue;
    settings->ignoredLayerPairs.push_back({"NoCollision", layer});
    settings->ignoredLayerPairs.push_back({"UI", layer});
  }
  platform::Resources::AddAsset(platform::PhysicsSettings::kPath, std::move(settings));
}

EngineTest::~EngineTest() {
  // This switch is global, so a suite that turned it off would otherwise silence the tests after
  // it.
  platform::Log::SetStderrEnabled(true);
}

void EngineTest::RegisterTypes(std::initializer_list<void (*)(platform::TypeRegistry&)> layers) {
  // The registry is global, so the types stay registered after the test ends.
  for (auto registerLayer : layers) registerLayer(platform::TypeRegistry::Global());
}

void EngineTest::UseGameCollisionMatrix() {
  // Reads the shipped file afresh, since the asset added by the constructor has had its pairs
  // replaced.
  platform::PhysicsSettings::SetActive(*ShippedPhysicsSettings());
}

void EngineTest::UseShipped(std::initializer_list<const char*> paths) {
  fs::path shipped = fs::path(SKATE_SOURCE_DIR) / "assets";
  fs::path assets = folder.path / "assets";
  for (const char* path : paths) {
    // A symlink needs its parent folder: for "Prefabs/Characters" this creates "Prefabs" in the
    // test's assets. The link itself must not exist yet, so linking the same path twice throws.
    // Writing through a link would change the shipped file.
    fs::create_directories((assets / path).parent_path());
    fs::create_symlink(shipped / path, assets / path);
  }
}

int EngineTest::ExpectLog(const std::string& text) {
  // The text is kept even when the count is 0, so matching lines logged later are accepted as
  // well.
  expectedLog_.push_back(text);
  int count = 0;
  for (const platform::LogEntry& entry : log.Entries()) {
    if (entry.message.find(text) != std::string::npos) ++count;
  }
  return count;
}

void EngineTest::ExpectNoOtherLog() const {
  for (const platform::LogEntry& entry : log.Entries()) {
    bool expected = false;
    for (const std::string& prefix : acceptedLogPrefixes) {
      // Prefixes must match at the start of a line, while the texts from ExpectLog may stand
      // anywhere in it.
      expected = expected || entry.message.starts_with(prefix);
    }
    for (const std::string& text : expectedLog_) {
      expected = expected || entry.message.find(text) != std::string::npos;
    }
    // EXPECT_TRUE does not stop the loop, so one run reports each unexpected line.
    EXPECT_TRUE(expected) << entry.message;
  }
}
