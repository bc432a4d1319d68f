#include "battle/ContentTool.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "battle/WaveChoiceChecker.h"
#include "battle/map/MapChecker.h"
#include "battle/map/MapLibrary.h"
#include "core/config/CellText.h"
#include "core/config/ContentBuilder.h"
#include "core/config/ContentChecker.h"
#include "core/config/ContentLayout.h"
#include "core/config/SceneChecker.h"
#include "core/startup/GameComponents.h"

namespace game {

namespace {

struct Options {
  std::string command;
  std::string tables = "content/tables";
  std::string maps = "content/maps";
  std::string content = "content";
  std::string serverOut;
  std::string builtinOut;
  int version = ContentLayout::kBuiltInVersion;
};

// Parse the command line; nullopt with err set when it is not one the tool knows.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& err) {
  Options o;
  if (args.empty() || (args[0] != "check" && args[0] != "build")) {
    err += ContentTool::Usage();
    return std::nullopt;
  }
  o.command = args[0];
  for (size_t i = 1; i < args.size(); i += 2) {
    const std::string_view arg = args[i];
    if (i + 1 >= args.size()) {
      err += ContentTool::Usage();
      return std::nullopt;
    }
    const std::string& value = args[i + 1];
    if (arg == "--tables") {
      o.tables = value;
    } else if (arg == "--maps") {
      o.maps = value;
    } else if (arg == "--content") {
      o.content = value;
    } else if (arg == "--server-out") {
      o.serverOut = value;
    } else if (arg == "--builtin-out") {
      o.builtinOut = value;
    } else if (arg == "--version") {
      auto v = CellText::ParseInt(value);
      if (!v || *v <= 0) {
        err += "content_tool: the version must be a positive integer\n";
        return std::nullopt;
      }
      o.version = *v;
    } else {
      err += ContentTool::Usage();
      return std::nullopt;
    }
  }
  return o;
}

// The path a person opens for an issue: map files under the maps folder, tables under theirs.
std::string Where(const ContentIssue& issue, const Options& o) {
  const std::string_view folder = MapChecker::kFolder;
  const std::string text = issue.ToString();
  const std::string_view file = issue.file;
  if (file == folder || (file.starts_with(folder) && file.substr(folder.size()).starts_with("/")))
    return o.maps + text.substr(folder.size());
  // Templates lie beside the tables folder, in the content folder.
  if (file.starts_with("templates/"))
    return (std::filesystem::path(o.tables) / ".." / text).lexically_normal().string();
  return o.tables + "/" + text;
}

// Copy the scene files into the built-in folder: the game builds its scenes from there.
bool CopyScenes(const Options& o, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(o.content) / "scenes";
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return true;
  const fs::path to = fs::path(o.builtinOut) / "scenes";
  fs::create_directories(to, ec);
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json")
      fs::copy_file(it->path(), to / it->path().filename(), fs::copy_options::overwrite_existing, ec);
  if (ec) error = "the scenes: " + ec.message();
  return !ec;
}

}  // namespace

const char* ContentTool::Usage() {
  return "usage: content_tool check [--tables DIR] [--maps DIR] [--content DIR]\n"
         "       content_tool build [--tables DIR] [--maps DIR] [--content DIR] [--server-out DIR] "
         "[--builtin-out DIR] [--version N]\n";
}

int ContentTool::Run(const std::vector<std::string>& args, std::string& out, std::string& err) {
  const std::optional<Options> parsed = Parse(args, err);
  if (!parsed) return 2;
  const Options& o = *parsed;

  // The maps are optional (a table-only checkout); once the folder exists, levels must name
  // its maps and the maps must fit the levels.
  std::error_code ec;
  const bool withMaps = std::filesystem::is_directory(o.maps, ec);
  MapChecker maps;
  ContentChecker checker;
  if (withMaps) {
    maps.LoadFolder(o.maps);
    checker.SetMapNames(maps.MapNames());
  }
  // The configuration template's picture lists sit beside the tables; once the file exists,
  // every picture the tables name must be in it.
  std::filesystem::path content = std::filesystem::path(o.tables).lexically_normal();
  if (!content.has_filename()) content = content.parent_path();
  const std::filesystem::path pictures = content.parent_path() / PictureLists::kFile;
  if (std::filesystem::exists(pictures, ec)) checker.LoadPictureFile(pictures.string());
  const bool tablesRead = checker.LoadFolder(o.tables);
  bool ok = checker.Check() && tablesRead;
  std::vector<ContentIssue> issues = checker.issues();
  // Tables that did not import cleanly would only add follow-on faults to the cross checks.
  const ConfigTables* tables = tablesRead ? &checker.tables() : nullptr;
  if (withMaps) {
    ok = maps.Check(tables) && ok;
    issues.insert(issues.end(), maps.issues().begin(), maps.issues().end());
  }
  if (tables) {
    const std::vector<ContentIssue> waves = WaveChoiceChecker::Check(*tables->waveSelectConfig);
    ok = ok && waves.empty();
    issues.insert(issues.end(), waves.begin(), waves.end());
  }
  for (const ContentIssue& issue : issues) err += Where(issue, o) + "\n";
  // Scenes and templates against the rules of the checks folder (scene files by object path).
  RegisterGameComponents();
  SceneChecker scenes;
  ok = scenes.Check(o.content) && ok;
  for (const ContentIssue& issue : scenes.issues()) err += o.content + "/" + issue.ToString() + "\n";
  const size_t faults = issues.size() + scenes.issues().size();
  if (!ok) {
    err += "content_tool: " + std::to_string(faults) + " fault(s); nothing written\n";
    return 1;
  }
  if (o.command == "check") {
    out += "content_tool: " + o.tables + (withMaps ? " and " + o.maps : std::string()) +
           " pass the checks";
    if (scenes.ruleCount() > 0) out += ", and " + std::to_string(scenes.ruleCount()) + " scene rule(s)";
    out += "\n";
    return 0;
  }

  // Every bundle is made before anything is written, so a failure leaves the folders as they were.
  std::string error;
  std::vector<std::uint8_t> levelBundle;
  if (withMaps) {
    auto bytes = MapLibrary::BundleBytes(maps.maps(), maps.texts(), error);
    if (!bytes) {
      err += "content_tool: the level-map bundle: " + error + "\n";
      return 1;
    }
    levelBundle = std::move(*bytes);
  }
  if (!o.serverOut.empty() && !ContentBuilder::WriteServerFolder(checker.tables(), levelBundle,
                                                                 o.serverOut, o.version, error)) {
    err += "content_tool: " + error + "\n";
    return 1;
  }
  if (!o.builtinOut.empty() &&
      (!ContentBuilder::WriteBuiltIn(checker.tables(), levelBundle, o.builtinOut, error) ||
       !CopyScenes(o, error))) {
    err += "content_tool: " + error + "\n";
    return 1;
  }
  out += "content_tool: wrote version " + std::to_string(o.version);
  if (!o.serverOut.empty()) out += " to " + o.serverOut;
  if (!o.builtinOut.empty()) out += ", built-in copy to " + o.builtinOut;
  out += withMaps ? " with " + std::to_string(maps.maps().size()) + " level map(s)\n" : "\n";
  return 0;
}

}  // namespace game
