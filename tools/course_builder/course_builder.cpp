/*
 * Turns course descriptions in JSON into level templates and a settings file that lists them.
 * BuildAll reads the course files in order and gives each to its own LevelWriter, which lays the
 * pieces one after another along z, gathers the objects in lists and finally wraps them in a level
 * root. Problems go into a shared list of messages, and a course that adds one yields no template.
 * CheckShipped rebuilds everything and compares it with the files on disk byte by byte, so equal
 * input must give equal text: keys keep their insertion order, numbers are rounded and the
 * scenery's randomness is seeded.
 */
#include "course_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace course_builder {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Fixed ids of the level root's references; generated objects count up from kFirstFreeId.
constexpr int kPlayerId = 100;
constexpr int kCameraRigId = 200;
constexpr int kCameraId = 201;
constexpr int kSpawnRootId = 300;
constexpr int kInputId = 301;
// LevelRoot also uses the next two ids, 303 for the finish and 304 for the fall zone, so they must
// stay free.
constexpr int kPreFinishId = 302;
// Must stay above the fixed ids, of which 304 is the highest, or a reference could match two
// objects.
constexpr int kFirstFreeId = 1000;

// The track starts behind the rider (who stands at z = 0).
constexpr double kTrackStart = -5.0;
// The track is centred on x = 0, so it reaches from -2 to 2.
constexpr double kTrackWidth = 4.0;
// Rails reach this far onto the pieces on either side, so the rider slides on without a step.
constexpr double kRailOverlap = 0.5;
// Springboard geometry (Prefabs/Track/SpringBoard): its run-up ground, where its own landing
// ground ends, and where a rail landing ends.
constexpr double kSpringBoardRunUp = 4.0;
// These two ends also serve as the springboard's length: they limit where its items may stand and
// set where the next piece starts.
constexpr double kGroundLandingEnd = 44.0;
constexpr double kRailLandingEnd = 30.0;
constexpr double kRunUpPushBefore = 8.0;
// Attacks: the volume the flight passes through, and the ledges' shape.
constexpr double kAttackAt = 5.5;
constexpr double kAttackHeight = 3.0;
// Centred at 3.4 and 2.4 wide, a ledge runs from 2.2 to 4.6. That leaves 0.2 beside the track's
// edge and takes in the range of 2.5 to 4.5 allowed for enemies.
constexpr double kLedgeX = 3.4;
constexpr double kLedgeWidth = 2.4;
constexpr double kLedgeLength = 5.0;

std::string Format(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// Keeps three decimals, so 1.23456 becomes 1.235 and tiny arithmetic differences do not reach the
// files. A value such as -0.0004 rounds to negative zero, which compares equal to 0.0 and is
// replaced by it.
double Round(double v) {
  double r = std::round(v * 1000.0) / 1000.0;
  return r == 0.0 ? 0.0 : r;  // no "-0.0" in the files
}

Json Vec(double x, double y, double z) {
  return Json::array({Round(x), Round(y), Round(z)});
}

// The JSON library reads a braced list of pairs that start with strings as an object, as here.
// That is why lists are spelled out with Json::array in this code.
Json Ref(int id) {
  return Json{{"ref", id}};
}

// Deterministic scatter for scenery, seeded by the level's name, so rebuilding gives the same
// file.
class Scatter {
 public:
  // The cast to unsigned char makes names with non-ASCII bytes give the same seed whether plain
  // char is signed or not. The arithmetic wraps at 64 bits, which is well defined for unsigned
  // types.
  explicit Scatter(const std::string& seed) {
    for (char c : seed) state_ = state_ * 31u + static_cast<unsigned char>(c);
  }
  // Moves the state one step and maps its upper 53 bits, as many as a double holds exactly, to a
  // fraction from 0 up to 1. A fraction of 0.5 between 7 and 13 gives 10. Each call changes the
  // state, so adding, dropping or reordering calls changes the values drawn after them.
  double Next(double lo, double hi) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    double unit = static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53);
    return lo + (hi - lo) * unit;
  }

 private:
  std::uint64_t state_ = 1469598103934665603ull;
};

// Builds one level from one course. The members pile up while the pieces are laid, so an instance
// serves for a single Build. It keeps references to the course and the error list, and both must
// outlive it.
class LevelWriter {
 public:
  LevelWriter(const nlohmann::json& course, std::string source, std::vector<std::string>& errors)
      : course_(course), source_(std::move(source)), errors_(errors) {}

  BuiltLevel Build();

 private:
  // Records a problem without stopping. Callers usually go on with a fallback value, so one run
  // can report several mistakes; Build then drops the level because the list has grown.
  void Error(const std::string& where, const std::string& message) {
    errors_.push_back(source_ + ": " + where + ": " + message);
  }
  // Ids follow the order of creation, so the same course gets the same ids on each build.
  int NewId() { return nextId_++; }

  // Reads a number field; missing gives `fallback`, a wrong kind is an error.
  double Number(const nlohmann::json& object, const char* key, double fallback,
                const std::string& where);
  std::string Text(const nlohmann::json& object, const char* key, const std::string& fallback,
                   const std::string& where);
  std::string LookColor(const char* key, const char* fallback);

  Json Piece(const char* prefab, const std::string& name, Json position, Json scale,
             const std::string& colorPath, const std::string& color);
  Json TriggerBox(const std::string& name, double z, Json component);

