// The WAV reader on any bytes, in memory and from a file read header by header (as the game
// loads sounds): both accept the same files and read the same sound; a sound that reads is well
// formed, and written out it reads back as the same sound.
#include "fuzz_support.h"
#include "platform/audio/wav_file.h"

using namespace platform;

namespace {

std::optional<PcmSound> ReadFromFile(const std::filesystem::path& file) {
  std::optional<WavLayout> layout = ReadWavLayout(file);
  if (!layout) return std::nullopt;
  std::optional<std::vector<int16_t>> samples = ReadWavSamples(file, *layout);
  if (!samples) return std::nullopt;
  return PcmSound{layout->frequency, layout->channels, std::move(*samples)};
}

bool Same(const PcmSound& a, const PcmSound& b) {
  return a.frequency == b.frequency && a.channels == b.channels && a.samples == b.samples;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder scratch;
  const std::filesystem::path folder = scratch.Fresh();
  std::optional<PcmSound> sound = ParseWav(std::span(data, size), "fuzz.wav");
  const std::filesystem::path input = folder / "input.wav";
  WriteBytes(input, std::string(reinterpret_cast<const char*>(data), size));
  std::optional<PcmSound> fromFile = ReadFromFile(input);
  FUZZ_CHECK(sound.has_value() == fromFile.has_value());
  if (!sound) return 0;
  FUZZ_CHECK(Same(*sound, *fromFile));
  FUZZ_CHECK(sound->frequency > 0);
  FUZZ_CHECK(sound->channels == 1 || sound->channels == 2);
  FUZZ_CHECK(sound->samples.size() % sound->channels == 0);
  const std::filesystem::path written = folder / "sound.wav";
  FUZZ_CHECK(WriteWav(written, *sound));
  std::optional<PcmSound> again = ReadFromFile(written);
  FUZZ_CHECK(again && Same(*again, *sound));
  return 0;
}
