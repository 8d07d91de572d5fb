#pragma once

#include "platform/assets/field_builder.h"

namespace platform {
class AudioSource;
}

namespace MonetizationFramework::SoundManager {

// Volume and loop flag a sound is played with.
struct PlaybackSettings {
  float _volume = 1.0f;
  bool _loop = false;

  PlaybackSettings() = default;
  PlaybackSettings(bool loop, float volume) : _volume(volume), _loop(loop) {}

  // Volume 1, played once.
  static PlaybackSettings Default() { return PlaybackSettings(false, 1.0f); }
  // Volume 1, looping.
  static PlaybackSettings DefaultLoop() { return PlaybackSettings(true, 1.0f); }

  // Sets the source's volume and loop flag.
  void Apply(platform::AudioSource& source) const;

  template <class F>
  static void Reflect(F& f) {
    f.Field("_volume", &PlaybackSettings::_volume, platform::FieldRange::Between(0, 1));
    f.Field("_loop", &PlaybackSettings::_loop);
  }
};

}  // namespace MonetizationFramework::SoundManager
