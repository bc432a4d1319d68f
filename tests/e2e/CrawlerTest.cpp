// A crawler plays the shipped game as a curious player does: on a save past the whole chapter it
// taps every button the screen shows, once, starting from the main window and following what
// each tap opens, and after each trail closes what is open (back key, then a close button) to
// get back to the main window. It checks that no two shown buttons share a path, that no tap is
// refused as ambiguous or logs an error line, and that every dialog and tip closes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/ui/NewUIDlg.h"
#include "core/ui/NewUITip.h"
#include "core/ui/NewUIWindow.h"
#include "core/ui/UIMgr.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UICanvasGroup.h"
#include "engine/UIEventSystem.h"
#include "engine/UIGraphic.h"
#include "engine/UIRaycaster.h"
#include "tests/support/LogGuard.h"
#include "tests/support/ShippedFrontEnd.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

constexpr int kMaxTaps = 600;    // every button of every screen, with room to spare
constexpr int kMaxTrail = 120;   // taps following one button of the main window

class Crawler {
 public:
  explicit Crawler(test::ShippedFrontEnd& g) : g_(g) {}

  // Return the paths of the buttons shown now, in screen order; note shared paths.
  std::vector<std::string> Buttons() {
    std::vector<std::string> paths;
    for (engine::Canvas* c : engine::UIRaycaster::RootCanvases(g_.world)) Collect(*c->gameObject(), paths);
    for (const std::string& p : paths)
      if (g_.fe.ShownAt(p).size() > 1) shared.insert(p);
    return paths;
  }
  // True when a tap on the button's middle reaches it (nothing covers it).
  bool Reachable(const std::string& path) {
    std::vector<engine::GameObject*> shown = g_.fe.ShownAt(path);
    if (shown.size() != 1) return false;
    auto& input = g_.world.Get<engine::UIEventSystem>();
    engine::Vector2 at;
    if (!input.ScreenPointOf(*shown.front(), at)) return false;
    const engine::UIGraphic* hit = input.Raycast(at);
    return hit && shown.front()->transform().IsAncestorOf(&hit->gameObject()->transform());
  }
  std::optional<std::string> NextUntapped() {
    for (const std::string& p : Buttons())
      if (!tapped.count(p) && Reachable(p)) return p;
    return std::nullopt;
  }
  void Tap(const std::string& path) {
    tapped.insert(path);
    Note();
    const std::string printed = g_.Run("tap \"" + path + "\"\nwait 1\n");
    if (printed.find("error:") != std::string::npos) errors.push_back(printed);
    Note();
  }
  bool AtMain() {
    UIMgr* ui = UIMgr::Instance(g_.world);
    if (!ui || ui->IsHaveDlgOrTip()) return false;
    const NewUIWindow* main = ui->FindWindow(UIWindowID::Main);
    const NewUIWindow* play = ui->FindWindow(UIWindowID::Playing);
    return main && main->gameObject()->activeInHierarchy() && !(play && play->gameObject()->activeInHierarchy());
  }
  // Close what is open: the back key first, then a button that leaves, goes on or closes (a
  // battle is left through its settings' leave button).
  bool BackToMain() {
    for (int i = 0; i < 6 && !AtMain(); ++i) g_.Run("key Escape\nwait 1\n");
    for (int i = 0; i < 16 && !AtMain(); ++i) {
      std::optional<std::string> close;
      const std::vector<std::string> shown = Buttons();
      for (const char* word : {"Exit", "Home", "Continue", "Quit", "Sure", "Ok", "OK", "Back", "Return", "Close",
                               "Cancel", "Finish", "PlayWindow/SettingBtn"}) {
        for (const std::string& p : shown)
          if ((p.substr(p.rfind('/') + 1).find(word) != std::string::npos ||
               (std::string_view(word).find('/') != std::string_view::npos && p.find(word) != std::string::npos)) &&
              Reachable(p)) {
            close = p;
            break;
          }
        if (close) break;
      }
      // With nothing to tap, the back key again (a panel may also still be sliding in).
      g_.Run(close ? "tap \"" + *close + "\"\nwait 2\n" : std::string("key Escape\nwait 1\n"));
    }
    return AtMain();
  }
  // Remember every dialog, tip and window seen shown.
  void Note() {
    UIMgr* ui = UIMgr::Instance(g_.world);
    if (!ui) return;
    for (const auto& d : ui->uiDlgs)
      if (d && d->gameObject()->activeInHierarchy()) seen.insert("dialog " + std::to_string(static_cast<int>(d->dlg)));
    for (const auto& t : ui->uiTips)
      if (t && t->gameObject()->activeInHierarchy()) seen.insert("tip " + std::to_string(static_cast<int>(t->tip)));
    for (const auto& w : ui->uiWindows)
      if (w && w->gameObject()->activeInHierarchy()) seen.insert("window " + w->gameObject()->name());
  }

