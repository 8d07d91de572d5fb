#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/load_context.h"
#include "platform/scene/game_object.h"

namespace platform {

// Resources loaded by path from the assets folder: object templates ("Prefabs/..."), settings
// assets and text assets. Each is loaded once and kept until Clear() or until the engine that
// loaded it ends: every engine has its own store (tools that run without an engine share one). Templates are
// prototypes: object trees that never run; copy them into the live scene with Instantiate.
// Paths have no extension; "Prefabs/SoundManager" reads assets/Prefabs/SoundManager.json.
class Resources {
 public:
  // The current store's root, and the root of stores made from now on.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // The template at `path`, or nullptr when there is none (not an error: callers decide).
  static const GameObject* LoadTemplate(std::string_view path);
  // Whether there is a template at `path`, registered or as a file, without reading it.
  static bool HasTemplate(std::string_view path);
  // The settings asset at `path` of type T (or derived), or nullptr.
  template <class T>
  static T* LoadAsset(std::string_view path) {
    return dynamic_cast<T*>(LoadAssetObject(path));
  }
  static Asset* LoadAssetObject(std::string_view path);
  // The text asset at `path` (a .txt file, read whole), or nullptr. Paths that could leave the
  // assets folder ("..", absolute) are logged and read nothing, for every kind of resource.
  static const std::string* LoadText(std::string_view path);

  // In-memory registration, for data made by code (tests, the bot) and for the loader.
  static GameObject* CreateTemplate(std::string path, std::string rootName);
  // Registers `root`, an object of TemplateScene(), as the template at `path`.
  static void AddTemplate(std::string path, GameObject* root);
  static void AddAsset(std::string path, std::unique_ptr<Asset> asset);

  // The scene that holds template objects (not live: nothing in it runs).
  static Scene& TemplateScene();
  // Forgets everything loaded (called when the engine shuts down).
  static void Clear();

  // Data files the game asked for and could not use, kept until Clear(): one line each naming
  // the file and the problem (a file that does not read as a whole, a reference to a missing
  // one). The game cannot run as made without them; the app reports them and stops.
  static void ReportUnusableFile(std::string problem);
  static const std::vector<std::string>& UnusableFiles();
  // Reports a reference to `path` that found nothing, when it is because the file is missing
  // (a file that is there but broken has reported itself).
  static void ReportMissingReference(std::string_view path, std::string_view extension,
                                     const LoadContext& ctx);
};

}  // namespace platform
