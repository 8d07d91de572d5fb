/*
 * Checks the WAV reader and writer against files on disk and byte buffers built by hand. Round
 * trips go through WriteWav and AudioClip::LoadWav and compare format and samples. The failure
 * cases take a good file, patch a few bytes at known header offsets and expect no clip plus an
 * error giving the path and the reason.
 */
#include "platform/audio/wav_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/log/log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Reads the raw bytes through the stream buffer, so nothing is skipped as white space. A file that
// can't be opened gives an empty vector.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Writes little-endian, as RIFF requires, over bytes that must already exist: the buffer is not
// grown, so resize it first.
void PutU16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

// Each test writes its files into a folder of its own, removed afterwards.
class WavFile : public testing::Test {
 protected:
  // The process id keeps test programs running side by side out of each other's folder. Within one
  // process the name repeats, which works because the destructor removes the folder.
  WavFile() : dir_(fs::path(testing::TempDir()) / ("wav_file_test_" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
  }
  ~WavFile() override { fs::remove_all(dir_); }

  fs::path TempPath(const std::string& file) const { return dir_ / file; }

  // A canonical 44-byte-header file: fmt at 12..35, data header at 36, samples from 44.
  std::vector<uint8_t> ValidWav() {
    fs::path path = TempPath("valid.wav");
    EXPECT_TRUE(WriteWav(path, {22050, 1, {0, 1000, -1000, 32767, -32768, 5}}));
    return ReadBytes(path);
  }

 private:
  fs::path dir_;
};

TEST_F(WavFile, WrittenFilesLoadBackAsTheSameClip) {
  struct Case {
    const char* file;
    PcmSound sound;
  };
  const Case cases[] = {
      {"mono_22k.wav", {22050, 1, {0, 1, -1, 32767, -32768, 12345, -321}}},
      {"stereo_44k.wav", {44100, 2, {100, -100, 32767, -32768, 0, 7}}},
      {"odd_rate.wav", {11025, 1, {42}}},
  };
  for (const Case& c : cases) {
    fs::path path = TempPath(c.file);
    ASSERT_TRUE(WriteWav(path, c.sound)) << c.file;
    // A 44-byte header, then two bytes per sample value. The mono case has seven values, so 44 +
    // 14 = 58 bytes.
    EXPECT_EQ(fs::file_size(path), 44 + c.sound.samples.size() * 2) << c.file;
    std::shared_ptr<const AudioClip> clip = AudioClip::LoadWav(path);
    ASSERT_NE(clip, nullptr) << c.file;
    EXPECT_EQ(clip->Name(), path.stem().string());
    EXPECT_EQ(clip->Frequency(), c.sound.frequency);
    EXPECT_EQ(clip->Channels(), c.sound.channels);
    // Samples() counts per channel: six stereo values make three.
    EXPECT_EQ(clip->Samples(), static_cast<int>(c.sound.samples.size()) / c.sound.channels);
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(clip->Samples()) / c.sound.frequency);
    EXPECT_EQ(std::vector<int16_t>(clip->Data().begin(), clip->Data().end()), c.sound.samples)
        << c.file;
  }
}

TEST_F(WavFile, SkipsUnknownChunksAndReadsTheExtensibleFormat) {
  // fmt in its 40-byte extensible form, then an odd-sized LIST chunk with its pad byte.
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  // Room for the chunk's size field and its 40-byte body, 60 bytes in total. The body starts at
  // offset 20, which the offsets below build on.
  b.resize(b.size() + 4 + 40);
  PutU32(b, 16, 40);
  // The tag for the extensible format; the real encoding is then read from the sub-format further
  // on.
  PutU16(b, 20, 0xFFFE);
  PutU16(b, 22, 2);
  PutU32(b, 24, 48000);
  PutU32(b, 28, 48000 * 4);
  // Bytes per frame: two channels of two bytes, the same 4 used in the byte rate above.
  PutU16(b, 32, 4);
  PutU16(b, 34, 16);
  PutU16(b, 44, 1);  // sub-format: PCM
  // LIST declares three bytes, but chunks start on even offsets, so a zero follows abc. A reader
  // that missed it would look for the data chunk one byte early.
  const char tail[] = "LIST\3\0\0\0abc\0data\4\0\0\0";
  // Dropping one byte removes just the literal's terminator; the zeros inside are part of the
  // chunks and are kept.
  b.insert(b.end(), tail, tail + sizeof(tail) - 1);
  // One stereo frame, low byte first: 0x0010 is 16 and 0xFFF0 is -16.
  b.insert(b.end(), {0x10, 0x00, 0xF0, 0xFF});
  // The RIFF size leaves out its own first eight bytes and is filled in last, once the full length
  // is known.
  PutU32(b, 4, static_cast<uint32_t>(b.size() - 8));

  std::optional<PcmSound> sound = ParseWav(b, "extensible.wav");
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->frequency, 48000);
  EXPECT_EQ(sound->channels, 2);
  EXPECT_EQ(sound->samples, (std::vector<int16_t>{16, -16}));
}

