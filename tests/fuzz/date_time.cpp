// Date-time parsing on any text: what parses is within range and reads back the same from the
// text it is written as.
#include "platform/storage/date_time.h"

#include "fuzz_support.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<DateTime> parsed = DateTime::ParseIso(text);
  if (!parsed) return 0;
  FUZZ_CHECK(*parsed >= DateTime::Min() && *parsed <= DateTime::Max());
  std::string written = parsed->ToIsoString();
  std::optional<DateTime> again = DateTime::ParseIso(written);
  FUZZ_CHECK(again && *again == *parsed);
  FUZZ_CHECK(again->ToIsoString() == written);
  // Text in the written form (seven fraction digits) is written back unchanged.
  if (text.size() == written.size()) FUZZ_CHECK(text == written);
  return 0;
}
