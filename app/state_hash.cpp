#include "state_hash.h"

#include <bit>
#include <string_view>

#include "game/statistics_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "resources/main_money_handler.h"

using namespace platform;

namespace {

// 64-bit FNV-1a.
class Hasher {
 public:
  void Bytes(std::string_view bytes) {
    for (unsigned char c : bytes) {
      value_ ^= c;
      value_ *= 0x100000001b3ull;
    }
  }
  void Int(uint64_t v) {
    for (int i = 0; i < 8; ++i) Bytes(std::string_view(reinterpret_cast<const char*>(&v) + i, 1));
  }
  void Float(float f) { Int(std::bit_cast<uint32_t>(f)); }
  void Vector(Vector3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  void Turn(Quaternion q) {
    Float(q.x);
    Float(q.y);
    Float(q.z);
    Float(q.w);
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

void HashTree(const GameObject& object, Hasher& hash, int& balance) {
  hash.Bytes(object.Name());
  hash.Int(object.ActiveSelf());
  hash.Int(static_cast<uint64_t>(object.Layer()));
  const Transform& t = *object.transform();
  hash.Vector(t.LocalPosition());
  hash.Turn(t.LocalRotation());
  hash.Vector(t.LocalScale());
  hash.Vector(t.Position());
  hash.Turn(t.Rotation());
  for (const Rigidbody* body : object.GetComponents<Rigidbody>()) {
    hash.Vector(body->Velocity());
    hash.Vector(body->AngularVelocity());
  }
  if (const auto* money =
          object.GetComponent<Quorvane::ResourcesFramework::Demo::MainMoneyHandler>())
    balance = money->Balance();
  for (const Transform* child : t.Children()) HashTree(*child->gameObject(), hash, balance);
}

}  // namespace

uint64_t StateHash(const Scene& scene) {
  Hasher hash;
  int balance = 0;
  for (const GameObject* root : scene.RootObjects()) HashTree(*root, hash, balance);
  hash.Int(static_cast<uint64_t>(balance));
  hash.Int(static_cast<uint64_t>(StatisticsManager::Instance().CompletedLevelsCount()));
  return hash.Value();
}
