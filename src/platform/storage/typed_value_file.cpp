#include "platform/storage/typed_value_file.h"

#include "platform/json/json_nesting.h"
#include "platform/log/log.h"

namespace platform {

namespace {

constexpr const char* kFormat = "skate-values";
constexpr int kVersion = 1;

// Why a stored entry cannot be read, or std::nullopt. Scalars and lists are checked against
// their codec; a record's fields are known only to the type that reads it (see Get).
std::optional<std::string> EntryProblem(const nlohmann::json& entry) {
  if (!entry.is_object() || !entry.contains("value") || !entry.contains("type") ||
      !entry["type"].is_string()) {
    return "has no type and value";
  }
  const std::string& type = entry["type"].get_ref<const std::string&>();
  const nlohmann::json& value = entry["value"];
  auto decodes = [&]<class T>(T*) { return SaveValueCodec<T>::Decode(value).has_value(); };
  bool ok = false;
  if (type == SaveValueCodec<int32_t>::kType) {
    ok = decodes(static_cast<int32_t*>(nullptr));
  } else if (type == SaveValueCodec<bool>::kType) {
    ok = decodes(static_cast<bool*>(nullptr));
  } else if (type == SaveValueCodec<float>::kType) {
    ok = decodes(static_cast<float*>(nullptr));
  } else if (type == SaveValueCodec<std::string>::kType) {
    ok = decodes(static_cast<std::string*>(nullptr));
  } else if (type == SaveValueCodec<DateTime>::kType) {
    ok = decodes(static_cast<DateTime*>(nullptr));
  } else if (type == SaveValueCodec<std::vector<std::string>>::kType) {
    ok = decodes(static_cast<std::vector<std::string>*>(nullptr));
  } else if (type == SaveValueCodec<std::map<std::string, int32_t>>::kType) {
    ok = value.is_object();
  } else if (type == SaveValueCodec<nlohmann::json>::kType) {
    ok = true;
  } else {
    return "has the unknown type '" + type + "'";
  }
  if (!ok) return "holds a value that is not a valid " + type;
  return std::nullopt;
}

std::optional<std::string> StructureProblem(const nlohmann::json& document) {
  if (!document.is_object()) return "the top level is not an object";
  auto format = document.find("format");
  if (format == document.end() || *format != kFormat) return "it is not a save file";
  auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) return "it has no version";
  if (*version != kVersion) return "unsupported version " + version->dump();
  auto values = document.find("values");
  if (values == document.end() || !values->is_object()) return "it has no values object";
  return std::nullopt;
}

std::optional<std::string> DocumentProblem(const nlohmann::json& document) {
  if (auto problem = StructureProblem(document)) return problem;
  for (const auto& [key, entry] : document["values"].items()) {
    if (auto problem = EntryProblem(entry)) return "the entry of key '" + key + "' " + *problem;
  }
  return std::nullopt;
}

// Keeps the entries of a damaged save file that can be read.
bool SalvageEntries(nlohmann::json& document) {
  if (StructureProblem(document)) return false;
  nlohmann::json& values = document["values"];
  for (auto entry = values.begin(); entry != values.end();) {
    if (EntryProblem(*entry)) {
      entry = values.erase(entry);
    } else {
      ++entry;
    }
  }
  return true;
}

}  // namespace

TypedValueFile::TypedValueFile(std::filesystem::path path) : file_(std::move(path)) {}

void TypedValueFile::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  if (auto document = file_.Read(DocumentProblem, SalvageEntries)) {
    values_ = std::move((*document)["values"]);
  }
}

void TypedValueFile::KeepUnreadableCopy(const std::string& what) {
  std::string kept;
  if (!copyKeptAside_) {
    std::filesystem::path copy = file_.KeepCopyAside();
    copyKeptAside_ = !copy.empty();
    if (copyKeptAside_) kept = "; the file is kept as '" + copy.string() + "'";
  }
  Log::Error("save file '" + Path().string() + "': " + what + kept + "; using the default");
}

const nlohmann::json* TypedValueFile::Find(std::string_view key, std::string_view type) {
  EnsureLoaded();
  auto entry = values_.find(key);
  if (entry == values_.end()) return nullptr;
  const std::string& stored = (*entry)["type"].get_ref<const std::string&>();
  if (stored != type) {
    KeepUnreadableCopy("key '" + std::string(key) + "' holds " + stored + ", not " +
                       std::string(type));
    return nullptr;
  }
  return &(*entry)["value"];
}

void TypedValueFile::ReportUnreadable(std::string_view key, std::string_view type) {
  KeepUnreadableCopy("key '" + std::string(key) + "' holds an unreadable " + std::string(type) +
                     " value");
}

bool TypedValueFile::Has(std::string_view key) {
  EnsureLoaded();
  return values_.contains(key);
}

bool TypedValueFile::Set(std::string_view key, std::string_view type, nlohmann::json value) {
  EnsureLoaded();
  if (JsonDepth(value) > kMaxValueDepth) {
    Log::Error("save file '" + Path().string() + "': the value of key '" + std::string(key) +
               "' nests deeper than " + std::to_string(kMaxValueDepth) + " levels; not stored");
    return false;
  }
  nlohmann::json entry = {{"type", type}, {"value", std::move(value)}};
  try {
    // The whole document is dumped strictly on write; find bad text here, where it is named.
    (void)nlohmann::json({{key, entry}}).dump();
  } catch (const nlohmann::json::exception&) {
    Log::Error("save file '" + Path().string() + "': key '" + std::string(key) +
               "' or its value is not valid UTF-8 text; not stored");
    return false;
  }
  values_[std::string(key)] = std::move(entry);
  dirty_ = true;
  return true;
}

void TypedValueFile::Erase(std::string_view key) {
  EnsureLoaded();
  auto entry = values_.find(key);
  if (entry == values_.end()) return;
  values_.erase(entry);
  dirty_ = true;
}

void TypedValueFile::Clear() {
  EnsureLoaded();
  if (values_.empty()) return;
  values_ = nlohmann::json::object();
  dirty_ = true;
}

bool TypedValueFile::Write() {
  EnsureLoaded();
  nlohmann::json document = {{"format", kFormat}, {"version", kVersion}, {"values", values_}};
  if (!file_.Write(document.dump(2) + "\n")) return false;
  dirty_ = false;
  return true;
}

bool TypedValueFile::Remove() {
  loaded_ = true;
  copyKeptAside_ = false;
  values_ = nlohmann::json::object();
  dirty_ = false;
  return file_.Remove();
}

}  // namespace platform
