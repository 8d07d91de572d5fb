#pragma once

#include <cstdint>

namespace platform {
class Scene;
}

// A hash of the whole simulated state of `scene`: every object's name, active flag, layer and
// local and world pose, every rigid body's velocities, and the game's counters (completed levels,
// main currency). Two builds that simulate alike print the same hash frame by frame; floats are
// hashed by their bits, so a difference in the last bit shows.
uint64_t StateHash(const platform::Scene& scene);