  void LayPiece(const nlohmann::json& piece, size_t index);
  void AddItems(const nlohmann::json& piece, const std::string& where, double start, double length);
  void AddSpringBoard(const nlohmann::json& piece, const std::string& where, double z);
  void AddAttack(const nlohmann::json& attack, const std::string& where, double z);
  void AddScenery();
  Json Camera() const;
  Json LevelRoot();

  const nlohmann::json& course_;
  std::string source_;
  // Shared by the courses of a run, so it may already hold messages from earlier ones.
  std::vector<std::string>& errors_;
  std::string name_;
  nlohmann::json look_;
  int nextId_ = kFirstFreeId;
  // Where the next piece starts. Each laid piece moves it on by its length, and the final value
  // sets the extent of the scenery and the fall zone.
  double z_ = kTrackStart;
  // One counter for all the kinds of numbered objects, so the numbers within a kind have holes:
  // Ground1, Coin2, Ground3.
  int counter_ = 0;
  // Set by AddAttack and read by Camera, which therefore has to run after the pieces are laid.
  bool hasAttack_ = false;
  // Empty until a finish piece is laid, which is how a missing or a second finish is noticed.
  std::optional<double> preFinish_, finish_;
  // These four lists become the Track, Course, Combat and Scenery groups of the level. Enemy
  // ledges go to the track, and the barrel goes to the course objects.
  Json track_ = Json::array();
  Json course_objects_ = Json::array();
  Json combat_ = Json::array();
  Json scenery_ = Json::array();
};

// Looking up a key in JSON that is not an object finds nothing, so the fallback is returned. This
// lets a list item be a bare number: a coin written as 12 takes its place from the number and its
// count, spacing and height from the fallbacks.
double LevelWriter::Number(const nlohmann::json& object, const char* key, double fallback,
                           const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) {
    Error(where, std::string(key) + ": expected a number, got " + it->dump());
    return fallback;
  }
  return it->get<double>();
}

// Follows the same rules as Number. Callers pass an empty fallback where a value is required, and
// their own check then rejects the empty text.
std::string LevelWriter::Text(const nlohmann::json& object, const char* key,
                              const std::string& fallback, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_string()) {
    Error(where, std::string(key) + ": expected a string, got " + it->dump());
    return fallback;
  }
  return it->get<std::string>();
}

// Build has made sure that `look_` is an object, if only an empty one. An empty result means that
// no colour was chosen, and callers then write no override.
std::string LevelWriter::LookColor(const char* key, const char* fallback) {
  return Text(look_, key, fallback, "look");
}

Json LevelWriter::Piece(const char* prefab, const std::string& name, Json position, Json scale,
                        const std::string& colorPath, const std::string& color) {
  // Keys are written to the file in the order in which they are added, so moving one changes the
  // text that CheckShipped compares.
  Json object{{"template", prefab}, {"name", name}, {"position", std::move(position)}};
  if (!scale.is_null()) object["scale"] = std::move(scale);
  if (!color.empty()) {
    Json override{{"type", "MeshRenderer"}, {"fields", {{"color", color}}}};
    // Built anew instead of adding the path afterwards, which would place that key last.
    if (!colorPath.empty())
      override =
          Json{{"path", colorPath}, {"type", "MeshRenderer"}, {"fields", {{"color", color}}}};
    object["overrides"] = Json::array({override});
  }
  return object;
}

// The box sits at y 1 and is 2 high, so centred on its object it spans from the track's level to 2
// above it. It is as wide as the track and 0.5 deep along z, and the given component sits beside
// the collider.
Json LevelWriter::TriggerBox(const std::string& name, double z, Json component) {
  return Json{
      {"name", name},
      {"position", Vec(0, 1.0, z)},
      {"components", Json::array({Json{{"type", "BoxCollider"},
                                       {"fields", {{"isTrigger", true}, {"size", Vec(4, 2, 0.5)}}}},
                                  std::move(component)})}};
}

