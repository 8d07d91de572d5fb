#include "platform/locale/system_language.h"

#include <cctype>
#include <cstdlib>
#include <utility>


namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},     {"bg", "Bulgarian"}, {"ca", "Catalan"},   {"cs", "Czech"},
    {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"fi", "Finnish"},   {"fr", "French"},
    {"he", "Hebrew"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},     {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"}, {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::optional<std::string> override;

}  // namespace

std::optional<std::string> SystemLanguage::FromCode(std::string_view code) {
  std::string lower;
  for (char c : code) lower += char(std::tolower(static_cast<unsigned char>(c)));
  for (auto [iso, name] : kLanguages) {
    if (iso == lower) return std::string(name);
  }
  return std::nullopt;
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "English";
  size_t end = locale.find_first_of("_.@-");
  return FromCode(locale.substr(0, end)).value_or("Unknown");
}

std::string SystemLanguage::Current() {
  if (override) return *override;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return FromLocale(value);
  }
  return "English";
}

bool SystemLanguage::SetOverride(std::string_view code) {
  if (code.empty()) {
    override.reset();
    return true;
  }
  std::optional<std::string> name = FromCode(code);
  if (!name) return false;
  override = std::move(name);
  return true;
}

}  // namespace platform
