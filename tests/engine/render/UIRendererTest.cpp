/*
 * Builds small canvases, renders them to a picture and compares single pixels, in two tests also
 * the raycast hit, at points given in canvas space. The canvas origin lies in the middle of the
 * screen, so canvas (-80, -50) is screen pixel (40, 30). Frame() draws the world as it stands, so
 * a change made afterwards shows only in the next Frame(), and the loops over settings draw again
 * on each pass. Text is judged by the extent of its bright pixels, not by exact glyphs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UICanvasGroup.h"
#include "engine/UIImage.h"
#include "engine/UIRaycaster.h"
#include "engine/UIRectMask.h"
#include "engine/UIScrollView.h"
#include "engine/UIText.h"
#include "RenderFixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rgba8;

class UIRendererTest : public RenderFixture {};

TEST_F(UIRendererTest, AButtonColoursItsRectAndNothingElseAndTapsHitWhereItIsDrawn) {
  GameObject* canvas = MakeCanvas("Main");
  // Covers canvas x -10..90 and y -50..10, so probes at x -8 and 88 lie just inside and those at
  // -13 and 93 just outside.
  MakeImage(canvas, "Btn", {40, -20}, {100, 60}, Color{1, 0, 0, 1})->AddComponent<engine::UIButton>();
  // Turned by 90 degrees: the drawn rect and the hit rect turn together.
  GameObject* turned = MakeImage(canvas, "Turned", {-80, 20}, {20, 60}, Color{0, 0, 1, 1});
  // The 20 by 60 rect becomes 60 wide and 20 high: x -110..-50, y 10..30. Unturned it would cover
  // x -90..-70, y -10..50, so the probes (-52, 20) and (-80, 33) tell the two apart.
  turned->transform().SetLocalEulerAngles({0, 0, 90});
  const engine::Picture p = Frame();
  const Rgba8 background = p.Pixel(0, 0);

  struct Probe {
    float x, y;
    std::string hit;
  };
  const Probe probes[] = {
      {40, -20, "Btn"}, {-8, -48, "Btn"}, {88, 8, "Btn"},     {-13, -20, "-"},
      {93, -20, "-"},   {40, 13, "-"},    {40, -53, "-"},     {-80, 27, "Turned"},
      {-52, 20, "Turned"}, {-80, 33, "-"}, {-47, 20, "-"},    {-108, 20, "Turned"},
  };
  for (const Probe& pr : probes) {
    engine::UIGraphic* g = engine::UIRaycaster::Raycast(world, Screen(pr.x, pr.y));
    // "Turned" has no button and is still expected as a hit, since the raycast answers with a
    // graphic. Null means a miss and becomes "-" to match the table.
    const std::string hit = g ? g->gameObject()->name() : "-";
    EXPECT_EQ(hit, pr.hit) << pr.x << "," << pr.y;
    const Rgba8 want = pr.hit == "Btn" ? kRed : pr.hit == "Turned" ? kBlue : background;
    EXPECT_EQ(At(p, pr.x, pr.y), want) << pr.x << "," << pr.y;
  }
}

TEST_F(UIRendererTest, AFilledImageColoursItsShownFractionFromTheLeft) {
  GameObject* canvas = MakeCanvas("Main");
  auto* bar = MakeImage(canvas, "Bar", {0, 0}, {200, 40}, Color{0, 1, 0, 1})->GetComponent<engine::UIImage>();
  bar->type = engine::UIImage::Type::Filled;
  // The same image goes through all three values, so the fill must also shrink to nothing and grow
  // back to full from an earlier state.
  for (float fill : {0.25f, 0.0f, 1.0f}) {
    bar->SetFillAmount(fill);
    const engine::Picture p = Frame();
    int green = 0;
    // Visits the bar's 200 pixel columns at their centres, -99.5 to 99.5, so no sample falls on
    // the edge between two columns.
    for (int x = -100; x < 100; ++x) green += At(p, static_cast<float>(x) + 0.5f, 0) == kGreen;
    EXPECT_NEAR(green, 200 * fill, 1) << fill;
    if (fill == 0.25f) {
      // A quarter of 200 is 50, so the shown part ends at x -50: -52 is filled and -48 is not. The
      // count above would also accept a fill from the right.
      EXPECT_EQ(At(p, -98, 18), kGreen);
      EXPECT_EQ(At(p, -52, -18), kGreen);
      EXPECT_NE(At(p, -48, 0), kGreen);
    }
  }
}

TEST_F(UIRendererTest, AMaskedScrollViewDrawsNothingOutsideItsMask) {
  GameObject* canvas = MakeCanvas("Main");
  GameObject* view = MakeImage(canvas, "View", {0, 0}, {100, 60}, Color{0, 0, 1, 1});
  view->AddComponent<engine::UIRectMask>();
  auto* scroll = view->AddComponent<engine::UIScrollView>();
  GameObject* content = uitest::MakeRect(view, "Content", {0, 0}, {100, 300});
  scroll->content = content->GetComponent<engine::UIRect>();
  MakeImage(content, "Long", {0, 0}, {220, 300}, Color{0, 1, 0, 1});  // wider and taller than the view
  // The corner is at canvas x -120 and the long image reaches only to -110, so this pixel is
  // background even if the mask does not clip.
  const Rgba8 background = Frame().Pixel(0, 0);
  for (float offset : {0.0f, 80.0f}) {
    // The image is 300 high in a view of 60, so a shift of 80 in either direction still covers the
    // whole view and green is expected at both offsets.
    scroll->SetContentOffset({0, offset});
    const engine::Picture p = Frame();
    EXPECT_EQ(At(p, 0, 0), kGreen);
    // Two units inside the mask's corner at (-50, 30), which catches a mask that cuts away too
    // much.
    EXPECT_EQ(At(p, -48, 28), kGreen);
    // Only the first point names its type; the others convert to that pair of floats.
    for (auto [x, y] : {std::pair{-55.0f, 0.0f}, {55, 0}, {0, 35}, {0, -35}, {100, 70}})
      EXPECT_EQ(At(p, x, y), background) << x << "," << y << " offset " << offset;
  }
}

TEST_F(UIRendererTest, SortingOrderAndOverridesDecideWhatIsOnTop) {
  struct Case {
    bool overrideSorting;
    int nestedOrder;
    Rgba8 top;
  };
  const Case cases[] = {
      {true, 5, kBlue},    // the nested canvas lifts itself above the order-2 canvas
      {true, 1, kGreen},   // lifted, but not far enough
      {false, 50, kGreen}, // no override: it stays in its parent's order 0
  };
  for (const Case& c : cases) {
    // Each case gets its own world, so canvases from an earlier case cannot cover this one.
    engine::World w;
    w.Get<engine::Screen>().SetResolution(kW, kH);
    GameObject* low = MakeCanvas("Low", 0, &w);
    GameObject* nested = MakeImage(low, "Nested", {0, 0}, {50, 50}, Color{0, 0, 1, 1});
    auto* nc = nested->AddComponent<engine::Canvas>();
    nc->overrideSorting = c.overrideSorting;
    nc->sortingOrder = c.nestedOrder;
    MakeImage(MakeCanvas("Mid", 2, &w), "Cover", {0, 0}, {50, 50}, Color{0, 1, 0, 1});
    // Created later with a lower order: still drawn below.
    MakeImage(MakeCanvas("Under", -1, &w), "Under", {0, 0}, {80, 80}, Color{1, 0, 0, 1});
    const engine::Picture p = Frame(&w);
    EXPECT_EQ(At(p, 0, 0), c.top) << c.overrideSorting << " " << c.nestedOrder;
    // x 35 is beyond the 50 wide squares, which end at 25, but within the 80 wide one, which ends
    // at 40, so the lowest canvas shows.
    EXPECT_EQ(At(p, 35, 0), kRed);
    engine::UIGraphic* hit = engine::UIRaycaster::Raycast(w, Screen(0, 0));
    ASSERT_NE(hit, nullptr);
    // The tap must land on the same element that the pixel shows on top.
    EXPECT_EQ(hit->gameObject()->name(), c.top == kBlue ? "Nested" : "Cover");
  }
}

TEST_F(UIRendererTest, CanvasGroupsFadeAndInactiveOrSwitchedOffElementsAreHidden) {
  GameObject* canvas = MakeCanvas("Main");
  // On opaque black, a white square's red value is its alpha times 255: 0.5 gives about 128, and
  // 0.5 times 0.5 about 64.
  MakeImage(canvas, "Black", {0, 0}, {240, 160}, Color{0, 0, 0, 1});
  GameObject* outer = uitest::MakeRect(canvas, "Outer", {0, 0}, {240, 160});
  outer->AddComponent<engine::UICanvasGroup>()->alpha = 0.5f;
  MakeImage(outer, "Half", {-80, 0}, {20, 20}, Color{1, 1, 1, 1});
  GameObject* inner = uitest::MakeRect(outer, "Inner", {0, 0}, {240, 160});
  inner->AddComponent<engine::UICanvasGroup>()->alpha = 0.5f;
  MakeImage(inner, "Quarter", {-40, 0}, {20, 20}, Color{1, 1, 1, 1});
  GameObject* alone = uitest::MakeRect(inner, "Alone", {0, 0}, {240, 160});
  // Leaves the alphas of both outer groups out of the product; otherwise the square would come out
  // near 64 instead of 255.
  alone->AddComponent<engine::UICanvasGroup>()->ignoreParentGroups = true;
  MakeImage(alone, "Whole", {0, 0}, {20, 20}, Color{1, 1, 1, 1});
  MakeImage(canvas, "Off", {40, 0}, {20, 20}, Color{1, 1, 1, 1})->SetActive(false);
  MakeImage(canvas, "Disabled", {80, 0}, {20, 20}, Color{1, 1, 1, 1})
      ->GetComponent<engine::UIImage>()
      ->SetEnabled(false);
  // The child stays active itself, so only its parent's state can hide it.
  GameObject* parentOff = uitest::MakeRect(canvas, "ParentOff", {0, 40}, {20, 20});
  MakeImage(parentOff, "Child", {0, 0}, {20, 20}, Color{1, 1, 1, 1});
  parentOff->SetActive(false);

  const engine::Picture p = Frame();
  EXPECT_NEAR(At(p, -80, 0).r, 128, 2);
  EXPECT_NEAR(At(p, -40, 0).r, 64, 2);
  EXPECT_EQ(At(p, 0, 0).r, 255);
  for (auto [x, y] : {std::pair{40.0f, 0.0f}, {80, 0}, {0, 40}})
    EXPECT_EQ(At(p, x, y), (Rgba8{0, 0, 0, 255})) << x << "," << y;
}

// The box of drawn (white) pixels inside the canvas-space box around (0, 0).
struct Ink {
  // The box starts inside out: the first bright pixel sets all four edges, and with none right
  // stays below left, which any() reports as empty.
  int left = 1 << 20, right = -(1 << 20), bottom = 1 << 20, top = -(1 << 20);
  bool any() const { return right >= left; }
};
Ink InkOf(const engine::Picture& p) {
  Ink ink;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.Pixel(x, y).r > 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.bottom = std::min(ink.bottom, y);
        ink.top = std::max(ink.top, y);
      }
  return ink;
}

TEST_F(UIRendererTest, TextSitsInsideItsBoxWhereItsAlignmentPutsIt) {
  GameObject* canvas = MakeCanvas("Main");
  // Box: screen x 40..200, y 30..130 (canvas -80..80, -50..50).
  auto* text = uitest::MakeRect(canvas, "Label", {0, 0}, {160, 100})->AddComponent<engine::UIText>();
  text->text = "HH";
  text->fontSize = 20;
  // These are inclusive pixel indices: a box from 40 to 200 covers columns 40 to 199, with its
  // centre at 119.5.
  const int left = 40, right = 199, bottom = 30, top = 129;
  for (int a = 0; a < 9; ++a) {
    text->alignment = static_cast<engine::TextAlign>(a);
    const Ink ink = InkOf(Frame());
    ASSERT_TRUE(ink.any()) << a;
    EXPECT_GE(ink.left, left) << a;
    EXPECT_LE(ink.right, right) << a;
    EXPECT_GE(ink.bottom, bottom) << a;
    EXPECT_LE(ink.top, top) << a;
    // The nine values run row by row from the top: 5 gives column 2, row 1, which is right and
    // middle.
    const int col = a % 3, row = a / 3;
    const int slack = 8;  // side bearings and the space above capitals and below the baseline
    if (col == 0) {
      EXPECT_LE(ink.left - left, slack) << a;
    }
    if (col == 1) {
      EXPECT_NEAR((ink.left + ink.right) / 2.0, (left + right) / 2.0, 2) << a;
    }
    if (col == 2) {
      EXPECT_LE(right - ink.right, slack) << a;
    }
    if (row == 0) {
      EXPECT_LE(top - ink.top, slack) << a;
    }
    if (row == 1) {
      EXPECT_NEAR((ink.bottom + ink.top) / 2.0, (bottom + top) / 2.0, 3) << a;
    }
    if (row == 2) {
      EXPECT_LE(ink.bottom - bottom, slack) << a;
    }
    EXPECT_NEAR(ink.top - ink.bottom, 20 * 0.73, 3) << a;  // capital height of the real font
  }
  // Line feeds and a line wider than the box break into lines; a word that alone is too wide
  // is shrunk to fit rather than spilling out.
  text->alignment = engine::TextAlign::MiddleLeft;
  struct Case {
    const char* text;
    int lines;
  };
  for (const Case& c : {Case{"HH\nHH", 2}, Case{"HHHH HHHH HHHH", 2}, Case{"HHHHHHHHHHHHHHHHH", 1}}) {
    text->text = c.text;
    const Ink ink = InkOf(Frame());
    EXPECT_GE(ink.left, left) << c.text;
    EXPECT_LE(ink.right, right) << c.text;
    // Two lines span a line step plus a capital, over 30 pixels at size 20; a single line spans
    // about 15, or less once shrunk.
    if (c.lines == 2) EXPECT_GT(ink.top - ink.bottom, 20 * 1.5) << c.text;
    else EXPECT_LT(ink.top - ink.bottom, 20) << c.text;
  }
}

TEST_F(UIRendererTest, BrokenTextFromDataNeitherFailsNorStopsLaterDrawing) {
  GameObject* canvas = MakeCanvas("Main");
  auto* text = uitest::MakeRect(canvas, "Label", {0, 0}, {160, 100})->AddComponent<engine::UIText>();
  // These bytes are not valid UTF-8, and the last sequence is cut off by the end of the string.
  // Keep the spaces after the escapes: b and e are hex digits and would be read as part of \x80.
  text->text = std::string("bad \xff\xfe\xc0\x80 bytes \xed\xa0\x80 end\xe2\x82");
  text->alignment = static_cast<engine::TextAlign>(42);  // out of range: centred
  // Covers x 90..110 and y 50..70, outside the label's box, so the text should not hide it.
  MakeImage(canvas, "After", {100, 60}, {20, 20}, Color{0, 1, 0, 1});
  const engine::Picture p = Frame();
  EXPECT_EQ(At(p, 100, 60), kGreen);
  // The green square has no red and does not count as ink, so it cannot satisfy this check in
  // place of the text.
  EXPECT_TRUE(InkOf(p).any());
}

}  // namespace
}  // namespace render_test
