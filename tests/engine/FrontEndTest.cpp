// The text front end: what it prints of a small scene and how it reads player commands.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/KeyInput.h"
#include "engine/TextFrontEnd.h"
#include "engine/UICanvasGroup.h"
#include "engine/UIEventSystem.h"
#include "engine/UISlider.h"
#include "engine/WebClient.h"
#include "tools/server/LocalHttpServer.h"

using namespace engine;
using namespace uitest;

namespace {

// A title, a panel with a hello button and a half-full bar, and a blocker on its own canvas.
class FrontEndTest : public ::testing::Test {
 protected:
  // Builds the scene whose paths and printed form the tests below rely on. Names, order and
  // nesting all show up in the expected text, so a change here means changing kScreenBefore too.
  void SetUp() override {
    GameObject* canvas = MakeCanvas(world, "Demo");
    MakeRect(canvas, "Title", {0, 700}, {800, 100})->AddComponent<UIText>()->text = "Chicken Defence";
    GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {800, 800});
    panel->GetComponent<UIImage>()->sprite = "panel";
    hello = MakeButton(panel, "HelloBtn", {0, 100}, "Say hello");
    hello->GetComponent<UIImage>()->sprite = "btn";
    hello->onClick.Add([this] {
      ++clicks;
      world.Find("Demo/Title")->GetComponent<UIText>()->text = "Hello, chicken!";
    });
    auto* bar = MakeImage(panel, "Bar", {0, -200}, {600, 40})->GetComponent<UIImage>();
    bar->sprite = "bar";
    bar->type = UIImage::Type::Filled;
    // Half full prints as five of ten marks and 50%.
    bar->SetFillAmount(0.5f);
    MakeRect(panel, "Empty", {0, -300}, {10, 10});  // shows nothing: not printed
    // Order 10 puts this canvas above Demo's order 0, so its blocker takes taps meant for the
    // button once it is switched on.
    GameObject* overlay = MakeCanvas(world, "Overlay", 10);
    blocker = MakeBlocker(overlay, "Blocker");
    blocker->GetComponent<UIImage>()->color = {0, 0, 0, 0.5f};
    blocker->SetActive(false);
  }

  // Returns everything printed since out was last cleared, not just this script's share; a test
  // that compares a second run calls out.str("") first.
  std::string Run(const std::string& script) {
    std::istringstream in(script);
    fe.RunScript(in);
    return out.str();
  }

  World world;
  std::ostringstream out;
  // Built from world and out, so it must stay declared after both.
  TextFrontEnd fe{world, out};
  UIButton* hello = nullptr;
  GameObject* blocker = nullptr;
  int clicks = 0;
};

// The screen as SetUp leaves it, indented two spaces per level. Empty and the inactive Blocker
// have no line, yet the Overlay canvas keeps its heading.
const char* kScreenBefore =
    "== screen 1080x1920 ==\n"
    "Demo: canvas order 0\n"
    "  Title: \"Chicken Defence\"\n"
    "  Panel: image panel\n"
    "    HelloBtn: image btn | button Demo/Panel/HelloBtn\n"
    "      Label: \"Say hello\"\n"
    "    Bar: image bar [#####-----] 50%\n"
    "Overlay: canvas order 10\n";

TEST_F(FrontEndTest, ScriptTapsAButtonAndPrintsTheScreen) {
  // Comments, blank lines, waits and a tap that works print nothing, so the output is just the two
  // screens.
  std::string printed = Run(
      "# a player says hello\n"
      "screen\n"
      "\n"
      "tap Demo/Panel/HelloBtn\n"
      "wait 0.5\n"
      "screen\n");
  EXPECT_EQ(printed, std::string(kScreenBefore) +
                         "== screen 1080x1920 ==\n"
                         "Demo: canvas order 0\n"
                         "  Title: \"Hello, chicken!\"\n"
                         "  Panel: image panel\n"
                         "    HelloBtn: image btn | button Demo/Panel/HelloBtn\n"
                         "      Label: \"Say hello\"\n"
                         "    Bar: image bar [#####-----] 50%\n"
                         "Overlay: canvas order 10\n");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(fe.errors(), 0);
}

