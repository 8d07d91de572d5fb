#pragma once

#include <optional>
#include <string>

namespace platform {

// A shared library opened when a feature first needs it instead of when the program starts,
// for what only some runs use (the window, sound output, HTTP, font rasterising): a headless
// start maps none of them. The library stays loaded for the rest of the process.
class RuntimeLibrary {
 public:
  // Opens `soname` for `user` (the feature, named in messages). On failure logs an error naming
  // the library, the reason and the feature, and IsOpen() is false.
  RuntimeLibrary(const char* soname, const char* user);
  bool IsOpen() const { return handle_ != nullptr; }

  // Sets `function` to the library's `symbol`. Returns false, with an error naming both, when the
  // library lacks it (or is not open).
  template <class F>
  bool Find(F*& function, const char* symbol) {
    function = reinterpret_cast<F*>(Address(symbol));
    return function != nullptr;
  }

 private:
  void* Address(const char* symbol);

  std::string soname_;
  std::string user_;
  void* handle_ = nullptr;
};

// A table of a library's functions is a struct with one pointer per function, listed by an
// X-macro of (prefix, name) pairs: SKATE_RUNTIME_FUNCTION declares the pointers and
// SKATE_RUNTIME_FIND finds them in its `bool Bind(RuntimeLibrary& library)`, as in
// `return true LIST(SKATE_RUNTIME_FIND);` (Bind may also start the library).
#define SKATE_RUNTIME_FUNCTION(prefix, name) decltype(&::prefix##name) name = nullptr;
#define SKATE_RUNTIME_FIND(prefix, name) &&library.Find(name, #prefix #name)

// The function table of `soname`, opened and bound on the first call (on the main thread);
// none when the library or one of its functions is missing, on that call and every later one.
template <class Table>
const Table* OpenFunctionTable(const char* soname, const char* user) {
  static const std::optional<Table> table = [&]() -> std::optional<Table> {
    RuntimeLibrary library(soname, user);
    Table functions;
    if (!library.IsOpen() || !functions.Bind(library)) return std::nullopt;
    return functions;
  }();
  return table ? &*table : nullptr;
}

}  // namespace platform
