#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Fills a record from a JSON object by member name through the record's Reflect: members
// without a field are ignored, fields without a member (or with a member of another JSON
// type) keep their values. The names of mistyped members are collected for the caller's log.
template <class T>
class JsonRecordReader {
 public:
  JsonRecordReader(const nlohmann::json& object, T& record) : object_(object), record_(record) {}

  template <class M>
  JsonRecordReader& Field(const char* name, M T::*member) {
    auto it = object_.find(name);
    if (it == object_.end() || it->is_null()) return *this;
    try {
      record_.*member = it->template get<M>();
    } catch (const nlohmann::json::exception&) {
      mistyped_.push_back(name);
    }
    return *this;
  }
  template <class B>
  JsonRecordReader& Inherit() {
    B::Reflect(*this);
    return *this;
  }

  const std::vector<std::string>& Mistyped() const { return mistyped_; }

 private:
  const nlohmann::json& object_;
  T& record_;
  std::vector<std::string> mistyped_;
};
