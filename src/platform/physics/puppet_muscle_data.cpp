/*
 * Reads a puppet's muscles from JSON and turns them into the ragdoll description that the puppet
 * builds from. Load accepts the word "humanoid" or a list and reports bad entries as errors.
 * Describe checks parents and directions again, but warns or falls back instead of failing,
 * because a set made by code does not pass through Load.
 */
#include "platform/physics/puppet_muscle_data.h"

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/physics_world/ragdoll_humanoid.h"

namespace platform {

namespace {

// Looks only at the first `before` entries, so passing a muscle's own index finds earlier muscles
// only. In [hips, spine], "spine" gives -1 with before = 1 and 1 with before = 2.
int IndexOf(const std::vector<PuppetMuscleData>& list, const std::string& name, size_t before) {
  for (size_t i = 0; i < before && i < list.size(); ++i) {
    if (list[i].name == name) return int(i);
  }
  return -1;
}

}  // namespace

RagdollDesc PuppetMuscles::Describe(std::vector<std::string>& targets,
                                    const std::string& owner) const {
  targets.clear();
  if (humanoid) {
    RagdollDesc desc = HumanoidRagdollDesc();
    for (const RagdollMuscleDesc& m : desc.muscles) targets.push_back(m.name);
    return desc;
  }
  RagdollDesc desc;
  for (size_t i = 0; i < list.size(); ++i) {
    const PuppetMuscleData& data = list[i];
    RagdollMuscleDesc m;
    m.name = data.name;
    m.radius = data.radius;
    m.cylinderHeight = data.cylinderHeight;
    // A direction outside 0 to 2 falls back to Y, since casting it would give an invalid axis.
    m.axis = data.direction >= 0 && data.direction <= 2 ? Axis(data.direction) : Axis::Y;
    m.mass = data.mass;
    m.position = data.position;
    m.rotation = data.rotation;
    // -1 means no joint, both for a root part and for a parent that is not found.
    m.parent = data.parent.empty() ? -1 : IndexOf(list, data.parent, i);
    if (!data.parent.empty() && m.parent < 0) {
      Log::Warning("Puppet " + owner + ": muscle \"" + data.name + "\" names parent \"" +
                   data.parent + "\", which is no earlier muscle; it gets no joint");
    }
    m.joint = data.joint;
    m.jointPosition = data.jointPosition;
    m.jointRotation = data.jointRotation;
    m.swing1 = data.swing1;
    m.swing2 = data.swing2;
    m.twist = data.twist;
    m.lowerLimit = data.lowerLimit;
    m.upperLimit = data.upperLimit;
    desc.muscles.push_back(m);
    // targets[i] belongs to muscle i; a muscle that names no target follows the node with its own
    // name.
    targets.push_back(data.target.empty() ? data.name : data.target);
  }
  return desc;
}

bool FieldCodec<PuppetMuscles>::Load(PuppetMuscles& out, const nlohmann::json& j,
                                     LoadContext& ctx) {
  if (j.is_string()) {
    if (j.get_ref<const std::string&>() != "humanoid") {
      return ctx.Error("unknown muscle set " + j.dump() + " (known: \"humanoid\", or a list)");
    }
    out = PuppetMuscles{.humanoid = true, .list = {}};
    return true;
  }
  if (!j.is_array()) return ctx.WrongType("\"humanoid\" or a list of muscles", j);
  PuppetMuscles loaded;
  bool ok = FieldCodec<std::vector<PuppetMuscleData>>::Load(loaded.list, j, ctx);
  if (loaded.list.empty()) ok = ctx.Error("a puppet needs at least one muscle");
  // The loop goes on after an error, so one load reports every bad muscle. Of two equal names,
  // only the later is reported.
  for (size_t i = 0; i < loaded.list.size(); ++i) {
    auto scope = ctx.Index(i);
    const PuppetMuscleData& m = loaded.list[i];
    if (m.name.empty()) {
      ok = ctx.Error("a muscle needs a name");
    } else if (IndexOf(loaded.list, m.name, i) >= 0) {
      ok = ctx.Error("muscle name \"" + m.name + "\" is used twice");
    }
    if (!m.parent.empty() && IndexOf(loaded.list, m.parent, i) < 0) {
      ok = ctx.Error("parent \"" + m.parent + "\" is no earlier muscle");
    }
    if (m.direction < 0 || m.direction > 2) {
      ok = ctx.Error("direction " + std::to_string(m.direction) + " is not 0, 1 or 2");
    }
  }
  // The list is handed over even when a check failed, so callers must look at the result; the
  // earlier returns for a wrong word or type leave `out` as it was.
  out = std::move(loaded);
  return ok;
}

}  // namespace platform
