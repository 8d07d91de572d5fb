#pragma once

#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/assets/field_codec.h"

namespace platform {

// The values a numeric field may hold, both ends included. A value outside is reported (naming
// file, object and field) and not stored: the field keeps the value it had.
struct FieldRange {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();

  static constexpr FieldRange AtLeast(double min) {
    return {min, std::numeric_limits<double>::infinity()};
  }
  static constexpr FieldRange Between(double min, double max) { return {min, max}; }
  // False for NaN.
  bool Contains(double value) const { return value >= min && value <= max; }
};

// Reports that `j` lies outside `range`; returns false.
bool ReportOutsideRange(const nlohmann::json& j, const FieldRange& range, LoadContext& ctx);

// Collects the designer fields of T: a type lists them in a static member
//
//   static void Reflect(platform::FieldBuilder<MyComp>& f) {
//     f.Field("_speed", &MyComp::_speed).Field("_target", &MyComp::_target);
//   }
//
// (or `template <class F> static void Reflect(F& f)`); a number with a meaningful range names
// it, as in `.Field("_speed", &MyComp::_speed, FieldRange::AtLeast(0))`. Being a member, Reflect
// reaches private
// fields. Components, settings assets and plain records embedded in them use the same form;
// StructFieldBuilder is the name used for records.
template <class T>
class FieldBuilder {
 public:
  struct Entry {
    std::string name;
    std::function<void(T&, const nlohmann::json&, LoadContext&)> load;
    std::function<void(T&, const RefRemap&)> remap;  // empty when the field holds no refs
  };

  // A data member of T or of one of its bases.
  template <class C, class M>
  requires std::is_base_of_v<C, T> FieldBuilder& Field(std::string name, M C::*member) {
    Entry entry;
    entry.name = std::move(name);
    entry.load = [member](T& owner, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<M>::Load(owner.*member, j, ctx);
    };
    if (FieldCodec<M>::HasRefs()) {
      entry.remap = [member](T& owner, const RefRemap& remap) {
        FieldCodec<M>::Remap(owner.*member, remap);
      };
    }
    entries_.push_back(std::move(entry));
    return *this;
  }

  // A number that must lie within `range`.
  template <class C, class M>
  requires(std::is_base_of_v<C, T>&& std::is_arithmetic_v<M> &&
           !std::is_same_v<M, bool>) FieldBuilder& Field(std::string name, M C::*member,
                                                         FieldRange range) {
    Entry entry;
    entry.name = std::move(name);
    entry.load = [member, range](T& owner, const nlohmann::json& j, LoadContext& ctx) {
      M value = owner.*member;
      if (!FieldCodec<M>::Load(value, j, ctx)) return;
      if (!range.Contains(static_cast<double>(value))) {
        ReportOutsideRange(j, range, ctx);
        return;
      }
      owner.*member = value;
    };
    entries_.push_back(std::move(entry));
    return *this;
  }

  // The fields of base class B, as B's own Reflect lists them.
  template <class B>
  requires std::is_base_of_v<B, T> FieldBuilder& Inherit();

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

template <class T>
using StructFieldBuilder = FieldBuilder<T>;

template <class T>
concept Reflectable = requires(FieldBuilder<T>& f) {
  T::Reflect(f);
};

// Fills `f` from T::Reflect; a type without Reflect has no fields.
template <class T>
void ReflectInto(FieldBuilder<T>& f) {
  if constexpr (Reflectable<T>) {
    T::Reflect(f);
  } else {
    static_assert(
        !requires { &T::Reflect; },
        "T::Reflect takes another type's builder (it is inherited from a base): give "
        "T its own Reflect that calls f.Inherit<Base>()");
  }
}

template <class T>
template <class B>
requires std::is_base_of_v<B, T> FieldBuilder<T>
&FieldBuilder<T>::Inherit() {
  FieldBuilder<B> base;
  ReflectInto(base);
  for (const auto& inherited : base.Entries()) {
    Entry entry;
    entry.name = inherited.name;
    entry.load = [load = inherited.load](T& owner, const nlohmann::json& j, LoadContext& ctx) {
      load(owner, j, ctx);
    };
    if (inherited.remap) {
      entry.remap = [remap = inherited.remap](T& owner, const RefRemap& r) { remap(owner, r); };
    }
    entries_.push_back(std::move(entry));
  }
  return *this;
}

// The field table of a record type, built once.
template <class S>
const std::vector<typename FieldBuilder<S>::Entry>& StructFields() {
  static const std::vector<typename FieldBuilder<S>::Entry> fields = [] {
    FieldBuilder<S> f;
    ReflectInto(f);
    return f.Entries();
  }();
  return fields;
}

// Loads the members of a JSON object into `owner` by the field table; members the table does
// not know are reported, members not given keep their value.
template <class T, class Entries>
bool LoadFields(T& owner, const Entries& fields, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) return ctx.WrongType("an object of fields", j);
  size_t problemsBefore = ctx.ProblemCount();
  for (const auto& [key, value] : j.items()) {
    auto scope = ctx.Field(key);
    const typename Entries::value_type* field = nullptr;
    for (const auto& f : fields) {
      if (f.name == key) {
        field = &f;
        break;
      }
    }
    if (!field) {
      ctx.Error("unknown field");
      continue;
    }
    field->load(owner, value, ctx);
  }
  return ctx.ProblemCount() == problemsBefore;
}

// Plain records with a Reflect of their own, read from a JSON object of their fields.
template <class S>
requires(Reflectable<S> && !std::is_base_of_v<Object, S>) struct FieldCodec<S> {
  static bool Load(S& out, const nlohmann::json& j, LoadContext& ctx) {
    return LoadFields(out, StructFields<S>(), j, ctx);
  }
  static void Remap(S& value, const RefRemap& remap) {
    for (const auto& field : StructFields<S>()) {
      if (field.remap) field.remap(value, remap);
    }
  }
  static bool HasRefs() {
    for (const auto& field : StructFields<S>()) {
      if (field.remap) return true;
    }
    return false;
  }
};

}  // namespace platform
