// UI tree, hit-testing, pointer events and the camera model, driven like a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/Camera.h"
#include "engine/KeyInput.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/UICanvasGroup.h"
#include "engine/UIEventSystem.h"
#include "engine/UIRaycaster.h"
#include "engine/UIRectMask.h"
#include "engine/UIScrollView.h"
#include "engine/UISlider.h"

using namespace engine;
using namespace uitest;

namespace {

// Drives the UI tree, pointer gestures, canvases and the camera through real World objects and
// checks what a player would see happen. In the gesture tests a tap, drag or hold is queued on the
// world's event system, and stepping frames delivers it to the components that were hit. Those
// components write to a local log or counter, while the handle returned by the gesture tells what
// was hit, clicked or dragged and why nothing responded. Both are compared once the frames have
// run, so a check placed before the stepping would see nothing yet. The table tests for
// hit-testing, canvas scaling and camera projection build a separate World per row, so leftovers
// of one row cannot affect the next.
constexpr double kDt = 1.0 / 32.0;

// Screen point of a canvas-space point on the default 1080x1920 screen (scale 1).
Vector2 At(float x, float y) { return {540.0f + x, 960.0f + y}; }

// Records the press events it gets as "Name:event".
class PressRecorder : public Behaviour<PressRecorder>,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
 public:
  // Borrowed, not owned, so the vector must be alive while events are delivered. Several recorders
  // may point at one vector, which then shows the order of events across objects. Null means the
  // events are handled but not written, as in the hold test.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }

 protected:
  // The object's name is read when the event arrives, so entries from different objects in a
  // shared log can be told apart.
  void Add(const char* e) {
    if (log) log->push_back(gameObject()->name() + ":" + e);
  }
};

// Records press and drag events.
class Recorder : public Behaviour<Recorder, PressRecorder>,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
 public:
  // Drag events go through the inherited Add into the same log as the press events, so one string
  // also fixes their relative order, such as Card:up before Slot:drop before Card:end.
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
  void OnDrop(PointerEventData&) override { Add("drop"); }
};

// Puts a space before an entry only when something precedes it, so an empty log gives an empty
// string and there is no trailing space to allow for in the expected text.
std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (auto& e : v) s += (s.empty() ? "" : " ") + e;
  return s;
}

// Google Test constructs a new fixture for each test, so objects, queued input and screen settings
// do not carry over from one test to another.
class UITest : public ::testing::Test {
 protected:
  World world;
  // Must stay declared after world: members are initialised in declaration order, and this
  // reference is taken from the finished World.
  UIEventSystem& ui = world.Get<UIEventSystem>();

  // Asks the event system directly, without queuing a pointer event or stepping a frame, so it
  // also suits checks made right after a transform was changed. A miss gives "-".
  std::string HitName(Vector2 p) {
    UIGraphic* g = ui.Raycast(p);
    return g ? g->gameObject()->name() : "-";
  }
  // Runs the queued gesture to its end in steps of kDt. A failed ASSERT leaves only this helper,
  // not the calling test, so the expectations after a failed Play still run and may fail as well.
  void Play() { ASSERT_TRUE(ui.RunUntilIdle(kDt, 1000)); }
};

// ---------------------------------------------------------------- hit-testing

