#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "localization/localization_table.h"
#include "platform/render/font_library.h"
#include "platform/render/utf8.h"
#include "support/platform/test_save_folder.h"
#include "support/process/skate_process.h"

using namespace MonetizationFramework::Localization;
namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(SKATE_SOURCE_DIR) / "assets";

LocalizationTable ReadTable(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return SplitTsvToDictionary(text.str());
}

std::map<std::string, LocalizationTable> ShippedTables() {
  std::map<std::string, LocalizationTable> tables;
  for (const auto& entry : fs::directory_iterator(kAssets / "Localization")) {
    tables[entry.path().stem().string()] = ReadTable(entry.path());
  }
  return tables;
}

// Walks every object of a template: `visit(components)` for each object's component list.
template <class F>
void ForEachObject(const nlohmann::json& object, const F& visit) {
  if (object.contains("components")) visit(object["components"]);
  if (object.contains("children")) {
    for (const auto& child : object["children"]) ForEachObject(child, visit);
  }
}

// Texts that components set on their labels while the game runs, as the keys they look up.
const std::map<std::string, std::vector<const char*>> kRuntimeLabelFields = {
    {"BaseDailyRewardScreen", {"comeBackText", "finishedText"}},
    {"DailyRewardScreenElement", {"topTextFormat"}},
    {"MuteStateToast", {"_mutedText", "_unmutedText"}},
    {"ExampleWheelScreen", {"_resultFormat", "_closedText", "_coinsFormat"}},
    {"ExampleDailyMissionsScreen", {"_noMissionsKey", "_adPlayingKey"}},
    {"RateExampleControllerUi", {"_notRatedKey", "_ratedKey"}},
    {"ExamplePrivacyPolicyUI", {"_acceptedKey", "_notAcceptedKey"}},
};

// Settings texts that screens show: mission targets, idle card names and level format, the
// privacy policy; and the idle price words the code sets.
void ScanSettings(std::set<std::string>& keys) {
  keys.insert({"Max", "Free"});
  for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Settings")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json root = nlohmann::json::parse(in);
    const std::string type = root.value("type", "");
    const nlohmann::json fields = root.value("fields", nlohmann::json::object());
    if (type == "DailyMissionSettings") {
      keys.insert(fields.value("DailyMissionTarget", ""));
    } else if (type == "PrivacyPolicySettings") {
      for (const auto& text : fields.value("policyTexts", nlohmann::json::array())) {
        keys.insert(text);
      }
    } else if (type == "IdleSettings") {
      keys.insert(fields.value("LevelFormatText", ""));
      for (const auto& card : fields.value("idleCardConfigs", nlohmann::json::array())) {
        keys.insert(card.value("name", ""));
      }
    }
  }
}

// The keys that shipped templates show: their labels' keys, the kill banners' texts and the
// level labels' formats; and the labels with words but no localization.
void ScanTemplates(std::set<std::string>& keys, std::vector<std::string>& unlocalized) {
  for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Prefabs")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    nlohmann::json root = nlohmann::json::parse(in);
    ForEachObject(root, [&](const nlohmann::json& components) {
      bool hasWords = false, localized = false;
      for (const auto& component : components) {
        const std::string type = component.value("type", "");
        const nlohmann::json fields = component.value("fields", nlohmann::json::object());
        if (type == "Text") {
          std::string text = fields.value("text", "");
          hasWords = std::regex_search(text, std::regex("[A-Za-z]{2,}"));
        } else if (type == "LocalizedText") {
          localized = true;
          if (!fields.value("localizationKey", "").empty()) keys.insert(fields["localizationKey"]);
        } else if (type == "LevelCompleteUiElement") {
          keys.insert(fields.value("_levelText", ""));
        } else if (type == "MonetizationUiScreen") {
          for (const auto& entry : fields.value("_entries", nlohmann::json::array())) {
            keys.insert(entry.value("Label", ""));
          }
        } else if (kRuntimeLabelFields.count(type)) {
          for (const char* field : kRuntimeLabelFields.at(type)) {
            keys.insert(fields.value(field, ""));
          }
        } else if (type == "SoundSwitchesUiElement") {
          for (const char* format : {"_soundTextFormat", "_musicTextFormat"}) {
            for (const char* state : {"_onText", "_offText"}) {
              std::string label = fields.value(format, "");
              label.replace(label.find("{0}"), 3, fields.value(state, ""));
              keys.insert(label);
            }
          }
        } else if (type == "KillsUiElement") {
          for (const auto& info : fields.value("_killInfos", nlohmann::json::array())) {
            keys.insert(info.value("Text", ""));
          }
        }
      }
      if (hasWords && !localized) unlocalized.push_back(entry.path().filename().string());
    });
  }
}