// Adds the objects a piece carries. Their places are offsets from the piece's start: `at` 3 on a
// piece starting at 20 means z = 23. Springboards pass their run-up start and the fixed end of
// their landing.
void LevelWriter::AddItems(const nlohmann::json& piece, const std::string& where, double start,
                           double length) {
  // A missing list counts as an empty one. A value of the wrong kind is reported and then also
  // treated as empty, so the loops below need no checks of their own.
  auto list = [&](const char* key) -> nlohmann::json {
    auto it = piece.find(key);
    if (it == piece.end()) return nlohmann::json::array();
    if (!it->is_array()) {
      Error(where, std::string(key) + ": expected a list");
      return nlohmann::json::array();
    }
    return *it;
  };
  // Accepts both 12 and {"at": 12}; an object without "at" stands at the piece's start. Both ends
  // of the piece are allowed. On a piece of length 10, 12 is reported, but a position is still
  // returned so that checking can go on.
  auto at = [&](const nlohmann::json& item, const std::string& itemWhere) {
    double offset = item.is_number() ? item.get<double>() : Number(item, "at", 0.0, itemWhere);
    if (!item.is_number() && !item.is_object()) Error(itemWhere, "expected a number or an object");
    if (offset < 0 || offset > length) {
      Error(itemWhere,
            "at " + Format(offset) + " is outside the piece (0 to " + Format(length) + ")");
    }
    return start + offset;
  };
  const std::string barrierColor = LookColor("barrier", "");
  for (const auto& item : list("barriers")) {
    double z = at(item, where + ": barriers");
    double height = item.is_object() ? Number(item, "height", 0.8, where) : 0.8;
    track_.push_back(Piece("Prefabs/Track/Barrier", "Barrier" + std::to_string(++counter_),
                           Vec(0, 0, z), Vec(kTrackWidth, height, 0.3), "", barrierColor));
  }
  for (const auto& item : list("crates")) {
    double z = at(item, where + ": crates");
    course_objects_.push_back(Json{{"template", "Prefabs/Combat/BreakableCrate"},
                                   {"name", "Crate" + std::to_string(++counter_)},
                                   {"position", Vec(0, 0, z)}});
  }
  for (const auto& item : list("glass")) {
    double z = at(item, where + ": glass");
    course_objects_.push_back(Json{{"template", "Prefabs/Combat/BreakableGlassPane"},
                                   {"name", "GlassPane" + std::to_string(++counter_)},
                                   {"position", Vec(0, 0, z)}});
  }
  for (const auto& item : list("coins")) {
    const std::string itemWhere = where + ": coins";
    double z = at(item, itemWhere);
    // A fraction is cut off, so 2.7 gives 2 coins.
    int count = static_cast<int>(Number(item, "count", 1, itemWhere));
    double spacing = Number(item, "spacing", 1.5, itemWhere);
    double height = Number(item, "height", 0.0, itemWhere);
    // "rise" lifts each coin after the first: rows that climb or fall with a jump.
    double rise = Number(item, "rise", 0.0, itemWhere);
    if (count < 1) Error(itemWhere, "count must be at least 1");
    // With z = 10, a count of 3, spacing 1.5, height 1 and rise 0.5, the coins stand at (y, z) =
    // (1, 10), (1.5, 11.5) and (2, 13).
    for (int i = 0; i < count; ++i) {
      course_objects_.push_back(Json{{"template", "Prefabs/Track/Coin"},
                                     {"name", "Coin" + std::to_string(++counter_)},
                                     {"position", Vec(0, height + rise * i, z + spacing * i)}});
    }
  }
  for (const auto& item : list("ramps")) {
    const std::string itemWhere = where + ": ramps";
    double z = at(item, itemWhere);
    std::string parameter = Text(item, "parameter", "", itemWhere);
    static const std::set<std::string> kParameters = {"Move", "DownForce", "Jump", "RotationY"};
    // The spelling goes unchanged into the trigger's field and the object's name, so a new
    // parameter has to be added to this set. A ramp without a parameter arrives as empty text and
    // is rejected here.
    if (!kParameters.count(parameter)) {
      Error(itemWhere, "parameter \"" + parameter + "\" is not Move, DownForce, Jump or RotationY");
    }
    Json ramp{{"PlayerTriggerParameter", parameter},
              {"Value", Number(item, "value", 0, itemWhere)},
              {"Duration", Number(item, "duration", 0.5, itemWhere)}};
    course_objects_.push_back(TriggerBox(parameter + "Ramp" + std::to_string(++counter_), z,
                                         Json{{"type", "SetupCharacterTrigger"},
                                              {"fields", {{"_parameters", Json::array({ramp})}}}}));
  }
  for (const auto& item : list("hints")) {
    const std::string itemWhere = where + ": hints";
    double z = at(item, itemWhere);
    std::string type = Text(item, "type", "", itemWhere);
    static const std::set<std::string> kTypes = {"Railing", "Barrier", "SpringBoard"};
    if (!kTypes.count(type))
      Error(itemWhere, "type \"" + type + "\" is not Railing, Barrier or SpringBoard");
    // These hints leave the time scale at 1 and are Automatic, whereas the shooting hint in
    // AddAttack uses 0 and Manual.
    Json info{{"TutorialType", type},
              {"TimeScale", 1},
              {"ShouldBlockTouches", false},
              {"ControlType", "Automatic"}};
    course_objects_.push_back(
        TriggerBox(type + "Hint" + std::to_string(++counter_), z,
                   Json{{"type", "ActivateTutorialTrigger"}, {"fields", {{"_info", info}}}}));
  }
  for (const auto& item : list("manuals")) {
    double z = at(item, where + ": manuals");
    Json animations{{"Avatar", {{"asset", "Prefabs/Characters/Animations/Manual_Avatar"}}},
                    {"Board", {{"asset", "Prefabs/Characters/Animations/Manual_Board"}}}};
    course_objects_.push_back(TriggerBox(
        "Manual" + std::to_string(++counter_), z,
        Json{{"type", "ReloadStuntAnimationTrigger"}, {"fields", {{"_animations", animations}}}}));
  }
}

