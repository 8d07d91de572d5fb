#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Interleaved 16-bit PCM sound data.
struct PcmSound {
  int frequency = 0;  // frames per second
  int channels = 0;   // 1 or 2
  std::vector<int16_t> samples;
};

// Parses a RIFF/WAVE file holding 16-bit PCM, mono or stereo, at any rate. On damaged or
// unsupported data logs an error naming `sourceName` and what was wrong, and returns none.
std::optional<PcmSound> ParseWav(std::span<const uint8_t> bytes, std::string_view sourceName);

// Where the samples of a WAV file are, found from its headers alone.
struct WavLayout {
  int frequency = 0;
  int channels = 0;
  size_t dataOffset = 0;  // bytes from the start of the file
  size_t dataBytes = 0;
};

// Reads only the headers of a WAV file, with the checks and messages of ReadWav: a file that
// passes holds whole frames of 16-bit PCM where the layout says.
std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& path);
// Reads the samples `layout` (from ReadWavLayout) describes; a file that can no longer be read
// there is reported like damaged data.
std::optional<std::vector<int16_t>> ReadWavSamples(const std::filesystem::path& path,
                                                   const WavLayout& layout);

// Writes `sound` as a canonical 16-bit PCM WAV file. Logs an error and returns false when the
// sound is malformed or the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const PcmSound& sound);

}  // namespace platform
