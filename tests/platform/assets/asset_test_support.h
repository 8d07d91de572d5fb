#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "probe_types.h"

// A fresh assets folder per test, used as the resources root, with the probe types registered.
// Logged problems are captured (and kept off standard error).
class AssetTest : public ::testing::Test {
 protected:
  AssetTest() {
    RegisterProbeTypes(platform::TypeRegistry::Global());
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(SKATE_BINARY_DIR) / "asset_tests" /
            (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    platform::Resources::Clear();
    platform::Resources::SetRoot(root_);
    platform::Log::SetStderrEnabled(false);
  }
  ~AssetTest() override {
    platform::Log::SetStderrEnabled(true);
    platform::Resources::Clear();
    platform::Resources::SetRoot(SKATE_ASSETS_DIR);
  }

  // Writes assets/<path>.json.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  const std::filesystem::path& Root() const { return root_; }

  platform::Engine engine;
  platform::LogCapture log;

 private:
  std::filesystem::path root_;
};
