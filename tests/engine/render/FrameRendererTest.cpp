/*
 * Draws small scenes into pictures in memory and reads single pixels back, from the whole frame
 * down to the Painter, PNG files and placeholder art. The frame tests build cameras and canvases
 * in the fixture's world, and FrameRenderer calls the registered world passes per camera before it
 * draws the UI. The later tests need no world and paint straight into a Picture. Coordinates have
 * y pointing up, in pictures as well as on the canvas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/PlaceholderArt.h"
#include "RenderFixture.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace render_test {
namespace {

using engine::Camera;
using engine::Color;
using engine::Rgba8;

class FrameRendererTest : public RenderFixture {
 protected:
  // The viewport is given in fractions of the screen: on the 240-pixel-wide screen, {0.5, 0, 0.5,
  // 1} covers x from 120 to 240.
  Camera* MakeCamera(const std::string& name, engine::Rect viewport, float depth) {
    Camera* c = world.CreateObject(name)->AddComponent<Camera>();
    c->rect = viewport;
    c->depth = depth;
    return c;
  }
};

TEST_F(FrameRendererTest, WorldPassesDrawPerCameraInDepthOrderInsideTheViewportUnderTheUI) {
  // The pass paints the whole screen in the camera's colour; the viewport clips it.
  std::vector<std::string> calls;
  auto& renderer = world.Get<engine::FrameRenderer>();
  renderer.AddWorldPass([&](engine::Painter& p, const Camera& cam) {
    calls.push_back(cam.gameObject()->name());
    const Color c = cam.gameObject()->name() == "Left" ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    p.FillRect({0, 0, kW, kH}, c);
  });
  // Created in the opposite order to their depths, so the expected "Left", "Right" can only come
  // from sorting by depth. The disabled camera covers the whole screen at the highest depth and
  // would paint over both if it were drawn.
  MakeCamera("Right", {0.5f, 0, 0.5f, 1}, 1);
  MakeCamera("Left", {0, 0, 0.5f, 1}, -1);
  MakeCamera("Off", {0, 0, 1, 1}, 5)->SetEnabled(false);
  // 10 pixels wide around the screen's centre, so it lies across the border of both viewports.
  MakeImage(MakeCanvas("UI"), "Badge", {0, 0}, {10, 10}, Color{0, 1, 0, 1});

  engine::Picture p = Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"Left", "Right"}));
  EXPECT_EQ(p.Pixel(10, 10), kRed);
  EXPECT_EQ(p.Pixel(kW - 10, kH - 10), kBlue);
  EXPECT_EQ(At(p, 0, 0), kGreen);  // the UI is drawn over the world

  // The camera's own picture: only its viewport, stretched over the picture, and no UI.
  calls.clear();
  engine::Picture own(30, 20);
  renderer.RenderCamera(*world.Find("Right")->GetComponent<Camera>(), own);
  EXPECT_EQ(calls, (std::vector<std::string>{"Right"}));
  // The two far corners and the middle: the camera's right half of the screen has to fill the
  // small picture completely.
  for (auto [x, y] : {std::pair{0, 0}, {29, 19}, {15, 10}}) EXPECT_EQ(own.Pixel(x, y), kBlue);
}

TEST_F(FrameRendererTest, APassRemovedOrRemovingItselfStopsDrawing) {
  MakeCamera("Main", {0, 0, 1, 1}, 0);
  auto& renderer = world.Get<engine::FrameRenderer>();
  int a = 0, b = 0, selfId = 0;
  const int idA = renderer.AddWorldPass([&](engine::Painter&, const Camera&) { ++a; });
  // Captured by reference because the id is known only after AddWorldPass returns; the pass runs
  // later, in Frame, and reads the value by then. It removes itself while the renderer is going
  // through the passes, which must not disturb that frame.
  selfId = renderer.AddWorldPass([&](engine::Painter&, const Camera&) {
    ++b;
    renderer.RemoveWorldPass(selfId);  // a scene switch during drawing
  });
  Frame();
  renderer.RemoveWorldPass(idA);
  renderer.RemoveWorldPass(12345);  // unknown: ignored
  Frame();
  // Both passes ran in the first frame and neither in the second: one was removed from outside,
  // the other by itself.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST_F(FrameRendererTest, AFrameOfAnotherSizeIsTheScreenScaled) {
  MakeImage(MakeCanvas("UI"), "Left", {-60, 0}, {120, 160}, Color{1, 0, 0, 1});  // left half
  engine::Picture half(kW / 2, kH / 2);
  world.Get<engine::FrameRenderer>().Render(half);
  EXPECT_EQ(half.Pixel(2, 2), kRed);
  // The image spans canvas x from -120 to 0, which is 0 to 120 on the screen and 0 to 60 in the
  // half-size picture. So x = 57 is still red and x = 63 is not.
  EXPECT_EQ(half.Pixel(kW / 4 - 3, kH / 2 - 3), kRed);
  EXPECT_NE(half.Pixel(kW / 4 + 3, 2), kRed);
}

TEST(Picture, SizesAreClampedAndPixelsOutsideReadAsNothing) {
  // Sides are forced into the range 1 to kMaxSide, so a picture always has at least one pixel.
  engine::Picture p(0, 100000);
  EXPECT_EQ(p.width(), 1);
  EXPECT_EQ(p.height(), engine::Picture::kMaxSide);
  engine::Picture q(4, 3);
  engine::Painter(q).Clear(Color{1, 1, 1, 1});
  EXPECT_EQ(q.Pixel(3, 2), (Rgba8{255, 255, 255, 255}));
  // In a 4 by 3 picture, x = 4 and y = 3 are the first positions past the edge.
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) EXPECT_EQ(q.Pixel(x, y), Rgba8{});
}

TEST(Picture, PngIsWrittenWholeIntoNewFoldersOrReportedAsFailed) {
  test_support::TempDir dir;
  engine::Picture p(8, 6);
  {
    // The block ends the painter before the picture is written out.
    engine::Painter painter(p);
    painter.Clear(Color{0, 0, 0, 1});
    painter.FillRect({0, 0, 8, 3}, Color{1, 0, 0, 1});  // the lower half, y up
  }
  const std::string file = (dir / "a/b/shot.png").string();
  ASSERT_TRUE(p.WritePng(file));
  auto back = test_support::ReadPng(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 8);
  EXPECT_EQ(back->Pixel(0, 0), kRed);
  EXPECT_EQ(back->Pixel(0, 5), (Rgba8{0, 0, 0, 255}));
  // The temporary file beside the target must be gone after a successful write.
  EXPECT_FALSE(std::filesystem::exists(file + ".part"));
  std::ofstream(dir / "blocker") << "x";
  // "blocker" is a plain file, so no folder of that name can be made and the write has to report
  // failure.
  EXPECT_FALSE(p.WritePng((dir / "blocker/shot.png").string()));
  EXPECT_FALSE(p.WritePng(""));
}

TEST(Painter, ClipsIntersectAndGroupOpacityMultipliesUntilPopped) {
  engine::Picture p(40, 20);
  engine::Painter painter(p);
  painter.Clear(Color{0, 0, 0, 1});
  painter.PushClip({engine::Vector2{0, 0}, {0, 20}, {30, 20}, {30, 0}});
  // The first clip spans x from 0 to 30 and this one 10 to 40, so drawing is left with 10 to 30.
  painter.PushClip({engine::Vector2{10, 0}, {10, 20}, {40, 20}, {40, 0}});
  painter.PushAlpha(0.5f);
  painter.PushAlpha(0.5f);
  painter.FillRect({0, 0, 40, 10}, Color{1, 1, 1, 1});  // lower row: a quarter
  painter.PopAlpha();
  painter.FillRect({0, 10, 40, 10}, Color{1, 1, 1, 1});  // upper row: a half
  painter.PopAlpha();
  painter.PopClip();
  painter.PopClip();
  painter.PopClip();  // one too many: ignored
  painter.FillCircle({35, 15}, 2, Color{1, 1, 1, 1});  // no clip, full opacity
  // 0.5 times 0.5 of 255 is about 64; after one PopAlpha, 0.5 of 255 is about 128. The tolerance
  // of 2 leaves room for rounding.
  EXPECT_NEAR(p.Pixel(20, 5).r, 64, 2);
  EXPECT_NEAR(p.Pixel(20, 15).r, 128, 2);
  // x = 5 is cut off by the second clip and x = 35 by the first.
  for (auto [x, y] : {std::pair{5, 5}, {35, 5}, {5, 15}}) EXPECT_EQ(p.Pixel(x, y).r, 0) << x << "," << y;
  EXPECT_EQ(p.Pixel(35, 15).r, 255);
}

TEST(PlaceholderArt, NamesGiveStableReadableArt) {
  const engine::ArtStyle& coin = engine::PlaceholderArt::For("FlyGold");
  EXPECT_EQ(coin.shape, engine::ArtShape::Circle);
  // The same address, not just equal values: a name's style is kept and handed out again.
  EXPECT_EQ(&coin, &engine::PlaceholderArt::For("FlyGold"));
  // A bar is a bar even when its name holds another known word.
  EXPECT_EQ(engine::PlaceholderArt::For("enemy_hp_fill").shape, engine::ArtShape::Rect);
  // Unknown names: the same colour every run, different names mostly different colours, and a
  // short label from the words.
  std::set<std::vector<float>> colours;
  for (const char* n : {"icon_saw", "icon_fire_trap", "icon_ice", "icon_mine", "icon_bomb"}) {
    const Color c = engine::PlaceholderArt::For(n).colour;
    colours.insert({c.r, c.g, c.b});
  }
  // Five names, at least four colours: one chance match is allowed.
  EXPECT_GE(colours.size(), 4u);
  // Two words after "icon" give their initials; a single word is used whole with a capital.
  EXPECT_EQ(engine::PlaceholderArt::For("icon_fire_trap").label, "FT");
  EXPECT_EQ(engine::PlaceholderArt::For("icon_saw").label, "Saw");

  // Drawn art covers its quad's centre in its colour times the tint.
  engine::Picture p(40, 40);
  engine::Painter painter(p);
  painter.Clear(Color{0, 0, 0, 1});
  engine::PlaceholderArt::Draw(painter, "button", {engine::Vector2{0, 0}, {0, 40}, {40, 40}, {40, 0}},
                               Color{1, 1, 1, 1});
  const Color b = engine::PlaceholderArt::For("button").colour;
  // With a white tint the art keeps its own colour, so the green channel alone can be compared.
  EXPECT_NEAR(p.Pixel(20, 20).g, b.g * 255, 1);
  EXPECT_EQ(p.Pixel(0, 0), (Rgba8{0, 0, 0, 255}));  // rounded corner
}

}  // namespace
}  // namespace render_test