TEST(ShippedLocalization, EveryTableHoldsEveryShownTextAndEveryLabelIsLocalized) {
  auto tables = ShippedTables();
  ASSERT_TRUE(tables.count("English"));
  ASSERT_GE(tables.size(), 2u);
  std::set<std::string> keys;
  std::vector<std::string> unlocalized;
  ScanTemplates(keys, unlocalized);
  ScanSettings(keys);
  keys.erase("");
  EXPECT_TRUE(unlocalized.empty()) << "labels without a LocalizedText in " << unlocalized.front();
  EXPECT_GT(keys.size(), 10u);
  for (const auto& [language, table] : tables) {
    for (const std::string& key : keys) {
      EXPECT_TRUE(table.count(key)) << language << " has no text for \"" << key << "\"";
    }
    for (const auto& [key, value] : tables.at("English")) {
      EXPECT_TRUE(table.count(key)) << language << " lacks the English key \"" << key << "\"";
    }
    EXPECT_EQ(table.size(), tables.at("English").size()) << language << " has extra keys";
  }
}

TEST(ShippedLocalization, TheFontDrawsEveryCharacterOfEveryTable) {
  platform::FontLibrary fonts;
  platform::FontId font = fonts.Load(platform::kDefaultFontPath);
  ASSERT_NE(font, 0u);
  int checked = 0;
  for (const auto& [language, table] : ShippedTables()) {
    for (const auto& [key, value] : table) {
      std::string text = Unescape(value);
      for (size_t pos = 0; pos < text.size();) {
        uint32_t cp = platform::NextCodepoint(text, pos);
        ++checked;
        EXPECT_NE(cp, platform::kReplacementCodepoint) << language << " \"" << key << "\"";
        if (cp >= 0x20) {
          EXPECT_TRUE(fonts.HasGlyph(font, cp))
              << language << " \"" << key << "\": U+" << std::hex << cp << " has no glyph";
        }
      }
    }
  }
  EXPECT_GT(checked, 100);
}

// The binary picks the language from the locale variables, and --language overrides them.
TEST(ShippedLocalization, TheGameShowsTheLanguageOfTheLocaleOrOfLanguage) {
  TestSaveFolder folder;
  auto shot = [&](const std::string& name, const std::string& environment,
                  const std::string& language) {
    fs::path file = folder.path / (name + ".png");
    SkateOutcome outcome =
        RunSkate(folder.path, "LC_ALL= LC_MESSAGES= " + environment,
                 "--frames 3 --save-dir " + (folder.path / name).string() + " --screenshot " +
                     file.string() + language);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    return ReadWholeFile(file);
  };
  std::string russianByLocale = shot("ru", "LANG=ru_RU.UTF-8", "");
  std::string russianByOption = shot("override", "LANG=de_DE.UTF-8", " --language ru");
  std::string english = shot("c", "LANG=C", "");
  std::string unknown = shot("unknown", "LANG=xx_YY.UTF-8", "");
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(russianByLocale, russianByOption);
  EXPECT_NE(russianByLocale, english);
  EXPECT_EQ(unknown, english) << "a language without a table shows English";
}

}  // namespace
