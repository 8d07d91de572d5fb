#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

// Clips made in code for the audio tests.
inline std::shared_ptr<const platform::AudioClip> MakeClip(std::string name, int frequency,
                                                           int channels,
                                                           std::vector<int16_t> samples) {
  return platform::AudioClip::Create(std::move(name), {frequency, channels, std::move(samples)});
}

// A mono clip holding one sample value for `seconds` (a steady level makes mixed output exact).
inline std::shared_ptr<const platform::AudioClip> SteadyClip(std::string name, int16_t value,
                                                             float seconds, int frequency = 8000) {
  const auto frames = static_cast<size_t>(seconds * static_cast<float>(frequency));
  return MakeClip(std::move(name), frequency, 1, std::vector<int16_t>(frames, value));
}