TEST_F(FrontEndTest, BlockedAndDisabledTapsSayWhyAndChangeNothing) {
  blocker->SetActive(true);
  std::string printed = Run("tap Demo/Panel/HelloBtn\nscreen\n");
  EXPECT_EQ(printed,
            "tap Demo/Panel/HelloBtn: blocked by Overlay/Blocker\n"
            "== screen 1080x1920 ==\n"
            "Demo: canvas order 0\n"
            "  Title: \"Chicken Defence\"\n"
            "  Panel: image panel\n"
            "    HelloBtn: image btn | button Demo/Panel/HelloBtn\n"
            "      Label: \"Say hello\"\n"
            "    Bar: image bar [#####-----] 50%\n"
            "Overlay: canvas order 10\n"
            "  Blocker: image\n");
  blocker->SetActive(false);
  // With the blocker gone the tap reaches the button, and the refusal now names the button itself.
  hello->interactable = false;
  out.str("");
  printed = Run("tap Demo/Panel/HelloBtn\ntapxy 540 100\n");
  EXPECT_EQ(printed,
            "tap Demo/Panel/HelloBtn: Demo/Panel/HelloBtn is disabled\n"
            "tapxy 540 100: nothing responds\n");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(fe.errors(), 0);  // these are outcomes of play, not mistakes
}

TEST_F(FrontEndTest, HiddenAndFadedElementsAreNotPrinted) {
  // Alpha 0 on the panel's group hides the whole subtree, the button and bar included.
  world.Find("Demo/Panel")->AddComponent<UICanvasGroup>()->alpha = 0.0f;
  hello->interactable = false;
  auto* slider = MakeImage(world.Find("Demo"), "Volume", {0, -700}, {400, 40})->AddComponent<UISlider>();
  slider->SetValue(0.25f);
  EXPECT_EQ(fe.ScreenText(),
            "== screen 1080x1920 ==\n"
            "Demo: canvas order 0\n"
            "  Title: \"Chicken Defence\"\n"
            "  Volume: image | slider 0.25 (0..1)\n"
            "Overlay: canvas order 10\n");
  // Made visible again, the button prints with its disabled mark.
  world.Find("Demo/Panel")->GetComponent<UICanvasGroup>()->alpha = 1.0f;
  EXPECT_NE(fe.ScreenText().find("button Demo/Panel/HelloBtn [disabled]"), std::string::npos);
}

TEST_F(FrontEndTest, MistakesPrintAnErrorAndTheRunGoesOn) {
  // The first eight lines are wrong, each in its own way, and print one error apiece. The expect
  // line fails because it compares the whole text: "Chicken" is just a part of "Chicken Defence".
  std::string printed = Run(
      "frobnicate now\n"
      "tap\n"
      "tapxy 12 nan\n"
      "tapxy 5000 10\n"
      "wait -1\n"
      "drag Demo/Panel/HelloBtn 10\n"
      "tap \"Demo/Panel/HelloBtn\n"
      "expect Demo/Title \"Chicken\"\n"
      "tap Demo/Panel/HelloBtn  # the run went on\n"
      "expect Demo/Title \"Hello, chicken!\"\n"
      "quit\n"
      "tap Demo/Panel/HelloBtn\n");
  EXPECT_EQ(printed,
            "error: unknown command 'frobnicate' (type help)\n"
            "error: usage: tap PATH\n"
            "error: usage: tapxy X Y\n"
            "error: tapxy: point off the screen\n"
            "error: usage: wait SECONDS\n"
            "error: usage: drag PATH X Y [STEPS]\n"
            "error: unterminated quote\n"
            "error: expect: Demo/Title shows \"Chicken Defence\", not \"Chicken\"\n");
  EXPECT_EQ(fe.errors(), 8);
  EXPECT_EQ(clicks, 1);  // nothing after quit ran
  EXPECT_TRUE(fe.quitRequested());
}