TEST_F(UITest, HitTestingFollowsSortingOrderSiblingsAndRaycastTargets) {
  struct Case {
    const char* what;
    // Takes the World as a parameter because the scene goes into the row's own world, not the
    // fixture's.
    std::function<void(World&)> build;
    const char* expect;
  };
  const Case cases[] = {
      {"higher root canvas wins although created first",
       [](World& w) {
         MakeBlocker(MakeCanvas(w, "High", 5), "A");
         MakeBlocker(MakeCanvas(w, "Low", 0), "B");
       },
       "A"},
      {"equal orders: the later canvas is on top",
       [](World& w) {
         MakeBlocker(MakeCanvas(w, "One", 1), "A");
         MakeBlocker(MakeCanvas(w, "Two", 1), "B");
       },
       "B"},
      {"later sibling is on top",
       [](World& w) {
         GameObject* c = MakeCanvas(w, "C");
         MakeImage(c, "First", {0, 0}, {300, 300});
         MakeImage(c, "Second", {0, 0}, {300, 300});
       },
       "Second"},
      {"sibling index moves an element to the back",
       [](World& w) {
         GameObject* c = MakeCanvas(w, "C");
         MakeImage(c, "First", {0, 0}, {300, 300});
         // Second was created last and would be on top. Moving it to the first sibling place puts
         // it behind First.
         MakeImage(c, "Second", {0, 0}, {300, 300})->transform().SetAsFirstSibling();
       },
       "First"},
      {"a child is on top of its parent",
       [](World& w) { MakeImage(MakeImage(MakeCanvas(w, "C"), "Parent", {0, 0}, {300, 300}), "Child", {0, 0}, {50, 50}); },
       "Child"},
      {"not a raycast target lets the tap through",
       [](World& w) {
         GameObject* c = MakeCanvas(w, "C");
         MakeImage(c, "Under", {0, 0}, {300, 300});
         MakeImage(c, "Over", {0, 0}, {300, 300})->GetComponent<UIImage>()->raycastTarget = false;
       },
       "Under"},
      {"an inactive element takes no hits",
       [](World& w) {
         GameObject* c = MakeCanvas(w, "C");
         MakeImage(c, "Under", {0, 0}, {300, 300});
         MakeImage(c, "Over", {0, 0}, {300, 300})->SetActive(false);
       },
       "Under"},
      {"a transparent image still blocks",
       [](World& w) {
         GameObject* c = MakeCanvas(w, "C");
         MakeImage(c, "Under", {0, 0}, {300, 300});
         // Alpha plays no part in hit-testing here; raycastTarget is what lets a tap through, as
         // the Under and Over row above shows.
         MakeImage(c, "Glass", {0, 0}, {300, 300})->GetComponent<UIImage>()->color.a = 0.0f;
       },
       "Glass"},
      {"a canvas group that does not block raycasts lets taps through",
       [](World& w) {
         GameObject* c = MakeCanvas(w, "C");
         MakeImage(c, "Under", {0, 0}, {300, 300});
         GameObject* g = MakeRect(c, "Group", {0, 0}, {300, 300});
         // The flag sits on the parent group while the image is its child, so this also checks
         // that the group's setting reaches down the tree.
         g->AddComponent<UICanvasGroup>()->blocksRaycasts = false;
         MakeImage(g, "Over", {0, 0}, {300, 300});
       },
       "Under"},
      {"a nested canvas with its own order draws above a higher root canvas",
       [](World& w) {
         GameObject* low = MakeCanvas(w, "Low", 0);
         GameObject* nested = MakeImage(low, "Lifted", {0, 0}, {300, 300});
         auto* nc = nested->AddComponent<Canvas>();
         // The order of 20 counts only with this flag set. The nested canvas then beats High at
         // 10, although its root canvas is at 0.
         nc->overrideSorting = true;
         nc->sortingOrder = 20;
         MakeBlocker(MakeCanvas(w, "High", 10), "Cover");
       },
       "Lifted"},
      {"a nested canvas without override stays in its parent's order",
       [](World& w) {
         GameObject* low = MakeCanvas(w, "Low", 0);
         // Without overrideSorting the 20 is ignored: Plain is sorted with its root at 0 and loses
         // to Cover at 10.
         MakeImage(low, "Plain", {0, 0}, {300, 300})->AddComponent<Canvas>()->sortingOrder = 20;
         MakeBlocker(MakeCanvas(w, "High", 10), "Cover");
       },
       "Cover"},
      {"a mask clips its children",
       [](World& w) {
         GameObject* c = MakeCanvas(w, "C");
         MakeImage(c, "Under", {0, 0}, {300, 300});
         // The mask spans x from 450 to 550. Its child is shifted back by 500 and so spans -150 to
         // 150, which puts the tested point 0 inside the child but outside the mask.
         GameObject* mask = MakeRect(c, "Mask", {500, 0}, {100, 100});
         mask->AddComponent<UIRectMask>();
         MakeImage(mask, "Clipped", {-500, 0}, {300, 300});
       },
       "Under"},
      {"nothing under the point",
       [](World& w) { MakeImage(MakeCanvas(w, "C"), "Away", {400, 800}, {10, 10}); },
       "-"},
  };
  for (const Case& c : cases) {
    World w;
    c.build(w);
    // Uses the raycaster itself because the row's World is separate from the one that the
    // fixture's event system belongs to.
    UIGraphic* g = UIRaycaster::Raycast(w, At(0, 0));
    // The conditional yields a std::string, so the comparison with the expected C string is by
    // content and not by pointer.
    EXPECT_EQ(g ? g->gameObject()->name() : "-", c.expect) << c.what;
  }
}