  std::set<std::string> tapped, shared, seen;
  std::vector<std::string> errors, unclosed;

 private:
  void Collect(const engine::GameObject& go, std::vector<std::string>& out) {
    if (!go.activeInHierarchy() || engine::UICanvasGroup::AlphaFor(go) <= 0.0f) return;
    for (engine::UIButton* b : go.GetComponents<engine::UIButton>())
      if (b->isActiveAndEnabled() && b->IsInteractable()) {
        out.push_back(go.transform().Path());
        break;
      }
    for (engine::Transform* ch : go.transform().children()) Collect(*ch->gameObject(), out);
  }

  test::ShippedFrontEnd& g_;
};

TEST(Crawler, EveryButtonFromTheMainWindowOnceAndEveryDialogClosesAgain) {
  test::LogGuard log;
  test_support::TempDir data;
  {
    // The first start: privacy accepted, then a save past the whole chapter.
    test::ShippedFrontEnd first(data.str());
    ASSERT_TRUE(first.Boot()) << first.out.str();
    first.world.Get<LevelDataMgr>().OpenAllLevel();
  }
  test::ShippedFrontEnd g(data.str());
  ASSERT_TRUE(g.Boot()) << g.out.str();
  Crawler c(g);
  ASSERT_TRUE(c.BackToMain()) << g.fe.ScreenText();

  int taps = 0;
  while (taps < kMaxTaps) {
    if (!c.AtMain() && !c.BackToMain()) {
      c.unclosed.push_back(g.fe.ScreenText());
      break;
    }
    std::optional<std::string> start = c.NextUntapped();
    if (!start) break;
    c.Tap(*start);
    ++taps;
    for (int i = 0; i < kMaxTrail && !c.AtMain() && taps < kMaxTaps; ++i) {
      std::optional<std::string> next = c.NextUntapped();
      if (!next) break;
      c.Tap(*next);
      ++taps;
    }
    if (!c.AtMain() && !c.BackToMain()) c.unclosed.push_back("after " + *start + ":\n" + g.fe.ScreenText());
  }

  std::string seen;
  for (const std::string& s : c.seen) seen += s + "; ";
  RecordProperty("taps", taps);
  EXPECT_LT(taps, kMaxTaps) << "the crawl did not end";
  EXPECT_GT(c.tapped.size(), 20u) << seen;
  std::string shared;
  for (const std::string& s : c.shared) shared += s + "\n";
  EXPECT_TRUE(c.shared.empty()) << "shared paths:\n" << shared;
  for (const std::string& e : c.errors) ADD_FAILURE() << e;
  for (const std::string& u : c.unclosed) ADD_FAILURE() << "not closed back to the main window, " << u;
  // The card page lets a player select every card, not only the one chosen for them.
  for (int id : g.world.Get<DataTables>().trapConfig().GetCardList())
    EXPECT_TRUE(c.tapped.count("UI/MainWindow/Pages/CardPanel/Cards/Content/Card" + std::to_string(id) + "/SelectBtn"))
        << "card " << id << " was never reached";
  EXPECT_TRUE(log.Clean()) << log.Text();
  RecordProperty("buttons", static_cast<int>(c.tapped.size()));
  RecordProperty("screens", seen);
}

}  // namespace
}  // namespace game
