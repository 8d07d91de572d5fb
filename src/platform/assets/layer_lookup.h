#pragma once

#include <functional>
#include <string_view>

namespace platform::LayerLookup {

// Maps a layer name to its index (0..31), or -1 for an unknown name.
using Resolver = std::function<int(std::string_view name)>;

// The index of the named layer as data files spell it ("Ground"), or -1. Uses the resolver set
// by the physics (the project's layer table); until one is set only "Default" (0) is known.
int IndexOf(std::string_view name);
// Replaces the resolver; an empty one leaves only "Default".
void SetResolver(Resolver resolver);

}  // namespace platform::LayerLookup
