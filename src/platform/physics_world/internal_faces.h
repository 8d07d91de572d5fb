#pragma once

// Contacts through the hidden faces of static boxes laid against each other (ground pieces end to
// end, a block standing on the ground). Internal to the physics world.
//
// Bullet collides a body with each static box on its own, so a box sliding over the seam of two
// flush ground pieces can touch the side face of the next piece, which the previous piece hides,
// and be stopped by a contact pointing against its motion. As Bullet's internal-edge utility does
// for triangle meshes, each new contact with a static box is checked when it is made: when its
// normal comes out through a face that an abutting static box covers at that point (on a layer
// that collides with the other side), the contact is moved to the nearest open face of the box
// at the other body's deepest point (the top face at a seam), keeping its depth consistent.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

namespace platform {

// Static boxes closer than this across a face count as abutting there.
inline constexpr btScalar kAbuttingGap = 0.005f;

// Bit of a box's face: axis k, positive or negative side.
inline constexpr unsigned FaceBit(int axis, bool positive) {
  return 1u << (2 * axis + (positive ? 1 : 0));
}

// A static box next to another one: where it is relative to that one, its half extents and the
// faces of that one it may cover.
struct AbuttingBox {
  uint32_t slot;
  btTransform fromNeighbour;  // the other box's frame to this one's
  btVector3 half;
  unsigned faces;  // FaceBit mask
};

// Bullet's contact-added hook; the static boxes that take part carry
// CF_CUSTOM_MATERIAL_CALLBACK.
bool AdjustInternalFaceContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                               int part0, int index0, const btCollisionObjectWrapper* wrap1,
                               int part1, int index1);

}  // namespace platform
