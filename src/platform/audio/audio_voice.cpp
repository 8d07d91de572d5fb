#include "platform/audio/audio_voice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"

namespace platform {
namespace {

float ClampFinite(float v, float lo, float hi) {
  return std::isnan(v) ? lo : std::clamp(v, lo, hi);
}

}  // namespace

AudioVoice::AudioVoice(AudioSystem& system)
    : graph_(system.graph_), state_(std::make_unique<VoiceState>()) {
  std::lock_guard lock(graph_->Mutex());
  graph_->Register(state_.get());
}

AudioVoice::~AudioVoice() {
  std::lock_guard lock(graph_->Mutex());
  graph_->Unregister(state_.get());
}

std::shared_ptr<const AudioClip> AudioVoice::Clip() const {
  std::lock_guard lock(graph_->Mutex());
  return state_->clip;
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(graph_->Mutex());
  if (clip == state_->clip) return;
  state_->clip = std::move(clip);
  state_->playing = false;
  state_->position = 0.0;
}

float AudioVoice::Volume() const {
  std::lock_guard lock(graph_->Mutex());
  return state_->volume;
}

void AudioVoice::SetVolume(float volume) {
  std::lock_guard lock(graph_->Mutex());
  state_->volume = ClampFinite(volume, 0.0f, 1.0f);
}

bool AudioVoice::Loop() const {
  std::lock_guard lock(graph_->Mutex());
  return state_->loop;
}

void AudioVoice::SetLoop(bool loop) {
  std::lock_guard lock(graph_->Mutex());
  state_->loop = loop;
}

float AudioVoice::Pitch() const {
  std::lock_guard lock(graph_->Mutex());
  return state_->pitch;
}

void AudioVoice::SetPitch(float pitch) {
  std::lock_guard lock(graph_->Mutex());
  state_->pitch = ClampFinite(pitch, 0.0f, 3.0f);
}

AudioMixerGroup* AudioVoice::OutputGroup() const {
  std::lock_guard lock(graph_->Mutex());
  return state_->group;
}

void AudioVoice::SetOutputGroup(AudioMixerGroup* group) {
  std::lock_guard lock(graph_->Mutex());
  state_->group = group;
}

// The main thread alone changes a voice's clip, so the clip read here is the one Play() starts.
// Its samples are read before the lock that hands it to the output thread, which therefore
// sees them whole, and the output never waits for a file.
void AudioVoice::Play() {
  const std::shared_ptr<const AudioClip> clip = Clip();
  const bool playable = clip && clip->LoadSamples();
  std::lock_guard lock(graph_->Mutex());
  state_->playing = playable;
  state_->position = 0.0;
}

void AudioVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (clip == nullptr || !clip->LoadSamples()) return;
  std::lock_guard lock(graph_->Mutex());
  std::vector<ClipPlayback>& shots = state_->oneShots;
  if (shots.size() >= kMaxOneShots) shots.erase(shots.begin());
  shots.push_back({std::move(clip), 0.0, ClampFinite(volumeScale, 0.0f, 1.0f)});
}

void AudioVoice::Stop() {
  std::lock_guard lock(graph_->Mutex());
  state_->playing = false;
  state_->position = 0.0;
  state_->oneShots.clear();
}

bool AudioVoice::IsPlaying() const {
  std::lock_guard lock(graph_->Mutex());
  return state_->playing || !state_->oneShots.empty();
}

int AudioVoice::OneShotCount() const {
  std::lock_guard lock(graph_->Mutex());
  return static_cast<int>(state_->oneShots.size());
}

float AudioVoice::Time() const {
  std::lock_guard lock(graph_->Mutex());
  if (state_->clip == nullptr) return 0.0f;
  return static_cast<float>(state_->position / state_->clip->Frequency());
}

void AudioVoice::SetTime(float seconds) {
  std::lock_guard lock(graph_->Mutex());
  if (state_->clip == nullptr) return;
  const double last = state_->clip->Samples() - 1;
  state_->position =
      std::isnan(seconds)
          ? 0.0
          : std::clamp(seconds * static_cast<double>(state_->clip->Frequency()), 0.0, last);
}

}  // namespace platform
