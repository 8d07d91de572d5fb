#include "platform/assets/asset_loader.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/assets/asset_path.h"
#include "platform/assets/field_builder.h"
#include "platform/assets/json_file.h"
#include "platform/assets/object_tree_reader.h"
#include "platform/assets/resources.h"
#include "platform/assets/type_registry.h"
#include "platform/log/log.h"

namespace platform::AssetLoader {

namespace {

// Paths of the templates and settings assets being built, innermost last.
struct LoadingStacks {
  std::vector<std::string> templates;
  std::vector<std::string> assets;
};

LoadingStacks& Stacks() {
  static LoadingStacks stacks;
  return stacks;
}

// Keeps `path` on a loading stack while it lives.
class StackEntry {
 public:
  StackEntry(std::vector<std::string>& stack, std::string path) : stack_(stack) {
    stack_.push_back(std::move(path));
  }
  ~StackEntry() { stack_.pop_back(); }
  StackEntry(const StackEntry&) = delete;
  StackEntry& operator=(const StackEntry&) = delete;

 private:
  std::vector<std::string>& stack_;
};

// The file of an asset path when it exists; none (an unsafe path logged) otherwise.
std::optional<std::filesystem::path> ExistingFile(const std::string& path, const char* kind) {
  if (!AssetPath::IsSafe(path)) {
    Log::Error(std::string("Bad ") + kind + " path \"" + path + "\"");
    return std::nullopt;
  }
  std::filesystem::path file = AssetPath::FileOf(path, ".json");
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

// A file that is there but could not be read as a whole: the game cannot use it.
void ReportUnusable(const LoadContext& ctx) {
  Resources::ReportUnusableFile(ctx.Problems().empty() ? ctx.File() + ": cannot be used"
                                                       : ctx.Problems().front());
}

GameObject* BuildTemplate(const std::string& path, const nlohmann::json& data, Scene& scene,
                          LoadContext& ctx, const std::function<void(GameObject*)>& onCreated) {
  if (!data.is_object()) {
    ctx.WrongType("one object (the template's root)", data);
    return nullptr;
  }
  StackEntry entry(Stacks().templates, path);
  ObjectTreeReader reader(scene, ctx);
  GameObject* root = reader.AddRoot(data, std::string(AssetPath::LastPart(path)), onCreated);
  reader.Finish();
  return root;
}

}  // namespace

bool IsLoadingTemplate(std::string_view path) {
  const std::vector<std::string>& stack = Stacks().templates;
  return std::find(stack.begin(), stack.end(), path) != stack.end();
}

GameObject* ReadTemplate(const std::string& path, const nlohmann::json& data, Scene& scene,
                         LoadContext& ctx) {
  return BuildTemplate(path, data, scene, ctx, {});
}

GameObject* LoadTemplateFile(const std::string& path) {
  std::optional<std::filesystem::path> file = ExistingFile(path, "template");
  if (!file) return nullptr;
  LoadContext ctx(path + ".json");
  std::optional<nlohmann::json> data = ReadJsonFile(*file, ctx);
  if (!data) {
    ReportUnusable(ctx);
    return nullptr;
  }
  // Registered as soon as the root exists, so that its own fields may name it.
  GameObject* root =
      BuildTemplate(path, *data, Resources::TemplateScene(), ctx,
                    [&path](GameObject* made) { Resources::AddTemplate(path, made); });
  if (!root) ReportUnusable(ctx);
  return root;
}

std::unique_ptr<Asset> ReadAsset(const std::string& path, const nlohmann::json& data,
                                 LoadContext& ctx) {
  std::vector<std::string>& loading = Stacks().assets;
  if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
    std::string chain;
    for (const std::string& p : loading) chain += p + " -> ";
    ctx.Error("settings assets refer to each other in a cycle: " + chain + path);
    return nullptr;
  }
  StackEntry entry(loading, path);
  auto typeIt = data.is_object() ? data.find("type") : data.end();
  if (!data.is_object() || typeIt == data.end() || !typeIt->is_string()) {
    ctx.WrongType("a settings asset {\"type\": \"<name>\", \"fields\": {...}}", data);
    return nullptr;
  }
  const AssetType* type = TypeRegistry::Global().FindAsset(typeIt->get_ref<const std::string&>());
  if (!type) {
    auto scope = ctx.Field("type");
    ctx.Error("unknown settings asset type " + typeIt->dump());
    return nullptr;
  }
  std::unique_ptr<Asset> asset = type->create();
  asset->SetName(std::string(AssetPath::LastPart(path)));
  asset->SetPath(path);
  ctx.SetObjectPath(type->name);
  for (const auto& [key, value] : data.items()) {
    if (key == "type") continue;
    if (key == "fields") {
      LoadFields(*asset, type->fields, value, ctx);
    } else {
      auto scope = ctx.Field(key);
      ctx.Error("unknown key");
    }
  }
  asset->CheckLoaded(ctx);
  return asset;
}

std::unique_ptr<Asset> LoadAssetFile(const std::string& path) {
  std::optional<std::filesystem::path> file = ExistingFile(path, "settings asset");
  if (!file) return nullptr;
  LoadContext ctx(path + ".json");
  std::optional<nlohmann::json> data = ReadJsonFile(*file, ctx);
  std::unique_ptr<Asset> asset = data ? ReadAsset(path, *data, ctx) : nullptr;
  if (!asset) ReportUnusable(ctx);
  return asset;
}

}  // namespace platform::AssetLoader
