#include "platform/assets/scene_loader.h"

#include <filesystem>
#include <string>

#include "platform/assets/asset_path.h"
#include "platform/assets/json_file.h"
#include "platform/assets/object_tree_reader.h"
#include "platform/assets/resources.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform::SceneLoader {

std::vector<GameObject*> Read(const nlohmann::json& data, Scene& scene, LoadContext& ctx) {
  std::vector<GameObject*> roots;
  if (!data.is_array()) {
    ctx.WrongType("a list of root objects", data);
    return roots;
  }
  ObjectTreeReader reader(scene, ctx);
  std::vector<Ref<GameObject>> made;
  for (size_t i = 0; i < data.size(); ++i) {
    auto scope = ctx.Index(i);
    if (GameObject* root = reader.AddRoot(data[i], "GameObject")) made.emplace_back(root);
  }
  reader.Finish();
  // A root's Awake may have destroyed another root.
  for (const Ref<GameObject>& root : made) {
    if (root && !root->IsDestroying()) roots.push_back(root.Get());
  }
  return roots;
}

std::vector<GameObject*> Load(std::string_view path) {
  std::string key(path);
  if (!AssetPath::IsSafe(key)) {
    Log::Error("Bad scene path \"" + key + "\"");
    return {};
  }
  std::filesystem::path file = AssetPath::FileOf(key, ".json");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    Log::Error("Can't find scene " + key);
    Resources::ReportUnusableFile(key + ".json: the scene's file does not exist");
    return {};
  }
  LoadContext ctx(key + ".json");
  std::optional<nlohmann::json> data = ReadJsonFile(file, ctx);
  if (!data || !data->is_array()) {
    if (data) ctx.WrongType("a list of root objects", *data);
    Resources::ReportUnusableFile(ctx.Problems().front());
    return {};
  }
  return Read(*data, Engine::Current().GetScene(), ctx);
}

}  // namespace platform::SceneLoader
