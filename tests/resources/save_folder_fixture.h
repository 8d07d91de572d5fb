#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/storage_system.h"
#include "support/platform/temp_folder.h"

// Each test gets an empty save folder (a fresh install) and starts engines on it; a later
// engine on the same folder is the next run of the game.
class SaveFolderFixture : public ::testing::Test {
 protected:
  void SetUp() override { platform::StorageSystem::SetFolder(folder_); }
  void TearDown() override { engine_.reset(); }

  platform::Engine& StartEngine() {
    engine_.reset();
    engine_ = std::make_unique<platform::Engine>();
    return *engine_;
  }
  void StopEngine() { engine_.reset(); }

  std::filesystem::path SaveFile(const std::string& name) const {
    return platform::SaveLibraryFolder(folder_) / name;
  }

  TempFolder temp_;
  std::filesystem::path folder_ = temp_.Path();
  std::unique_ptr<platform::Engine> engine_;
};
