/*
 * Turns the command line into one run of the game. ParseArgs fills an Options, and Run builds the
 * world from it in a fixed order: data folder and settings, seed and clock, window, scenes,
 * commands. Then a script, a frame count or the Interactive loop moves the frames, all through the
 * same World and TextFrontEnd. The picture commands also hold the window pointer, which is null
 * when no window is open. Run declares its locals so that what refers to the world or the window
 * is destroyed before it.
 */
#include "app/GameApp.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameWindow.h"
#include "app/LineReader.h"
#include "app/RegisterScenes.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "core/services/TargetFrameRate.h"
#include "engine/DateTime.h"
#include "engine/FrameClock.h"
#include "platform/AnalyticsSettings.h"
#include "platform/PlatformSendMessage.h"
#include "platform/StatisticsControl.h"
#include "engine/EngineComponents.h"
#include "engine/FrameRenderer.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/TextFrontEnd.h"
#include "engine/UIComponents.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"

namespace game {

namespace {
constexpr double kDefaultFrame = 1.0 / 40.0;  // until the frame-rate component asks for a rate
constexpr double kMaxStep = 0.25;              // a stalled frame never jumps the game further

// The pause between frame starts: the rate the frame-rate component asked for, else the
// game's default (also for "as fast as the platform goes", which a desktop would spin on).
double FramePeriod(engine::World& world) {
  // The component may not exist yet, and a value of zero or less names no rate; both cases give
  // the default of 25 ms. Interactive asks again after each step, so a changed rate counts from
  // the next pause.
  const TargetFrameRate* rate = world.TryGet<TargetFrameRate>();
  return rate && rate->value() > 0 ? rate->FrameStep() : kDefaultFrame;
}

// The analytics account with the build's log stores and another host.
std::unique_ptr<AnalyticsSettings> LogAccount(const std::string& contentDir, const std::string& host) {
  auto account = std::make_unique<AnalyticsSettings>();
  account->host = host;
  std::ifstream in(contentDir + "/build_settings.json");
  // The last argument turns exceptions off: a missing or malformed file gives a discarded value,
  // which is not an object, so both store names come out empty.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  auto text = [&](const char* key) {
    // The order of the tests matters: contains is asked of an object, and get<std::string> would
    // throw on a value of another type.
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
  };
  account->testLogstore = text("LogStore_Test");
  account->formalLogstore = text("LogStore_Formal");
  return account;
}

// A picture of the current frame: the window's own size in a window, else the screen's (or the
// size asked for).
bool WritePicture(engine::World& world, GameWindow* window, const std::string& path, int width,
                  int height) {
  // A width of 0 means no size was asked for. With a size, a windowed run also draws into a
  // separate picture below, so the window's own picture keeps its size.
  if (window && width <= 0) return window->RenderFrame().WritePng(path);
  const engine::Screen& s = world.Get<engine::Screen>();
  engine::Picture picture(width > 0 ? width : s.width(), height > 0 ? height : s.height());
  world.Get<engine::FrameRenderer>().Render(picture);
  return picture.WritePng(path);
}

// Commands that draw: `shot`, and with a shots folder a numbered picture after every `screen`.
void AddPictureCommands(engine::TextFrontEnd& fe, GameWindow* window, const std::string& shots) {
  fe.AddCommand("shot", "shot FILE [WIDTH HEIGHT]", "save a PNG picture of the frame",
                [window](engine::TextFrontEnd& f, const engine::TextFrontEnd::Args& a) {
                  long w = 0, h = 0;
                  // The count is tested first because a[0] is read right after it, and a[1] and
                  // a[2] are read only when there are three arguments. Sizes start at 1, so a
                  // width of 0 still tells WritePicture that none was given.
                  if ((a.size() != 1 && a.size() != 3) || a[0].empty() ||
                      (a.size() == 3 && (!engine::TextFrontEnd::ParseInt(a[1], 1, engine::Picture::kMaxSide, w) ||
                                         !engine::TextFrontEnd::ParseInt(a[2], 1, engine::Picture::kMaxSide, h))))
                    return std::string("usage");
                  if (!WritePicture(f.world(), window, a[0], static_cast<int>(w), static_cast<int>(h)))
                    return "can't write " + a[0];
                  // An empty string reports success; other text is the reason for a failure.
                  return std::string();
                });
  if (shots.empty()) return;
  // Fetched before the name is registered again below. Fetched afterwards, it could be the new
  // handler, which would then call itself.
  auto screen = fe.HandlerOf("screen");
  // Shared, so that copies of the handler go on with one numbering and the count outlives this
  // function.
  auto count = std::make_shared<int>(0);
  fe.AddCommand("screen", "screen", "print what is on the screen and save its picture in " + shots,
                [screen, count, window, shots](engine::TextFrontEnd& f, const engine::TextFrontEnd::Args& a) {
                  std::string r = screen(f, a);
                  // When the listing fails, no picture is taken and no number is used up.
                  if (!r.empty()) return r;
                  char name[32];
                  // The count rises before it is used, so the first picture is shot0001.png. Four
                  // digits are a minimum: picture 10000 becomes shot10000.png, and the buffer has
                  // room for the longest int. A picture that can't be written still uses up its
                  // number.
                  std::snprintf(name, sizeof name, "/shot%04d.png", ++*count);
                  const std::string path = shots + name;
                  if (!WritePicture(f.world(), window, path, 0, 0)) return "can't write " + path;
                  return std::string();
                });
}

// Interactive play: real frame pacing, stepping the measured wall time, stdin polled each frame;
// with a window, its input is read and the frame shown every frame.
int Interactive(engine::World& world, engine::TextFrontEnd& fe, GameWindow* window, std::ostream& out,
                std::ostream& err) {
  using Clock = std::chrono::steady_clock;
  using Args = engine::TextFrontEnd::Args;
  LineReader reader(STDIN_FILENO);
  // Lines read but not yet run. They collect here while a wait holds them back.
  std::deque<std::string> pending;
  // Starts at the clock's epoch, so nothing is held back until a wait sets it.
  Clock::time_point holdUntil{};
  // `skip` keeps the front end's own wait: the game runs ahead at once, in fixed frames.
  fe.AddCommand("skip", "skip SECONDS", "run the game ahead at once (frames of 1/40 s)", fe.HandlerOf("wait"));
  // Here `wait` lets real time pass: later commands wait while the frames go on.
  fe.AddCommand("wait", "wait SECONDS", "let the game run for a while", [&](engine::TextFrontEnd&, const Args& a) {
    double s;
    // Both ends of the range are accepted; `wait 0` holds nothing back.
    if (a.size() != 1 || !engine::TextFrontEnd::ParseNumber(a[0], s) || s < 0 || s > 3600)
      return std::string("usage");
    // Counted from the moment the command runs, not from when it was typed: `wait 2` followed by
    // `wait 3` holds later commands for about five seconds. The handler refers to this function's
    // holdUntil, so it may run only while Interactive does.
    holdUntil = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    return std::string();
  });
  if (window) {
    fe.AddCommand("where", "where PATH | where X Y", "print the window pixel of an element's centre or a screen point",
                  [window](engine::TextFrontEnd& f, const Args& a) {
                    engine::Vector2 at;
                    double x, y;
                    // Two arguments count as a point only if both are numbers; otherwise they fall
                    // through to the usage reply, since a path is a single argument.
                    if (a.size() == 2 && engine::TextFrontEnd::ParseNumber(a[0], x) &&
                        engine::TextFrontEnd::ParseNumber(a[1], y)) {
                      at = {static_cast<float>(x), static_cast<float>(y)};
                    } else if (a.size() == 1) {
                      // The path is checked first and a complaint ends the command, because
                      // front() below needs at least one shown element.
                      if (std::string why = f.CheckPath(a[0]); !why.empty()) return why;
                      if (!f.world().Get<engine::UIEventSystem>().ScreenPointOf(*f.ShownAt(a[0]).front(), at))
                        return a[0] + " has no place on the screen";
                    } else {
                      return std::string("usage");
                    }
                    const engine::Vector2 w = window->ToWindow(at);
                    // Rounded down, because a pixel reaches from its whole number up to the next:
                    // 12.7 lies in pixel 12 and -0.2 in pixel -1, where a plain cast would give 0.
                    f.out() << std::lround(std::floor(w.x)) << " " << std::lround(std::floor(w.y)) << "\n";
                    return std::string();
                  });
    fe.AddCommand("window", "window", "print the window's place, size and focus: window X Y WIDTH HEIGHT focus 0|1",
                  [window](engine::TextFrontEnd& f, const Args& a) {
                    if (!a.empty()) return std::string("usage");
                    int x = 0, y = 0, w = 0, h = 0;
                    window->Geometry(x, y, w, h);
                    f.out() << "window " << x << " " << y << " " << w << " " << h << " focus " << window->hasFocus() << "\n";
                    return std::string();
                  });
    fe.AddCommand("mouse", "mouse", "print the mouse events the window got: mouse PRESSES MOVES RELEASES",
                  [window](engine::TextFrontEnd& f, const Args& a) {
                    if (!a.empty()) return std::string("usage");
                    // These count the left button's presses and releases and the motion events as
                    // the window got them. A press on the bars beside the picture is counted
                    // although it is not passed on to the game.
                    f.out() << "mouse " << window->presses() << " " << window->moves() << " " << window->releases()
                            << "\n";
                    return std::string();
                  });
    err << "Chicken Defence is in its window: the mouse is your finger, Escape is back, C saves a\n"
           "screenshot; close the window to leave. Commands typed here work too (type help).\n";
  } else {
    err << "Chicken Defence: type help for the commands, quit or end of input to leave.\n";
  }
  fe.PrintScreen();
  out.flush();

  bool inputOpen = true;
  auto last = Clock::now();
  auto next = last;
  while (!fe.quitRequested()) {
    if (window) {
      // Input is read before the commands and the step, so a tap reaches the game ahead of this
      // frame's update.
      window->Poll();
      if (window->closeRequested()) break;
    }
    if (inputOpen) {
      std::vector<std::string> lines;
      // False marks the end of input, after which the reader is not asked again. Lines delivered
      // by that same call are still queued and run.
      inputOpen = reader.Poll(lines);
      pending.insert(pending.end(), lines.begin(), lines.end());
    }
    // The conditions are tested again before each line, so a `wait` in the middle of a pasted
    // batch holds back the rest of it, and a `quit` drops what follows.
    while (!pending.empty() && Clock::now() >= holdUntil && !fe.quitRequested()) {
      std::string line = std::move(pending.front());
      pending.pop_front();
      fe.Execute(line);
      out.flush();
    }
    // Leaves at once, without stepping or showing another frame after the quit.
    if (fe.quitRequested()) break;
    // In the terminal the end of input ends the game; a window stays until it is closed.
    if (!window && !inputOpen && pending.empty() && Clock::now() >= holdUntil) break;

    auto now = Clock::now();
    // Measured from the previous frame's reading, so time spent running commands counts as well.
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // After a stall of 2 s the game moves by 0.25 s and the rest is dropped, since last already
    // stands at now.
    world.Step(dt < kMaxStep ? dt : kMaxStep);
    if (window) window->Present();

    // The next start is counted from the previous one rather than from now, so the work done in
    // the frame comes off the pause: with a 25 ms period and 10 ms of work, the loop sleeps 15 ms.
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FramePeriod(world)));
    now = Clock::now();
    if (next < now) next = now;  // late: don't try to catch up with a burst of frames
    std::this_thread::sleep_until(next);
  }
  return 0;
}
}  // namespace