TEST_F(FrontEndTest, WaitStepsFramesOfAFortiethAndKeysReachListeners) {
  int64_t start = world.time().frameCount;
  Run("wait 1\nwait 0\nwait 0.01\n");
  // One second is 40 frames, and the two short waits add one frame between them.
  EXPECT_EQ(world.time().frameCount - start, 41);
  std::vector<std::string> keys;
  world.Get<KeyInput>().onKeyDown.Add([&](const std::string& k) { keys.push_back(k); });
  Run("key Escape\n");
  EXPECT_EQ(keys, std::vector<std::string>{"Escape"});
}

TEST_F(FrontEndTest, DragAndHoldPlayTheirGestures) {
  // The drag starts on the button and lets go elsewhere. The hit reported is the topmost element
  // under the pointer, which is the button's Label child.
  std::string printed = Run("drag Demo/Panel/HelloBtn 540 200\nhold Demo/Panel/Bar 0.5\n");
  EXPECT_EQ(printed,
            "drag Demo/Panel/HelloBtn: nothing drags (hit Demo/Panel/HelloBtn/Label)\n"
            "hold Demo/Panel/Bar: nothing responds (hit Demo/Panel/Bar)\n");
  EXPECT_EQ(clicks, 0);  // released off the button
}

TEST_F(FrontEndTest, GameCodeAddsItsOwnCommands) {
  std::vector<std::string> seen;
  // A handler gets the words after the command name and returns an empty string on success.
  // Returning "usage" makes the front end print an error with the usage text given here.
  fe.AddCommand("place", "place TRAPID X Y DIR", "put a trap on the map",
                [&](TextFrontEnd& f, const TextFrontEnd::Args& a) {
                  long id;
                  // The count is checked first, so "place x" fails before any argument is read by
                  // index.
                  if (a.size() != 4 || !TextFrontEnd::ParseInt(a[0], 10001, 99999, id)) return std::string("usage");
                  seen = a;
                  f.out() << "placed " << id << "\n";
                  return std::string();
                });
  // 62 characters reach just into the first help line (13 + 35 + 14), so the rest of the built-in
  // help can change without breaking this.
  EXPECT_EQ(Run("place 10001 3 4 left\nplace x\nhelp\n").substr(0, 62),
            "placed 10001\nerror: usage: place TRAPID X Y DIR\n  help  - list");
  EXPECT_EQ(seen, (std::vector<std::string>{"10001", "3", "4", "left"}));
  EXPECT_NE(out.str().find("  place TRAPID X Y DIR  - put a trap on the map\n"), std::string::npos);
}

