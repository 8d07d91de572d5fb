/*
 * Checks the table that maps layer names to indices and bits, and the matrix that says which
 * layers collide. The matrix stores indices, and the table translates the name pairs found in
 * settings data to and from them. Bad data is meant to be logged and skipped while the rest still
 * applies, so those tests capture the log and also check what was kept.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/physics_world/collision_matrix.h"
#include "platform/physics_world/layer_table.h"

namespace {

using namespace platform;

// A project's layers as its physics settings name them.
LayerTable ProjectLayers() {
  // A name's position is its layer index. The empty strings hold the unnamed layers 3 to 7, which
  // puts "Character" at 8 and "Ground" at 10.
  return LayerTable::FromNames({"Default", "Trigger", "UI", "", "", "", "", "", "Character",
                                "Ragdoll", "Ground", "Barrier", "NoCollision", "Railing"});
}

TEST(LayerTable, TheEngineNamesOnlyDefaultAndAProjectNamesTheRest) {
  LayerTable engine;
  EXPECT_EQ(engine.IndexOf("Default"), 0);
  EXPECT_EQ(engine.IndexOf("Ground"), -1);
  EXPECT_EQ(engine.Name(1), "");
  LayerTable layers = ProjectLayers();
  for (const char* name : {"Default", "Character", "Ragdoll", "Ground", "Barrier", "NoCollision",
                           "Railing", "UI", "Trigger"}) {
    int index = layers.IndexOf(name);
    ASSERT_GE(index, 0) << name;
    EXPECT_EQ(layers.Name(index), name);
  }
  EXPECT_EQ(layers.IndexOf("Ground"), 10);
  EXPECT_EQ(layers.IndexOf("Nothing"), -1);
  // An index outside the table gives an empty name, the same as an unnamed layer.
  EXPECT_EQ(layers.Name(40), "");
}

TEST(LayerTable, MaskFromNamesSkipsUnknownNames) {
  LayerTable layers = ProjectLayers();
  LayerMask mask = layers.Mask({"Ground", "Railing", "NoSuchLayer"});
  // Bits 10 and 13, so 0x2400; the unknown name adds nothing.
  EXPECT_EQ(mask, LayerBit(layers.IndexOf("Ground")) | LayerBit(layers.IndexOf("Railing")));
  std::vector<std::string> names = {"Ragdoll"};
  EXPECT_EQ(layers.Mask(names), LayerBit(layers.IndexOf("Ragdoll")));
  EXPECT_EQ(LayerBit(31), 0x80000000u);
  // Layer 32 must give no bit. A plain shift of a 32-bit value by 32 is undefined in C++, so the
  // range needs its own check.
  EXPECT_EQ(LayerBit(32), 0u);
}

TEST(LayerTable, BadNamesAreReportedAndSkipped) {
  LogCapture log;
  Log::SetStderrEnabled(false);
  // Two entries more than the 32 layers. The length alone causes the warning, as the extra names
  // are empty.
  std::vector<std::string> names(34);
  names[0] = "Base";
  names[3] = "Water";
  names[4] = "Water";
  names[31] = "Last";
  LayerTable layers = LayerTable::FromNames(names);
  Log::SetStderrEnabled(true);
  EXPECT_EQ(layers.Name(0), "Default");
  // The first of two equal names wins and the later layer stays unnamed.
  EXPECT_EQ(layers.IndexOf("Water"), 3);
  EXPECT_EQ(layers.Name(4), "");
  EXPECT_EQ(layers.IndexOf("Last"), 31);
  EXPECT_EQ(layers.IndexOf("Character"), -1) << "a table from names has only those names";
  EXPECT_TRUE(log.ContainsWarning("only the first 32"));
  EXPECT_TRUE(log.ContainsWarning("\"Water\" already names layer 3"));
  EXPECT_TRUE(log.ContainsWarning("layer 0 is always \"Default\""));
}

TEST(CollisionMatrix, IsSymmetricAndRoundTripsThroughIgnoredPairs) {
  LayerTable layers = ProjectLayers();
  CollisionMatrix matrix =
      CollisionMatrix::FromIgnoredPairs(layers, {{"Ragdoll", "Character"}, {"Barrier", "Barrier"}});
  const int ragdoll = layers.IndexOf("Ragdoll");
  const int character = layers.IndexOf("Character");
  EXPECT_FALSE(matrix.Collides(ragdoll, character));
  EXPECT_FALSE(matrix.Collides(character, ragdoll));
  EXPECT_FALSE(matrix.Collides(layers.IndexOf("Barrier"), layers.IndexOf("Barrier")));
  EXPECT_TRUE(matrix.Collides(ragdoll, ragdoll));
  EXPECT_EQ(matrix.Row(character) & LayerBit(ragdoll), 0u);
  // Writing the ignored pairs out and reading them back must give an equal matrix, including the
  // pair of a layer with itself.
  EXPECT_EQ(CollisionMatrix::FromIgnoredPairs(layers, matrix.IgnoredPairs(layers)), matrix);
  // Setting one order of the pair changes the other too, as the next line reads it reversed.
  matrix.SetCollides(ragdoll, character, true);
  EXPECT_TRUE(matrix.Collides(character, ragdoll));
}

TEST(CollisionMatrix, UnknownNamesInDataAreReportedWithThePair) {
  LogCapture log;
  Log::SetStderrEnabled(false);
  LayerTable layers = ProjectLayers();
  CollisionMatrix matrix =
      CollisionMatrix::FromIgnoredPairs(layers, {{"Ground", "Lava"}, {"Ground", "Barrier"}});
  matrix.SetCollides(-1, 40, false);
  Log::SetStderrEnabled(true);
  EXPECT_TRUE(log.ContainsWarning("[\"Ground\", \"Lava\"] names \"Lava\", which is no layer"));
  EXPECT_TRUE(log.ContainsWarning("outside 0..31"));
  EXPECT_FALSE(matrix.Collides(layers.IndexOf("Ground"), layers.IndexOf("Barrier")));
  // Only Ground with Barrier is left: the unknown name and the bad indices changed nothing, and
  // the pair is listed once, not once per order.
  EXPECT_EQ(matrix.IgnoredPairs(layers).size(), 1u);
}

}  // namespace
