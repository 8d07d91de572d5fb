#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/object.h"

class LevelBase;
namespace platform {
class Camera;
class GameObject;
class MeshRenderer;
}  // namespace platform

// What the bot sees of the level it rides, as a player does: the meshes the camera draws on
// the screen, each told apart by its look (the shape and size of what is drawn, whether it is
// see-through), never by what the game knows of it. The track runs straight ahead along z.
// Track pieces, barriers and springboard ramps stay in mind once seen standing still (a player
// remembers the springboard just ridden); coins and figures are taken from each frame's picture.
class CourseView {
 public:
  struct Span {
    float zMin = 0, zMax = 0;
    float xMin = 0, xMax = 0;
    float top = 0;
  };

  // Starts a level: forgets the last one. The rider's own figure is not part of the course.
  void Begin(LevelBase& level);
  bool Sees(const LevelBase& level) const;
  // Takes in what `camera` draws on a screen of `screen` pixels this frame.
  void Look(const platform::Camera& camera, platform::Vector2 screen);

  // The rider as drawn: the middle of its figure across and along the track, and how high its
  // lowest point is above where it stood at the start.
  std::optional<platform::Vector3> Rider() const { return rider_; }

  // The first barrier whose far side is ahead of z, in the rider's lane x.
  std::optional<Span> NextBarrier(float z, float x) const;
  // Where the ground or rail under the rider (at z, lane x) ends, when a gap follows it within
  // `reach`: the gap's start and the next surface's start.
  struct Gap {
    float start = 0, end = 0;
  };
  std::optional<Gap> NextGap(float z, float x, float reach) const;
  // The top of the first springboard ramp ahead of z, if any within `reach`.
  std::optional<float> NextRamp(float z, float reach) const;
  // Whether the rider at (z, lane x) would rest on a surface (ground or rail) there.
  bool HasSurfaceAt(float z, float x) const;

  // Coins on screen ahead of z: their world positions.
  std::vector<platform::Vector3> CoinsAhead(float z, float reach) const;
  // Figures standing upright on screen within `reach` ahead of z (the enemies), with the
  // middle of each figure in the world.
  struct Target {
    platform::Vector3 centre;
  };
  std::vector<Target> EnemiesAhead(float z, float reach) const;

 private:
  // True once, when the renderer has been seen standing still long enough.
  bool StandsStill(const platform::MeshRenderer* renderer, const Span& span);
  void Remember(std::vector<Span>& spans, const platform::MeshRenderer* renderer, Span span);

  platform::Ref<LevelBase> level_;
  platform::Ref<platform::GameObject> riderFigure_;
  std::optional<float> riderRestBottom_;
  std::optional<platform::Vector3> rider_;
  std::unordered_set<const platform::MeshRenderer*> remembered_;
  struct Sighting {
    Span span;
    int stillFrames = 0;
  };
  std::unordered_map<const platform::MeshRenderer*, Sighting> lastSeen_;
  std::vector<Span> surfaces_;
  std::vector<Span> barriers_;
  std::vector<float> ramps_;
  std::vector<platform::Vector3> coins_;
  std::vector<Target> figures_;
};
