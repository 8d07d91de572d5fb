/*
 * Drives the renderer directly, without scene or components, and compares the pixels it produces
 * with values worked out by hand. The fixture opens a hidden window for the context kind under
 * test and creates the renderer on it. A test calls Begin, sets camera and light if it draws
 * meshes, issues its draws and calls EndFrame; pixels and frame statistics are read after that.
 * Screen coordinates start at the bottom-left corner, with y pointing up.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log/log.h"

using namespace platform;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// In bytes this is 51, 102, 153, which differs clearly from the colours the tests draw.
const Color kClear{0.2f, 0.4f, 0.6f, 1.0f};

// Compares red, green and blue and ignores alpha, so callers may fill in any alpha. The byte
// channels are promoted to int before the subtraction, so a negative difference is no problem.
bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Every test runs on both context kinds the game may get: desktop core and ES (phones).
class RendererTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    options.vsync = false;
    // The parameter picks the context: true asks for ES, false for desktop core.
    options.preferGles = GetParam();
    window_ = Window::Create(options);
    ASSERT_NE(window_, nullptr) << "no OpenGL window; the tests need SDL_VIDEODRIVER=offscreen "
                                   "(ctest sets it) or a display";
    // Guards against getting the other kind of context, which would let a test pass under the
    // wrong name.
    ASSERT_EQ(window_->Api(), GetParam() ? GraphicsApi::OpenGLES30 : GraphicsApi::OpenGL33Core);
    renderer_ = Renderer::Create(window_->Api());
    ASSERT_NE(renderer_, nullptr) << "the renderer could not set up on this context";
  }
  void TearDown() override {
    // The renderer goes first, since its GL objects belong to the window's context. After a failed
    // SetUp either pointer may be null, and reset() accepts that.
    renderer_.reset();
    window_.reset();
  }

  void Begin() { renderer_->BeginFrame(kWidth, kHeight, kClear); }
  // A camera at (0, 0, -5) looking along +z.
  void LookForward() {
    // At 5 units distance a 60 degree vertical field shows 2 * 5 * tan(30) = 5.77 units over 240
    // pixels, so one unit at z = 0 is about 42 pixels.
    renderer_->SetCamera(Matrix4x4::LookAt({0, 0, -5}, {0, 0, 0}),
                         Matrix4x4::Perspective(60, float(kWidth) / kHeight, 0.1f, 100));
  }
  Color32 Pixel(int x, int y) { return renderer_->ReadPixel(x, y); }
  Color32 ClearPixel() { return Color32::From(kClear); }

  // Declared before renderer_, so that plain member destruction would also release the renderer
  // first.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

// Gives the test instances readable suffixes; gtest requires them to be unique and made of plain
// name characters.
std::string ApiName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "GLES30" : "Core33";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Contexts, RendererTest, ::testing::Bool(), ApiName);

TEST_P(RendererTest, ClearsToTheFrameColour) {
  Begin();
  renderer_->EndFrame();
  EXPECT_TRUE(Near(Pixel(10, 10), ClearPixel())) << Pixel(10, 10);
  EXPECT_TRUE(Near(Pixel(kWidth - 1, kHeight - 1), ClearPixel()));
  // Columns run from 0 to kWidth - 1, so this is the first one past the right edge. Alpha 0 tells
  // it apart from the opaque clear colour.
  Color32 outside = Pixel(kWidth, 0);
  EXPECT_EQ(outside.a, 0) << "a pixel off the frame reads as nothing";
}

TEST_P(RendererTest, UIRectsCoverTheirPixelsInCallOrder) {
  Begin();
  renderer_->DrawUIRect(Rect(100, 50, 40, 30), Color::red());
  // Overlaps the red rectangle in columns 130 to 139; column 135 is sampled below to see which of
  // them won.
  renderer_->DrawUIRect(Rect(130, 50, 40, 30), Color::blue());  // later: on top
  renderer_->DrawUIRect(Rect(200, 150, 20, 20), Color(1, 1, 1, 0.5f));
  renderer_->EndFrame();
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  EXPECT_TRUE(Near(Pixel(100, 50), red)) << "the origin is the bottom-left corner";
  // The last red column before the overlap and the top row: 50 + 30 - 1 = 79.
  EXPECT_TRUE(Near(Pixel(129, 79), red));
  EXPECT_TRUE(Near(Pixel(135, 60), blue)) << Pixel(135, 60);
  // Samples just outside the rectangles on the left, below, above and on the right. The first
  // entry names std::pair, and the other braces take the type deduced from it.
  for (auto [x, y] : {std::pair{99, 60}, {110, 49}, {110, 80}, {170, 60}})
    EXPECT_TRUE(Near(Pixel(x, y), ClearPixel())) << x << "," << y << " " << Pixel(x, y);
  // Half-transparent white halfway between the clear colour and white.
  Color32 mixed = Pixel(210, 160);
  // Halfway from (0.2, 0.4, 0.6) to white is (0.6, 0.7, 0.8), or about (153, 179, 204).
  EXPECT_TRUE(Near(mixed, Color32::From(Color::Lerp(kClear, Color::white(), 0.5f)), 4)) << mixed;
  EXPECT_EQ(renderer_->LastFrameStats().drawCalls, 1) << "plain rects share one draw call";
}

TEST_P(RendererTest, SpritesTintAndClipRectanglesCut) {
  Begin();
  UIImage coin;
  // The disc has its centre at (70, 70) and a radius of 50. The point (22, 22) lies inside the
  // rectangle but about 68 pixels from the centre.
  coin.rect = {20, 20, 100, 100};
  coin.texture = renderer_->Sprite(SpriteShape::Circle);
  coin.color = Color::green();
  renderer_->DrawUIRect(coin);
  // Set after the coin, which lies wholly outside this clip and must still appear: a clip affects
  // the draws that follow it.
  renderer_->SetUIClip(Rect(200, 0, 50, kHeight));
  // Spans columns 150 to 299, of which the clip leaves 200 to 249.
  renderer_->DrawUIRect(Rect(150, 100, 150, 40), Color::red());
  renderer_->EndFrame();
  EXPECT_TRUE(Near(Pixel(70, 70), {0, 255, 0, 255})) << Pixel(70, 70);
  EXPECT_TRUE(Near(Pixel(22, 22), ClearPixel())) << "outside the disc";
  EXPECT_TRUE(Near(Pixel(220, 120), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(180, 120), ClearPixel())) << "clipped away";
  EXPECT_TRUE(Near(Pixel(260, 120), ClearPixel())) << "clipped away";
}

TEST_P(RendererTest, LitBoxFacesTheCameraInTheMiddle) {
  struct Case {
    Vector3 lightDirection;
    float expectedShade;  // of the face towards the camera
  };
  // Light travelling away from the camera hits the face we see; from behind, only ambient.
  const Case cases[] = {{{0, 0, 1}, 1.0f}, {{0, 0, -1}, 0.3f}};
  for (const Case& c : cases) {
    Begin();
    LookForward();
    // Light and ambient add up to exactly 1 on a face lit head-on, and 0.3 remains on a face
    // turned away.
    renderer_->SetLight(c.lightDirection, Color(0.7f, 0.7f, 0.7f), Color(0.3f, 0.3f, 0.3f));
    renderer_->DrawMesh(PrimitiveMesh::Box, Matrix4x4::identity(), Color(1, 0.5f, 0));
    renderer_->EndFrame();
    Color32 centre = Pixel(kWidth / 2, kHeight / 2);
    // The shade scales the box colour: at 0.3, the colour (1, 0.5, 0) becomes (0.3, 0.15, 0),
    // about (77, 38, 0).
    EXPECT_TRUE(Near(centre, Color32::From(Color(c.expectedShade, 0.5f * c.expectedShade, 0)), 4))
        << "light " << c.lightDirection << ": " << centre;
    EXPECT_TRUE(Near(Pixel(2, 2), ClearPixel()));
    EXPECT_TRUE(Near(Pixel(kWidth - 2, kHeight - 2), ClearPixel()));
  }
}

TEST_P(RendererTest, WorldAxesAppearWhereTheConventionSays) {
  struct Case {
    Vector3 position;
    int x, y;              // where it must show
    int mirrorX, mirrorY;  // where it must not
  };
  // With about 42 pixels per unit, 1.5 units lie some 62 pixels off the centre and 1.2 units some
  // 50. The sphere is wide enough that a sample at 60 hits it in both cases.
  const Case cases[] = {
      {{1.5f, 0, 0}, 160 + 60, 120, 160 - 60, 120},  // +x is right
      {{0, 1.2f, 0}, 160, 120 + 60, 160, 120 - 60},  // +y is up
  };
  for (const Case& c : cases) {
    Begin();
    LookForward();
    renderer_->DrawMesh(PrimitiveMesh::Sphere, Matrix4x4::TRS(c.position, {}, {0.8f, 0.8f, 0.8f}),
                        Color::white());
    // Behind the camera: must not show at all.
    renderer_->DrawMesh(PrimitiveMesh::Box, Matrix4x4::Translate({0, 0, -8}), Color::red());
    renderer_->EndFrame();
    EXPECT_FALSE(Near(Pixel(c.x, c.y), ClearPixel())) << c.position;
    EXPECT_TRUE(Near(Pixel(c.mirrorX, c.mirrorY), ClearPixel())) << c.position;
    EXPECT_TRUE(Near(Pixel(160, 120), ClearPixel())) << c.position;
  }
}

TEST_P(RendererTest, NearerMeshesHideFartherOnesAndTranslucentOnesBlend) {
  Begin();
  LookForward();
  renderer_->SetLight({0, 0, 1}, Color(0, 0, 0), Color(1, 1, 1));  // ambient only: exact colours
  renderer_->DrawMesh(PrimitiveMesh::Box, Matrix4x4::TRS({0, 0, 0}, {}, {4, 4, 0.1f}),
                      Color::blue());
  renderer_->DrawMesh(PrimitiveMesh::Box, Matrix4x4::TRS({-0.6f, 0, 2}, {}, {1, 1, 1}),
                      Color::red());  // behind the wall
  renderer_->DrawMesh(PrimitiveMesh::Quad, Matrix4x4::TRS({0.6f, 0, -1}, {}, {1, 1, 1}),
                      Color(1, 1, 1, 0.5f));  // in front, half transparent
  renderer_->EndFrame();
  // Repeats the projection on the CPU to find the column of the quad's centre. Here ndc.x is about
  // 0.195, so the column is (0.0974 + 0.5) * 320, rounded down to 191.
  Vector3 ndc = (Matrix4x4::Perspective(60, float(kWidth) / kHeight, 0.1f, 100) *
                 Matrix4x4::LookAt({0, 0, -5}, {0, 0, 0}))
                    .MultiplyPoint({0.6f, 0, -1});
  int qx = int((ndc.x * 0.5f + 0.5f) * kWidth);
  EXPECT_TRUE(Near(Pixel(kWidth / 2 - 40, kHeight / 2), {0, 0, 255, 255}))
      << "the wall hides the red box: " << Pixel(kWidth / 2 - 40, kHeight / 2);
  // Half white over the blue wall: red and green rise to 128 and blue stays at 255.
  EXPECT_TRUE(Near(Pixel(qx, kHeight / 2), {128, 128, 255, 255}, 4)) << Pixel(qx, kHeight / 2);
}

TEST_P(RendererTest, ShadowsDarkenTheGroundAndParticlesShow) {
  Begin();
  renderer_->SetCamera(Matrix4x4::LookAt({0, 4, -4}, {0, 0, 0}),
                       Matrix4x4::Perspective(60, float(kWidth) / kHeight, 0.1f, 100));
  // Light from straight above plus ambient gives 0.5 + 0.5 = 1, so the open ground is pure white
  // and any darkening comes from the shadow.
  renderer_->SetLight({0, -1, 0}, Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f));
  renderer_->DrawMesh(PrimitiveMesh::Plane, Matrix4x4::Scale({20, 1, 20}), Color::white());
  renderer_->DrawShadow({0, 0, 0}, 0.5f, 0.5f);
  renderer_->DrawParticle({2, 0.5f, 0}, 0.8f, Color::red());
  renderer_->EndFrame();
  // Must use the same matrices as SetCamera above, or the sample misses the particle. The result
  // is about column 238, row 133.
  Vector3 ndc = (Matrix4x4::Perspective(60, float(kWidth) / kHeight, 0.1f, 100) *
                 Matrix4x4::LookAt({0, 4, -4}, {0, 0, 0}))
                    .MultiplyPoint({2, 0.5f, 0});
  int px = int((ndc.x * 0.5f + 0.5f) * kWidth), py = int((ndc.y * 0.5f + 0.5f) * kHeight);
  // The camera looks at the origin, so the middle pixel shows the centre of the shadow.
  Color32 ground = Pixel(40, kHeight / 2), shadow = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(Near(ground, {255, 255, 255, 255})) << ground;
  EXPECT_TRUE(Near(shadow, {128, 128, 128, 255}, 6))
      << "half-dark at the blob's middle: " << shadow;
  Color32 particle = Pixel(px, py);
  EXPECT_TRUE(particle.r > 240 && particle.g < 40) << particle;
  const FrameStats& stats = renderer_->LastFrameStats();
  EXPECT_EQ(stats.shadows, 1);
  EXPECT_EQ(stats.particles, 1);
}

TEST_P(RendererTest, ManyBoxesAreOneDrawCallAndUIBatchesAcrossTextAndRects) {
  ASSERT_NE(renderer_->LoadFont(kDefaultFontPath), 0u);
  Begin();
  LookForward();
  // Fills a grid of 20 columns and 15 rows; the integer division i / 20 gives the row. For i = 299
  // the box lands at x = 9, y = 7.
  for (int i = 0; i < 300; ++i)
    renderer_->DrawMesh(
        PrimitiveMesh::Box,
        Matrix4x4::TRS({float(i % 20) - 10, float(i / 20) - 7, 10}, {}, {0.5f, 0.5f, 0.5f}),
        Color::white());
  renderer_->DrawUIRect(Rect(0, 0, 50, 50), Color::black());
  // Placed between two rectangles on purpose: if text needed a draw call of its own, the UI would
  // split into three.
  renderer_->DrawText("Score 120", Vector2(10, 200), TextStyle{});
  renderer_->DrawUIRect(Rect(60, 0, 50, 50), Color::black());
  renderer_->EndFrame();
  const FrameStats& stats = renderer_->LastFrameStats();
  EXPECT_EQ(stats.meshes, 300);
  EXPECT_EQ(stats.drawCalls, 2) << "one for the boxes, one for all the UI";
}

TEST_P(RendererTest, TextDrawsInsideItsMeasuredBox) {
  ASSERT_NE(renderer_->LoadFont(kDefaultFontPath), 0u);
  FontId bold = renderer_->LoadFont(kDefaultBoldFontPath);
  ASSERT_NE(bold, 0u);
  // Id 0 was not returned by a load, yet it must measure and draw like a loaded font.
  for (FontId font : {FontId(0), bold}) {
    TextStyle style;
    style.font = font;
    style.size = 32;
    style.color = Color::white();
    Vector2 size = renderer_->MeasureText("Coins 42", style);
    Vector2 at{40, 100};  // upper-left corner of the block
    // Text is placed by its upper-left corner, whereas a Rect starts at the bottom, so the height
    // is subtracted.
    Rect box{at.x, at.y - size.y, size.x, size.y};
    Begin();
    renderer_->DrawText("Coins 42", at, style);
    renderer_->EndFrame();
    PixelImage frame = renderer_->ReadPixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Four bytes per pixel, row by row from the bottom, which matches the coordinates of the
        // box.
        const uint8_t* p = &frame.rgba[(size_t(y) * kWidth + x) * 4];
        bool ink = !Near({p[0], p[1], p[2], 255}, ClearPixel(), 8);
        // One pixel of slack on every side allows for smoothed glyph edges.
        bool in = x >= box.x - 1 && x <= box.xMax() + 1 && y >= box.y - 1 && y <= box.yMax() + 1;
        (in ? inside : outside) += ink;
      }
    }
    EXPECT_GT(inside, 200) << "font " << font;
    EXPECT_EQ(outside, 0) << "font " << font;
  }
}

TEST_P(RendererTest, ScreenshotWritesAnUprightPng) {
  std::string path =
      std::string(SKATE_BINARY_DIR) + "/render_test_" + (GetParam() ? "gles" : "core") + ".png";
  // Removes a leftover from an earlier run, so that the load below can succeed just with a freshly
  // written file. The context name in the path keeps the two variants apart.
  std::remove(path.c_str());
  Begin();
  renderer_->DrawUIRect(Rect(0, kHeight - 10, kWidth, 10), Color::red());  // the top rows
  renderer_->EndFrame();
  ASSERT_TRUE(renderer_->Screenshot(path));
  int w = 0, h = 0, channels = 0;
  // stb_image hands out the top row first and is asked for four channels here; channels receives
  // the number stored in the file.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_TRUE(Near({pixels[0], pixels[1], pixels[2], 255}, {255, 0, 0, 255}))
      << "the PNG's first row is the top of the screen";
  const unsigned char* bottom = pixels + size_t(kHeight - 1) * kWidth * 4;
  EXPECT_TRUE(Near({bottom[0], bottom[1], bottom[2], 255}, ClearPixel()));
  EXPECT_EQ(pixels[3], 255);
  stbi_image_free(pixels);
  std::remove(path.c_str());

  LogCapture log;
  EXPECT_FALSE(renderer_->Screenshot("/nonexistent-folder/shot.png"));
  EXPECT_TRUE(log.ContainsError("/nonexistent-folder/shot.png"));
}

TEST_P(RendererTest, BadTexturesAreRefusedOrDrawnPlainWithAWarning) {
  LogCapture log;
  // A width of zero and a width of 1048576 are both refused, with one logged error apiece.
  EXPECT_EQ(renderer_->CreateTexture(0, 4, nullptr), kNoTexture);
  EXPECT_EQ(renderer_->CreateTexture(1 << 20, 4, nullptr), kNoTexture);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  // A 4 x 4 image needs 64 bytes and this one has 3.
  EXPECT_EQ(renderer_->CreateTexture(PixelImage{4, 4, {1, 2, 3}}), kNoTexture)
      << "too few pixels for the size";

  const uint8_t checker[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  // Nearest filtering keeps each texel a flat 50 x 50 block on screen, so the samples match the
  // texel colours without blending.
  TextureId t = renderer_->CreateTexture(2, 2, checker, TextureFilter::Nearest);
  ASSERT_NE(t, kNoTexture);
  EXPECT_EQ(renderer_->TextureSize(t), Vector2(2, 2));
  Begin();
  UIImage image;
  image.rect = {0, 0, 100, 100};
  image.texture = t;
  renderer_->DrawUIRect(image);
  renderer_->EndFrame();
  EXPECT_TRUE(Near(Pixel(10, 10), {255, 0, 0, 255})) << "row 0 is the bottom: " << Pixel(10, 10);
  EXPECT_TRUE(Near(Pixel(90, 10), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(Pixel(10, 90), {0, 0, 255, 255}));

  renderer_->DestroyTexture(t);
  EXPECT_EQ(renderer_->TextureSize(t), Vector2(0, 0));
  EXPECT_FALSE(renderer_->UpdateTexture(t, checker));
  Begin();
  // The image still carries the destroyed id, and it is drawn twice to show that the warning does
  // not repeat.
  image.color = Color::green();
  renderer_->DrawUIRect(image);
  renderer_->DrawUIRect(image);
  renderer_->EndFrame();
  EXPECT_TRUE(Near(Pixel(10, 10), {0, 255, 0, 255})) << "a stale id draws as the plain colour";
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "warned once, not every call";
  EXPECT_TRUE(log.ContainsWarning("texture " + std::to_string(t)));
}