TEST_F(UITest, TapOnButtonUnderBlockerIsSwallowedAndReported) {
  GameObject* canvas = MakeCanvas(world, "Main");
  GameObject* panel = MakeRect(canvas, "LevelPanel", {0, 0}, {600, 600});
  UIButton* start = MakeButton(panel, "StartBtn", {0, 100}, "Start");
  int clicks = 0;
  start->onClick.Add([&] { ++clicks; });
  // Created after the panel, so it is the later sibling and covers the button inside it.
  GameObject* blocker = MakeBlocker(canvas, "Blocker");

  // The handle is filled in while the frames run, so its fields are read only after Play.
  auto r = ui.TapPath("Main/LevelPanel/StartBtn");
  Play();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(r->done);
  // A swallowed tap still finishes: done is true while reachedTarget is false, so done alone does
  // not mean success.
  EXPECT_FALSE(r->reachedTarget);
  EXPECT_EQ(r->hit, "Main/Blocker");
  EXPECT_EQ(r->problem, "blocked by Main/Blocker");

  blocker->SetActive(false);
  r = ui.TapPath("Main/LevelPanel/StartBtn");
  Play();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(r->ok()) << r->problem;
  EXPECT_EQ(r->hit, "Main/LevelPanel/StartBtn/Label");  // the label takes the hit, the button the click
  EXPECT_EQ(r->clicked, "Main/LevelPanel/StartBtn");
}

TEST_F(UITest, TapReportsWhyNothingHappened) {
  GameObject* canvas = MakeCanvas(world, "Main");
  UIButton* off = MakeButton(canvas, "OffBtn", {0, 0}, "Off");
  // Switched off on the button itself; Locked/Btn below is switched off through its canvas group
  // instead. Both are reported with the same wording.
  off->interactable = false;
  int clicks = 0;
  off->onClick.Add([&] { ++clicks; });
  GameObject* locked = MakeRect(canvas, "Locked", {0, 300}, {400, 200});
  locked->AddComponent<UICanvasGroup>()->interactable = false;
  MakeButton(locked, "Btn", {0, 0}, "Locked")->onClick.Add([&] { ++clicks; });
  // Spot is a bare rect without a graphic, so it cannot be hit. A tap aimed at it lands on the
  // image behind it, which the report then names.
  MakeRect(MakeImage(canvas, "Plain", {0, -300}, {100, 100}), "Spot", {0, 0}, {10, 10});
  // Shares its centre with OffBtn. The expected "not shown" therefore proves that the inactive
  // target is noticed before the result falls to whatever lies at that point.
  MakeRect(canvas, "Hidden", {0, 0}, {10, 10})->SetActive(false);

  struct Case {
    const char* path;
    const char* problem;
  };
  const Case cases[] = {
      {"Main/OffBtn", "Main/OffBtn is disabled"},
      {"Main/Locked/Btn", "Main/Locked/Btn is disabled"},
      {"Main/Plain", "nothing responds (hit Main/Plain)"},
      {"Main/Hidden", "not shown"},
      {"Main/Nope", "no such object"},
      {"Main/Plain/Spot", "takes no taps itself (the tap hit Main/Plain)"},
      {"Main/Locked", "Main/Locked/Btn is disabled"},  // its middle is the locked button
  };
  for (const Case& c : cases) {
    auto r = ui.TapPath(c.path);
    Play();
    EXPECT_TRUE(r->done) << c.path;
    EXPECT_EQ(r->problem, c.problem) << c.path;
  }
  // Both disabled buttons count into the same variable, so zero covers them together after all the
  // rows have run.
  EXPECT_EQ(clicks, 0);
}

TEST_F(UITest, EventsBubbleToTheFirstParentThatHandlesThem) {
  std::vector<std::string> log;
  GameObject* canvas = MakeCanvas(world, "C");
  GameObject* outer = MakeImage(canvas, "Outer", {0, 0}, {400, 400});
  outer->AddComponent<Recorder>()->log = &log;
  // Has no graphic, so the hit is on Leaf. Neither Leaf nor Middle has a handler at first, and the
  // press climbs two levels to Outer.
  GameObject* middle = MakeRect(outer, "Middle", {0, 0}, {300, 300});
  GameObject* leaf = MakeImage(middle, "Leaf", {0, 0}, {100, 100});

  ui.TapScreen(At(0, 0));
  Play();
  EXPECT_EQ(Joined(log), "Outer:enter Outer:down Outer:up Outer:click Outer:exit");

  log.clear();
  // With a handler on Middle the press stops there, and Outer gets only enter and exit.
  middle->AddComponent<Recorder>()->log = &log;
  ui.TapScreen(At(0, 0));
  Play();
  // Enter and exit reach every object the finger is over; the press goes to the nearest handler.
  EXPECT_EQ(Joined(log), "Middle:enter Outer:enter Middle:down Middle:up Middle:click Middle:exit Outer:exit");
  (void)leaf;
}

