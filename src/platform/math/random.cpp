#include "platform/math/random.h"

#include <cmath>

namespace platform {

namespace {

RandomState* inUse = nullptr;

RandomState& InUse() {
  return inUse ? *inUse : Random::WithoutEngine();
}

uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

uint32_t SplitMix32(uint32_t& s) {
  uint32_t z = (s += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

RandomState& Random::WithoutEngine() {
  static RandomState state;
  return state;
}

void Random::Use(RandomState* state) {
  inUse = state;
}

void Random::InitState(uint32_t seed) {
  uint32_t s = seed;
  for (uint32_t& word : InUse().words) word = SplitMix32(s);
}

uint32_t Random::NextUInt() {
  uint32_t* w = InUse().words;
  uint32_t result = Rotl(w[1] * 5u, 7) * 9u;
  uint32_t t = w[1] << 9;
  w[2] ^= w[0];
  w[3] ^= w[1];
  w[1] ^= w[2];
  w[0] ^= w[3];
  w[2] ^= t;
  w[3] = Rotl(w[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Lemire's multiply-shift with rejection: unbiased and deterministic.
  uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(NextUInt()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    Vector3 p = InsideUnitSphere();
    float sq = p.SqrMagnitude();
    if (sq > 1e-6f) return p / std::sqrt(sq);
  }
}

}  // namespace platform
