#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/audio_source_pool.h"
#include "audio/playback_settings.h"
#include "audio/sound_database.h"
#include "core/singletons/singleton_component.h"
#include "platform/storage/save_library.h"

namespace MonetizationFramework::SoundManager {

// The framework's audio service: music tracks and sound effects found by name in the sound
// database and played on the units of the source pool. Music and effects each have an on/off
// switch saved in the save library's default file; switching one off sets its mixer's master
// volume to silence (-80 dB).
class SoundManager : public SingletonComponent<SoundManager> {
 public:
  // Names of the static name-list operations, for pickers in editing tools.
  static constexpr const char* SfxMethod = "AvailableEffectsNames";
  static constexpr const char* TracksMethod = "AvailableTracksNames";

  struct SaveKeys {
    static constexpr const char* FILE_PATH = platform::SaveLibrary::kDefaultFile;
    static constexpr const char* IS_AUDIO_ENABLED = "is_audio_enabled";
    static constexpr const char* IS_SFX_ENABLED = "is_sfx_enabled";
  };

  // Designer settings.
  MonetizationFramework::SoundManager::SoundDatabase soundDatabase;
  platform::Ref<AudioSourcePool> audioSourcePool;

  MonetizationFramework::SoundManager::SoundDatabase& SoundDatabase() { return soundDatabase; }
  // Read from and written to the save library at every use; true when never saved.
  bool IsAudioEnabled() const;
  void SetIsAudioEnabled(bool enabled);
  bool IsSfxEnabled() const;
  void SetIsSfxEnabled(bool enabled);

  // The pool, then the database, then both volumes from the saved switches.
  void Initialize() override;

  // An effect played once over others on the main effect unit; a name missing from the
  // database is logged as "Missing sound <name>", an empty name is ignored.
  void PlaySxf(const std::string& clipName);
  // The music on the main track unit; a playing track (the same one included) fades out first.
  // When several requests come during one fade, the last one plays.
  void PlayMainAudio(const std::string& clipName,
                     const std::optional<PlaybackSettings>& settings = std::nullopt);
  // An extra track on a free track unit (a unit playing that track stops at once first).
  void PlayAudioInParallel(const std::string& clipName,
                           const std::optional<PlaybackSettings>& settings = std::nullopt);
  // An effect on a free effect unit, stoppable by name (a unit playing it stops at once first).
  void PlayControllableSfx(const std::string& clipName,
                           const std::optional<PlaybackSettings>& settings = std::nullopt);
  void StopMainAudio();
  void StopEveryParallelAudio();
  // Faded when `isSafe`, else at once.
  void StopControllableSfx(const std::string& clipName, bool isSafe);

  // Mixer volumes, not saved.
  void SetAudioVolume(float volume);
  void SetSfxVolume(float volume);
  // Flip and save the switch, then refresh that volume.
  void SwitchAudioAvailability();
  void SwitchSfxAvailability();
  // Volume 1 when the switch is on, 0 when off.
  void RefreshAudioVolume();
  void RefreshSfxVolume();

  static bool IsEmptySound(const std::string& clipName) { return clipName.empty(); }
  static const std::vector<std::string>& AvailableTracksNames();
  static const std::vector<std::string>& AvailableEffectsNames();

  template <class F>
  static void Reflect(F& f) {
    f.Field("soundDatabase", &SoundManager::soundDatabase);
    f.Field("audioSourcePool", &SoundManager::audioSourcePool);
  }

 private:
  // The pool of this manager: the designer's, else one on this object (with an error).
  AudioSourcePool& Pool();
};

}  // namespace MonetizationFramework::SoundManager
