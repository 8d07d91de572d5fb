#include "platform/audio/wav_file.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/log/log.h"

namespace platform {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxFrequency = 384000;

uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

bool HasTag(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
  return b.size() >= at + 4 && b[at] == tag[0] && b[at + 1] == tag[1] && b[at + 2] == tag[2] &&
         b[at + 3] == tag[3];
}

std::nullopt_t Fail(std::string_view sourceName, std::string_view reason) {
  Log::Error("Cannot load sound '" + std::string(sourceName) + "': " + std::string(reason));
  return std::nullopt;
}

// Walks the chunks of a RIFF/WAVE file of `total` bytes to its data chunk, checking everything
// but the sample values. `peek(at, n)` gives up to n bytes from offset `at` (fewer when it cannot
// read them), so the same checks serve a file in memory and one read header by header.
template <class Peek>
std::optional<WavLayout> FindLayout(size_t total, Peek peek, std::string_view sourceName) {
  const std::span<const uint8_t> head = peek(0, 12);
  if (!HasTag(head, 0, "RIFF") || !HasTag(head, 8, "WAVE")) {
    return Fail(sourceName, "not a RIFF/WAVE file");
  }
  WavLayout layout;
  int blockAlign = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= total) {
    const std::span<const uint8_t> header = peek(at, 8);
    if (header.size() < 8) return Fail(sourceName, "file cannot be read");
    const uint32_t size = ReadU32(header, 4);
    const size_t body = at + 8;
    const bool isData = HasTag(header, 0, "data");
    if (size > total - body) {
      return Fail(sourceName,
                  isData ? "data chunk is cut short" : "a chunk runs past the end of the file");
    }
    if (HasTag(header, 0, "fmt ")) {
      if (size < 16) return Fail(sourceName, "fmt chunk is too short");
      const std::span<const uint8_t> fmt = peek(body, std::min<size_t>(size, 40));
      if (fmt.size() < std::min<size_t>(size, 40)) return Fail(sourceName, "file cannot be read");
      uint16_t format = ReadU16(fmt, 0);
      if (format == kFormatExtensible) {
        if (size < 40) return Fail(sourceName, "extensible fmt chunk is too short");
        format = ReadU16(fmt, 24);  // first two bytes of the sub-format id
      }
      if (format != kFormatPcm) {
        return Fail(sourceName, "encoding " + std::to_string(format) + " is not PCM");
      }
      layout.channels = ReadU16(fmt, 2);
      const uint32_t frequency = ReadU32(fmt, 4);
      blockAlign = ReadU16(fmt, 12);
      const int bits = ReadU16(fmt, 14);
      if (bits != 16) {
        return Fail(sourceName, std::to_string(bits) + "-bit samples; only 16-bit is read");
      }
      if (layout.channels < 1 || layout.channels > 2) {
        return Fail(sourceName,
                    std::to_string(layout.channels) + " channels; only mono or stereo is read");
      }
      if (frequency < 1 || frequency > kMaxFrequency) {
        return Fail(sourceName, "sample rate " + std::to_string(frequency) + " is out of range");
      }
      if (blockAlign != layout.channels * 2) {
        return Fail(sourceName, "block alignment " + std::to_string(blockAlign) +
                                    " does not match the channel count");
      }
      layout.frequency = static_cast<int>(frequency);
      haveFormat = true;
    } else if (isData) {
      if (!haveFormat) return Fail(sourceName, "data chunk comes before the fmt chunk");
      if (size == 0) return Fail(sourceName, "data chunk is empty");
      if (size % blockAlign != 0) return Fail(sourceName, "data chunk ends inside a frame");
      layout.dataOffset = body;
      layout.dataBytes = size;
      return layout;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return Fail(sourceName, haveFormat ? "no data chunk" : "no fmt chunk");
}

std::vector<int16_t> ToSamples(std::span<const uint8_t> bytes) {
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(ReadU16(bytes, 2 * i));
  }
  return samples;
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::optional<PcmSound> ParseWav(std::span<const uint8_t> bytes, std::string_view sourceName) {
  auto peek = [bytes](size_t at, size_t n) {
    return at >= bytes.size() ? std::span<const uint8_t>()
                              : bytes.subspan(at, std::min(n, bytes.size() - at));
  };
  std::optional<WavLayout> layout = FindLayout(bytes.size(), peek, sourceName);
  if (!layout) return std::nullopt;
  return PcmSound{layout->frequency, layout->channels,
                  ToSamples(bytes.subspan(layout->dataOffset, layout->dataBytes))};
}

std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Fail(path.string(), "file cannot be opened");
  const std::streamoff size = in.tellg();
  if (size < 0) return Fail(path.string(), "file cannot be read");
  std::vector<uint8_t> buffer;
  auto peek = [&](size_t at, size_t n) {
    buffer.resize(n);
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(n));
    return std::span<const uint8_t>(buffer.data(), static_cast<size_t>(in.gcount()));
  };
  return FindLayout(static_cast<size_t>(size), peek, path.string());
}

std::optional<std::vector<int16_t>> ReadWavSamples(const std::filesystem::path& path,
                                                   const WavLayout& layout) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(path.string(), "file cannot be opened");
  std::vector<uint8_t> bytes(layout.dataBytes);
  in.seekg(static_cast<std::streamoff>(layout.dataOffset));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return Fail(path.string(), "data chunk is cut short");
  }
  return ToSamples(bytes);
}

bool WriteWav(const std::filesystem::path& path, const PcmSound& sound) {
  const std::string name = path.string();
  if (sound.channels < 1 || sound.channels > 2 || sound.frequency < 1 ||
      sound.frequency > kMaxFrequency || sound.samples.empty() ||
      sound.samples.size() % sound.channels != 0) {
    Log::Error("Cannot write sound '" + name + "': malformed sound data");
    return false;
  }
  const uint32_t dataSize = static_cast<uint32_t>(sound.samples.size() * 2);
  const uint16_t blockAlign = static_cast<uint16_t>(sound.channels * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  PutU32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, static_cast<uint16_t>(sound.channels));
  PutU32(out, static_cast<uint32_t>(sound.frequency));
  PutU32(out, static_cast<uint32_t>(sound.frequency) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataSize);
  for (int16_t s : sound.samples) PutU16(out, static_cast<uint16_t>(s));

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  file.close();
  if (!file) {
    Log::Error("Cannot write sound '" + name + "': file cannot be written");
    return false;
  }
  return true;
}

}  // namespace platform
