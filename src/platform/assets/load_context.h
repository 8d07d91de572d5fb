#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Object;

// State of one data file while it loads: where the reader is (file, object path, field path),
// the problems found so far, and the objects the file names by local id. Every problem is one
// line "file: object path: field: message"; loading goes on after it.
class LoadContext {
 public:
  // `file` names the file in messages ("Prefabs/Bullet.json"). With `logProblems` each problem
  // is also logged as an error; the validator collects them without logging.
  explicit LoadContext(std::string file, bool logProblems = true);
  ~LoadContext();
  LoadContext(const LoadContext&) = delete;
  LoadContext& operator=(const LoadContext&) = delete;

  // Reports a problem at the current object and field. Always returns false, so a codec can
  // write `return ctx.Error(...)`.
  bool Error(std::string_view message);
  // Reports that `value` is not of the expected kind ("a number", "a list of 3 numbers").
  bool WrongType(std::string_view expected, const nlohmann::json& value);
  // The first kMaxProblemLines problems, then one line counting the rest; each is logged up to
  // that count, and the rest are counted in one error when the context ends.
  const std::vector<std::string>& Problems() const { return problems_; }
  // Every problem reported, those not listed included.
  size_t ProblemCount() const { return problemCount_; }
  static constexpr size_t kMaxProblemLines = 50;

  const std::string& File() const { return file_; }
  // Path of the object being read ("Level1/Track/Rail"); a settings asset's type name.
  void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
  // The field path being read ("_effects[2].position").
  std::string FieldPath() const;

  // Names a field, list index or map key for the problems reported while it lives.
  class Scope {
   public:
    Scope(LoadContext& ctx, std::string segment) : ctx_(ctx) {
      ctx_.fieldPath_.push_back(std::move(segment));
    }
    ~Scope() { ctx_.fieldPath_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LoadContext& ctx_;
  };
  Scope Field(std::string_view name) { return Scope(*this, std::string(name)); }

  // Reads one object: sets the object path and starts an empty field path while it lives,
  // then restores both.
  class ObjectScope {
   public:
    ObjectScope(LoadContext& ctx, std::string objectPath)
        : ctx_(ctx),
          savedObjectPath_(std::exchange(ctx.objectPath_, std::move(objectPath))),
          savedFieldPath_(std::exchange(ctx.fieldPath_, {})) {}
    ~ObjectScope() {
      ctx_.objectPath_ = std::move(savedObjectPath_);
      ctx_.fieldPath_ = std::move(savedFieldPath_);
    }
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;

   private:
    LoadContext& ctx_;
    std::string savedObjectPath_;
    std::vector<std::string> savedFieldPath_;
  };
  Scope Index(size_t index);
  Scope Key(std::string_view key);

  // Objects and components of the file by their "id"; false (and a problem) for a repeated id.
  bool AddLocal(int64_t id, Object* object);
  // The object or component with that id, or nullptr.
  Object* FindLocal(int64_t id) const;

 private:
  std::string file_;
  bool logProblems_;
  std::string objectPath_;
  std::vector<std::string> fieldPath_;
  std::vector<std::string> problems_;
  size_t problemCount_ = 0;
  std::unordered_map<int64_t, Object*> locals_;
};

}  // namespace platform
