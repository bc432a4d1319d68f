// content_tool: checks the authored tables, level maps, scenes and templates and writes the
// bundles the game reads (and the scene files beside the built-in copy).
//   content_tool check [--tables DIR] [--maps DIR] [--content DIR]
//   content_tool build [--tables DIR] [--maps DIR] [--content DIR] [--server-out DIR]
//                      [--builtin-out DIR] [--version N]
// A failed check prints file, line and column (or object path and member) of every fault and
// writes nothing.
#include <cstdio>
#include <string>
#include <vector>

#include "battle/ContentTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string out, err;
  const int code = game::ContentTool::Run(args, out, err);
  std::fputs(out.c_str(), stdout);
  std::fputs(err.c_str(), stderr);
  return code;
}
