// Where the phone screen sits in a desktop window, and how window pixels map to screen points
// and back: the mouse taps the screen point under it whatever the window's size.
#include "engine/WindowViewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

TEST(WindowViewport, FitsTheScreenCentredWithBarsOnTheSpareSides) {
  struct Case {
    int windowW, windowH;
    int left, top, width, height;
  };
  // A 1080x1920 phone screen.
  for (const Case& c : {Case{1080, 1920, 0, 0, 1080, 1920},   // the phone's own size
                        Case{540, 960, 0, 0, 540, 960},       // half
                        Case{1000, 960, 230, 0, 540, 960},    // wide: bars left and right
                        Case{540, 1500, 0, 270, 540, 960},    // tall: bars above and below
                        Case{2160, 3840, 0, 0, 2160, 3840}}) {  // a window larger than the phone
    const WindowViewport v(c.windowW, c.windowH, 1080, 1920);
    SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
    EXPECT_EQ(v.left(), c.left);
    EXPECT_EQ(v.top(), c.top);
    EXPECT_EQ(v.width(), c.width);
    EXPECT_EQ(v.height(), c.height);

    // The picture's upper-left window pixel is the screen's upper-left corner (y up), its
    // lower-right corner the screen's lower-right.
    const Vector2 ul = v.ToScreen(c.left, c.top);
    EXPECT_NEAR(ul.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ul.y, 1920.0f, 1e-3f);
    const Vector2 lr = v.ToScreen(c.left + c.width, c.top + c.height);
    EXPECT_NEAR(lr.x, 1080.0f, 1e-3f);
    EXPECT_NEAR(lr.y, 0.0f, 1e-3f);
    // A screen point goes to the window and back to itself.
    for (Vector2 p : {Vector2{206, 570}, Vector2{0, 0}, Vector2{1079, 1919}, Vector2{540, 960}}) {
      const Vector2 w = v.ToWindow(p);
      EXPECT_TRUE(v.Contains(w.x, w.y) || p.x == 0 || p.y == 0);
      const Vector2 back = v.ToScreen(w.x, w.y);
      EXPECT_NEAR(back.x, p.x, 1e-2f);
      EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
  }
}

TEST(WindowViewport, PointsOnTheBarsAreOffTheScreen) {
  const WindowViewport v(1000, 960, 1080, 1920);  // bars of 230 pixels left and right
  EXPECT_FALSE(v.Contains(100, 480));
  EXPECT_FALSE(v.Contains(900, 480));
  EXPECT_TRUE(v.Contains(500, 480));
  EXPECT_LT(v.ToScreen(100, 480).x, 0.0f);
  EXPECT_GT(v.ToScreen(900, 480).x, 1080.0f);
}

TEST(WindowViewport, DegenerateSizesNeverDivideByZero) {
  const WindowViewport v(0, -5, 0, 0);
  EXPECT_EQ(v.width(), 1);
  EXPECT_EQ(v.height(), 1);
  const Vector2 p = v.ToScreen(0.5, 0.5);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(WindowViewport, AWindowOpensAtThePhoneSizeWhenTheDisplayHasRoom) {
  struct Case {
    int maxW, maxH, w, h;
  };
  for (const Case& c : {Case{1200, 2000, 1080, 1920},   // room: the phone's own size
                        Case{1920, 1080, 607, 1080},    // a landscape display: as tall as it is
                        Case{1080, 1920, 1080, 1920},   // exactly
                        Case{400, 2000, 400, 711},      // narrow: as wide as it is
                        Case{0, 0, 1, 1}}) {             // no size reported
    int w = 0, h = 0;
    WindowViewport::FitSize(1080, 1920, c.maxW, c.maxH, w, h);
    EXPECT_EQ(w, c.w) << c.maxW << "x" << c.maxH;
    EXPECT_EQ(h, c.h) << c.maxW << "x" << c.maxH;
  }
}

}  // namespace
}  // namespace engine
