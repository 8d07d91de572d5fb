// The replay parser on any text: events have finite times that never decrease, and the
// problems reported stay within their limit.
#include <cmath>

#include "fuzz_support.h"
#include "platform/input/pointer_replay.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> errors;
  PointerReplay replay =
      PointerReplay::Parse(std::string(reinterpret_cast<const char*>(data), size), errors);
  double last = 0.0;
  for (const ReplayedPointerEvent& event : replay.events) {
    FUZZ_CHECK(std::isfinite(event.time) && event.time >= last);
    FUZZ_CHECK(std::isfinite(event.position.x) && std::isfinite(event.position.y));
    last = event.time;
  }
  FUZZ_CHECK(!replay.level || *replay.level >= 0);
  FUZZ_CHECK(errors.size() <= PointerReplay::kMaxReportedProblems + 1);
  return 0;
}
