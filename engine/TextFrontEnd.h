#pragma once
// A text front end for playing without a screen: it prints what a player would see (the shown
// canvases in sorting order with their visible elements) and reads player commands, one a line:
//   tap PATH | tapxy X Y | drag PATH X Y [STEPS] | hold PATH SECONDS | wait SECONDS | key K |
//   expect PATH TEXT | screen | help | quit        (# starts a comment; "quoted args" may hold spaces)
// Commands print nothing when they do what was asked; a gesture that did not (blocked, disabled,
// nothing responds) prints one line saying why; mistakes print "error: ..." and the run goes on.
// Gestures and key presses are played by stepping frames of frameStep until they are done;
// `wait` steps frames for the given game seconds. Game code adds commands with AddCommand.
// Commands always run between frames: a frame never runs a command, and a command steps frames
// only through StepFrames/Settle.
// While a request of the world's web client is in flight, each frame first waits (at most the
// frame's length of real time) for network progress, so scripted game time never outruns the
// network; with nothing in flight frames run as fast as the machine goes.
// A path must name one shown element: when several share it, gestures are refused with the
// candidates listed, and `screen` marks the shared paths.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

class TextFrontEnd {
 public:
  using Args = std::vector<std::string>;
  /// A command body: return an empty string on success, "usage" to print the command's usage,
  /// else the error to print.
  using Handler = std::function<std::string(TextFrontEnd&, const Args&)>;

  TextFrontEnd(World& world, std::ostream& out);

  double frameStep = 1.0 / 40.0;  // seconds per frame stepped by commands
  int dragSteps = 10;             // default frames a drag takes to move
  bool paceNetwork = true;        // frames wait for network progress while requests run

  /// Add (or replace) a command.
  void AddCommand(std::string name, std::string usage, std::string summary, Handler h);
  bool HasCommand(std::string_view name) const;
  /// Return the body of a command (empty when there is none), so a replacement can wrap it.
  Handler HandlerOf(std::string_view name) const;
  /// Run one command line; return false once quit was asked.
  bool Execute(std::string_view line);
  /// Run every line until the end of the stream or quit; return the errors met.
  int RunScript(std::istream& in);
  /// Print the screen to the output.
  void PrintScreen();
  /// Return the screen as printed.
  std::string ScreenText() const;

  World& world() { return world_; }
  std::ostream& out() { return out_; }
  bool quitRequested() const { return quit_; }
  /// Return the number of errors printed so far.
  int errors() const { return errors_; }
  /// Step n frames of frameStep.
  void StepFrames(long n);
  /// Step frames until queued pointer and key input is played; false if it did not end.
  bool Settle();
  /// Return every shown object at path (a root name, then child names); more than one means
  /// the path is shared.
  std::vector<GameObject*> ShownAt(std::string_view path) const;
  /// Return "" when path names exactly one shown element, else why not (no such element, or
  /// the candidates that share it).
  std::string CheckPath(std::string_view path) const;

  /// Split a line into words ("quoted words" keep spaces; # outside quotes ends the line).
  static bool Tokenize(std::string_view line, Args& out, std::string& error);
  /// Parse a finite number, the whole text; false on anything else.
  static bool ParseNumber(std::string_view text, double& out);
  /// Parse a whole integer within [lo, hi].
  static bool ParseInt(std::string_view text, long lo, long hi, long& out);

 private:
  struct Command {
    std::string name, usage, summary;
    Handler run;
  };
  void AddBuiltins();
  /// Run one frame, first waiting for network progress when requests are in flight.
  void StepOne();
  void PrintLines(const GameObject& go, int depth, bool isRoot, std::vector<std::string>& out) const;

  World& world_;
  std::ostream& out_;
  std::vector<Command> commands_;
  bool quit_ = false;
  int errors_ = 0;
};

}  // namespace engine
