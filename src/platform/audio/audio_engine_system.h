#pragma once

#include <map>
#include <utility>

#include "platform/audio/audio_system.h"
#include "platform/engine/engine.h"

namespace platform {

class AudioMixerAsset;

// The engine's audio: owns the AudioSystem every AudioSource plays into, moves it on once a
// frame with the real frame time (after LateUpdate), and turns mixer assets into the mixers
// their groups route to.
//
// Output is Silent unless the app asks for Speakers before the engine makes this system (the
// game window does; tests and the headless runner stay silent and run on the engine's clock).
class AudioEngineSystem final : public EngineSystem {
 public:
  explicit AudioEngineSystem(Engine& engine);

  static AudioEngineSystem& Get() { return Engine::Current().GetSystem<AudioEngineSystem>(); }
  // The output of audio systems made from now on.
  static void SetOutput(AudioOutput output);
  static AudioOutput Output();

  AudioSystem& System() { return system_; }

  // The mixer built from `asset` (its groups and exposed parameters), made on first use and
  // kept while the engine runs; every source naming the asset shares it.
  AudioMixer& MixerFor(const AudioMixerAsset& asset);

  void OnAfterLateUpdate(const FrameTime& time) override;

 private:
  AudioSystem system_;
  std::map<std::pair<uint32_t, uint32_t>, AudioMixer*> mixersByAsset_;
};

}  // namespace platform
