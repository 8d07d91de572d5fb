#pragma once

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

}  // namespace platform
