#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/json/json_nesting.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/save_value_codec.h"

namespace platform {

// Typed values under string keys, loaded from one durable file on first use, changed in memory
// and written whole on Write(). The file holds
//   {"format": "skate-values", "version": 1,
//    "values": {"<key>": {"type": "<type tag>", "value": <JSON value>}, ...}}
// where the type tag says how the value was stored (int, bool, float, string, datetime, ...).
class TypedValueFile {
 public:
  explicit TypedValueFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return file_.Path(); }

  // How deep a value may nest: the document around it adds three levels, and the reader
  // refuses files deeper than kMaxJsonDepth, so everything stored can be read back.
  static constexpr size_t kMaxValueDepth = kMaxJsonDepth - 3;

  // The value of `key`; std::nullopt when the key is missing or holds another type or a value
  // that does not decode as T. In the last two cases the file as it is on disk is first copied
  // aside (see DurableFile::KeepCopyAside) with an error, so a later write of the default
  // does not lose the stored value.
  template <class T>
  std::optional<T> Get(std::string_view key) {
    const nlohmann::json* stored = Find(key, SaveValueCodec<T>::kType);
    if (!stored) return std::nullopt;
    std::optional<T> value = SaveValueCodec<T>::Decode(*stored);
    if (!value) ReportUnreadable(key, SaveValueCodec<T>::kType);
    return value;
  }
  // False (with an error, nothing changed) when the key or a text in the value is not UTF-8,
  // or the value nests deeper than kMaxValueDepth.
  template <class T>
  bool Put(std::string_view key, const T& value) {
    return Set(key, SaveValueCodec<T>::kType, SaveValueCodec<T>::Encode(value));
  }
  bool Has(std::string_view key);
  void Erase(std::string_view key);
  void Clear();

  // Writes the values now, even when unchanged; on failure the changes stay pending.
  bool Write();
  // Writes only when something changed.
  bool WriteIfDirty() { return !dirty_ || Write(); }
  // True when the file (or its backup) is on disk or changes are pending.
  bool Exists() const { return dirty_ || file_.Exists(); }
  // Changes stay in memory only from now on (see DurableFile::DisableWrites).
  void DisableWrites() { file_.DisableWrites(); }
  // Deletes the file and empties memory.
  bool Remove();

 private:
  void EnsureLoaded();
  // The stored JSON value of `key` when it was stored as `type`; nullptr when the key is
  // missing or (reported as unreadable) holds another type.
  const nlohmann::json* Find(std::string_view key, std::string_view type);
  bool Set(std::string_view key, std::string_view type, nlohmann::json value);
  void ReportUnreadable(std::string_view key, std::string_view type);
  // Logs `what` and, once per load, copies the file aside.
  void KeepUnreadableCopy(const std::string& what);

  DurableFile file_;
  nlohmann::json values_ = nlohmann::json::object();
  bool loaded_ = false;
  bool dirty_ = false;
  bool copyKeptAside_ = false;
};

}  // namespace platform
