#pragma once
// The game program: builds the world, its folders and settings store, registers and loads the
// scenes, and runs frames in one of three ways: interactive (paced at the game's target frame
// rate, in a desktop window when a display is present, else in the terminal; stdin commands work
// in both), a script file (fixed 1/40 s frames, as fast as possible while no web request is in
// flight) or a fixed number of frames. A seed and a starting wall clock make a run replay.
#include <iosfwd>
#include <string>

namespace game {

class GameApp {
 public:
  struct Options {
    std::string dataDir;     // empty: $XDG_DATA_HOME/chicken-defence or ~/.local/share/...
#ifdef GAME_CONTENT_DIR
    std::string contentDir = GAME_CONTENT_DIR;
#else
    std::string contentDir = "content";
#endif
    std::string script;      // run this file and exit
    std::string scene;       // start at this scene instead of the loading scene
    long frames = -1;        // run this many frames and exit
    std::string serverUrl;   // the download server's root address (empty: the game's own)
    std::string logHost;     // the analytics endpoint's scheme and host (empty: the build's)
    bool seeded = false;     // seed the game's random source with seed
    unsigned long long seed = 0;
    std::string clock;       // "MM/dd/yyyy HH:mm:ss": the wall clock starts here, moves with frames
    bool window = false;     // play in a desktop window (fail when none can open)
    bool text = false;       // play in the terminal even when a display is present
    std::string shots;       // save a picture of the frame here after every `screen` command
    bool debug = false;
    bool help = false;
  };

  /// Read the command line; false (with the reason in error) when it is wrong.
  static bool ParseArgs(int argc, char** argv, Options& out, std::string& error);
  /// Return the usage text.
  static std::string Usage();
  /// Return the persistent-data folder: the override, else from the environment.
  static std::string DataDir(const std::string& override);

  explicit GameApp(Options o) : opt_(std::move(o)) {}
  /// Run the program; return the process exit code.
  int Run(std::ostream& out, std::ostream& err);

 private:
  Options opt_;
};

}  // namespace game
