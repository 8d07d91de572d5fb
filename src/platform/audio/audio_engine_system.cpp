#include "platform/audio/audio_engine_system.h"

#include "platform/audio/audio_mixer_asset.h"
#include "platform/engine/time.h"

namespace platform {

namespace {
AudioOutput& ConfiguredOutput() {
  static AudioOutput output = AudioOutput::Silent;
  return output;
}

AudioSettings SettingsForEngine() {
  AudioSettings settings;
  settings.output = ConfiguredOutput();
  return settings;
}
}  // namespace

AudioEngineSystem::AudioEngineSystem(Engine&) : system_(SettingsForEngine()) {}

void AudioEngineSystem::SetOutput(AudioOutput output) {
  ConfiguredOutput() = output;
}

AudioOutput AudioEngineSystem::Output() {
  return ConfiguredOutput();
}

AudioMixer& AudioEngineSystem::MixerFor(const AudioMixerAsset& asset) {
  const ObjectId id = asset.GetObjectId();
  auto key = std::make_pair(id.index, id.generation);
  if (auto it = mixersByAsset_.find(key); it != mixersByAsset_.end()) return *it->second;
  AudioMixer& mixer = system_.CreateMixer(asset.Path().empty() ? asset.Name() : asset.Path());
  asset.Build(mixer);
  mixersByAsset_[key] = &mixer;
  return mixer;
}

void AudioEngineSystem::OnAfterLateUpdate(const FrameTime& time) {
  system_.Update(time.unscaledDeltaTime);
}

}  // namespace platform
