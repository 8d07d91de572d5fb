#include "validate_levels.h"

#include <map>
#include <set>

#include "camera/camera_controller.h"
#include "characters/enemy.h"
#include "characters/spring_board_trigger.h"
#include "combat/attack_trigger.h"
#include "course_builder/course_builder.h"
#include "game/level_base.h"
#include "game/levels_settings.h"
#include "platform/assets/resources.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettings = "Settings/LevelsSettings";
constexpr const char* kLevelsFolder = "Prefabs/Levels";

std::string PathInTemplate(const platform::GameObject& object) {
  std::string path = object.Name();
  for (platform::Transform* t = object.transform()->Parent(); t; t = t->Parent()) {
    path = t->gameObject()->Name() + "/" + path;
  }
  return path;
}

void CheckLevel(const std::string& file, const platform::GameObject& level,
                std::vector<std::string>& problems) {
  auto add = [&](const platform::GameObject& where, const std::string& what) {
    problems.push_back(file + ": " + PathInTemplate(where) + ": " + what);
  };
  if (!level.GetComponent<LevelBase>()) add(level, "no LevelBase on the level's root");
  for (SpringBoardTrigger* board : level.GetComponentsInChildren<SpringBoardTrigger>(true)) {
    if (std::string problem = board->Problem(); !problem.empty()) {
      add(*board->gameObject(), "SpringBoardTrigger: " + problem);
      continue;
    }
    const platform::GameObject* landing = board->Parameter().LandingObject.Get();
    bool solid = false;
    for (platform::Collider* collider :
         landing->GetComponentsInChildren<platform::Collider>(true)) {
      solid = solid || !collider->IsTrigger();
    }
    if (!solid) {
      add(*board->gameObject(), "SpringBoardTrigger: the landing " + landing->Name() +
                                    " has no solid collider to land on");
    }
  }
  const CameraController* rig = level.GetComponentInChildren<CameraController>(true);
  std::map<const Enemy*, const AttackTrigger*> listedBy;
  for (AttackTrigger* attack : level.GetComponentsInChildren<AttackTrigger>(true)) {
    if (!rig) add(*attack->gameObject(), "AttackTrigger: the level has no CameraController");
    for (const std::string& problem : attack->DataProblems(rig)) {
      add(*attack->gameObject(), "AttackTrigger: " + problem);
    }
    std::set<const Enemy*> own;
    for (const AttackTrigger::AttackEnemyInfo& info : attack->TriggerEnemies()) {
      const Enemy* enemy = info.Enemy.Get();
      if (!enemy || !own.insert(enemy).second) continue;
      auto [it, first] = listedBy.emplace(enemy, attack);
      if (!first) {
        add(*attack->gameObject(), "AttackTrigger: " + enemy->gameObject()->Name() +
                                       " is listed by " + it->second->gameObject()->Name() +
                                       " too");
      }
    }
  }
}

}  // namespace

std::vector<std::string> ValidateLevels(const fs::path& root) {
  std::vector<std::string> problems;
  std::error_code ec;
  if (fs::is_directory(root / "Courses", ec)) problems = course_builder::CheckShipped(root);
  if (!fs::exists(root / (std::string(kSettings) + ".json"), ec)) return problems;
  const LevelsSettings* settings = platform::Resources::LoadAsset<LevelsSettings>(kSettings);
  if (!settings) return problems;  // the file's own problems are reported by its loading

  std::map<const platform::GameObject*, std::string> listed;
  auto list = [&](const std::vector<LevelInfo>& levels, const char* field) {
    for (size_t i = 0; i < levels.size(); ++i) {
      if (const platform::GameObject* level = levels[i].LevelTemplate.Get()) {
        listed.emplace(level, std::string());
      } else {
        problems.push_back(std::string(kSettings) + ".json: " + field + "[" + std::to_string(i) +
                           "]: no level template");
      }
    }
  };
  list(settings->TutorialLevels(), "_tutorialLevels");
  list(settings->Levels(), "_levels");
  if (settings->Levels().empty()) {
    problems.push_back(std::string(kSettings) + ".json: _levels: no regular level to play");
  }
  for (const auto& entry : fs::directory_iterator(root / kLevelsFolder, ec)) {
    if (entry.path().extension() != ".json") continue;
    const std::string path = std::string(kLevelsFolder) + "/" + entry.path().stem().string();
    const platform::GameObject* level = platform::Resources::LoadTemplate(path);
    if (!level) continue;
    if (auto it = listed.find(level); it != listed.end()) {
      it->second = path + ".json";
    } else {
      problems.push_back(path + ".json: not listed in " + kSettings +
                         ".json, so no player reaches it");
    }
  }
  for (const auto& [level, file] : listed) {
    CheckLevel(file.empty() ? level->Name() : file, *level, problems);
  }
  return problems;
}
