/*
 * Binds the JSON keys used in the test files to the members of the probe types, and the "type"
 * names to the classes. RegisterProbeTypes gives the registry each class under its name, and the
 * Reflect functions list the fields through a chained builder. The strings are the file format: a
 * member can be renamed freely, but changing a string breaks the files that use it.
 */
#include "probe_types.h"

#include "platform/assets/type_registry.h"

using platform::FieldBuilder;

void Marker::Reflect(FieldBuilder<Marker>& f) {
  f.Field("value", &Marker::value);
}

void Tuning::Reflect(FieldBuilder<Tuning>& f) {
  f.Field("speed", &Tuning::speed).Field("prefab", &Tuning::prefab).Field("next", &Tuning::next);
}

void Probe::Reflect(FieldBuilder<Probe>& f) {
  // The one key whose member is private; Reflect can take its address because it is a member of
  // Probe itself.
  f.Field("flag", &Probe::_flag)
      .Field("count", &Probe::count)
      .Field("small", &Probe::small)
      .Field("speed", &Probe::speed)
      .Field("precise", &Probe::precise)
      .Field("label", &Probe::label)
      .Field("mood", &Probe::mood)
      .Field("moodByNumber", &Probe::moodByNumber)
      .Field("unnamed", &Probe::unnamed)
      .Field("size", &Probe::size)
      .Field("offset", &Probe::offset)
      .Field("partial", &Probe::partial)
      .Field("turn", &Probe::turn)
      .Field("rawTurn", &Probe::rawTurn)
      .Field("tint", &Probe::tint)
      .Field("hexTint", &Probe::hexTint)
      .Field("counts", &Probe::counts)
      .Field("switches", &Probe::switches)
      .Field("weights", &Probe::weights)
      .Field("prices", &Probe::prices)
      .Field("factors", &Probe::factors)
      .Field("limit", &Probe::limit)
      .Field("noLimit", &Probe::noLimit)
      .Field("spawn", &Probe::spawn)
      .Field("spawns", &Probe::spawns)
      .Field("child", &Probe::child)
      .Field("marker", &Probe::marker)
      .Field("markers", &Probe::markers)
      .Field("tuning", &Probe::tuning)
      .Field("tuningRef", &Probe::tuningRef)
      .Field("bullet", &Probe::bullet)
      .Field("bulletMarker", &Probe::bulletMarker)
      .Field("curve", &Probe::curve)
      .Field("ease", &Probe::ease)
      .Field("extra", &Probe::extra);
}

void Watcher::Reflect(FieldBuilder<Watcher>& f) {
  f.Field("other", &Watcher::other).Field("target", &Watcher::target);
}

void BaseMover::Reflect(FieldBuilder<BaseMover>& f) {
  f.Field("speed", &BaseMover::speed);
}

void Rider::Reflect(FieldBuilder<Rider>& f) {
  // Inherit brings in the base's "speed", so only the field Rider adds is listed here.
  f.Inherit<BaseMover>().Field("tricks", &Rider::tricks);
}

// Spawn is left out because it is embedded in Probe as a record and is never named as a "type".
void RegisterProbeTypes(platform::TypeRegistry& registry) {
  registry.RegisterComponent<Marker>("Marker");
  registry.RegisterComponent<Probe>("Probe");
  registry.RegisterComponent<Watcher>("Watcher");
  registry.RegisterComponent<BaseMover>("BaseMover");
  registry.RegisterComponent<Rider>("Rider");
  registry.RegisterAsset<Tuning>("Tuning");
  // Declares no fields; it exists to ask for a loaded asset under the wrong class.
  registry.RegisterAsset<OtherTuning>("OtherTuning");
}
