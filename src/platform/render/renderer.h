#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"
#include "platform/render/font_library.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/shader_program.h"
#include "platform/render/sprite_shapes.h"
#include "platform/render/text_layout.h"
#include "platform/render/texture.h"
#include "platform/render/ui_geometry.h"
#include "platform/window/window.h"

namespace platform {

struct FrameStats {
  int drawCalls = 0;
  int meshes = 0;
  int particles = 0;
  int shadows = 0;
  int uiTriangles = 0;
};

// Draws a frame from plain data on OpenGL 3.3 core or OpenGL ES 3.0.
//
// A frame is BeginFrame, any draw calls, EndFrame; then the window swaps. Draw calls only
// record; EndFrame draws the 3D pass and then the UI pass:
// - 3D, seen through the camera set for the frame: opaque meshes (one instanced draw per mesh
//   kind), shadow blobs, translucent meshes (colour alpha < 1) far to near, then particles far
//   to near.
// - UI over it, in call order (later calls draw on top), in screen pixels with the origin at
//   the bottom-left. Consecutive calls that use the same texture and clip share one draw call;
//   plain rectangles and text of every font share the glyph atlas, so they batch together.
//
// World convention: y up, +z forward, +x right; see Matrix4x4 for the camera matrices.
// Texture pixel rows run bottom to top (row 0 is v = 0). Keep the renderer's lifetime inside
// its window's: it frees GL objects when destroyed.
class Renderer {
 public:
  // Needs the window's context current. Returns null after logging why when the driver lacks
  // something (entry points, shaders).
  static std::unique_ptr<Renderer> Create(GraphicsApi api);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Textures from RGBA8 pixels, rows bottom to top. Returns kNoTexture after logging an error
  // for a size that is not positive or exceeds the driver's limit, or missing pixels.
  TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                          TextureFilter filter = TextureFilter::Linear);
  TextureId CreateTexture(const PixelImage& image, TextureFilter filter = TextureFilter::Linear);
  // Replaces all pixels of a texture with new ones of the same size; false for an unknown id.
  bool UpdateTexture(TextureId id, const uint8_t* rgba);
  void DestroyTexture(TextureId id);
  // Size in pixels; (0, 0) for an unknown id.
  Vector2 TextureSize(TextureId id) const;
  // The built-in sprite made by code (see SpriteShape).
  TextureId Sprite(SpriteShape shape) const { return sprites_[size_t(shape)]; }

