#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/storage/preferences_store.h"
#include "platform/storage/save_library.h"

namespace platform {

// The game's save library and preferences store in the configured save folder. Made on first
// use with the folder set beforehand (the game's --save-dir, or a test's temporary folder);
// everything still in memory is written when the app is paused and when the engine ends.
//
// A folder that cannot be used (a file in its place, no permission to write, a parent that
// cannot be made) is reported once, as a warning naming it and why; the game then plays on
// with its saved data kept in memory only.
class StorageSystem final : public EngineSystem {
 public:
  explicit StorageSystem(Engine& engine);
  ~StorageSystem() override;

  static StorageSystem& Get() { return Engine::Current().GetSystem<StorageSystem>(); }
  // The folder used by storage systems made from now on (by default the platform's save folder
  // for the app).
  static void SetFolder(std::filesystem::path folder);
  // The folder this engine's storage reads and writes.
  const std::filesystem::path& Folder() const { return folder_; }

  // False when the folder cannot be used and nothing is written.
  bool Writable() const { return writable_; }
  SaveLibrary& Library() { return library_; }
  PreferencesStore& Preferences() { return preferences_; }
  // Runs after the components have heard the pause, so what they saved is written.
  int Priority() const override { return 1000; }
  void OnApplicationPause(bool paused) override;

 private:
  std::filesystem::path folder_;
  SaveLibrary library_;
  PreferencesStore preferences_;
  bool writable_ = true;
};

}  // namespace platform