// ---------------------------------------------------------------- drags and exits

TEST_F(UITest, DragBeginsPastTheThresholdAndEndsWithDrop) {
  std::vector<std::string> log;
  GameObject* canvas = MakeCanvas(world, "C");
  GameObject* card = MakeImage(canvas, "Card", {-300, 0}, {200, 200});
  card->AddComponent<Recorder>()->log = &log;
  GameObject* slot = MakeImage(canvas, "Slot", {300, 0}, {200, 200});
  slot->AddComponent<Recorder>()->log = &log;

  // Four moves from -300 to 300 give x = -150, 0, 150 and 300. Card spans -400 to -200, so the
  // first move already leaves it and begins the drag. Slot spans 200 to 400, so only the last move
  // enters it.
  auto r = ui.Drag("C/Card", At(300, 0), 4);
  int frames = 0;
  // Steps by hand instead of calling Play because the number of frames is itself checked. The cap
  // of 100 keeps a gesture that never ends from hanging the test.
  while (!ui.idle() && frames < 100) {
    world.Step(kDt);
    ++frames;
  }
  EXPECT_EQ(frames, 6);  // press, four moves, lift
  EXPECT_EQ(Joined(log),
            "Card:enter Card:down Card:exit Card:begin Card:drag Card:drag Card:drag Slot:enter "
            "Card:drag Card:up Slot:drop Card:end Slot:exit");
  EXPECT_TRUE(r->ok()) << r->problem;
  EXPECT_EQ(r->dragged, "C/Card");
  EXPECT_EQ(r->released, "C/Slot");
  // A press that turned into a drag reports no click, even though Card also handles clicks.
  EXPECT_TRUE(r->clicked.empty());
}

TEST_F(UITest, ShortMovesStayATapAndDraggingSomethingElseCancelsThePress) {
  GameObject* canvas = MakeCanvas(world, "C");
  GameObject* view = MakeImage(canvas, "View", {0, 0}, {600, 600});
  auto* scroll = view->AddComponent<UIScrollView>();
  // Content is 1200 high in a view of 600 and starts centred, so it can move (1200 - 600) / 2 =
  // 300 either way before a gap would show.
  GameObject* content = MakeRect(view, "Content", {0, 0}, {600, 1200});
  scroll->content = content->GetComponent<UIRect>();
  UIButton* item = MakeButton(content, "Item", {0, 0}, "Item");
  int clicks = 0;
  item->onClick.Add([&] { ++clicks; });

  ui.Drag(At(0, 0), At(0, 5), 1);  // below the threshold: still a tap
  Play();
  EXPECT_EQ(clicks, 1);

  // The press starts on Item, which does not handle drags, so the drag goes to the scroll view
  // further up and the pending click is dropped.
  auto r = ui.Drag(At(0, 0), At(0, 200), 4);
  Play();
  EXPECT_EQ(clicks, 1);  // the scroll view took the gesture
  EXPECT_EQ(r->dragged, "C/View");
  // The offset equals the whole finger travel of 200, including the part spent getting past the
  // threshold.
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 200.0f);

  // The offset is already 200, so another 900 would lead far beyond the limit of 300.
  ui.Drag(At(0, 0), At(0, 900), 3);  // past the end: clamped so the content still fills the view
  Play();
  EXPECT_FLOAT_EQ(scroll->contentOffset().y, 300.0f);
}

