#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/wav_file.h"

namespace platform {

// An immutable sound: interleaved 16-bit PCM at its own rate, mono or stereo. Voices convert
// it to the output's rate and channel count while mixing. Shared by every voice playing it.
class AudioClip {
 public:
  // A clip of sound data made in code. Data that is not whole frames of 1 or 2 channels at a
  // positive rate logs an error naming the clip and yields none.
  static std::shared_ptr<const AudioClip> Create(std::string name, PcmSound sound);

  // Loads a WAV file's headers; the clip is named after the file without its extension. A
  // missing or damaged file logs an error naming it and yields none. The samples are read by
  // LoadSamples(), when the clip is first played, so loading a sound set costs little.
  static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path);

  const std::string& Name() const { return name_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  // Frames per channel.
  int Samples() const { return frames_; }
  // Length in seconds.
  float Length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
  // The samples: empty for a file's clip until LoadSamples() has read them.
  std::span<const int16_t> Data() const { return data_; }

  // Reads the samples of a clip loaded from a file, on the first call; true once they are
  // there. Call on the main thread before the clip reaches the output thread, which then reads
  // them without a lock. A file that can no longer be read logs an error naming it, and the
  // clip stays silent (false, on this call and every later one).
  bool LoadSamples() const;

 private:
  AudioClip(std::string name, PcmSound sound);
  AudioClip(std::filesystem::path source, const WavLayout& layout);

  std::string name_;
  int frequency_;
  int channels_;
  int frames_;
  // Set once, on the main thread, before any voice plays the clip.
  mutable std::vector<int16_t> data_;
  // The file the samples are still to be read from; empty once read (or made in code).
  mutable std::filesystem::path source_;
  WavLayout layout_;
  mutable bool unreadable_ = false;
};

}  // namespace platform
