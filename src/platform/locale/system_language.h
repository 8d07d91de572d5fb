#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's language as the name of the system-language list ("English", "German",
// "Russian", ...; "Unknown" for a language outside the list). It is read from the locale
// variables as the C library orders them (LC_ALL, else LC_MESSAGES, else LANG; "C" and
// "POSIX" are English), unless an override was set (the game's --language).
namespace SystemLanguage {

std::string Current();
// Sets the language by ISO 639-1 code ("de"); false (nothing changed) for a code outside the
// list. An empty code removes the override.
bool SetOverride(std::string_view code);
// The language of a locale name such as "de_DE.UTF-8", "ru_RU" or "en"; "Unknown" when the
// language is not in the list.
std::string FromLocale(std::string_view locale);
// The name of an ISO 639-1 code, or none.
std::optional<std::string> FromCode(std::string_view code);

}  // namespace SystemLanguage
}  // namespace platform
