#pragma once
// The content tool's work, kept out of its main() so tests can run it: reads the tables and the
// level maps, runs every authoring check (tables, maps against the tables, wave choices) and on
// success writes the bundles. A failed check reports each fault by file, line and column and
// writes nothing.
#include <string>
#include <vector>

namespace game {

class ContentTool {
 public:
  /// Run one command line (without the program name): "check" or "build" with their options.
  /// Results go to out, faults and usage to err; return the exit code (0 done, 1 a fault,
  /// 2 a bad command line).
  static int Run(const std::vector<std::string>& args, std::string& out, std::string& err);
  /// Return the usage text.
  static const char* Usage();
};

}  // namespace game
