#include "platform/assets/resources.h"

#include <limits>

#include "platform/assets/asset_loader.h"
#include "platform/assets/asset_path.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/storage/posix_file.h"

namespace platform {

namespace {

struct Store {
  std::filesystem::path root;
  std::unique_ptr<Scene> templateScene;
  std::unordered_map<std::string, Ref<GameObject>> templates;
  std::unordered_map<std::string, std::unique_ptr<Asset>> assets;
  std::unordered_map<std::string, std::string> texts;
  std::unordered_map<std::string, bool> missing;  // paths known to have no file
  std::vector<std::string> unusableFiles;
};

// The root set last: where stores made from now on read.
std::filesystem::path& NextRoot() {
  static std::filesystem::path root = SKATE_ASSETS_DIR;
  return root;
}

// One engine's loaded data, forgotten when the engine ends.
class ResourceStore final : public EngineSystem {
 public:
  explicit ResourceStore(Engine& /*engine*/) { store.root = NextRoot(); }
  // Torn down after every other system, which may hold what was loaded.
  int Priority() const override { return std::numeric_limits<int>::min(); }

  Store store;
};

// The current engine's store; without an engine (the asset validator) one for the process.
Store& GetStore() {
  if (Engine::Exists()) return Engine::Current().GetSystem<ResourceStore>().store;
  static Store withoutEngine = [] {
    Store store;
    store.root = NextRoot();
    return store;
  }();
  return withoutEngine;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  NextRoot() = root;
  GetStore().root = std::move(root);
}
const std::filesystem::path& Resources::Root() {
  return GetStore().root;
}

Scene& Resources::TemplateScene() {
  Store& s = GetStore();
  if (!s.templateScene) s.templateScene = std::make_unique<Scene>(false);
  return *s.templateScene;
}

GameObject* Resources::CreateTemplate(std::string path, std::string rootName) {
  GameObject* root = TemplateScene().CreateGameObject(std::move(rootName));
  AddTemplate(std::move(path), root);
  return root;
}

void Resources::AddTemplate(std::string path, GameObject* root) {
  Store& s = GetStore();
  s.missing.erase(path);
  s.templates[std::move(path)] = Ref<GameObject>(root);
}

void Resources::AddAsset(std::string path, std::unique_ptr<Asset> asset) {
  Store& s = GetStore();
  asset->SetPath(path);
  s.missing.erase(path);
  s.assets[std::move(path)] = std::move(asset);
}

const GameObject* Resources::LoadTemplate(std::string_view path) {
  Store& s = GetStore();
  std::string key(path);
  if (auto it = s.templates.find(key); it != s.templates.end()) return it->second.Get();
  if (s.missing.count(key)) return nullptr;
  GameObject* loaded = AssetLoader::LoadTemplateFile(key);
  if (!loaded) {
    s.missing[key] = true;
    return nullptr;
  }
  s.templates[key] = Ref<GameObject>(loaded);
  return loaded;
}

bool Resources::HasTemplate(std::string_view path) {
  Store& s = GetStore();
  std::string key(path);
  if (s.templates.count(key)) return true;
  if (s.missing.count(key) || !AssetPath::IsSafe(key)) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(AssetPath::FileOf(key, ".json"), error);
}

Asset* Resources::LoadAssetObject(std::string_view path) {
  Store& s = GetStore();
  std::string key(path);
  if (auto it = s.assets.find(key); it != s.assets.end()) return it->second.get();
  if (s.missing.count(key)) return nullptr;
  std::unique_ptr<Asset> loaded = AssetLoader::LoadAssetFile(key);
  if (!loaded) {
    s.missing[key] = true;
    return nullptr;
  }
  Asset* raw = loaded.get();
  raw->SetPath(key);
  s.assets[key] = std::move(loaded);
  return raw;
}

const std::string* Resources::LoadText(std::string_view path) {
  Store& s = GetStore();
  std::string key(path);
  if (auto it = s.texts.find(key); it != s.texts.end()) return &it->second;
  if (s.missing.count(key)) return nullptr;
  if (!AssetPath::IsSafe(key)) {
    Log::Error("Bad text asset path \"" + key + "\"");
    s.missing[key] = true;
    return nullptr;
  }
  std::optional<std::string> text = ReadWholeFile(s.root / (key + ".txt"));
  if (!text) {
    s.missing[key] = true;
    return nullptr;
  }
  return &(s.texts[key] = std::move(*text));
}

void Resources::Clear() {
  Store& s = GetStore();
  s.templates.clear();
  s.assets.clear();
  s.texts.clear();
  s.missing.clear();
  s.unusableFiles.clear();
  s.templateScene.reset();
}

void Resources::ReportUnusableFile(std::string problem) {
  GetStore().unusableFiles.push_back(std::move(problem));
}

const std::vector<std::string>& Resources::UnusableFiles() {
  return GetStore().unusableFiles;
}

void Resources::ReportMissingReference(std::string_view path, std::string_view extension,
                                       const LoadContext& ctx) {
  std::string key(path);
  if (!AssetPath::IsSafe(key)) return;
  std::error_code error;
  if (std::filesystem::exists(AssetPath::FileOf(key, extension), error)) return;
  ReportUnusableFile(key + std::string(extension) + ": the file does not exist (" + ctx.File() +
                     " refers to it)");
}

}  // namespace platform
