#pragma once

#include <memory>
#include <string>

#include "platform/assets/field_builder.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_field_codec.h"
#include "platform/audio/audio_mixer_asset.h"
#include "platform/audio/audio_voice.h"
#include "platform/scene/component.h"

namespace platform {

class AudioMixerGroup;

// A sound source on a scene object: a clip with volume, loop and pitch, routed to a mixer
// group, that plays, plays one-shots over itself and stops. The settings live in the component;
// its voice in the engine's audio system is made when it is first needed, so templates hold
// sources without touching audio, and a copy of a source (a template instance) gets a voice of
// its own with the same settings, silent until played.
//
// Designer data names the output group by mixer asset and group name; code may route the
// source to any live group with SetOutputAudioMixerGroup. The source stops when it is disabled.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Changing the clip stops the source and rewinds it; setting the same clip does nothing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to [0, 3]
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  // The group the source plays through (none: straight to the output). Resolving the group
  // named by designer data needs the running engine.
  AudioMixerGroup* OutputAudioMixerGroup();
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);

  // Plays the clip from its beginning (restarting it when it plays); nothing without a clip.
  void Play();
  // Plays `clip` once over whatever plays, at the source's volume times `volumeScale`.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  // True while the clip or a one-shot sounds.
  bool IsPlaying() const;
  // Position of the clip in seconds.
  float Time() const;

  void Awake() override;
  void OnDisable() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("clip", &AudioSource::clip_);
    f.Field("volume", &AudioSource::volume_, FieldRange::Between(0, 1));
    f.Field("loop", &AudioSource::loop_);
    f.Field("pitch", &AudioSource::pitch_);
    f.Field("playOnAwake", &AudioSource::playOnAwake_);
    f.Field("outputMixer", &AudioSource::outputMixer_);
    f.Field("outputGroup", &AudioSource::outputGroup_);
  }

 private:
  AudioVoice& Voice();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  float pitch_ = 1.0f;
  bool playOnAwake_ = false;
  Ref<AudioMixerAsset> outputMixer_;
  std::string outputGroup_;
  AudioMixerGroup* group_ = nullptr;  // resolved from the two above, or set by code
  bool groupResolved_ = false;
  std::unique_ptr<AudioVoice> voice_;
};

}  // namespace platform