TEST_F(FrontEndTest, SharedPathsAreRefusedWithTheirCandidatesAndMarkedOnTheScreen) {
  GameObject* panel = world.Find("Demo/Panel");
  int firstClicks = 0;
  // Both twins count into the same variable, so a tap that picked either of them would show.
  MakeButton(panel, "Twin", {-200, 300}, "Left")->onClick.Add([&] { ++firstClicks; });
  MakeButton(panel, "Twin", {200, 300}, "Right")->onClick.Add([&] { ++firstClicks; });
  // A list's hidden template under the same name as its one shown copy does not make it shared.
  MakeButton(panel, "Copy", {0, 500}, "Template")->gameObject()->SetActive(false);
  MakeButton(panel, "Copy", {0, 500}, "Shown")->onClick.Add([&] { ++clicks; });

  // The three commands refuse the path with the same text behind their own names. Children are
  // numbered from 0: HelloBtn, Bar and Empty come first, so the twins are 3 and 4.
  const std::string printed = Run("tap Demo/Panel/Twin\ndrag Demo/Panel/Twin 10 10\nexpect Demo/Panel/Twin Left\n");
  const std::string refusal =
      "Demo/Panel/Twin is ambiguous: 2 shown elements share it (child 3 \"Left\", child 4 \"Right\")\n";
  EXPECT_EQ(printed, "error: tap: " + refusal + "error: drag: " + refusal + "error: expect: " + refusal);
  EXPECT_EQ(firstClicks, 0);
  out.str("");
  // The hidden template comes first among the children but does not count, so the path leads to
  // the shown copy and both commands succeed silently.
  EXPECT_EQ(Run("tap Demo/Panel/Copy\nexpect Demo/Panel/Copy Shown\n"), "");
  EXPECT_EQ(clicks, 1);

  const std::string screen = fe.ScreenText();
  EXPECT_NE(screen.find("    Twin [path shared by 2]: image | button Demo/Panel/Twin\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("    Copy: image | button Demo/Panel/Copy\n"), std::string::npos) << screen;
}

// A script's frames wait for the network while a request is in flight, so game time cannot
// run past a download: here the stalled request meets its no-progress limit (0.2 s of real
// time) within one scripted second, which unpaced frames would pass in a moment.
TEST(FrontEndNetwork, ScriptedFramesWaitForARequestInFlight) {
  World world;
  std::ostringstream out;
  TextFrontEnd fe(world, out);
  tools::LocalHttpServer server;
  // The server never completes this answer, so the request can end just by its own limit.
  server.SetFault("/slow", tools::HttpFault::Stall);
  ASSERT_TRUE(server.Start());
  WebRequestOptions options;
  options.noProgressSeconds = 0.2;
  // Sent before the script starts, so the request is already in flight at the first scripted
  // frame.
  auto request = world.Get<WebClient>().Get(server.Url("/slow"), options);
  const int64_t start = world.time().frameCount;
  std::istringstream in("wait 1\n");
  fe.RunScript(in);
  // Waiting for the network takes real time but adds no frames: one second is still 40.
  EXPECT_EQ(world.time().frameCount - start, 40);
  // Must hold before the result is read, since a request still running has no final outcome.
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->result(), WebResult::NoProgress);
  // A request that ended by its limit no longer counts as active.
  EXPECT_EQ(world.Get<WebClient>().ActiveCount(), 0u);
}

TEST(FrontEndParsing, TokenizeAndNumbers) {
  struct Case {
    const char* line;
    bool ok;
    std::vector<std::string> words;
  };
  // A # outside quotes starts a comment, and quotes keep spaces within one word. A backslash puts
  // a quote inside a quoted word, and "" is a real, empty word. An open quote, or text directly
  // after a closing one, is an error.
  const Case cases[] = {
      {"tap  Main/Btn\t", true, {"tap", "Main/Btn"}},
      {"   # only a comment", true, {}},
      {"expect A/B \"two words\" # note", true, {"expect", "A/B", "two words"}},
      {"say \"a \\\"quoted\\\" word\"", true, {"say", "a \"quoted\" word"}},
      {"say \"\"", true, {"say", ""}},
      {"say \"open", false, {}},
      {"say \"x\"y", false, {}},
  };
  for (const Case& c : cases) {
    TextFrontEnd::Args words;
    std::string err;
    EXPECT_EQ(TextFrontEnd::Tokenize(c.line, words, err), c.ok) << c.line;
    // The words are compared just on success; after an error their content is left open.
    if (c.ok) {
      EXPECT_EQ(words, c.words) << c.line;
    }
  }
  struct Num {
    const char* text;
    bool ok;
    double value;
  };
  // The whole text must be one finite number: a leading space or a trailing letter refuses it, and
  // 1e999 is refused because it is too large for a double.
  const Num nums[] = {{"1.5", true, 1.5}, {"-2", true, -2},  {"1e3", true, 1000}, {"", false, 0},
                      {"1.5x", false, 0}, {"inf", false, 0}, {"nan", false, 0},   {" 1", false, 0},
                      {"1e999", false, 0}};
  for (const Num& n : nums) {
    double v = 0;
    EXPECT_EQ(TextFrontEnd::ParseNumber(n.text, v), n.ok) << n.text;
    if (n.ok) {
      EXPECT_EQ(v, n.value) << n.text;
    }
  }
  long i = 0;
  EXPECT_TRUE(TextFrontEnd::ParseInt("42", 0, 100, i));
  EXPECT_EQ(i, 42);
  EXPECT_FALSE(TextFrontEnd::ParseInt("101", 0, 100, i));
  // Twenty digits do not fit a 64-bit long, so this must be refused as overflow rather than
  // wrapped or cut to some value in range.
  EXPECT_FALSE(TextFrontEnd::ParseInt("99999999999999999999", 0, 100, i));
}

}  // namespace