TEST_F(UITest, PointerExitWhenTheFingerLeavesOrLifts) {
  std::vector<std::string> log;
  GameObject* canvas = MakeCanvas(world, "C");
  MakeImage(canvas, "Btn", {0, 0}, {200, 200})->AddComponent<PressRecorder>()->log = &log;

  ui.PointerDown(At(0, 0));
  // Closes the input of one frame, so the press, the moves and the lift are handled in successive
  // frames instead of together.
  ui.EndInputFrame();
  ui.PointerMove(At(0, 500));  // off the button: no drag handler, so only the exit
  ui.EndInputFrame();
  // Coming back before the lift restores the click: what counts is where the finger lifts, not
  // whether it stayed on the button throughout.
  ui.PointerMove(At(0, 0));
  ui.EndInputFrame();
  ui.PointerUp(At(0, 0));
  Play();
  EXPECT_EQ(Joined(log), "Btn:enter Btn:down Btn:exit Btn:enter Btn:up Btn:click Btn:exit");

  log.clear();
  ui.PointerDown(At(0, 0));
  ui.EndInputFrame();
  ui.PointerUp(At(0, 500));  // lifted elsewhere: up but no click
  Play();
  // The pressed object still gets its up when the finger lifts elsewhere, so a handler can undo
  // its pressed state. The exit comes first, because the finger is already off the object by then.
  EXPECT_EQ(Joined(log), "Btn:enter Btn:down Btn:exit Btn:up");
}

TEST_F(UITest, HoldKeepsThePointerDownForRealTime) {
  GameObject* canvas = MakeCanvas(world, "C");
  // No log is set: the recorder is only there to respond to the press.
  MakeImage(canvas, "Card", {0, 0}, {200, 200})->AddComponent<Recorder>();
  auto r = ui.Hold("C/Card", 1.0);
  world.Step(kDt);
  EXPECT_TRUE(ui.PointerWentDown());
  EXPECT_TRUE(ui.IsPointerOverUI());
  int frames = 1;
  while (!r->done && frames < 200) {
    world.Step(kDt);
    ++frames;
    // In the frame that completes the hold the pointer is already up, so the check applies only to
    // the frames before it.
    if (!r->done) {
      EXPECT_TRUE(ui.IsPointerDown());
    }
  }
  // A step of 1/32 has an exact binary value, so 32 steps add up to exactly 1 s. With a step such
  // as 1/60, rounding could shift the lift by a frame.
  EXPECT_EQ(frames, 33);  // down in frame 1, up once 1 s has passed (32 frames later)
  // Read without another step in between, because it describes the frame that has just run.
  EXPECT_TRUE(ui.PointerWentUp());
  EXPECT_FALSE(ui.IsPointerDown());
}

TEST_F(UITest, HandlersRunInsideAFrameSoTheyMayLoadScenes) {
  int built = 0;
  world.scenes().Register("Menu", [&](World& w) {
    ++built;
    GameObject* c = MakeCanvas(w, "Menu");
    // The handler reloads the scene that owns the button being clicked, so the switch must wait
    // until event delivery is over. Capturing w by reference is fine, since it refers to the
    // fixture's World, which outlives this builder call.
    MakeButton(c, "Go", {0, 0}, "Go")->onClick.Add([&w] { w.scenes().LoadScene("Menu"); });
  });
  world.scenes().LoadScene("Menu");
  auto r = ui.TapPath("Menu/Go");
  Play();
  EXPECT_TRUE(r->ok()) << r->problem;
  // One build comes from the direct LoadScene call and one from the click.
  EXPECT_EQ(built, 2);  // the click's scene switch happened at the end of the frame
  EXPECT_NE(world.Find("Menu/Go"), nullptr);
}

TEST_F(UITest, SliderFollowsThePointer) {
  GameObject* canvas = MakeCanvas(world, "C");
  GameObject* s = MakeImage(canvas, "Turn", {0, 0}, {400, 40});
  auto* slider = s->AddComponent<UISlider>();
  slider->minValue = -1;
  slider->maxValue = 1;
  GameObject* fill = MakeRect(s, "Fill", {0, 0}, {0, 0});
  slider->fillRect = fill->GetComponent<UIRect>();
  std::vector<float> seen;
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });

  // The slider is 400 wide and spans -200 to 200, so x = -100 is (-100 + 200) / 400 = 0.25 of the
  // way. On the range -1 to 1 that gives -1 + 0.25 * 2 = -0.5, and the fill's right anchor gets
  // the fraction 0.25 itself.
  ui.TapScreen(At(-100, 0));  // a quarter of the way
  Play();
  EXPECT_FLOAT_EQ(slider->value(), -0.5f);
  EXPECT_FLOAT_EQ(fill->GetComponent<UIRect>()->anchorMax.x, 0.25f);
  // The end point works out as (300 + 200) / 400 = 1.25, which is limited to 1 and so gives
  // maxValue.
  ui.Drag(At(-100, 0), At(300, 0), 2);  // beyond the end: clamped
  Play();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_EQ(seen.back(), 1.0f);
  // NaN compares false with everything and can slip through a plain range check. The slider must
  // end at minValue instead of storing it.
  slider->SetValue(std::nanf(""));
  EXPECT_FLOAT_EQ(slider->value(), -1.0f);
}

