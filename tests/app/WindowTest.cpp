// The game in its desktop window, played with real X mouse events: a private X server (Xvfb)
// is started, the game opens its window on it (resized once: a square window shows the screen
// letter-boxed and a click still hits), and the main road of a new player is played with the
// mouse through the window (privacy panel, level 1 started from the level panel, the lesson's
// two cards dragged onto their cells and bought, two more between the waves, start, win,
// continue). The C key saves a screenshot; the focus lost and regained reach the game's focus
// handlers (the foreground time is stored); closing the window ends the game cleanly with the
// progress saved. Commands on the game's stdin only skip time, read the screen and say where an
// element (or where a card must be let go to land on a cell) is; every tap and drag is a mouse
// press, motion and release. Each
// mouse event is followed until the game reports it received it, so a drag's moves arrive in
// frames of their own as a finger's would.
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "tests/support/TempDir.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kAnswerSeconds = 120;  // a command's answer (a skip of a minute included)

// A child process with its stdin and stdout on pipes (stderr to a file).
class Child {
 public:
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& errPath, bool pipeIn, int extraFd = -1) {
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    if ((pipeIn && ::pipe2(in, O_CLOEXEC) != 0) || ::pipe2(out, O_CLOEXEC) != 0) return false;
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      if (pipeIn) ::dup2(in[0], 0);
      else ::close(0);
      ::dup2(out[1], 1);
      int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) ::dup2(err, 2);
      if (extraFd >= 0) ::fcntl(extraFd, F_SETFD, 0);  // handed to the child
      for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
      std::vector<char*> args;
      for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    if (pipeIn) {
      ::close(in[0]);
      in_ = in[1];
    }
    ::close(out[1]);
    out_ = out[0];
    return true;
  }
  ~Child() {
    Close();
    if (pid_ > 0) {
      // An X server cleans up its lock file on TERM; anything else is killed outright.
      ::kill(pid_, stopSignal);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  int stopSignal = SIGKILL;
  void Close() {
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    in_ = out_ = -1;
  }
  bool Send(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
      ssize_t n = ::write(in_, text.data() + done, text.size() - done);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  // The next line of the child's stdout; nullopt at its end or after the deadline.
  std::optional<std::string> ReadLine(Clock::time_point deadline) {
    for (;;) {
      if (size_t nl = buf_.find('\n'); nl != std::string::npos) {
        std::string line = buf_.substr(0, nl);
        buf_.erase(0, nl + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0 || out_ < 0) return std::nullopt;
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char chunk[4096];
      ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buf_.append(chunk, static_cast<size_t>(n));
    }
  }
  // Wait for the child's exit; its exit code, or -1 (killed at the deadline, or by a signal).
  int Wait(Clock::time_point deadline) {
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) return -1;
      // Nothing to read any more once it closes stdout: wait on the pipe rather than spin.
      if (out_ >= 0) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) {
          char chunk[4096];
          if (::read(out_, chunk, sizeof chunk) <= 0) {
            ::close(out_);
            out_ = -1;
          }
        }
      } else {
        ::waitpid(pid_, &status, 0);
        break;
      }
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buf_;
};

// A private X server on the first free display number (the server picks it: -displayfd).
class XServer {
 public:
  // Empty when it runs, else why it could not start.
  std::string Start(const std::string& errPath) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return "no pipe";
    child_.stopSignal = SIGTERM;
    const bool started = child_.Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1200x2000x24",
                                       "-nolisten", "tcp", "-noreset"},
                                      {}, errPath, false, fds[1]);
    ::close(fds[1]);
    if (!started) {
      ::close(fds[0]);
      return "fork failed";
    }
    // The server writes its display number once it takes connections.
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd p{fds[0], POLLIN, 0};
      if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
      char c;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
      std::ifstream log(errPath);
      std::stringstream s;
      s << log.rdbuf();
      if (s.str().empty()) return "Xvfb could not be run (the xvfb package installs it)";
      return "Xvfb did not start: " + s.str().substr(0, 300);
    }
    display_ = ":" + number;
    return "";
  }
  const std::string& display() const { return display_; }

 private:
  Child child_;
  std::string display_;
};