namespace {
// A folder made for one run and removed with everything in it at the end.
struct ScratchFolder {
  // Stays empty until Make succeeds, which tells the destructor that there is nothing to remove.
  std::string path;
  bool Make() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "chicken-defence-script-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so it needs this writable
    // copy. On failure path stays empty, and Run reads errno for its message.
    if (!mkdtemp(pattern.data())) return false;
    path = pattern;
    return true;
  }
  ~ScratchFolder() {
    // Takes the error instead of letting remove_all throw from a destructor; a folder that can't
    // be removed stays behind.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

// Nothing ties this text to ParseArgs, so a new or changed option has to be edited in both.
std::string GameApp::Usage() {
  return "usage: game [--data DIR] [--content DIR] [--scene NAME] [--script FILE | --frames N]\n"
         "            [--seed N] [--clock \"MM/dd/yyyy HH:mm:ss\"] [--server URL] [--log-host URL]\n"
         "            [--window | --text] [--shots DIR] [--debug]\n"
         "  --data DIR     folder for saved progress (default $XDG_DATA_HOME/chicken-defence\n"
         "                 or ~/.local/share/chicken-defence; with --script and no --data, a\n"
         "                 fresh temporary folder, removed at the end)\n"
         "  --content DIR  folder of the built-in content (default: what the build wrote)\n"
         "  --script FILE  run the commands in FILE with fixed 1/40 s frames, then exit\n"
         "                 (exit code 1 if a command was wrong)\n"
         "                 (while a web request is in flight each frame first waits up to its\n"
         "                 length of real time for the network, so downloads finish as in play)\n"
         "  --frames N     run N frames and exit\n"
         "  --seed N       seed the game's random numbers (default: a fixed seed)\n"
         "  --clock TIME   start the wall clock at TIME, \"MM/dd/yyyy HH:mm:ss\", and move it\n"
         "                 with the game's frames; with --seed a script replays exactly (A/B\n"
         "                 group, days and sign-in included): a fault report is a script and\n"
         "                 these two options\n"
         "  --server URL   download server root (default http://127.0.0.1:8710, ./run serve)\n"
         "  --log-host URL analytics endpoint host instead of the build settings' LogServiceHost\n"
         "  --scene NAME   start at scene NAME (SDKDemo: the ads SDK's developer screen, in\n"
         "                 developer builds)\n"
         "  --window       play in a desktop window (the default when a display is present;\n"
         "                 the mouse is the finger, Escape the back key, C the screenshot key)\n"
         "  --text         play in the terminal even when a display is present\n"
         "  --shots DIR    after every screen command save a picture of the frame as\n"
         "                 DIR/shot0001.png, shot0002.png, ... (a picture book of a script)\n"
         "  --debug        write the debug log to standard error\n"
         "Without --script or --frames the game reads commands from standard input (in the\n"
         "window too).\n";
}

// Reads the arguments from left to right, as `--seed 7` or `--seed=7`; a repeated option replaces
// its earlier value. Options that exclude one another are compared after the loop, so their order
// on the line doesn't matter. On failure, o keeps what was read up to then and should not be used.
bool GameApp::ParseArgs(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string value;
    bool inlineValue = false;
    // The rfind from position 0 tests for the leading dashes. The split is at the first equals
    // sign, so `--data=a=b` gives the value a=b.
    if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inlineValue = true;
    }
    // Gives an option its value, from behind the equals sign or from the next argument, which it
    // then steps over. That argument is taken whatever it looks like: after `--data --debug`, the
    // folder is named --debug.
    auto take = [&](std::string& into) {
      if (inlineValue) {
        into = value;
      } else if (i + 1 < argc) {
        into = argv[++i];
      } else {
        error = a + " needs a value";
        return false;
      }
      // An empty string in Options means "not given", so `--data=` is refused here rather than
      // quietly treated as absent.
      if (into.empty()) {
        error = a + " needs a value";
        return false;
      }
      return true;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--text") {
      o.text = true;
    } else if (a == "--shots") {
      if (!take(o.shots)) return false;
    } else if (a == "--data") {
      if (!take(o.dataDir)) return false;
    } else if (a == "--content") {
      if (!take(o.contentDir)) return false;
    } else if (a == "--script") {
      if (!take(o.script)) return false;
    } else if (a == "--scene") {
      if (!take(o.scene)) return false;
    } else if (a == "--server") {
      if (!take(o.serverUrl)) return false;
    } else if (a == "--log-host") {
      if (!take(o.logHost)) return false;
    } else if (a == "--seed") {
      std::string n;
      if (!take(n)) return false;
      long v = 0;
      if (!engine::TextFrontEnd::ParseInt(n, 0, 2147483647L, v)) {
        error = "--seed needs a whole number from 0 to 2147483647, not '" + n + "'";
        return false;
      }
      // A flag of its own, because 0 is a valid seed and can't mark a missing one.
      o.seeded = true;
      o.seed = static_cast<unsigned long long>(v);
    } else if (a == "--clock") {
      if (!take(o.clock)) return false;
      // Parsed here just to reject bad text early; the text itself is kept, and Run parses it
      // again to start the clock.
      if (!engine::DateTime::ParseExact(o.clock)) {
        error = "--clock needs \"MM/dd/yyyy HH:mm:ss\", not '" + o.clock + "'";
        return false;
      }
    } else if (a == "--frames") {
      std::string n;
      if (!take(n)) return false;
      // Zero is a valid count: the scene is loaded and no frames are stepped. The default of -1
      // marks the option as not given, which is why later tests ask for >= 0.
      if (!engine::TextFrontEnd::ParseInt(n, 0, 100000000, o.frames)) {
        error = "--frames needs a whole number of frames, not '" + n + "'";
        return false;
      }
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  if (!o.script.empty() && o.frames >= 0) {
    error = "choose one of --script and --frames";
    return false;
  }
  if (o.window && o.text) {
    error = "choose one of --window and --text";
    return false;
  }
  if (o.window && (!o.script.empty() || o.frames >= 0)) {
    error = "--window plays interactively: it does not go with --script or --frames";
    return false;
  }
  return true;
}

// Takes the first usable choice: the override, XDG_DATA_HOME, HOME, and last a folder relative to
// the working directory. It returns a name and creates nothing; Run makes the folder.
std::string GameApp::DataDir(const std::string& override) {
  if (!override.empty()) return override;
  // The base directory spec ignores relative values.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/chicken-defence";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/chicken-defence";
  return "userdata";
}

// Returns 0 after a normal run, 1 when a script had wrong commands, and 2 when a folder, window,
// scene or script is not to be had. The returns with 2 leave before the quit notice at the end.
int GameApp::Run(std::ostream& out, std::ostream& err) {
  engine::Log::SetDebug(opt_.debug);
  engine::RegisterEngineComponents();
  // A script without --data plays a fresh install, so it runs the same every time (a script is
  // how a fault is reported); the folder outlives the world, which closes its files first.
  ScratchFolder scratch;
  if (!opt_.script.empty() && opt_.dataDir.empty() && !scratch.Make()) {
    err << "can't make a temporary data folder: " << std::strerror(errno) << "\n";
    return 2;
  }
  engine::World world;
  auto& paths = world.paths();
  // The scratch path is empty unless Make ran and succeeded, so it also tells which kind of folder
  // this run uses.
  paths.persistentData = scratch.path.empty() ? DataDir(opt_.dataDir) : scratch.path;
  paths.streamingAssets = opt_.contentDir;
  paths.resources = opt_.contentDir;

  std::error_code ec;
  // A folder that already exists is not an error and leaves ec clear.
  std::filesystem::create_directories(paths.persistentData, ec);
  if (ec) {
    err << "warning: can't use " << paths.persistentData << " (" << ec.message()
        << "); progress is kept in memory only\n";
    world.SetSettings(engine::MakeMemorySettingsStore());
  } else {
    world.SetSettings(engine::MakeSqliteSettingsStore(paths.persistentData + "/settings.db"));
  }

  // Seed and clock come first: the first managers made read them (the A/B group, the days).
  if (opt_.seeded) world.random().Seed(opt_.seed);
  if (!opt_.clock.empty())
    if (auto start = engine::DateTime::ParseExact(opt_.clock))
      world.SetClock(std::make_unique<engine::FrameClock>(world, *start));
  // Placed in the world ahead of the scenes, so that code they start can find this account.
  if (!opt_.logHost.empty()) world.Set(LogAccount(opt_.contentDir, opt_.logHost));
  if (!opt_.serverUrl.empty()) ConfigAssetsMgr::Instance(world).serverUrl = opt_.serverUrl;

  // The window opens before the game starts, so a window that can't open stops nothing half-way.
  std::unique_ptr<GameWindow> window;
  // A frame count below zero means that --frames was not given.
  const bool interactive = opt_.script.empty() && opt_.frames < 0;
  // With --window, a window that can't open ends the run. Without it, an interactive run tries one
  // when a display is named and --text is absent, and falls back to the terminal. Script and frame
  // runs get none, since ParseArgs refuses --window beside them.
  if (opt_.window || (interactive && !opt_.text && GameWindow::DisplayNamed())) {
    std::string why;
    window = GameWindow::Open(world, why);
    if (!window && opt_.window) {
      err << "can't open a window: " << why << "\n";
      return 2;
    }
    if (!window) err << "no window (" << why << "): playing in the terminal\n";
  }
  if (window) {
    // The window's focus and minimising are the phone's focus and pause.
    window->onFocus = [&world](bool hasFocus) { StatisticsControl::Instance(world).OnApplicationFocus(hasFocus); };
    window->onPause = [&world](bool paused) {
      // Looked up at the time of the event rather than held from here, because either may be
      // absent when the window is minimised.
      if (auto* gifts = world.TryGet<AdvertiseGiftMgr>()) gifts->OnApplicationPause(paused);
      if (auto* bridge = PlatformSendMessage::Instance(world)) bridge->OnApplicationPause(paused);
    };
  }

  std::string first = RegisterScenes(world);
  if (!opt_.scene.empty()) {
    // The name can be checked only after RegisterScenes has run; without --scene, the name it
    // returned is loaded.
    if (!world.scenes().Has(opt_.scene)) {
      err << "there is no scene " << opt_.scene << "\n";
      return 2;
    }
    first = opt_.scene;
  }
  world.scenes().LoadScene(first);

  engine::TextFrontEnd fe(world, out);
  RegisterCommands(fe);
  // Wraps the `screen` handler in place at this point, so it has to follow whatever registers that
  // command.
  AddPictureCommands(fe, window.get(), opt_.shots);
  int code = 0;
  if (!opt_.script.empty()) {
    std::ifstream in(opt_.script);
    if (!in) {
      err << "can't read the script " << opt_.script << "\n";
      return 2;
    }
    int errors = fe.RunScript(in);
    out.flush();
    // Folded to 1 because an exit status keeps eight bits on POSIX systems: 256 errors passed on
    // as they are would read as success.
    code = errors > 0 ? 1 : 0;
  } else if (opt_.frames >= 0) {
    fe.StepFrames(opt_.frames);
  } else {
    code = Interactive(world, fe, window.get(), out, err);
  }
  // The program is closing: the services that report or save on quit do it now.
  StatisticsControl::Instance(world).OnApplicationQuit();
  return code;
}

}  // namespace game
