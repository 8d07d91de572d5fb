#include "platform/assets/load_context.h"

#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace platform {

namespace {

// A short form of a value for messages, cut after `max` characters. Only the part shown is
// written out, so a huge or deeply nested value costs no more than a small one.
void AppendExcerpt(const nlohmann::json& value, size_t max, std::string& out) {
  if (out.size() > max) return;
  if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const nlohmann::json& item : value) {
      if (out.size() > max) return;
      if (!first) out += ',';
      first = false;
      AppendExcerpt(item, max, out);
    }
    out += ']';
  } else if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      if (out.size() > max) return;
      if (!first) out += ',';
      first = false;
      out += nlohmann::json(key.substr(0, max)).dump(-1, ' ', false,
                                                     nlohmann::json::error_handler_t::replace);
      out += ':';
      AppendExcerpt(item, max, out);
    }
    out += '}';
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    out += nlohmann::json(text.substr(0, max))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } else {
    out += value.dump();
  }
}

std::string Excerpt(const nlohmann::json& value) {
  constexpr size_t kMax = 40;
  std::string text;
  AppendExcerpt(value, kMax, text);
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

std::string Bracketed(std::string_view text) {
  std::string segment = "[";
  segment += text;
  segment += ']';
  return segment;
}

}  // namespace

LoadContext::LoadContext(std::string file, bool logProblems)
    : file_(std::move(file)), logProblems_(logProblems) {}

std::string LoadContext::FieldPath() const {
  std::string path;
  for (const std::string& segment : fieldPath_) {
    if (!path.empty() && segment.front() != '[') path += '.';
    path += segment;
  }
  return path;
}

LoadContext::Scope LoadContext::Index(size_t index) {
  return Scope(*this, Bracketed(std::to_string(index)));
}

LoadContext::Scope LoadContext::Key(std::string_view key) {
  return Scope(*this, Bracketed(key));
}

LoadContext::~LoadContext() {
  if (logProblems_ && problemCount_ > kMaxProblemLines) {
    Log::Error(file_ + ": " + std::to_string(problemCount_ - kMaxProblemLines) +
               " more problems not shown");
  }
}

bool LoadContext::Error(std::string_view message) {
  ++problemCount_;
  if (problemCount_ > kMaxProblemLines) {
    std::string summary =
        file_ + ": " + std::to_string(problemCount_ - kMaxProblemLines) + " more problems";
    if (problems_.size() > kMaxProblemLines) {
      problems_.back() = std::move(summary);
    } else {
      problems_.push_back(std::move(summary));
    }
    return false;
  }
  std::string line = file_;
  if (!objectPath_.empty()) line += ": " + objectPath_;
  if (!fieldPath_.empty()) line += ": " + FieldPath();
  line += ": ";
  line += message;
  if (logProblems_) Log::Error(line);
  problems_.push_back(std::move(line));
  return false;
}

bool LoadContext::WrongType(std::string_view expected, const nlohmann::json& value) {
  return Error("expected " + std::string(expected) + ", got " + std::string(value.type_name()) +
               " " + Excerpt(value));
}

bool LoadContext::AddLocal(int64_t id, Object* object) {
  if (!locals_.emplace(id, object).second) {
    return Error("id " + std::to_string(id) + " is used twice in this file");
  }
  return true;
}

Object* LoadContext::FindLocal(int64_t id) const {
  auto it = locals_.find(id);
  return it == locals_.end() ? nullptr : it->second;
}

}  // namespace platform