// An integer setting as the game stored it, read without taking the store from the game.
std::optional<long> StoredInt(const std::string& db, const char* key) {
  sqlite3* s = nullptr;
  std::optional<long> out;
  if (sqlite3_open_v2(db.c_str(), &s, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s, "SELECT value FROM settings WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(s);
  return out;
}

bool PngSize(const std::string& path, int& w, int& h) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  w = ok ? cairo_image_surface_get_width(s) : 0;
  h = ok ? cairo_image_surface_get_height(s) : 0;
  cairo_surface_destroy(s);
  return ok;
}

class WindowGame {
 public:
  test_support::TempDir dir;
  XServer xserver;
  Child game;
  Display* x = nullptr;
  int winX = 0, winY = 0, winW = 0, winH = 0;
  long presses = 0, moves = 0, releases = 0;  // mouse events the game reported
  int atX = -1, atY = -1;                      // where the test last put the pointer (root)

  ~WindowGame() {
    if (x) XCloseDisplay(x);
  }

  std::string Start() {
    ::signal(SIGPIPE, SIG_IGN);  // a game that died fails the test, not the test program
    if (std::string why = xserver.Start((dir / "xvfb.log").string()); !why.empty()) return why;
    x = XOpenDisplay(xserver.display().c_str());
    if (!x) return "can't connect to " + xserver.display();
    // Under the sanitizers, what the libraries SDL opens keep until the end is not the game's
    // leak (see the suppressions file).
    auto joined = [](const char* name, const std::string& more) {
      const char* now = std::getenv(name);
      return std::string(name) + "=" + (now && *now ? std::string(now) + ":" : "") + more;
    };
    // No download server and no log service: the game starts on its built-in content.
    if (!game.Start({GAME_EXE, "--window", "--data", (dir / "data").string(), "--shots", (dir / "shots").string(),
                     "--seed", "11", "--server", "http://127.0.0.1:1", "--log-host", "http://127.0.0.1:1"},
                    {"DISPLAY=" + xserver.display(), joined("LSAN_OPTIONS", "suppressions=" GAME_SOURCE_DIR "/tests/app/sdl_leaks.supp")},
                    (dir / "game.err").string(), true))
      return "can't start the game";
    return "";
  }
  std::string ErrLog() const {
    std::ifstream in(dir / "game.err");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Run commands; return what they printed (the line "mouse ..." ends every answer and updates
  // the event counts). Sets failed when the game stopped answering.
  std::vector<std::string> Ask(const std::string& commands) {
    std::vector<std::string> lines;
    if (!game.Send(commands + "\nmouse\n")) {
      ADD_FAILURE() << "the game closed its input";
      return lines;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(kAnswerSeconds);
    while (auto line = game.ReadLine(deadline)) {
      if (line->rfind("mouse ", 0) == 0) {
        std::istringstream in(line->substr(6));
        in >> presses >> moves >> releases;
        return lines;
      }
      lines.push_back(*line);
    }
    ADD_FAILURE() << "no answer to '" << commands << "'\n" << ErrLog();
    failed = true;
    return lines;
  }
  // Run commands that print nothing when they succeed; the error lines they printed.
  std::string Do(const std::string& commands) {
    std::string errors;
    for (auto& l : Ask(commands))
      if (l.rfind("error", 0) == 0) errors += l + "\n";
    return errors;
  }
  // Skip game time in steps until the element at path shows text (at most seconds).
  bool WaitFor(const std::string& path, const std::string& text, double seconds) {
    const std::string expect = "expect " + path + " \"" + text + "\"";
    for (double t = 0; t <= seconds && !failed; t += 0.5) {
      if (Do(expect).empty()) return true;
      Do("skip 0.5");
    }
    return false;
  }
  // The window point of an element's centre, or of a screen point "X Y".
  std::optional<std::pair<int, int>> Where(const std::string& what) {
    for (auto& l : Ask("where " + what)) {
      int wx, wy;
      if (std::sscanf(l.c_str(), "%d %d", &wx, &wy) == 2) return std::make_pair(wx, wy);
      ADD_FAILURE() << "where " << what << ": " << l;
    }
    return std::nullopt;
  }

  // Each event is followed until the game got it: the next one comes in a later frame.
  void Follow(long& counter, long want, const char* what) {
    for (int i = 0; i < 400 && counter < want && !failed; ++i) Ask("");
    if (counter < want) {
      ADD_FAILURE() << "the window did not get the mouse " << what;
      failed = true;
    }
  }
  void MoveTo(int wx, int wy) {
    const int rx = winX + wx, ry = winY + wy;
    if (rx == atX && ry == atY) return;  // no motion, no event
    atX = rx;
    atY = ry;
    const long want = moves + 1;
    XTestFakeMotionEvent(x, DefaultScreen(x), rx, ry, CurrentTime);
    XSync(x, False);
    Follow(moves, want, "motion");
  }
  void Button(bool down) {
    long& counter = down ? presses : releases;
    const long want = counter + 1;
    XTestFakeButtonEvent(x, 1, down ? True : False, CurrentTime);
    XSync(x, False);
    Follow(counter, want, down ? "press" : "release");
  }
  void Key(const char* name) {
    const KeyCode code = XKeysymToKeycode(x, XStringToKeysym(name));
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    XSync(x, False);
  }

  // A click at an element's centre; "" when it was clicked.
  std::string Click(const std::string& path) {
    auto at = Where(path);
    if (!at) return "no place for " + path;
    MoveTo(at->first, at->second);
    Button(true);
    Button(false);
    return failed ? "the game stopped answering" : "";
  }
  // Press at an element's centre, move to screen point (sx, sy) in steps frames, release.
  // Drag the card of slot onto map cell (x, y): the game says where the finger must let go.
  std::string DragCardTo(int slot, int card, int x, int y) {
    const std::string aim = "aim " + std::to_string(card) + " " + std::to_string(x) + " " + std::to_string(y);
    for (auto& l : Ask(aim)) {
      int sx, sy;
      if (std::sscanf(l.c_str(), "%d %d", &sx, &sy) == 2)
        return DragTo("UI/PlayWindow/NormalPanel/Slots/Slot" + std::to_string(slot), sx, sy);
      return aim + ": " + l;
    }
    return aim + ": no answer";
  }
  std::string DragTo(const std::string& path, int sx, int sy, int steps = 40) {
    auto from = Where(path);
    auto to = Where(std::to_string(sx) + " " + std::to_string(sy));
    if (!from || !to) return "no place for the drag of " + path;
    MoveTo(from->first, from->second);
    Button(true);
    for (int i = 1; i <= steps && !failed; ++i)
      MoveTo(from->first + (to->first - from->first) * i / steps, from->second + (to->second - from->second) * i / steps);
    Button(false);
    return failed ? "the game stopped answering" : "";
  }

  // The game's own top-level window on the X server.
  Window GameXWindow() {
    Window root = DefaultRootWindow(x), parent, *kids = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(x, root, &root, &parent, &kids, &n)) {
      for (unsigned i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(x, kids[i], &a) && a.map_state == IsViewable && a.width == winW && a.height == winH)
          found = kids[i];
      }
      if (kids) XFree(kids);
    }
    return found;
  }
  // Resize the window and follow until the game reports the new size.
  bool Resize(Window w, int width, int height) {
    XResizeWindow(x, w, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(x, False);
    for (int i = 0; i < 400 && !failed; ++i)
      for (auto& l : Ask("window"))
        if (std::sscanf(l.c_str(), "window %d %d %d %d", &winX, &winY, &winW, &winH) == 4 && winW == width &&
            winH == height)
          return true;
    return false;
  }
  // Give the focus to window w (PointerRoot: away from the game) and follow until the game
  // reports it has (has) the focus.
  bool Focus(Window w, bool has) {
    XSetInputFocus(x, w, RevertToPointerRoot, CurrentTime);
    XSync(x, False);
    for (int i = 0; i < 400 && !failed; ++i)
      for (auto& l : Ask("window")) {
        int focus = -1;
        if (std::sscanf(l.c_str(), "window %*d %*d %*d %*d focus %d", &focus) == 1 && focus == (has ? 1 : 0))
          return true;
      }
    return false;
  }
  // Close the window as a window manager's close button does.
  bool CloseWindow() {
    Window w = GameXWindow();
    if (!w) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, w, False, NoEventMask, &e);
    XSync(x, False);
    return true;
  }

  bool failed = false;
};

TEST(GameWindow, PlaysTheMainRoadWithTheMouseThenFocusAndClosingReachTheGame) {
  WindowGame g;
  if (std::string why = g.Start(); !why.empty()) {
    if (g.xserver.display().empty()) GTEST_SKIP() << "no X server for the window test: " << why;
    FAIL() << why;
  }
  // The window: the phone's portrait screen, which fits the display at its own size.
  for (auto& l : g.Ask("window"))
    std::sscanf(l.c_str(), "window %d %d %d %d", &g.winX, &g.winY, &g.winW, &g.winH);
  ASSERT_EQ(g.winW, 1080) << g.ErrLog();
  ASSERT_EQ(g.winH, 1920);

  const Window xw = g.GameXWindow();
  ASSERT_NE(xw, 0u);

  // A square window shows the screen letter-boxed, and a click still lands on the element.
  ASSERT_TRUE(g.Resize(xw, 1000, 1000));
  ASSERT_TRUE(g.WaitFor("Loading/PrivacyPolicy/Title", "Privacy Policy", 20)) << g.ErrLog();
  const auto accept = g.Where("Loading/PrivacyPolicy/AcceptBtn");
  ASSERT_TRUE(accept.has_value());
  EXPECT_NEAR(accept->first, 500, 1) << "centred between the bars";
  ASSERT_EQ(g.Click("Loading/PrivacyPolicy/AcceptBtn"), "");
  ASSERT_TRUE(g.Resize(xw, 1080, 1920));
  ASSERT_TRUE(g.WaitFor("UI/MainWindow/Title", "Chicken Defence", 20));
  // The first lesson points at the level panel's start button.
  ASSERT_EQ(g.Do("skip 3\nscreen"), "");
  ASSERT_EQ(g.Click("UI/MainWindow/Pages/LevelPanel/NormalPanel/StartBtn"), "");
  ASSERT_TRUE(g.WaitFor("UI/PlayWindow/NormalPanel/Hud/Gold/Text", "300", 3));
  // The lesson explains the window in two taps and points at the start button.
  ASSERT_TRUE(g.WaitFor("UI/NoviceGuideTip/HintBox/Hint0/Text", "Chickens walk along the paths to the farm house.", 8));
  ASSERT_EQ(g.Click("UI/NoviceGuideTip/Bg"), "");
  ASSERT_EQ(g.Do("skip 3"), "");
  ASSERT_EQ(g.Click("UI/NoviceGuideTip/Bg"), "");
  ASSERT_EQ(g.Do("skip 3"), "");
  ASSERT_TRUE(g.WaitFor("UI/PlayWindow/NormalPanel/StartPulse/StartBtn", "Start", 5));
  ASSERT_EQ(g.Click("UI/PlayWindow/NormalPanel/StartPulse/StartBtn"), "");
  // The ground thorn (slot 0) onto the chickens' path at (3, 3), the wall thorn (slot 1) beside
  // it at (4, 2), turned to face it.
  ASSERT_EQ(g.Do("skip 20"), "");
  ASSERT_EQ(g.DragCardTo(0, 10101, 3, 3), "");
  ASSERT_EQ(g.Do("skip 3"), "");
  ASSERT_EQ(g.Click("UI/PlayWindow/TrapBoxUI/BuyBtn"), "");
  ASSERT_TRUE(g.WaitFor("UI/PlayWindow/NormalPanel/Hud/Gold/Text", "200", 1));
  ASSERT_EQ(g.Do("skip 3"), "");
  ASSERT_EQ(g.DragCardTo(1, 10102, 4, 2), "");
  ASSERT_EQ(g.Do("skip 3"), "");
  ASSERT_EQ(g.Click("UI/PlayWindow/TrapBoxUI/TurnRightBtn"), "");
  ASSERT_EQ(g.Do("skip 3"), "");
  ASSERT_EQ(g.Click("UI/PlayWindow/TrapBoxUI/BuyBtn"), "");
  ASSERT_EQ(g.Do("skip 3"), "");
  ASSERT_EQ(g.Click("UI/NoviceGuideTip/Bg"), "");
  ASSERT_TRUE(g.WaitFor("UI/PlayWindow/NormalPanel/Hud/Gold/Text", "80", 1));
  // The battle in progress: a picture of it, and the C key's screenshot.
  ASSERT_EQ(g.Do("skip 4\nscreen"), "");
  g.Key("c");
  ASSERT_EQ(g.Do("skip 0.5"), "");
  // Between the waves: one more card each time, then the next wave.
  for (auto [slot, card, x, y, wave] : {std::tuple{1, 10102, 3, 4, "2/3"}, std::tuple{0, 10101, 4, 3, "3/3"}}) {
    ASSERT_TRUE(g.WaitFor("UI/PlayWindow/NormalPanel/NextWaveBtn", "Next wave", 60)) << wave;
    ASSERT_EQ(g.DragCardTo(slot, card, x, y), "");
    ASSERT_EQ(g.Click("UI/PlayWindow/TrapBoxUI/BuyBtn"), "");
    ASSERT_EQ(g.Do("skip 0.5"), "");
    ASSERT_EQ(g.Click("UI/PlayWindow/NormalPanel/NextWaveBtn"), "");
    ASSERT_TRUE(g.WaitFor("UI/PlayWindow/NormalPanel/Hud/Wave/Text", wave, 1));
  }
  ASSERT_TRUE(g.WaitFor("UI/ResultDlg/Success", "Victory", 90));
  ASSERT_EQ(g.Do("skip 2\nscreen"), "");
  ASSERT_EQ(g.Click("UI/ResultDlg/ContinueBtn"), "");
  ASSERT_TRUE(g.WaitFor("UI/MainWindow/Title", "Chicken Defence", 5));

  // Focus lost and regained: the game logs out, storing the foreground time it measured, and
  // logs in again (the focus the window first gets is the start, which stores nothing).
  const std::string db = (g.dir / "data" / "settings.db").string();
  ASSERT_TRUE(g.Focus(xw, true));
  EXPECT_FALSE(StoredInt(db, "Key_Wickmere_LogInTime").has_value());
  ASSERT_TRUE(g.Focus(PointerRoot, false));
  const auto foreground = StoredInt(db, "Key_Wickmere_LogInTime");
  ASSERT_TRUE(foreground.has_value());
  EXPECT_GT(*foreground, 60) << "the battle alone ran for minutes of game time";
  ASSERT_TRUE(g.Focus(xw, true));

  // Closing the window quits as the game quits: exit code 0, the quit's logout stored.
  ASSERT_TRUE(g.CloseWindow());
  ASSERT_EQ(g.game.Wait(Clock::now() + std::chrono::seconds(30)), 0) << g.ErrLog();
  auto store = engine::MakeSqliteSettingsStore((g.dir / "data" / "settings.db").string());
  EXPECT_TRUE(store->HasKey("Key_Wickmere_LogInTime"));
  EXPECT_NE(store->GetString("Key_Wickmere_LevelData"), "");

  // The pictures: the main window, the battle and the result dialog, each the window's size and
  // each its own picture.
  std::vector<std::string> pictures;
  for (const char* name : {"shots/shot0001.png", "shots/shot0002.png", "shots/shot0003.png",
                           "data/ScreenShot/ScreenShot0.png"}) {
    int w = 0, h = 0;
    EXPECT_TRUE(PngSize((g.dir / name).string(), w, h)) << name;
    EXPECT_EQ(w, g.winW) << name;
    EXPECT_EQ(h, g.winH) << name;
    std::ifstream in(g.dir / name, std::ios::binary);
    pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  EXPECT_FALSE(std::filesystem::exists(g.dir / "shots/shot0004.png"));
  // Ordinary play logs no errors or warnings (the screenshot key's own line aside).
  std::istringstream log(g.ErrLog());
  for (std::string line; std::getline(log, line);) {
    if (line.find("CaptureScreenshot") == std::string::npos) {
      EXPECT_TRUE(line.find("error") == std::string::npos && line.find("warn") == std::string::npos) << line;
    }
  }
}

}  // namespace
