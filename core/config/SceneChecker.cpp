/*
 * Checks authored scene and template files against rule files and gathers the faults as issues.
 * Check feeds each rules file to CheckRules, which decodes the rules and passes each sound one to
 * CheckRule; that tests the rule against the real component type, expands a file pattern and calls
 * CheckFile per file. CheckFile works on the raw JSON and builds no scene. Parsed content files
 * are cached in files_, whose key is the file name without the content folder, so one checker
 * serves one content folder.
 */
#include "core/config/SceneChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"

namespace game {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Decides how CheckFile treats a value: strings in a Ref or RefList are followed as object paths,
// while the other kinds are only tested for being set.
enum class MemberKind { Scalar, Text, List, Ref, RefList };

// The members a component lists for data, with what each holds.
class MemberNames final : public engine::FieldVisitor {
 public:
  // Filled by passing this visitor to a component's VisitFields; the field values are ignored,
  // only name and kind are kept.
  std::map<std::string, MemberKind, std::less<>> kinds;

  void Field(std::string_view n, bool&) override { Add(n, MemberKind::Scalar); }
  void Field(std::string_view n, int&) override { Add(n, MemberKind::Scalar); }
  void Field(std::string_view n, float&) override { Add(n, MemberKind::Scalar); }
  void Field(std::string_view n, double&) override { Add(n, MemberKind::Scalar); }
  void Field(std::string_view n, std::string&) override { Add(n, MemberKind::Text); }
  void Field(std::string_view n, engine::Vector2&) override { Add(n, MemberKind::Scalar); }
  void Field(std::string_view n, engine::Vector3&) override { Add(n, MemberKind::Scalar); }
  void Field(std::string_view n, engine::Color&) override { Add(n, MemberKind::Scalar); }
  void Field(std::string_view n, std::vector<int>&) override { Add(n, MemberKind::List); }
  void Field(std::string_view n, std::vector<float>&) override { Add(n, MemberKind::List); }
  void Field(std::string_view n, std::vector<std::string>&) override { Add(n, MemberKind::List); }
  void Field(std::string_view n, std::vector<engine::Vector3>&) override { Add(n, MemberKind::List); }
  void RefField(std::string_view n, std::shared_ptr<engine::ObjectSlot>&, engine::RefResolver) override {
    Add(n, MemberKind::Ref);
  }
  void RefListField(std::string_view n, std::vector<std::shared_ptr<engine::ObjectSlot>>&,
                    engine::RefResolver) override {
    Add(n, MemberKind::RefList);
  }
  // A list of plain records is written as a list of objects.
  void RecordCount(std::string_view n, size_t&) override { Add(n, MemberKind::List); }

 private:
  void Add(std::string_view n, MemberKind k) { kinds.emplace(std::string(n), k); }
};

// An object without a name answers to "Object", so a path can reach it under that name.
std::string ObjectName(const Json& obj) {
  auto it = obj.find("name");
  return it != obj.end() && it->is_string() ? it->get<std::string>() : "Object";
}

// The authored child of obj with that name, or null.
const Json* Child(const Json& obj, std::string_view name) {
  auto it = obj.find("children");
  if (it == obj.end() || !it->is_array()) return nullptr;
  // The first match wins, so of several siblings with the same name only the first can be reached
  // by a path.
  for (const Json& c : *it)
    if (c.is_object() && ObjectName(c) == name) return &c;
  return nullptr;
}

bool HasAuthoredChildren(const Json& obj) {
  auto it = obj.find("children");
  return it != obj.end() && it->is_array() && !it->empty();
}

// Walk path ("A/B/C", "" the root) from root. found is the object reached, or null; last is the
// deepest object on the way.
struct Walk {
  const Json* found = nullptr;
  const Json* last = nullptr;
};
// For "A/B/C" where B has no child C, found is null and last is B, which lets the caller ask
// whether B lists its children at all. On success both point to the object reached. The pointers
// lead into root, which must outlive the result.
Walk WalkPath(const Json& root, std::string_view path) {
  Walk w{&root, &root};
  if (path.empty() || path == ".") return w;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Json* next = Child(*w.last, name);
    if (!next) {
      w.found = nullptr;
      return w;
    }
    w.last = w.found = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return w;
}

const Json* ComponentOf(const Json& obj, const std::string& type) {
  auto it = obj.find("components");
  if (it == obj.end() || !it->is_array()) return nullptr;
  for (const Json& c : *it)
    if (c.is_object() && c.value("type", std::string()) == type) return &c;
  return nullptr;
}

bool ReadStrings(const Json& rule, const char* key, std::vector<std::string>& out) {
  auto it = rule.find(key);
  // An absent list is fine and leaves out empty; a list holding an empty or non-string entry makes
  // the whole rule malformed.
  if (it == rule.end()) return true;
  if (!it->is_array()) return false;
  for (const Json& e : *it) {
    if (!e.is_string() || e.get<std::string>().empty()) return false;
    out.push_back(e.get<std::string>());
  }
  return true;
}

}  // namespace

