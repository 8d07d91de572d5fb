#pragma once

#include <functional>

#include "platform/engine/engine.h"

// Steps the engine's frames (1/60 s each on its manual clock, a short real pause between them)
// until `done` holds or `wallSeconds` of real time have passed; true when `done` held. For
// tests that wait on work outside the frame loop (network transfers): the limit is generous,
// so the verdict does not depend on the machine's speed.
bool StepFramesUntil(platform::Engine& engine, const std::function<bool()>& done,
                     double wallSeconds = 30.0);