// Sets up the shooting part of a springboard flight. Offsets count from the springboard's start
// `z`. Enemies, the look target and an optional hint get ids of their own, and the attack trigger
// at the end refers to them by those ids.
void LevelWriter::AddAttack(const nlohmann::json& attack, const std::string& where, double z) {
  hasAttack_ = true;
  const std::string ledgeColor = LookColor("ledge", "");
  Json enemies = Json::array();
  // Holds places in tenths, so that nearly equal numbers count as the same spot. Two enemies that
  // both rely on the defaults share (-32, 300) and are reported.
  std::set<std::pair<long, long>> spots;
  // Only the sign of `x` matters for the ledge; its centre is fixed at 3.4 on that side. A height
  // of 0.6 makes it 1.6 tall, which measured down from 0.6 ends at -1, level with the underside of
  // a ground 1 tall at y 0.
  auto ledge = [&](const std::string& name, double x, double height, double at) {
    double side = x < 0 ? -1.0 : 1.0;
    track_.push_back(Piece("Prefabs/Track/Ground", name, Vec(side * kLedgeX, height, z + at),
                           Vec(kLedgeWidth, height + 1.0, kLedgeLength), "", ledgeColor));
  };
  // The key is tested first because reading a missing key from const JSON is undefined. The
  // conditional yields a temporary copy, which the const reference keeps alive. A missing list
  // ends up empty and fails the size check.
  const auto& list = attack.contains("enemies") ? attack["enemies"] : nlohmann::json::array();
  if (!list.is_array() || list.empty() || list.size() > 4) {
    Error(where, "attack.enemies: expected a list of 1 to 4 enemies");
  }
  int index = 0;
  for (const auto& enemy : list) {
    const std::string enemyWhere = where + ": attack.enemies[" + std::to_string(index) + "]";
    // Raised between the two uses: messages count from 0 like the JSON list, names from 1, so
    // enemies[0] is Enemy1. Names start again with each attack, which is why references go by id.
    ++index;
    double x = Number(enemy, "x", -3.2, enemyWhere);
    double at = Number(enemy, "at", 30, enemyWhere);
    double height = Number(enemy, "ledge", 0.6, enemyWhere);
    if (std::abs(x) < 2.5 || std::abs(x) > 4.5)
      Error(enemyWhere, "x must be 2.5 to 4.5 from the track's middle");
    if (!spots.insert({std::lround(x * 10), std::lround(at * 10)}).second) {
      Error(enemyWhere, "two enemies stand at the same place");
    }
    int id = NewId();
    const std::string name = "Enemy" + std::to_string(index);
    ledge(name + "Ledge", x, height, at);
    combat_.push_back(Json{{"template", "Prefabs/Characters/Enemy"},
                           {"name", name},
                           {"id", id},
                           {"position", Vec(x, height, z + at)},
                           {"rotation", Vec(0, 180, 0)}});
    enemies.push_back(Json{{"Enemy", Ref(id)},
                           {"DelayToTargeting", Number(enemy, "aim", 0.5, enemyWhere)},
                           {"DelayToShot", Number(enemy, "shoot", 3.5, enemyWhere)}});
  }
  // An object without components, there only to give the camera a point to look at.
  int lookId = NewId();
  combat_.push_back(Json{{"name", "AttackLookTarget" + std::to_string(lookId)},
                         {"id", lookId},
                         {"position", Vec(0, 1.2, z + Number(attack, "look", 33, where))}});
  Json fields{{"_triggerEnemies", enemies}, {"_cameraLookTarget", Ref(lookId)}};
  // Optional values are written only when the course names them; otherwise the fields are left out
  // of the override.
  if (attack.contains("bullets")) {
    fields["_bulletsCount"] = static_cast<int>(Number(attack, "bullets", 3, where));
  }
  if (attack.contains("timeScale")) {
    fields["_timeChangeInfo"] =
        Json{{"TimeScale", Number(attack, "timeScale", 0.2, where)}, {"SwitchDuration", 0.3}};
  }
  // The hint object has neither a collider nor a position, so it is reached through the reference
  // stored in the attack's fields.
  if (attack.value("tutorial", false)) {
    int hintId = NewId();
    combat_.push_back(Json{{"name", "ShootingHint"},
                           {"id", hintId},
                           {"components", Json::array({Json{{"type", "ActivateTutorialTrigger"},
                                                            {"fields",
                                                             {{"_info",
                                                               {{"TutorialType", "Attack"},
                                                                {"TimeScale", 0},
                                                                {"ShouldBlockTouches", false},
                                                                {"ControlType", "Manual"}}}}}}})}});
    fields["_tutorialTrigger"] = Ref(hintId);
  }
  combat_.push_back(
      Json{{"template", "Prefabs/Combat/AttackSetup"},
           {"name", "Attack" + std::to_string(++counter_)},
           {"position", Vec(0, kAttackHeight, z + kAttackAt)},
           {"overrides", Json::array({Json{{"type", "AttackTrigger"}, {"fields", fields}}})}});
  // The fuse trigger refers to the barrel by id. With the default offset of 34.5 the barrel stands
  // at z + 34.5 and the fuse at z + 30.
  if (attack.contains("barrel")) {
    const auto& barrel = attack["barrel"];
    const std::string barrelWhere = where + ": attack.barrel";
    double x = Number(barrel, "x", 4.6, barrelWhere);
    double at = Number(barrel, "at", 34.5, barrelWhere);
    double height = Number(barrel, "ledge", 0.6, barrelWhere);
    int id = NewId();
    ledge("BarrelLedge", x, height, at);
    course_objects_.push_back(Json{{"template", "Prefabs/Combat/ExplosiveBarrel"},
                                   {"name", "Barrel"},
                                   {"position", Vec(x, height, z + at)},
                                   {"id", id}});
    // The fuse sits on the rider's path a little before the barrel.
    course_objects_.push_back(
        TriggerBox("BarrelFuse", z + at - 4.5,
                   Json{{"type", "ExplosionObjectTrigger"},
                        {"fields", {{"_explosionObjects", Json::array({Ref(id)})}}}}));
  }
}

