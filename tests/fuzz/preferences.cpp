// The preferences store on any file: a damaged file is kept aside byte for byte, and what the
// store writes reads back as the same values.
#include "fuzz_support.h"
#include "platform/storage/preferences_store.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder scratch;
  const std::filesystem::path& folder = scratch.Fresh();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path file = folder / "preferences.json";
  WriteBytes(file, input);
  int streak = 0;
  float volume = 0.0f;
  std::string name;
  {
    PreferencesStore prefs(file);
    streak = prefs.GetInt("LoseStreakCounter", 2);
    volume = prefs.GetFloat("volume", 0.5f);
    name = prefs.GetString("name", "x");
    std::filesystem::path aside = folder / "preferences.json.corrupt-1";
    FUZZ_CHECK(ReadBytes(std::filesystem::exists(aside) ? aside : file) == input);
    prefs.SetInt("LoseStreakCounter", streak + (streak < 1000 ? 1 : 0));
    FUZZ_CHECK(prefs.Save());
  }
  PreferencesStore again(file);
  FUZZ_CHECK(again.GetInt("LoseStreakCounter", -1) == streak + (streak < 1000 ? 1 : 0));
  float reread = again.GetFloat("volume", 0.5f);
  FUZZ_CHECK(reread == volume || (reread != reread && volume != volume));
  FUZZ_CHECK(again.GetString("name", "x") == name);
  return 0;
}