TEST_F(WavFile, DamagedOrUnsupportedFilesReportTheFileAndYieldNone) {
  struct Case {
    const char* file;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* reason;
  };
  // Each edit is applied to the 56-byte file from ValidWav: 44 header bytes and six samples.
  // Shortening by 3, for instance, leaves 9 data bytes where the header still promises 12.
  const Case cases[] = {
      {"empty.wav", [](auto& b) { b.clear(); }, "not a RIFF/WAVE file"},
      {"not_riff.wav", [](auto& b) { b[0] = 'X'; }, "not a RIFF/WAVE file"},
      {"cut_data.wav", [](auto& b) { b.resize(b.size() - 3); }, "data chunk is cut short"},
      {"cut_fmt.wav", [](auto& b) { b.resize(30); }, "runs past the end"},
      {"no_data.wav", [](auto& b) { b.resize(36); }, "no data chunk"},
      {"no_fmt.wav", [](auto& b) { b[12] = 'x'; }, "data chunk comes before the fmt chunk"},
      {"float.wav", [](auto& b) { PutU16(b, 20, 3); }, "encoding 3 is not PCM"},
      {"8bit.wav", [](auto& b) { PutU16(b, 34, 8); }, "8-bit samples"},
      {"3ch.wav", [](auto& b) { PutU16(b, 22, 3); }, "3 channels"},
      {"rate0.wav", [](auto& b) { PutU32(b, 24, 0); }, "sample rate 0"},
      {"align.wav", [](auto& b) { PutU16(b, 32, 4); }, "block alignment 4"},
      {"empty_data.wav",
       [](auto& b) {
         PutU32(b, 40, 0);
         b.resize(44);
       },
       "data chunk is empty"},
      {"half_frame.wav",
       [](auto& b) {
         // Channels and block alignment change together so that the header agrees with itself and
         // only the data length is wrong.
         PutU16(b, 22, 2);
         PutU16(b, 32, 4);
         PutU32(b, 40, 10);  // stereo: 10 bytes are two and a half frames
         b.resize(54);
       },
       "ends inside a frame"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = ValidWav();
    c.damage(bytes);
    fs::path path = TempPath(c.file);
    WriteBytes(path, bytes);
    // A new capture for each case, so a message from an earlier one can't satisfy the checks
    // below.
    LogCapture log;
    Log::SetStderrEnabled(false);
    EXPECT_EQ(AudioClip::LoadWav(path), nullptr) << c.file;
    Log::SetStderrEnabled(true);
    EXPECT_TRUE(log.ContainsError(path.string())) << c.file;
    EXPECT_TRUE(log.ContainsError(c.reason)) << c.file << " expected: " << c.reason;
  }
}

TEST_F(WavFile, MissingFileAndBadWritesAreReported) {
  LogCapture log;
  Log::SetStderrEnabled(false);
  fs::path missing = TempPath("does_not_exist.wav");
  EXPECT_EQ(AudioClip::LoadWav(missing), nullptr);
  EXPECT_TRUE(log.ContainsError(missing.string()));

  fs::path noDir = TempPath("no_such_dir") / "out.wav";
  EXPECT_FALSE(WriteWav(noDir, {22050, 1, {1, 2}}));
  EXPECT_TRUE(log.ContainsError(noDir.string()));
  // Three values can't be split into whole stereo frames, and the next call has no samples at all.
  EXPECT_FALSE(WriteWav(TempPath("bad.wav"), {22050, 2, {1, 2, 3}}));
  EXPECT_FALSE(WriteWav(TempPath("bad.wav"), {22050, 1, {}}));
  EXPECT_EQ(AudioClip::Create("bad", {0, 1, {1}}), nullptr);
  Log::SetStderrEnabled(true);
  // Five failures, one error each: the missing file, three refused writes and the clip with
  // frequency 0.
  EXPECT_EQ(log.Count(LogLevel::Error), 5);
}