TEST_F(UITest, KeyPressesArriveInTheNextFrameOnly) {
  auto& keys = world.Get<KeyInput>();
  std::vector<std::string> heard;
  keys.onKeyDown.Add([&](const std::string& k) { heard.push_back(k); });
  keys.Press(KeyInput::kBack);
  // Press only queues the key; listeners hear of it when the next frame runs.
  EXPECT_TRUE(heard.empty());
  world.Step(kDt);
  EXPECT_EQ(heard, std::vector<std::string>{"Escape"});
  EXPECT_TRUE(keys.GetKeyDown("Escape"));
  world.Step(kDt);
  // The key counts as down for a single frame, and the second step does not call the listener
  // again.
  EXPECT_FALSE(keys.GetKeyDown("Escape"));
  EXPECT_EQ(heard.size(), 1u);
}

// ---------------------------------------------------------------- rects and canvases

TEST_F(UITest, AnchoredRectsKeepTheirPlaceWhenTheScreenChanges) {
  GameObject* canvas = MakeCanvas(world, "C");
  GameObject* corner = world.CreateObject("Corner", &canvas->transform());
  auto* r = corner->AddComponent<UIRect>();
  // Anchors and pivot all sit in the upper right corner, so the position is the distance of the
  // rect's own upper right corner from the canvas's. On 1080x1920 that gives a right edge of 1080
  // - 10 = 1070 and a top of 1920 - 20 = 1900.
  r->anchorMin = r->anchorMax = r->pivot = {1, 1};
  r->sizeDelta = {100, 50};
  r->SetAnchoredPosition({-10, -20});
  Rect sr = r->ScreenRect();
  EXPECT_FLOAT_EQ(sr.xMin(), 970);
  EXPECT_FLOAT_EQ(sr.xMax(), 1070);
  EXPECT_FLOAT_EQ(sr.yMin(), 1850);
  EXPECT_FLOAT_EQ(sr.yMax(), 1900);

  // A wider screen with the canvas following its height: the canvas grows, the corner follows.
  canvas->GetComponent<Canvas>()->matchWidthOrHeight = 1.0f;
  // Matching the height keeps the scale at 1920 / 1920 = 1, so the canvas becomes 1440 wide and
  // the right edge moves to 1440 - 10 = 1430. The top stays at 1900.
  world.Get<Screen>().SetResolution(1440, 1920);
  EXPECT_EQ(r->anchoredPosition(), Vector2(-10, -20));
  sr = r->ScreenRect();
  EXPECT_FLOAT_EQ(sr.xMax(), 1430);
  EXPECT_FLOAT_EQ(sr.yMax(), 1900);
}

TEST_F(UITest, TransformMovesAndReparentingKeepTheRectConsistent) {
  GameObject* canvas = MakeCanvas(world, "C");
  GameObject* a = MakeRect(canvas, "A", {-200, 0}, {400, 400});
  GameObject* b = MakeRect(canvas, "B", {300, 100}, {200, 200});
  GameObject* item = MakeRect(a, "Item", {0, 0}, {50, 50});
  auto* r = item->GetComponent<UIRect>();
  r->anchorMin = r->anchorMax = {0, 0};  // lower-left corner of A
  // A spans -400 to 0 across and -200 to 200 up, so 25 in from its lower left corner is (-375,
  // -175).
  r->SetAnchoredPosition({25, 25});
  EXPECT_EQ(r->ScreenCenter(), At(-375, -175));

  // A tween of the local position moves the anchored position with it.
  Vector3 lp = item->transform().localPosition();
  item->transform().SetLocalPosition(lp + Vector3{0, 100, 0});
  EXPECT_EQ(r->anchoredPosition(), Vector2(25, 125));

  // Re-parenting with the world pose kept keeps the screen place.
  Vector2 before = r->ScreenCenter();
  // B's lower left corner is at (200, 0) and the item's centre at (-375, -75). Keeping the screen
  // place therefore turns the anchored position into (-575, -75).
  item->transform().SetParent(&b->transform(), true);
  EXPECT_EQ(r->ScreenCenter(), before);

  // A copy made under another parent keeps the anchored position (as a template would).
  GameObject* copy = world.Instantiate(*item, &a->transform());
  EXPECT_EQ(copy->GetComponent<UIRect>()->anchoredPosition(), r->anchoredPosition());
  // Measured from A's lower left corner, the copy has the same offset that the item has from B's,
  // so it appears at a different place on the screen.
  EXPECT_EQ(copy->GetComponent<UIRect>()->ScreenCenter() - At(-400, -200), r->anchoredPosition());
}