struct SceneChecker::Rule {
  std::string file;
  std::string path;
  std::string component;
  std::vector<std::string> set;
  std::vector<std::string> allowEmpty;
};

// Returns false every time, so a failing check can record its fault and return in one statement.
bool SceneChecker::Add(const std::string& file, std::string message) {
  issues_.push_back(ContentIssue{file, 0, -1, "", std::move(message)});
  return false;
}

const Json* SceneChecker::Read(const std::string& contentDir, const std::string& file) {
  // A file that failed is cached too, as a discarded value, so its fault is reported once however
  // many rules name it. Pointers handed out earlier stay valid, since adding to a std::map does
  // not move its elements.
  auto found = files_.find(file);
  if (found == files_.end()) {
    Json parsed(Json::value_t::discarded);
    const fs::path p = fs::path(contentDir) / file;
    std::error_code ec;
    // Taken before opening, so an oversized file is refused without being loaded; a missing file
    // shows up here through ec.
    const auto size = fs::file_size(p, ec);
    if (ec) {
      Add(file, "unknown file");
    } else if (size > kMaxBytes) {
      Add(file, "the file is too large");
    } else {
      std::ifstream in(p, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      parsed = Json::parse(text.str(), nullptr, false);
      if (parsed.is_discarded()) Add(file, "not valid JSON");
      else if (!parsed.is_object()) {
        Add(file, "the root must be an object description");
        parsed = Json(Json::value_t::discarded);
      }
    }
    found = files_.emplace(file, std::move(parsed)).first;
  }
  return found->second.is_discarded() ? nullptr : &found->second;
}

bool SceneChecker::Check(const std::string& contentDir) {
  const fs::path dir = fs::path(contentDir) / kFolder;
  std::error_code ec;
  // Without a checks folder there is nothing to enforce, so this counts as success.
  if (!fs::is_directory(dir, ec)) return true;
  std::vector<fs::path> rules;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") rules.push_back(it->path());
  if (ec) return Add(kFolder, "cannot be read: " + ec.message());
  // Directory order is unspecified; sorting keeps the order of the reported faults the same from
  // run to run.
  std::sort(rules.begin(), rules.end());
  // issues_ gathers across calls, so success means that this call added none, not that the list is
  // empty.
  const size_t before = issues_.size();
  for (const fs::path& p : rules) {
    const std::string name = std::string(kFolder) + "/" + p.filename().string();
    const auto size = fs::file_size(p, ec);
    if (ec || size > kMaxBytes) {
      Add(name, ec ? "cannot be read" : "the file is too large");
      // One unreadable rules file does not keep the others from being checked.
      continue;
    }
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    CheckRules(contentDir, name, text.str());
  }
  return issues_.size() == before;
}

bool SceneChecker::CheckRules(const std::string& contentDir, const std::string& rulesFile,
                              std::string_view text) {
  const size_t before = issues_.size();
  const Json doc = Json::parse(text, nullptr, false);
  auto rules = doc.is_object() ? doc.find("rules") : doc.end();
  if (doc.is_discarded() || !doc.is_object() || rules == doc.end() || !rules->is_array())
    return Add(rulesFile, "a rules file is {\"rules\": [...]}");
  for (size_t i = 0; i < rules->size(); ++i) {
    const Json& r = (*rules)[i];
    const std::string where = "rule " + std::to_string(i + 1);
    Rule rule;
    // Fetches one text of the rule. An optional key may be absent or empty, which for "path" means
    // the root, but a value that is not a string is refused either way.
    auto text = [&](const char* key, std::string& out, bool required) {
      auto it = r.find(key);
      if (it == r.end()) return !required;
      if (!it->is_string()) return false;
      out = it->get<std::string>();
      return !required || !out.empty();
    };
    // The object test comes first and short-circuits, so the keys are looked up only on an object.
    if (!r.is_object() || !text("file", rule.file, true) || !text("path", rule.path, false) ||
        !text("component", rule.component, true) || !ReadStrings(r, "set", rule.set) ||
        !ReadStrings(r, "allowEmpty", rule.allowEmpty)) {
      Add(rulesFile, where + ": needs a file and a component, an optional path, and lists of member names");
      continue;
    }
    // Malformed rules are not counted, but a rule whose component or members turn out to be
    // unknown is.
    ++ruleCount_;
    CheckRule(contentDir, rulesFile, i, rule);
  }
  return issues_.size() == before;
}

void SceneChecker::CheckRule(const std::string& contentDir, const std::string& rulesFile,
                             size_t index, const Rule& rule) {
  const std::string where = "rule " + std::to_string(index + 1);
  // The rule itself must name a real component and real members of it.
  std::unique_ptr<engine::Component> probe = engine::ComponentRegistry::Create(rule.component);
  // The instance exists only to list its members and is dropped when this method ends.
  if (!probe) {
    Add(rulesFile, where + ": unknown component type '" + rule.component + "'");
    return;
  }
  MemberNames names;
  probe->VisitFields(names);
  bool ok = true;
  // Both lists are gone through to the end, so each unknown member is reported. These faults are
  // filed under the rules file, and returning afterwards ensures that CheckFile sees only member
  // names the component has.
  for (const auto* list : {&rule.set, &rule.allowEmpty})
    for (const std::string& m : *list)
      if (!names.kinds.count(m)) ok = Add(rulesFile, where + ": " + rule.component + " has no member '" + m + "'");
  if (!ok) return;

  const std::string suffix = "*.json";
  if (!rule.file.ends_with(suffix)) {
    CheckFile(contentDir, rule.file, rule);
    return;
  }
  const std::string folder = rule.file.substr(0, rule.file.size() - suffix.size());
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(contentDir) / folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json")
      files.push_back(folder + it->path().filename().string());
  std::sort(files.begin(), files.end());
  // A missing folder ends here too, as the iterator then yields no files.
  if (files.empty()) {
    Add(rule.file, "unknown file: nothing matches");
    return;
  }
  for (const std::string& f : files) CheckFile(contentDir, f, rule);
}

void SceneChecker::CheckFile(const std::string& contentDir, const std::string& file, const Rule& rule) {
  const Json* root = Read(contentDir, file);
  // Read has already recorded why the file cannot be used.
  if (!root) return;
  const std::string at = rule.path.empty() ? "(root)" : rule.path;
  const Walk w = WalkPath(*root, rule.path);
  if (!w.found) {
    Add(file, at + ": no such object");
    return;
  }
  const Json* comp = ComponentOf(*w.found, rule.component);
  if (!comp) {
    Add(file, at + ": no component " + rule.component);
    return;
  }
  MemberNames names;
  // Create is used without a null test because CheckRule has already made this component type.
  engine::ComponentRegistry::Create(rule.component)->VisitFields(names);
  // The result is not used by the loops below; returning early just limits each member to its
  // first fault.
  auto check = [&](const std::string& member, bool mayBeEmpty) {
    const std::string what = at + ": " + rule.component + "." + member;
    auto it = comp->find(member);
    // A missing or null member is a fault even under allowEmpty, which excuses only an empty list
    // or text. The values 0 and false count as set.
    if (it == comp->end() || it->is_null()) return Add(file, what + ": not set");
    if (it->is_array() && it->empty() && !mayBeEmpty) return Add(file, what + ": an empty list");
    if (it->is_string() && it->get<std::string>().empty() && !mayBeEmpty)
      return Add(file, what + ": empty");
    const MemberKind kind = names.kinds.at(member);
    std::vector<std::string> paths;
    if (kind == MemberKind::Ref && it->is_string()) paths.push_back(it->get<std::string>());
    if (kind == MemberKind::RefList && it->is_array())
      for (const Json& e : *it)
        if (e.is_string()) paths.push_back(e.get<std::string>());
    // Paths start at the root of the file, not at the object of the rule. For "HUD/Bar/Fill", a
    // Bar without children is accepted, while a Bar that lists children but no Fill is a fault. An
    // empty path means the root and passes.
    for (const std::string& p : paths) {
      // Below an object whose children the file leaves out, code builds what the path names.
      const Walk target = WalkPath(*root, p);
      if (!target.found && HasAuthoredChildren(*target.last))
        return Add(file, what + ": names '" + p + "', which is not in the file");
    }
    return true;
  };
  for (const std::string& m : rule.set) check(m, false);
  for (const std::string& m : rule.allowEmpty) check(m, true);
}

}  // namespace game
