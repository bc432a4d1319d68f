/*
 * Expands the includes of a JSON object tree in place. ExpandNode fetches a named file through the
 * caller's Reader, expands that file's own includes first, lays the including node's members over
 * the result and then walks the children. The list of files currently being expanded travels down
 * the recursion and stops both cycles and excessive nesting. FolderReader supplies a Reader for
 * files on disk.
 */
#include "engine/TemplateIncludes.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

using json = nlohmann::json;

// An include names a file below the folder the tree was read from: relative, never climbing out.
bool IsInsideFolder(const std::string& file) {
  const std::filesystem::path p(file);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

bool ExpandNode(json& node, const TemplateIncludes::Reader& read, std::vector<std::string>& chain,
                const std::string& where, std::string& err) {
  if (!node.is_object()) return true;  // the loader reports malformed descriptions
  std::string name = where;
  if (auto n = node.find("name"); n != node.end() && n->is_string())
    name = where.empty() ? n->get<std::string>() : where + "/" + n->get<std::string>();
  if (auto t = node.find("include"); t != node.end()) {
    if (!t->is_string() || t->get<std::string>().empty()) {
      err = name + ": 'include' must name a file";
      return false;
    }
    // A copy, because t points into node, which is replaced below while the name is still needed.
    const std::string file = t->get<std::string>();
    if (!IsInsideFolder(file)) {
      err = name + ": " + file + " is not a path inside the content folder";
      return false;
    }
    if (static_cast<int>(chain.size()) >= TemplateIncludes::kMaxDepth) {
      err = name + ": includes nest deeper than " + std::to_string(TemplateIncludes::kMaxDepth) + " at " + file;
      return false;
    }
    // The chain holds open files only, not every file seen: two siblings may include the same
    // file, but A including B including A is refused.
    for (const std::string& f : chain)
      if (f == file) {
        err = name + ": " + file + " includes itself";
        return false;
      }
    std::string readErr;
    std::optional<json> included = read(file, readErr);
    if (!included || !included->is_object()) {
      err = name + ": cannot include " + file + (readErr.empty() ? std::string(": not an object") : ": " + readErr);
      return false;
    }
    chain.push_back(file);
    const bool ok = ExpandNode(*included, read, chain, where, err);
    chain.pop_back();
    if (!ok) return false;
    // Members are replaced whole, not merged: a "children" list here takes the place of the file's
    // list.
    for (auto it = node.begin(); it != node.end(); ++it)
      if (it.key() != "include") (*included)[it.key()] = it.value();
    // The loader resolves the included tree's reference paths from its own root.
    (*included)["included"] = file;
    node = std::move(*included);
  }
  // Children from the file are already expanded and pass through unchanged; children written in
  // the including node are expanded here.
  if (auto c = node.find("children"); c != node.end() && c->is_array())
    for (json& child : *c)
      if (!ExpandNode(child, read, chain, name, err)) return false;
  return true;
}

}  // namespace

bool TemplateIncludes::Expand(json& desc, const Reader& read, std::string* error) {
  std::vector<std::string> chain;
  std::string err;
  if (ExpandNode(desc, read, chain, "", err)) return true;
  if (error) *error = err;
  return false;
}

TemplateIncludes::Reader TemplateIncludes::FolderReader(const std::string& folder) {
  return [folder](const std::string& file, std::string& error) -> std::optional<json> {
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Exactly 4194304 bytes is still accepted. When the size cannot be read, the open below
    // reports the problem.
    if (!ec && size > kMaxFileBytes) {
      error = path.string() + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
      return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "no file " + path.string();
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value.
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
      error = path.string() + " is not valid JSON";
      return std::nullopt;
    }
    return j;
  };
}

}  // namespace engine