TEST_F(UITest, RotatedAndScaledRectsHitWhereTheyAreDrawn) {
  GameObject* canvas = MakeCanvas(world, "C");
  GameObject* bar = MakeImage(canvas, "Bar", {0, 0}, {400, 40});
  bar->transform().SetLocalEulerAngles({0, 0, 90});  // now upright
  EXPECT_EQ(HitName(At(0, 150)), "Bar");
  EXPECT_EQ(HitName(At(150, 0)), "-");
  // Scale applies along the bar's own axes before the turn, so halving x shortens the upright bar
  // from 200 to 100 above and below the centre. The point at 150 now misses while 90 still hits.
  bar->transform().SetLocalScale({0.5f, 1, 1});
  EXPECT_EQ(HitName(At(0, 150)), "-");
  EXPECT_EQ(HitName(At(0, 90)), "Bar");
  auto c = bar->GetComponent<UIRect>()->GetWorldCorners();
  // The local corner (-200, -20) is scaled to (-100, -20), and the quarter turn takes it to (20,
  // -100). Corners keep their local order, so index 0 need not be the lower left one on the
  // screen.
  EXPECT_NEAR(c[0].x, 540 + 20, 1e-3);  // lower-left corner turned to the lower right
  EXPECT_NEAR(c[0].y, 960 - 100, 1e-3);
  // A zero scale cannot be inverted, so the raycast has to report a miss instead of dividing by
  // zero.
  bar->transform().SetLocalScale({0, 1, 1});  // collapsed: no point maps
  EXPECT_EQ(HitName(At(0, 0)), "-");
}

TEST_F(UITest, CanvasConversionsFollowTheScaleFactor) {
  struct Case {
    int w, h;
    float match;
    float scale;
    Vector2 size;
  };
  // The canvas is laid out for 1080x1920. Match 0 takes the scale from the width and 1 from the
  // height: for 1080x2400 that is 1 or 2400 / 1920 = 1.25, and the size is the screen divided by
  // the scale, here 864x1920.
  const Case cases[] = {
      {1080, 1920, 0.5f, 1.0f, {1080, 1920}},
      {540, 960, 0.5f, 0.5f, {1080, 1920}},
      {1080, 2400, 0.0f, 1.0f, {1080, 2400}},
      {1080, 2400, 1.0f, 1.25f, {864, 1920}},
  };
  for (const Case& c : cases) {
    World w;
    w.Get<Screen>().SetResolution(c.w, c.h);
    auto* canvas = MakeCanvas(w, "C")->GetComponent<Canvas>();
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas->size().x, c.size.x, 1e-2);
    EXPECT_NEAR(canvas->size().y, c.size.y, 1e-2);
    // Canvas coordinates start at the centre, so the screen's origin maps to minus half the canvas
    // size, (-432, -960) in the last row.
    Vector2 lowerLeft = canvas->ScreenToCanvas({0, 0});
    EXPECT_NEAR(lowerLeft.x, -c.size.x / 2, 1e-2);
    EXPECT_NEAR(lowerLeft.y, -c.size.y / 2, 1e-2);
    Vector2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

// ---------------------------------------------------------------- camera

TEST_F(UITest, CameraWorldToScreenAndScreenRayRoundTrip) {
  struct Case {
    const char* what;
    Vector3 pos, euler;
    float fov;
    Rect viewport;
    bool ortho;
    Vector3 point;
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}, false, {0, 0, 10}},
      {"off axis", {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}, false, {2, -3, 7}},
      {"battle view from above", {0, 12, -8}, {55, 30, 0}, 40, {0, 0, 1, 1}, false, {3, 0, 2}},
      {"shaken viewport", {1, 2, 3}, {10, -20, 5}, 60, {0.02f, -0.03f, 1, 1}, false, {2, 1, 9}},
      {"half-screen viewport", {0, 5, 0}, {90, 0, 0}, 75, {0.5f, 0, 0.5f, 1}, false, {1, 0, 1}},
      {"orthographic", {0, 10, 0}, {90, 0, 0}, 60, {0, 0, 1, 1}, true, {2, 0, -3}},
  };
  for (const Case& c : cases) {
    World w;
    GameObject* go = w.CreateObject("Cam");
    go->transform().SetPosition(c.pos);
    go->transform().SetEulerAngles(c.euler);
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = c.fov;
    cam->rect = c.viewport;
    cam->orthographic = c.ortho;
    // x and y are screen pixels and z is the depth in front of the camera. The depth is needed to
    // get back to a single world point.
    Vector3 s = cam->WorldToScreenPoint(c.point);
    EXPECT_GT(s.z, 0.0f) << c.what;
    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(Vector3::Distance(back, c.point), 0.0f, 1e-3) << c.what;
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    Vector3 toPoint = c.point - ray.origin;
    // Projects the point onto the ray. If the ray passes through it, the ray's own point at that
    // distance is the same point; this relies on the direction having unit length.
    float along = Vector3::Dot(toPoint, ray.direction);
    EXPECT_GT(along, 0.0f) << c.what;
    EXPECT_NEAR(Vector3::Distance(ray.GetPoint(along), c.point), 0.0f, 1e-3) << c.what;
  }
}