// Lays a run-up ground, the board template and a push trigger 8 before the board, then the attack
// and the items. It moves `z_` itself, as the length depends on the landing and not on a "length"
// field. A board starting at 20 has its run-up centred at 22 and its push at 12; the next piece
// starts at 64 after a ground landing or at 50 after a rail.
void LevelWriter::AddSpringBoard(const nlohmann::json& piece, const std::string& where, double z) {
  const std::string landing = Text(piece, "landing", "ground", where);
  // After the error the landing counts as ground, so that the rest of the piece is still checked.
  if (landing != "ground" && landing != "rail") {
    Error(where, "landing \"" + landing + "\" is not ground or rail");
  }
  const bool rail = landing == "rail";
  const std::string name = "SpringBoard" + std::to_string(++counter_);
  track_.push_back(Piece("Prefabs/Track/Ground", name + "RunUp",
                         Vec(0, 0, z + kSpringBoardRunUp / 2),
                         Vec(kTrackWidth, 1, kSpringBoardRunUp), "", LookColor("ground", "")));
  Json board{{"template", rail ? "Prefabs/Track/RailSpringBoard" : "Prefabs/Track/SpringBoard"},
             {"name", name},
             {"position", Vec(0, 0, z)}};
  Json overrides = Json::array();
  // Giving either value writes both, so a height of 6 alone comes with a jump time of 1.2.
  if (piece.contains("height") || piece.contains("time")) {
    overrides.push_back(Json{{"path", "TakeOff"},
                             {"type", "SpringBoardTrigger"},
                             {"fields",
                              {{"_springBoardParameter",
                                {{"JumpTime", Number(piece, "time", 1.2, where)},
                                 {"JumpHeight", Number(piece, "height", 4, where)}}}}}});
  }
  // The landing takes the colour of the track kind it stands for, so it matches the rails or
  // grounds around it.
  const std::string landingColor = LookColor(rail ? "rail" : "ground", "");
  if (!landingColor.empty()) {
    overrides.push_back(
        Json{{"path", "Landing"}, {"type", "MeshRenderer"}, {"fields", {{"color", landingColor}}}});
  }
  if (const std::string ramp = LookColor("springboard", ""); !ramp.empty()) {
    overrides.push_back(
        Json{{"path", "Ramp"}, {"type", "MeshRenderer"}, {"fields", {{"color", ramp}}}});
  }
  if (!overrides.empty()) board["overrides"] = overrides;
  track_.push_back(board);
  course_objects_.push_back(
      TriggerBox(name + "Push", z - kRunUpPushBefore,
                 Json{{"type", "SetupCharacterTrigger"},
                      {"fields",
                       {{"_parameters", Json::array({Json{{"PlayerTriggerParameter", "DownForce"},
                                                          {"Value", 30},
                                                          {"Duration", 0.3}}})}}}}));
  if (piece.contains("attack")) AddAttack(piece["attack"], where, z);
  // This end is also the upper limit for item offsets, so items may stand anywhere from the run-up
  // to the end of the landing.
  const double end = rail ? kRailLandingEnd : kGroundLandingEnd;
  AddItems(piece, where, z, end);
  z_ = z + end;
}

// Lays one piece at `z_` and moves `z_` to its end. A piece that is not an object or has an
// unknown type is reported and takes up no length; such an error already rules out the level.
void LevelWriter::LayPiece(const nlohmann::json& piece, size_t index) {
  const std::string where = "pieces[" + std::to_string(index) + "]";
  if (!piece.is_object()) {
    Error(where, "expected an object");
    return;
  }
  const std::string type = Text(piece, "type", "", where);
  const double z = z_;
  if (type == "springboard") {
    AddSpringBoard(piece, where + " (springboard)", z);
    return;
  }
  // A missing length becomes 0 and is caught by the check below.
  const double length = Number(piece, "length", 0, where);
  if (length <= 0) Error(where, "length must be more than 0");
  // The number is taken before the type is looked at, so a gap uses one up too.
  const std::string name = std::to_string(++counter_);
  if (type == "ground" || type == "finish") {
    // Pieces are placed by their middle: a ground of length 20 starting at 10 is centred at 20.
    track_.push_back(
        Piece("Prefabs/Track/Ground", (type == "finish" ? "FinishGround" : "Ground") + name,
              Vec(0, 0, z + length / 2), Vec(kTrackWidth, 1, length), "", LookColor("ground", "")));
    if (type == "finish") {
      // Must come before the assignment below, because a value already present is what marks a
      // second finish.
      if (preFinish_) Error(where, "a second finish");
      preFinish_ = z + 4.0;
      finish_ = z + 10.0;
      // The finish trigger stands 10 in, so the minimum leaves at least 6 of ground behind it.
      if (length < 16) Error(where, "a finish is at least 16 long");
    }
  } else if (type == "turn") {
    track_.push_back(Piece("Prefabs/Track/TurnPiece", "TurnPiece" + name, Vec(0, 0, z + length / 2),
                           Vec(kTrackWidth, 1, length), "", LookColor("turn", "")));
  } else if (type == "rail") {
    // A rail of length 10 starting at 20 is drawn 11 long, from 19.5 to 30.5. Its centre stays at
    // 25 and the next piece still starts at 30, so the overlap does not shift the course.
    track_.push_back(Piece("Prefabs/Track/Rail", "Rail" + name, Vec(0, 0, z + length / 2),
                           Vec(0.15, 0.15, length + 2 * kRailOverlap), "", LookColor("rail", "")));
  } else if (type != "gap") {
    Error(where, "type \"" + type + "\" is not ground, gap, rail, turn, springboard or finish");
    return;
  }
  // Gaps get here as well: they lay nothing but can carry items such as coins, and they take up
  // their length.
  AddItems(piece, where + " (" + type + ")", z, length);
  z_ = z + length;
}

