#include "characters/spring_board_trigger.h"

#include <cmath>
#include <numbers>

#include "characters/player.h"
#include "game/layers_names.h"
#include "game/level_base.h"
#include "game/levels_manager.h"
#include "platform/log/log.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/scene/game_object.h"

std::string SpringBoardTrigger::Problem() const {
  std::string problem;
  auto add = [&problem](const char* text) {
    if (!problem.empty()) problem += "; ";
    problem += text;
  };
  if (!_springBoardParameter.LandingPoint) add("no LandingPoint");
  if (!_springBoardParameter.LandingObject) add("no LandingObject");
  if (_amountPoints < 1) add("_amountPoints must be at least 1");
  return problem;
}

void SpringBoardTrigger::CreatePoints(platform::Vector3 p0) {
  if (!Problem().empty()) return;
  const int n = _amountPoints;
  const float segments = static_cast<float>(n);
  const platform::Vector3 landing = _springBoardParameter.LandingPoint->Position();
  const platform::GameObject* landingObject = _springBoardParameter.LandingObject.Get();
  const float height = _springBoardParameter.JumpHeight;
  float dx = 0.0f;
  if (landingObject->Layer() == platform::LayerMask::NameToLayer(LayersNames::Railing)) {
    dx = (landingObject->transform()->Position().x - p0.x) / segments;
  }
  _drawingPoints.resize(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const float step = static_cast<float>(i);
    _drawingPoints[static_cast<size_t>(i)] = {
        p0.x + dx * step,
        height * std::sin(std::numbers::pi_v<float> / segments * step) +
            (landing.y - p0.y) / segments * step + p0.y,
        p0.z + (landing.z - p0.z) / segments * step};
  }
  _springBoardParameter.Points = _drawingPoints;
}

void SpringBoardTrigger::Start() {
  std::string problem = Problem();
  if (!problem.empty()) {
    platform::Log::Error("SpringBoardTrigger " + gameObject()->Name() + ": " + problem +
                         "; the springboard throws no one");
    return;
  }
  _drawingPoints.assign(static_cast<size_t>(_amountPoints) + 1, platform::Vector3::zero());
  CreatePoints(transform()->Position());
}

void SpringBoardTrigger::Trigger() {
  if (!Problem().empty()) return;
  LevelBase* level = LevelsManager::Instance().CurrentLevel();
  Player* player = level ? level->Player() : nullptr;
  if (!player) return;
  CreatePoints(player->transform()->Position());
  player->SetupSpringBoardParameter(_springBoardParameter);
}
