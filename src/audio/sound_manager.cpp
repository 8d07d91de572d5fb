#include "audio/sound_manager.h"

#include "platform/log/log.h"
#include "platform/storage/storage_system.h"

namespace MonetizationFramework::SoundManager {

namespace {
platform::SaveLibrary& Library() {
  return platform::StorageSystem::Get().Library();
}
}  // namespace

bool SoundManager::IsAudioEnabled() const {
  return Library().Load(SaveKeys::IS_AUDIO_ENABLED, true, SaveKeys::FILE_PATH);
}

void SoundManager::SetIsAudioEnabled(bool enabled) {
  Library().Save(SaveKeys::IS_AUDIO_ENABLED, enabled, SaveKeys::FILE_PATH);
}

bool SoundManager::IsSfxEnabled() const {
  return Library().Load(SaveKeys::IS_SFX_ENABLED, true, SaveKeys::FILE_PATH);
}

void SoundManager::SetIsSfxEnabled(bool enabled) {
  Library().Save(SaveKeys::IS_SFX_ENABLED, enabled, SaveKeys::FILE_PATH);
}

AudioSourcePool& SoundManager::Pool() {
  if (AudioSourcePool* pool = audioSourcePool.Get()) return *pool;
  platform::Log::Error("Sound manager " + gameObject()->Name() +
                       " has no audio source pool; making one");
  AudioSourcePool* pool = gameObject()->AddComponent<AudioSourcePool>();
  audioSourcePool = pool;
  return *pool;
}

void SoundManager::Initialize() {
  SingletonComponent<SoundManager>::Initialize();
  Pool().Initialize();
  soundDatabase.Initialize();
  RefreshAudioVolume();
  RefreshSfxVolume();
}

void SoundManager::PlaySxf(const std::string& clipName) {
  if (IsEmptySound(clipName)) return;
  ClipPtr clip = soundDatabase.GetAudio(ClipType::Sfx, clipName);
  if (!clip) {
    platform::Log::Error("Missing sound " + clipName);
    return;
  }
  Pool().MainSxfUnit().PlayOneShot(clip);
}

void SoundManager::PlayMainAudio(const std::string& clipName,
                                 const std::optional<PlaybackSettings>& settings) {
  if (IsEmptySound(clipName)) return;
  ClipPtr track = soundDatabase.GetAudio(ClipType::AudioTrack, clipName);
  if (!track) platform::Log::Error("Missing sound " + clipName);
  AudioSourceUnit& unit = Pool().MainTrackUnit();
  if (unit.IsFree()) {
    unit.Play(track, settings);
    return;
  }
  // The callback is set before the stop: a stop that ends at once (a silent unit) runs it now.
  platform::Ref<AudioSourceUnit> target(&unit);
  unit.SetOnStopped([target, track, settings] {
    if (AudioSourceUnit* u = target.Get()) u->Play(track, settings);
  });
  unit.Stop(true);
}

void SoundManager::PlayAudioInParallel(const std::string& clipName,
                                       const std::optional<PlaybackSettings>& settings) {
  if (IsEmptySound(clipName)) return;
  AudioSourcePool& pool = Pool();
  pool.ReleaseTrackUnit(clipName, false);
  pool.GetFreeTrackUnit().Play(soundDatabase.GetAudio(ClipType::AudioTrack, clipName), settings);
}

void SoundManager::PlayControllableSfx(const std::string& clipName,
                                       const std::optional<PlaybackSettings>& settings) {
  if (IsEmptySound(clipName)) return;
  AudioSourcePool& pool = Pool();
  pool.ReleaseSfxUnit(clipName, false);
  pool.GetFreeSfxUnit().Play(soundDatabase.GetAudio(ClipType::Sfx, clipName), settings);
}

void SoundManager::StopMainAudio() {
  Pool().MainTrackUnit().Stop(true);
}

void SoundManager::StopEveryParallelAudio() {
  Pool().ReleaseAllUnitsFor(ClipType::AudioTrack);
}

void SoundManager::StopControllableSfx(const std::string& clipName, bool isSafe) {
  Pool().ReleaseSfxUnit(clipName, isSafe);
}

void SoundManager::SetAudioVolume(float volume) {
  Pool().SetAudioMasterVolume(volume);
}

void SoundManager::SetSfxVolume(float volume) {
  Pool().SetSfxMasterVolume(volume);
}

void SoundManager::SwitchAudioAvailability() {
  SetIsAudioEnabled(!IsAudioEnabled());
  RefreshAudioVolume();
}

void SoundManager::SwitchSfxAvailability() {
  SetIsSfxEnabled(!IsSfxEnabled());
  RefreshSfxVolume();
}

void SoundManager::RefreshAudioVolume() {
  SetAudioVolume(IsAudioEnabled() ? 1.0f : 0.0f);
}

void SoundManager::RefreshSfxVolume() {
  SetSfxVolume(IsSfxEnabled() ? 1.0f : 0.0f);
}

const std::vector<std::string>& SoundManager::AvailableTracksNames() {
  return Instance().soundDatabase.AvailableTrackNames();
}

const std::vector<std::string>& SoundManager::AvailableEffectsNames() {
  return Instance().soundDatabase.AvailableEffectsNames();
}

}  // namespace MonetizationFramework::SoundManager