// Places props on both sides from the track's start to 20 past its end, so the pieces must be laid
// first. The rows are 7 to 13 apart and the props stand 7 to 14 from the middle. The order of the
// random draws is part of the result: changing it alters the files of levels with scenery.
void LevelWriter::AddScenery() {
  const std::string style = Text(look_, "scenery", "blocks", "look");
  // "none" is not listed because Build handles it and does not call this method then.
  static const std::set<std::string> kStyles = {"blocks", "trees", "pillars", "dunes", "towers"};
  if (!kStyles.count(style)) {
    Error("look", "scenery \"" + style + "\" is not blocks, trees, pillars, dunes or towers");
    return;
  }
  std::vector<std::string> colors;
  // Entries that are not strings are skipped, and if none remain two greys are used.
  if (auto it = look_.find("props"); it != look_.end() && it->is_array()) {
    for (const auto& c : *it) {
      if (c.is_string()) colors.push_back(c.get<std::string>());
    }
  }
  if (colors.empty()) colors = {"#8A8F98", "#6F7680"};
  Scatter scatter(name_);
  auto mesh = [](const char* kind, const std::string& color, Json offset, Json scale) {
    return Json{{"type", "MeshRenderer"},
                {"fields",
                 {{"mesh", kind},
                  {"color", color},
                  {"meshOffset", std::move(offset)},
                  {"meshScale", std::move(scale)},
                  {"castShadow", false}}}};
  };
  int count = 0;
  for (double z = kTrackStart; z < z_ + 20; z += scatter.Next(7, 13)) {
    for (double side : {-1.0, 1.0}) {
      const double x = side * scatter.Next(7, 14);
      // With two colours the draw lies between 0 and 2 and is cut to 0 or 1. The remainder keeps
      // the index valid should rounding ever give the upper end itself.
      const std::string& color =
          colors[static_cast<size_t>(scatter.Next(0, colors.size())) % colors.size()];
      Json components = Json::array();
      Json children = Json::array();
      if (style == "blocks") {
        // The declarations run from left to right, which fixes the order of the draws. As
        // arguments of a single call, their order would be up to the compiler.
        double w = scatter.Next(3, 6), h = scatter.Next(3, 12), d = scatter.Next(3, 7);
        // The centre at h / 2 - 1 sinks the box by 1: a height of 6 is centred at 2 and spans from
        // -1 to 5.
        components.push_back(mesh("Box", color, Vec(0, h / 2 - 1, 0), Vec(w, h, d)));
      } else if (style == "towers") {
        double w = scatter.Next(2, 4), h = scatter.Next(10, 24);
        components.push_back(mesh("Box", color, Vec(0, h / 2 - 1, 0), Vec(w, h, w)));
      } else if (style == "pillars") {
        double r = scatter.Next(0.6, 1.4), h = scatter.Next(4, 10);
        components.push_back(mesh("Cylinder", color, Vec(0, h / 2 - 1, 0), Vec(r, h, r)));
      } else if (style == "dunes") {
        double w = scatter.Next(5, 10), h = scatter.Next(1.5, 4);
        components.push_back(mesh("Sphere", color, Vec(0, -1, 0), Vec(w, h, w * 1.3)));
      } else {  // trees: a trunk and a crown
        double h = scatter.Next(2, 4), crown = scatter.Next(2, 3.5);
        components.push_back(mesh("Cylinder", LookColor("trunk", "#6B4A2E"), Vec(0, h / 2 - 1, 0),
                                  Vec(0.4, h, 0.4)));
        // The crown is a child because the prop's own renderer already draws the trunk. With a
        // trunk of 3 and a crown of 3, the trunk's top is at 2 and the crown's centre at 3, so the
        // two overlap.
        children.push_back(Json{{"name", "Crown"},
                                {"position", Vec(0, h - 1 + crown / 3, 0)},
                                {"components", Json::array({mesh("Sphere", color, Vec(0, 0, 0),
                                                                 Vec(crown, crown, crown))})}});
      }
      Json prop{{"name", "Prop" + std::to_string(++count)},
                {"position", Vec(x, 0, z)},
                {"components", components}};
      if (!children.empty()) prop["children"] = children;
      scenery_.push_back(prop);
    }
  }
}

