// The data-file reader on any text: what parses writes out and parses again as the same value,
// and reading it as a scene, settings asset or template with every game type reports problems
// without crashing.
#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "platform/assets/asset_validator.h"
#include "platform/assets/json_file.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "register_types.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = [] {
    Log::SetStderrEnabled(false);
    RegisterAllTypes(TypeRegistry::Global());
    return true;
  }();
  (void)registered;
  LoadContext ctx("Fuzz/Input.json", /*logProblems=*/false);
  std::optional<nlohmann::json> parsed =
      ParseJsonText(std::string(reinterpret_cast<const char*>(data), size), ctx);
  if (!parsed) {
    FUZZ_CHECK(ctx.ProblemCount() == 1);
    return 0;
  }
  LoadContext again("Fuzz/Input.json", /*logProblems=*/false);
  std::optional<nlohmann::json> reparsed = ParseJsonText(parsed->dump(), again);
  FUZZ_CHECK(reparsed && *reparsed == *parsed);
  {
    Scene scratch(/*live=*/false);
    AssetValidator::ReadData("Fuzz/Input", *parsed, scratch, ctx);
  }
  FUZZ_CHECK(ctx.Problems().size() <= LoadContext::kMaxProblemLines + 1);
  // Templates the input names stay cached between inputs, as in the game; forgotten now and
  // then so the cache does not grow with every name tried.
  static int runs = 0;
  if (++runs % 10000 == 0) Resources::Clear();
  return 0;
}
