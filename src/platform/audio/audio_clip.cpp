#include "platform/audio/audio_clip.h"

#include "platform/log/log.h"

namespace platform {

AudioClip::AudioClip(std::string name, PcmSound sound)
    : name_(std::move(name)),
      frequency_(sound.frequency),
      channels_(sound.channels),
      frames_(static_cast<int>(sound.samples.size()) / sound.channels),
      data_(std::move(sound.samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, PcmSound sound) {
  if (sound.frequency < 1 || sound.channels < 1 || sound.channels > 2 || sound.samples.empty() ||
      sound.samples.size() % sound.channels != 0) {
    Log::Error("Cannot make sound clip '" + name + "': malformed sound data");
    return nullptr;
  }
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(sound)));
}

AudioClip::AudioClip(std::filesystem::path source, const WavLayout& layout)
    : name_(source.stem().string()),
      frequency_(layout.frequency),
      channels_(layout.channels),
      frames_(static_cast<int>(layout.dataBytes / 2) / layout.channels),
      source_(std::move(source)),
      layout_(layout) {}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
  std::optional<WavLayout> layout = ReadWavLayout(path);
  if (!layout) return nullptr;
  return std::shared_ptr<const AudioClip>(new AudioClip(path, *layout));
}

bool AudioClip::LoadSamples() const {
  if (source_.empty()) return !unreadable_;
  std::optional<std::vector<int16_t>> samples = ReadWavSamples(source_, layout_);
  source_.clear();
  if (!samples) {
    unreadable_ = true;
    return false;
  }
  data_ = std::move(*samples);
  return true;
}

}  // namespace platform
