/*
 * Checks the generated primitive meshes against a table of expected bounds and for sound
 * triangles. For each kind it builds the mesh, gathers the extent of its vertices and then tests
 * each triangle for area, for winding that agrees with its normals and, on solid shapes, for
 * facing outward. A separate test pins down which way the ramp rises, which its bounds alone
 * cannot show.
 */
#include "platform/render/primitive_meshes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

struct Expected {
  PrimitiveMesh kind;
  const char* name;
  Vector3 min, max;  // bounds of the object-space mesh
};

const Expected kMeshes[] = {
    {PrimitiveMesh::Box, "box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveMesh::Sphere, "sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveMesh::Capsule, "capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {PrimitiveMesh::Cylinder, "cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {PrimitiveMesh::Ramp, "ramp", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveMesh::Plane, "plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
    {PrimitiveMesh::Quad, "quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
};

}  // namespace

TEST(PrimitiveMeshes, FillTheirDocumentedBoundsWithOutwardTriangles) {
  for (const Expected& e : kMeshes) {
    MeshData mesh = MakePrimitiveMesh(e.kind);
    ASSERT_FALSE(mesh.indices.empty()) << e.name;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << e.name;
    // The bounds start inside out, so the first vertex replaces both.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : mesh.vertices) {
      lo = Vector3::Min(lo, v.position);
      hi = Vector3::Max(hi, v.position);
      EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f) << e.name;
    }
    EXPECT_TRUE(lo == e.min) << e.name << " min " << lo;
    EXPECT_TRUE(hi == e.max) << e.name << " max " << hi;

    // Plane and quad are flat sheets without an inside, so the outward check does not apply to
    // them.
    bool closed = e.kind != PrimitiveMesh::Plane && e.kind != PrimitiveMesh::Quad;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size()) << e.name;
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
      // The cross product's direction follows the winding and its length is twice the triangle's
      // area, so zero length means a degenerate triangle.
      Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
      ASSERT_GT(face.SqrMagnitude(), 0.0f) << e.name << " triangle " << i / 3 << " is degenerate";
      // The winding agrees with the normals, and on the closed (convex) shapes every vertex
      // lies behind each face, so the faces point outward.
      EXPECT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.0f)
          << e.name << " triangle " << i / 3;
      if (!closed) continue;
      Vector3 n = face.Normalized();
      for (const MeshVertex& v : mesh.vertices)
        ASSERT_LE(Vector3::Dot(n, v.position - a.position), 1e-4f)
            << e.name << " triangle " << i / 3 << " faces inward";
    }
  }
}

TEST(PrimitiveMeshes, RampSlopesUpTowardsPlusZ) {
  MeshData ramp = MakePrimitiveMesh(PrimitiveMesh::Ramp);
  // The slope y = z has a normal that leans up and back, about (0, 0.707, -0.707).
  Vector3 slope = Vector3(0, 1, -1).Normalized();
  bool found = false;
  for (const MeshVertex& v : ramp.vertices) {
    // Corners shared with other faces carry other normals and are skipped, so only the slope's own
    // vertices are measured.
    if (!(v.normal == slope)) continue;
    found = true;
    // The slope surface rises as z grows: y - z is constant along it.
    EXPECT_NEAR(v.position.y - v.position.z, 0.0f, 1e-5f) << v.position;
  }
  // Without this check the test would pass even if no vertex had the slope's normal.
  EXPECT_TRUE(found);
}