  // Loads a TrueType font (see FontLibrary::Load); the first one loaded is the default font.
  FontId LoadFont(const std::string& path) { return fonts_.Load(path); }
  // Size in pixels of the text block as DrawText lays it out.
  Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0.0f) {
    return layout_.Measure(text, style, wrapWidth);
  }

  // Starts a frame on a drawable of width x height pixels and clears it.
  void BeginFrame(int width, int height, Color clear);

  // Camera of the 3D pass; the last one set before EndFrame is used for the whole frame.
  void SetCamera(const Matrix4x4& view, const Matrix4x4& projection);
  // The directional light: `direction` is where the light travels (the sun's forward).
  void SetLight(Vector3 direction, Color color, Color ambient);

  void DrawMesh(PrimitiveMesh mesh, const Matrix4x4& model, Color color);
  // A soft dark disc lying on the ground (xz plane) centred on `groundPoint`.
  void DrawShadow(Vector3 groundPoint, float radius, float opacity = 0.35f);
  // A camera-facing square `size` wide; rotation in degrees about the view axis. Without a
  // texture it is the SoftCircle sprite.
  void DrawParticle(Vector3 position, float size, Color color, float rotationDegrees = 0.0f,
                    TextureId texture = kNoTexture);

  void DrawUIRect(const UIImage& image);
  void DrawUIRect(Rect rect, Color color);
  // Text laid out in `box` by the style's alignment; a point is a box of zero size.
  void DrawText(std::string_view text, Rect box, const TextStyle& style);
  void DrawText(std::string_view text, Vector2 anchor, const TextStyle& style) {
    DrawText(text, Rect(anchor.x, anchor.y, 0.0f, 0.0f), style);
  }
  // Clips the UI calls that follow to a screen rectangle; nullopt stops clipping.
  void SetUIClip(std::optional<Rect> clip) { clip_ = clip; }

  // Draws everything recorded since BeginFrame.
  void EndFrame();
  const FrameStats& LastFrameStats() const { return stats_; }

  // The frame's pixels, rows bottom to top; call after EndFrame and before the swap.
  PixelImage ReadPixels() const;
  Color32 ReadPixel(int x, int y) const;
  // Writes the frame as a PNG (opaque); false after logging an error when it cannot be written.
  bool Screenshot(const std::string& path) const;

 private:
  struct GpuMesh {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
  };
  struct MeshInstance {
    float model[16];
    float color[4];
  };
  struct TranslucentMesh {
    MeshInstance instance;
    PrimitiveMesh mesh;
    float depth;
  };
  struct SpriteInstance {
    float centre[3];
    float size;
    float color[4];
    float rotation;
  };
  struct Particle {
    SpriteInstance instance;
    GLuint texture;
    float depth;
  };
  struct InstanceRun {
    int kind;  // PrimitiveMesh for meshes, GL texture for sprites
    int first;
    int count;
  };
  struct UIBatch {
    GLuint texture;
    bool coverage;  // the glyph atlas: texel coordinates, alpha in red
    std::optional<Rect> clip;
    uint32_t firstIndex;
    uint32_t indexCount;
  };
  struct TextureEntry {
    GLuint name;
    int width;
    int height;
  };

  Renderer() : layout_(fonts_) {}
  bool Init(GraphicsApi api);
  void BuildMesh(PrimitiveMesh kind);
  const TextureEntry* FindTexture(TextureId id) const;
  GLuint TextureOrWarn(TextureId id, GLuint fallback);
  float ViewDepth(Vector3 p) const;
  void AppendUI(GLuint texture, bool coverage, uint32_t indicesBefore);
  void UploadAtlas();
  void PrepareInstances();
  void DrawMeshRuns(size_t begin, size_t end, bool translucent);
  void DrawSprites(const std::vector<InstanceRun>& runs, Vector3 axisX, Vector3 axisY);
  void DrawUIPass();

  FontLibrary fonts_;
  TextLayout layout_;
  ShaderProgram meshProgram_, spriteProgram_, uiProgram_;
  std::array<GpuMesh, kPrimitiveMeshCount> meshes_{};
  GLuint instanceBuffer_ = 0, spriteVao_ = 0, spriteCorners_ = 0, spriteIndices_ = 0,
         spriteBuffer_ = 0, uiVao_ = 0, uiVertices_ = 0, uiIndices_ = 0, atlasTexture_ = 0;
  size_t instanceCapacity_ = 0, spriteCapacity_ = 0, uiVertexCapacity_ = 0, uiIndexCapacity_ = 0;
  std::unordered_map<TextureId, TextureEntry> textures_;
  TextureId nextTexture_ = 1;
  std::array<TextureId, kSpriteShapeCount> sprites_{};
  GLuint softCircle_ = 0;  // particles without a texture and shadow blobs
  std::unordered_set<TextureId> warnedTextures_;
  GLint maxTextureSize_ = 0;

  int width_ = 0, height_ = 0;
  Matrix4x4 view_, projection_;
  Vector3 toLight_;
  Color lightColor_, ambient_;

  // The frame's records; cleared by EndFrame, their capacity kept.
  std::array<std::vector<MeshInstance>, kPrimitiveMeshCount> opaque_;
  std::vector<TranslucentMesh> translucent_;
  std::vector<SpriteInstance> shadows_;
  std::vector<Particle> particles_;
  UIGeometry ui_;
  std::vector<UIBatch> uiBatches_;
  std::vector<PlacedGlyph> glyphs_;
  std::optional<Rect> clip_;
  // Scratch for uploads.
  std::vector<MeshInstance> instanceScratch_;
  std::vector<SpriteInstance> spriteScratch_;
  std::vector<InstanceRun> meshRuns_, shadowRuns_, particleRuns_;
  size_t opaqueRuns_ = 0;  // meshRuns_ up to here are opaque
  FrameStats stats_;
};

}  // namespace platform
