#pragma once
// The authoring check of scenes and templates: rule files (checks/NAME.json below the content
// folder) name, per scene or template file, the objects that must carry a component and the
// members of it that must be set where the file is authored:
//   {"rules": [{"file": "scenes/Game.json", "path": "UIDynamicEffect",
//               "component": "UIDynamicEffectMgr", "set": ["hpGo"], "allowEmpty": []}]}
// "file" is relative to the content folder ("templates/traps/*.json" matches every file of the
// folder); "path" names the object below the file's root ("" the root itself); a member in "set"
// must be present and set (a non-empty text, reference or list; any number or flag), one in
// "allowEmpty" present but possibly an empty list. A reference must name an object of the file,
// unless it leads below an object whose children the file leaves to code. Each fault names the
// file, the object path and the member. The component registry must be filled first.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/ContentIssue.h"

namespace game {

class SceneChecker {
 public:
  /// The rules folder below the content folder.
  static constexpr const char* kFolder = "checks";
  /// Largest rules, scene or template file read, in bytes.
  static constexpr std::uintmax_t kMaxBytes = 8u << 20;

  /// Check contentDir against every rules file of its checks folder (none is no fault); false on
  /// any fault.
  bool Check(const std::string& contentDir);
  /// Check contentDir against one rules text, reported as the file rulesFile ("checks/x.json").
  bool CheckRules(const std::string& contentDir, const std::string& rulesFile, std::string_view text);

  /// Return the faults found so far; file names are relative to the content folder.
  const std::vector<ContentIssue>& issues() const { return issues_; }
  /// Return the number of rules checked so far.
  size_t ruleCount() const { return ruleCount_; }

 private:
  struct Rule;
  void CheckRule(const std::string& contentDir, const std::string& rulesFile, size_t index,
                 const Rule& rule);
  void CheckFile(const std::string& contentDir, const std::string& file, const Rule& rule);
  const nlohmann::json* Read(const std::string& contentDir, const std::string& file);
  bool Add(const std::string& file, std::string message);

  std::map<std::string, nlohmann::json> files_;  // parsed files by name (discarded: unreadable)
  std::vector<ContentIssue> issues_;
  size_t ruleCount_ = 0;
};

}  // namespace game
