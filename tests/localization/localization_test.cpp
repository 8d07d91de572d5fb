#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "localization/localization_manager.h"
#include "localization/localized_text.h"
#include "localization/register_localization_types.h"
#include "platform/register_engine_types.h"
#include "platform/assets/resources.h"
#include "platform/locale/system_language.h"
#include "platform/ui/text.h"
#include "support/platform/engine_test.h"

using namespace MonetizationFramework::Localization;
namespace fs = std::filesystem;

namespace {

TEST(LocalizationTable, LinesOfExactlyTwoTabSeparatedPartsAreEntries) {
  struct Case {
    const char* name;
    std::string text;
    LocalizationTable expected;
  };
  const std::vector<Case> cases = {
      {"LF", "a\tA\nb\tB\n", {{"a", "A"}, {"b", "B"}}},
      {"CRLF", "a\tA\r\nb\tB\r\n", {{"a", "A"}, {"b", "B"}}},
      {"lone CR", "a\tA\rb\tB", {{"a", "A"}, {"b", "B"}}},
      {"a third column invalidates the line", "a\tA\tmore\nb\tB", {{"b", "B"}}},
      {"no tab", "just text\nb\tB", {{"b", "B"}}},
      {"last repeat wins", "a\tfirst\na\tsecond", {{"a", "second"}}},
      {"untrimmed, empty value", " a \t A \nempty\t", {{" a ", " A "}, {"empty", ""}}},
      {"UTF-8 kept as it is", "title\tСКЕЙТ\r\nfell\tGESTÜRZT", {{"title", "СКЕЙТ"},
                                                                  {"fell", "GESTÜRZT"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitTsvToDictionary(c.text), c.expected) << c.name;
  }
  EXPECT_EQ(SplitToLines("a\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(LocalizationTable, EscapesCaseAndPlaceholders) {
  EXPECT_EQ(Unescape(R"(two\nlines)"), "two\nlines");
  EXPECT_EQ(Unescape(R"(a\tb \\ \u0416\x41 \ud83d\ude00 \q)"), "a\tb \\ ЖA \xF0\x9F\x98\x80 q");
  EXPECT_EQ(Unescape(R"(bad \u12 \xZ trailing\)"), "bad u12 xZ trailing\\");
  EXPECT_EQ(ChangeCase("Ещё straße Ärger", CaseType::Upper), "ЕЩЁ STRAßE ÄRGER");
  EXPECT_EQ(ChangeCase("ЕЩЁ ÄRGER Łódź", CaseType::Lower), "ещё ärger łódź");
  EXPECT_EQ(FormatText("LEVEL {0}", {"5"}), "LEVEL 5");
  EXPECT_EQ(FormatText("{1}/{0} {{0}} {2} {x}", {"a", "b"}), "b/a {0} {2} {x}");
}

class LocalizationManagerTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTypes({platform::RegisterEngineTypes, RegisterLocalizationTypes});
  }

  LocalizationManagerTest() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      if (const char* value = std::getenv(variable)) saved_.emplace_back(variable, value);
      unsetenv(variable);
    }
  }
  ~LocalizationManagerTest() override {
    platform::SystemLanguage::SetOverride("");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
    for (auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }

  void Write(const std::string& path, const std::string& text) {
    fs::path file = folder.path / "assets" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // A manager template listing English (CRLF), German and one language without a file.
  void WriteTables() {
    Write("Localization/English.txt", "title\tSKATE\r\nlevel\tLEVEL {0}\r\nwin\tCOMPLETE!\r\n");
    Write("Localization/German.txt", "title\tSKATE\nlevel\tSTUFE {0}\nwin\tGESCHAFFT!\n");
    Write("Prefabs/LocalizationManager.json", R"({"name": "LocalizationManager", "components": [
      {"type": "LocalizationManager", "fields": {"dataContainer": {"localizations": [
        {"language": "English", "commonAsset": "Localization/English"},
        {"language": "German", "commonAsset": "Localization/German"},
        {"language": "French", "commonAsset": "Localization/French"}]}}}]})");
  }

  platform::Text* Label(const std::string& key) {
    platform::GameObject* object = platform::CreateObject("Label");
    platform::Text* text = object->AddComponent<platform::Text>();
    auto* localized = object->AddComponent<LocalizedText>();
    localized->SetKey(key);
    return text;
  }

  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(LocalizationManagerTest, TheLanguageComesFromTheLocaleVariablesWithEnglishAsFallback) {
  WriteTables();
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* override;
    std::string language;
    std::string win;
  };
  const std::vector<Case> cases = {
      {nullptr, nullptr, nullptr, nullptr, "English", "COMPLETE!"},
      {nullptr, nullptr, "de_DE.UTF-8", nullptr, "German", "GESCHAFFT!"},
      {nullptr, "de_AT", "ru_RU.UTF-8", nullptr, "German", "GESCHAFFT!"},
      {"C", "de_DE", "de_DE", nullptr, "English", "COMPLETE!"},
      {"", "", "de", nullptr, "German", "GESCHAFFT!"},
      // Russian has no table here, French's file is missing: English.
      {nullptr, nullptr, "ru_RU.UTF-8", nullptr, "Russian", "COMPLETE!"},
      {nullptr, nullptr, "xx_YY", nullptr, "Unknown", "COMPLETE!"},
      {nullptr, nullptr, "ru_RU.UTF-8", "de", "German", "GESCHAFFT!"},
  };
  for (const Case& c : cases) {
    auto set = [](const char* name, const char* value) {
      value ? setenv(name, value, 1) : unsetenv(name);
    };
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    platform::SystemLanguage::SetOverride(c.override ? c.override : "");
    std::string current = platform::SystemLanguage::Current();
    EXPECT_EQ(current, c.language) << c.language;
    LocalizationManager& manager = LocalizationManager::Instance();
    manager.SetLanguage(current);
    EXPECT_EQ(manager.GetString("win"), c.win) << c.language;
  }
  LocalizationManager::Instance().SetLanguage("French");
  EXPECT_EQ(ExpectLog("Can't find resource of Localization/French"), 1);
  EXPECT_FALSE(platform::SystemLanguage::SetOverride("klingon"));
}

TEST_F(LocalizationManagerTest, LabelsFormatTheirTextAndFollowAReload) {
  WriteTables();
  platform::SystemLanguage::SetOverride("en");
  platform::Text* level = Label("level");
  level->gameObject()->GetComponent<LocalizedText>()->AddValues({"5"});
  platform::Text* title = Label("title");
  EXPECT_EQ(level->GetText(), "LEVEL 5");
  LocalizationManager::Instance().SetLanguage("German");
  EXPECT_EQ(level->GetText(), "STUFE 5") << "formatted again from the new table's text";
  title->gameObject()->SetActive(false);
  LocalizationManager::Instance().SetLanguage("English");
  EXPECT_EQ(title->GetText(), "SKATE");  // both tables say SKATE; a disabled label is not updated
  title->SetText("changed");
  LocalizationManager::Instance().SetLanguage("German");
  EXPECT_EQ(title->GetText(), "changed");
}

TEST_F(LocalizationManagerTest, AMissingKeyShowsTheKeyAsWrittenAndWarnsOnce) {
  WriteTables();
  platform::SystemLanguage::SetOverride("en");
  LocalizationManager& manager = LocalizationManager::Instance();
  EXPECT_EQ(manager.GetString("Not There", CaseType::Upper), "Not There");
  EXPECT_EQ(manager.GetString("title", CaseType::Lower), "skate");
  EXPECT_EQ(Label("Not There")->GetText(), "Not There");
  EXPECT_EQ(ExpectLog("no text for key \"Not There\""), 1);
  ExpectNoOtherLog();
}

TEST_F(LocalizationManagerTest, WithoutAnEnglishTableTextsShowTheirKeys) {
  Write("Prefabs/LocalizationManager.json", R"({"name": "LocalizationManager", "components": [
    {"type": "LocalizationManager", "fields": {"dataContainer": {"localizations": []}}}]})");
  EXPECT_EQ(Label("title")->GetText(), "title");
  EXPECT_EQ(ExpectLog("no table for English and no English table"), 1);
  ExpectNoOtherLog();
}

}  // namespace
