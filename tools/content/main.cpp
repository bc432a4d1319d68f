// content_tool: checks the authored tables and writes the bundles the game reads.
//   content_tool check [--tables DIR] [--maps DIR]
//   content_tool build [--tables DIR] [--maps DIR] [--server-out DIR] [--builtin-out DIR]
//                      [--version N]
// A failed check prints file, line and column of every fault and writes nothing.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/config/CellText.h"
#include "core/config/ContentBuilder.h"
#include "core/config/ContentChecker.h"
#include "core/config/ContentLayout.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: content_tool check [--tables DIR] [--maps DIR]\n"
               "       content_tool build [--tables DIR] [--maps DIR] [--server-out DIR] "
               "[--builtin-out DIR] [--version N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command != "check" && command != "build") return Usage();
  std::string tables = "content/tables", maps = "content/maps", serverOut, builtinOut;
  int version = game::ContentLayout::kBuiltInVersion;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (arg == "--tables")
      tables = value;
    else if (arg == "--maps")
      maps = value;
    else if (arg == "--server-out")
      serverOut = value;
    else if (arg == "--builtin-out")
      builtinOut = value;
    else if (arg == "--version") {
      auto v = game::CellText::ParseInt(value);
      if (!v || *v <= 0) {
        std::fprintf(stderr, "content_tool: the version must be a positive integer\n");
        return 2;
      }
      version = *v;
    } else {
      return Usage();
    }
  }

  game::ContentChecker checker;
  // Levels must name maps that exist, once there is a map folder.
  std::error_code ec;
  if (std::filesystem::is_directory(maps, ec)) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(maps, ec))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    checker.SetMapNames(std::move(names));
  }
  bool ok = checker.LoadFolder(tables);
  ok = checker.Check() && ok;
  for (const game::ContentIssue& issue : checker.issues())
    std::fprintf(stderr, "%s/%s\n", tables.c_str(), issue.ToString().c_str());
  if (!ok) {
    std::fprintf(stderr, "content_tool: %zu fault(s); nothing written\n", checker.issues().size());
    return 1;
  }
  if (command == "check") {
    std::printf("content_tool: %s passes the checks\n", tables.c_str());
    return 0;
  }
  std::string error;
  if (!serverOut.empty() &&
      !game::ContentBuilder::WriteServerFolder(checker.tables(), serverOut, version, error)) {
    std::fprintf(stderr, "content_tool: %s\n", error.c_str());
    return 1;
  }
  if (!builtinOut.empty() &&
      !game::ContentBuilder::WriteBuiltIn(checker.tables(), builtinOut, error)) {
    std::fprintf(stderr, "content_tool: %s\n", error.c_str());
    return 1;
  }
  std::printf("content_tool: wrote version %d%s%s%s%s\n", version, serverOut.empty() ? "" : " to ",
              serverOut.c_str(), builtinOut.empty() ? "" : ", built-in copy to ",
              builtinOut.c_str());
  return 0;
}
