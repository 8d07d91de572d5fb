// The WAV reader on any bytes: a sound that reads is well formed, and written out it reads
// back as the same sound.
#include "fuzz_support.h"
#include "platform/audio/wav_file.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder scratch;
  std::optional<PcmSound> sound = ParseWav(std::span(data, size), "fuzz.wav");
  if (!sound) return 0;
  FUZZ_CHECK(sound->frequency > 0);
  FUZZ_CHECK(sound->channels == 1 || sound->channels == 2);
  FUZZ_CHECK(sound->samples.size() % sound->channels == 0);
  std::filesystem::path file = scratch.Fresh() / "sound.wav";
  FUZZ_CHECK(WriteWav(file, *sound));
  std::optional<PcmSound> again = ReadWav(file);
  FUZZ_CHECK(again && again->frequency == sound->frequency && again->channels == sound->channels &&
             again->samples == sound->samples);
  return 0;
}