TEST_F(UITest, CameraProjectsKnownPoints) {
  GameObject* go = world.CreateObject("Main Camera");
  go->SetTag("MainCamera");
  auto* cam = go->AddComponent<Camera>();
  // The camera is found through the tag set above, not through the object's name.
  EXPECT_EQ(Camera::Main(world), cam);
  EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
  Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 540, 1e-3);
  EXPECT_NEAR(centre.y, 960, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-5);
  // The top edge of a 60 degree view at depth 10 is tan(30) * 10 up.
  Vector3 top = cam->WorldToScreenPoint({0, std::tan(30.0f * Mathf::Deg2Rad) * 10.0f, 10});
  EXPECT_NEAR(top.y, 1920, 1e-2);
  Vector3 vp = cam->WorldToViewportPoint({0, 0, 10});
  EXPECT_NEAR(vp.x, 0.5f, 1e-6);
  // Points behind the camera still give screen coordinates, so callers have to check the sign of z
  // before using x and y.
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f);  // behind
  Ray r = cam->ScreenPointToRay({540, 960});
  // The ray starts on the near plane and not at the camera. With the camera at the origin looking
  // along +z, the z of its origin is the near distance itself.
  EXPECT_NEAR(r.origin.z, cam->nearClipPlane, 1e-6);
  EXPECT_NEAR(r.direction.z, 1.0f, 1e-6);

  // The canvas-centred place of a world point, as the HUD places labels over enemies.
  auto* canvas = MakeCanvas(world, "Hud")->GetComponent<Canvas>();
  Vector2 onCanvas;
  EXPECT_TRUE(canvas->WorldToCanvas(*cam, {0, 0, 10}, onCanvas));
  EXPECT_NEAR(onCanvas.x, 0, 1e-3);
  EXPECT_NEAR(onCanvas.y, 0, 1e-3);
  // The return value tells whether the point is in front of the camera, so a label for an enemy
  // behind the player can be left out.
  EXPECT_FALSE(canvas->WorldToCanvas(*cam, {0, 0, -10}, onCanvas));
}

}  // namespace

// Stands outside the fixture and builds its own World. The copy is moved through its transform
// before its rect has been read at all, and the rect has to adopt that move.
TEST(UIRectLayout, AFreshCopyMovedByItsTransformKeepsTheMove) {
  engine::World w;
  engine::GameObject* canvasGo = w.CreateObject("Canvas");
  canvasGo->AddComponent<engine::Canvas>();
  canvasGo->AddComponent<engine::UIRect>();
  engine::GameObject* tmpl = w.CreateTemplate("Label");
  tmpl->AddComponent<engine::UIRect>();
  engine::GameObject* copy = w.Instantiate(*tmpl, &canvasGo->transform());
  // With the rect's default anchors, the local position and the anchored position are both
  // measured from the parent's centre, so both are expected to read (100, 50).
  copy->transform().SetLocalPosition({100, 50, 0});
  auto* rect = copy->GetComponent<engine::UIRect>();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 50);
  // Checked after the rect was read, since working out the layout must not push the transform back
  // to the template's position.
  EXPECT_FLOAT_EQ(copy->transform().localPosition().x, 100);
}