// Describes the camera rig and the views it can switch to. The fire view is written only when a
// springboard had an attack.
Json LevelWriter::Camera() const {
  Json infos = Json::array();
  infos.push_back(Json{{"Type", "FollowPersonCamera"},
                       {"PositionOffset", Vec(0, 3.2, -6.5)},
                       {"Angle", Vec(14, 0, 0)},
                       {"FollowSpeed", 10},
                       {"LookSpeed", 10},
                       {"switchDuration", 0}});
  if (hasAttack_) {
    infos.push_back(Json{{"Type", "PersonFireCamera"},
                         {"PositionOffset", Vec(0.8, 1.6, -3.2)},
                         {"Angle", Vec(0, 0, 0)},
                         {"FollowSpeed", 4},
                         {"LookSpeed", 6},
                         {"switchDuration", 0.3}});
  }
  infos.push_back(Json{{"Type", "FinishCamera"},
                       {"PositionOffset", Vec(5, 3, 7)},
                       {"Angle", Vec(18, 215, 0)},
                       {"FollowSpeed", 3},
                       {"LookSpeed", 3},
                       {"switchDuration", 1.2}});
  const std::string sky = look_.value("sky", std::string("#8EC5FF"));
  // The rig starts with the same offset and angle as the follow view above, and the rider starts
  // at the origin, so the camera is in place from the beginning. Change both together.
  return Json{
      {"name", "CameraRig"},
      {"id", kCameraRigId},
      {"position", Vec(0, 3.2, -6.5)},
      {"rotation", Vec(14, 0, 0)},
      {"components",
       Json::array({Json{{"type", "Camera"},
                         {"id", kCameraId},
                         {"fields",
                          {{"fieldOfView", 60}, {"farClipPlane", 300}, {"backgroundColor", sky}}}},
                    Json{{"type", "CameraController"},
                         {"fields",
                          {{"defaultCameraType", "FollowPersonCamera"},
                           {"currentCamera", Ref(kCameraId)},
                           {"cameraInfos", infos}}}}})}};
}

// Puts the level together from the gathered lists and the fixed objects. Build calls it only when
// the course added no errors, so a finish has been laid and the fallbacks of 0 for the two finish
// positions do not come into play.
Json LevelWriter::LevelRoot() {
  auto box = [](double sx, double sy, double sz) {
    return Json{{"type", "BoxCollider"},
                {"fields", {{"isTrigger", true}, {"size", Vec(sx, sy, sz)}}}};
  };
  Json children = Json::array();
  children.push_back(Json{
      {"name", "Sun"},
      {"rotation", Vec(50, -30, 0)},
      {"components", Json::array({Json{{"type", "Light"},
                                       {"fields",
                                        {{"intensity", 1.0},
                                         {"ambientColor", LookColor("ambient", "#6E7A8A")}}}}})}});
  children.push_back(Camera());
  children.push_back(Json{{"name", "Track"}, {"children", track_}});
  children.push_back(Json{{"name", "Course"}, {"children", course_objects_}});
  // Empty combat and scenery groups are left out, while Track and Course are written in either
  // case.
  if (!combat_.empty()) children.push_back(Json{{"name", "Combat"}, {"children", combat_}});
  if (!scenery_.empty()) children.push_back(Json{{"name", "Scenery"}, {"children", scenery_}});
  children.push_back(Json{
      {"template", "Prefabs/Characters/Player"}, {"id", kPlayerId}, {"position", Vec(0, 0, 0)}});
  children.push_back(Json{{"name", "Input"},
                          {"id", kInputId},
                          {"components", Json::array({Json{{"type", "InputController"}}})}});
  // An empty parent, which the level component refers to as its spawn root.
  children.push_back(Json{{"name", "Spawned"}, {"id", kSpawnRootId}});
  children.push_back(
      Json{{"name", "PreFinish"},
           {"id", kPreFinishId},
           {"position", Vec(0, 1, preFinish_.value_or(0))},
           {"components", Json::array({box(4, 2, 0.5), Json{{"type", "PreFinishTrigger"}}})}});
  children.push_back(
      Json{{"name", "Finish"},
           {"id", kPreFinishId + 1},
           {"position", Vec(0, 1, finish_.value_or(0))},
           {"components", Json::array({box(4, 2, 0.5), Json{{"type", "FinishTrigger"}}})}});
  // The zone reaches 30 past both ends of the track: with `z_` at 95 it is centred at 45 and 160
  // long, from -35 to 125. It lies at y -8, below the track.
  const double middle = (kTrackStart + z_) / 2;
  children.push_back(Json{{"name", "FallZone"},
                          {"id", kPreFinishId + 2},
                          {"position", Vec(0, -8, middle)},
                          {"components", Json::array({box(40, 2, z_ - kTrackStart + 60),
                                                      Json{{"type", "DeathTrigger"}}})}});
  // The level component finds its parts through the fixed ids, so each reference here needs a
  // child above with the same id.
  return Json{{"name", name_},
              {"components", Json::array({Json{{"type", "LevelBase"},
                                               {"fields",
                                                {{"_player", Ref(kPlayerId)},
                                                 {"_cameraController", Ref(kCameraRigId)},
                                                 {"_otherObjectsSpawnRoot", Ref(kSpawnRootId)},
                                                 {"_inputController", Ref(kInputId)},
                                                 {"_preFinishTrigger", Ref(kPreFinishId)},
                                                 {"_finishSound", "win_jingle"}}}}})},
              {"children", children}};
}

