// The save library's reader on any file: a damaged file is kept aside byte for byte, what is
// read is written back whole, and the file written reads back as the same values.
#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "platform/storage/save_library.h"

using namespace platform;

// A record type as the game saves them in dictionaries. Its conversions live outside the
// anonymous namespace: the save library needs both, and only one is called here.
namespace save_file_fuzz {
struct Record {
  int getType = 0;
  int collected = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, getType, collected)
}  // namespace save_file_fuzz

namespace {

using save_file_fuzz::Record;

const char* const kFile = "СurrenciesData.es3";

// Reads a few keys of each type (what the game reads), which loads the file.
void ReadKeys(SaveLibrary& library) {
  for (const char* key : {"CURRENCY_MAIN", "completed_levels_count", "a", "b"}) {
    library.Load(key, 0, kFile);
    library.Load(key, false, kFile);
    library.Load(key, 0.5f, kFile);
    library.Load(key, std::string("x"), kFile);
    library.Load(key, DateTime::Min(), kFile);
    library.Load(key, std::vector<std::string>{}, kFile);
    library.Load(key, std::map<std::string, Record>{}, kFile);
  }
}

nlohmann::json Values(const std::filesystem::path& file) {
  return nlohmann::json::parse(ReadBytes(file))["values"];
}

size_t CopiesAside(const std::filesystem::path& folder) {
  size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    count += entry.path().filename().string().find(".corrupt-") != std::string::npos;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder scratch;
  const std::filesystem::path& folder = scratch.Fresh();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path file = folder / kFile;
  WriteBytes(file, input);
  bool damaged = false;
  {
    SaveLibrary library(folder);
    ReadKeys(library);
    std::filesystem::path aside = folder / (std::string(kFile) + ".corrupt-1");
    damaged = std::filesystem::exists(aside);
    FUZZ_CHECK(ReadBytes(damaged ? aside : file) == input);
    FUZZ_CHECK(library.Save("written", 1, kFile));
  }
  // Parse, write, parse: a good file is written back with the same values, and what was
  // written reads without damage as the same values again.
  nlohmann::json written = Values(file);
  if (!damaged) {
    nlohmann::json before = nlohmann::json::parse(input)["values"];
    before.erase("written");
    nlohmann::json after = written;
    after.erase("written");
    FUZZ_CHECK(before == after);
  }
  size_t aside = CopiesAside(folder);
  {
    SaveLibrary library(folder);
    FUZZ_CHECK(library.Load("written", 0, kFile) == 1);
    FUZZ_CHECK(library.Save("written", 1, kFile));
  }
  FUZZ_CHECK(CopiesAside(folder) == aside);
  FUZZ_CHECK(Values(file) == written);
  return 0;
}