// Runs the steps in the order they depend on each other: name and look first, then the pieces,
// then the scenery, which needs the name as its seed and the final `z_`. On errors the returned
// level has no template, which BuildAll recognises by its null JSON.
BuiltLevel LevelWriter::Build() {
  BuiltLevel level;
  // The list may hold problems of earlier courses, so only growth during this call counts.
  const size_t before = errors_.size();
  if (!course_.is_object()) {
    Error("course", "expected an object");
    return level;
  }
  name_ = Text(course_, "name", "", "name");
  if (name_.empty()) Error("name", "missing");
  level.name = name_;
  level.tutorial = course_.value("tutorial", false);
  look_ = course_.contains("look") && course_["look"].is_object() ? course_["look"]
                                                                  : nlohmann::json::object();
  auto pieces = course_.find("pieces");
  if (pieces == course_.end() || !pieces->is_array() || pieces->empty()) {
    Error("pieces", "expected a list of pieces");
    return level;
  }
  for (size_t i = 0; i < pieces->size(); ++i) LayPiece((*pieces)[i], i);
  if (!finish_) Error("pieces", "no finish piece");
  if (look_.value("scenery", std::string()) != "none") AddScenery();
  if (errors_.size() != before) return level;
  level.templateJson = LevelRoot();
  return level;
}

// Binary mode keeps line endings as they are, which the byte comparison relies on. A file that
// cannot be opened gives empty text, which BuildAll then reports as invalid JSON.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes the first run of digits, so "Level12" gives 12 and "Level2b10" gives 2. Names without
// digits give 0 and sort first.
int NumberInName(const fs::path& file) {
  const std::string stem = file.stem().string();
  size_t digits = stem.find_first_of("0123456789");
  return digits == std::string::npos ? 0 : std::stoi(stem.substr(digits));
}

}  // namespace

BuiltLevel Build(const nlohmann::json& course, const std::string& source,
                 std::vector<std::string>& errors) {
  return LevelWriter(course, source, errors).Build();
}

// Sorts by number, so Level2 comes before Level10, and by path where the numbers are equal. The
// order in which a directory is listed is unspecified, and without the sort it would leak into the
// settings file. A folder that cannot be opened gives an empty list instead of an exception.
std::vector<fs::path> CourseFiles(const fs::path& assetsRoot) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assetsRoot / "Courses", ec)) {
    if (entry.path().extension() == ".course") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return NumberInName(a) != NumberInName(b) ? NumberInName(a) < NumberInName(b) : a < b;
  });
  return files;
}

// Returns one file per good course and the settings file last. The settings are produced even if
// some courses failed, so callers have to look at `errors` before using the result.
std::vector<OutputFile> BuildAll(const fs::path& assetsRoot, std::vector<std::string>& errors) {
  std::vector<OutputFile> out;
  Json tutorials = Json::array(), regular = Json::array();
  const std::vector<fs::path> files = CourseFiles(assetsRoot);
  if (files.empty()) errors.push_back("Courses: no .course files");
  std::set<std::string> names;
  for (const fs::path& file : files) {
    const std::string source = "Courses/" + file.filename().string();
    // The last argument turns exceptions off; bad text comes back as a discarded value.
    nlohmann::json course = nlohmann::json::parse(ReadText(file), nullptr, false);
    if (course.is_discarded()) {
      errors.push_back(source + ": not valid JSON");
      continue;
    }
    BuiltLevel level = Build(course, source, errors);
    // The reasons are already in `errors`.
    if (level.templateJson.is_null()) continue;
    // The name decides the output path, so a second level of the same name would replace the
    // first.
    if (!names.insert(level.name).second) {
      errors.push_back(source + ": name: \"" + level.name + "\" is used by another course");
      continue;
    }
    const std::string path = "Prefabs/Levels/" + level.name;
    // The file gets the ".json" ending, while the settings refer to the template by the path
    // without it.
    out.push_back({path + ".json", level.templateJson.dump(2) + "\n"});
    (level.tutorial ? tutorials : regular).push_back(Json{{"LevelTemplate", {{"template", path}}}});
  }
  Json settings{{"type", "LevelsSettings"},
                {"fields", {{"_tutorialLevels", tutorials}, {"_levels", regular}}}};
  out.push_back({"Settings/LevelsSettings.json", settings.dump(2) + "\n"});
  return out;
}

// An empty result means that the built files are all on disk with the same text. Build problems
// are returned alone, because comparing against an incomplete build would only add misleading
// messages.
std::vector<std::string> CheckShipped(const fs::path& assetsRoot) {
  std::vector<std::string> problems;
  std::vector<OutputFile> files = BuildAll(assetsRoot, problems);
  if (!problems.empty()) return problems;
  for (const OutputFile& file : files) {
    const fs::path shipped = assetsRoot / file.path;
    if (!fs::exists(shipped)) {
      problems.push_back(file.path + ": missing; run make_levels to write it from the courses");
    } else if (ReadText(shipped) != file.text) {
      problems.push_back(file.path +
                         ": differs from what the courses build; run make_levels to rewrite it");
    }
  }
  return problems;
}

}  // namespace course_builder
