// The scene and template check of the content tool: every shipped rule file passes on the shipped
// content; a damaged scene (or a rule that names what does not exist) is refused with its file,
// object path and member, and the build writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/ContentTool.h"
#include "core/config/SceneChecker.h"
#include "core/startup/GameComponents.h"
#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Checks scenes and templates against rule files, both through SceneChecker directly and through a
// full ContentTool build. Edit, At and Component change one spot of a JSON scene, and AddRule adds
// a rule file of its own. The damage suite applies one such change to a copy and looks for the
// matching line of the report. The path here is relative, so the tests must run from the folder
// that contains content.
const fs::path kContent = "content";

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Edit a JSON file of a content folder in place.
void Edit(const fs::path& content, const std::string& file, const std::function<void(Json&)>& edit) {
  // The file is parsed completely and closed before it is opened for writing. parse throws on
  // invalid JSON, so this helper needs a readable file to start from.
  Json j = Json::parse(ReadText(content / file));
  edit(j);
  std::ofstream(content / file, std::ios::binary) << j.dump(2);
}

// The object at a path of names below a file's root.
Json& At(Json& root, const std::vector<std::string>& names) {
  // Walks down by pointer and returns a reference into root, so a change made through it lands in
  // the document that Edit writes back.
  Json* o = &root;
  for (const std::string& n : names)
    for (Json& c : (*o)["children"])
      if (c.value("name", "") == n) {
        o = &c;
        // Stops at the first child of that name; the next name is then searched among the children
        // of the object just found.
        break;
      }
  return *o;
}

// Add a rules file holding one rule.
void AddRule(const fs::path& content, const Json& rule) {
  // The rule stands alone in its file, which is why the expected reports call it "rule 1".
  std::ofstream(content / "checks/extra.json") << Json{{"rules", Json::array({rule})}}.dump();
}

// The first component of a type on an object.
Json& Component(Json& obj, const std::string& type) {
  for (Json& c : obj["components"])
    if (c.value("type", "") == type) return c;
  // Marks the test as failed but does not stop it; the object itself is returned because a
  // reference has to refer to something.
  ADD_FAILURE() << "no " << type;
  return obj;
}

TEST(SceneCheckerShipped, EveryRuleFilePassesOnTheShippedContent) {
  // A rule that names an unregistered component type is refused, so the game's types are
  // registered before any rule is checked.
  RegisterGameComponents();
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(kContent / SceneChecker::kFolder)) {
    if (e.path().extension() != ".json") continue;
    ++files;
    // A new checker for each rule file keeps the rule count and the issues from adding up across
    // files.
    SceneChecker checker;
    // The rule file is named relative to the content folder, the form in which the reports give
    // it, while its text is passed separately.
    const std::string name = std::string(SceneChecker::kFolder) + "/" + e.path().filename().string();
    EXPECT_TRUE(checker.CheckRules(kContent.string(), name, ReadText(e.path()))) << name;
    EXPECT_GT(checker.ruleCount(), 0u) << name << " checks nothing";
    for (const ContentIssue& i : checker.issues()) ADD_FAILURE() << i.ToString();
  }
  // Guards against a pass over an empty folder; the rule count above does the same for an empty
  // rule file.
  EXPECT_GT(files, 0u);
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& content)> apply;
  std::string expected;  // a line of the report, below the content folder
};

class SceneCheckerDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SceneCheckerDamageTest, IsRefusedNamingFileObjectAndMemberAndNothingIsWritten) {
  cfgtest::TempDir dir;
  const fs::path content = dir.path() / "content";
  // fs::copy creates only the last level of its target, so the content folder must exist before
  // its subfolders are copied.
  fs::create_directories(content);
  for (const char* sub : {"scenes", "checks", "templates"})
    fs::copy(kContent / sub, content / sub, fs::copy_options::recursive);
  GetParam().apply(content);
  const fs::path server = dir.path() / "server", builtin = dir.path() / "builtin";
  std::string out, err;
  // Tables and maps are the shipped ones and only --content points at the spoilt copy, so the
  // refusal comes from the scene check.
  const int code = ContentTool::Run({"build", "--tables", "content/tables", "--maps", "content/maps", "--content",
                                     content.string(), "--server-out", server.string(), "--builtin-out",
                                     builtin.string()},
                                    out, err);
  EXPECT_EQ(code, 1);
  // The expected text is the start of a report line, path first. This ties the fault to the copy
  // rather than the shipped content.
  const std::string want = content.string() + "/" + GetParam().expected;
  EXPECT_NE(err.find(want), std::string::npos) << "missing: " << want << "\nin:\n" << err;
  EXPECT_NE(err.find("nothing written"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(server));
  EXPECT_FALSE(fs::exists(builtin));
}

constexpr const char* kGame = "scenes/Game.json";

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneCheckerDamageTest,
    ::testing::Values(
        Damage{"member_not_set",
               [](const fs::path& c) {
                 // Erasing the member gives "not set"; the next case keeps the member but empties
                 // its list, which has a message of its own.
                 Edit(c, kGame, [](Json& j) { Component(At(j, {"UIDynamicEffect"}), "UIDynamicEffectMgr").erase("hpGo"); });
               },
               "scenes/Game.json: UIDynamicEffect: UIDynamicEffectMgr.hpGo: not set"},
        Damage{"empty_list",
               [](const fs::path& c) {
                 Edit(c, kGame, [](Json& j) { Component(At(j, {"UI"}), "UIMgr")["uiDlgs"] = Json::array(); });
               },
               "scenes/Game.json: UI: UIMgr.uiDlgs: an empty list"},
        Damage{"component_missing",
               [](const fs::path& c) {
                 // Removes the second component by position, so the case relies on HouseHp being
                 // at index 1 in the shipped scene.
                 Edit(c, kGame, [](Json& j) { At(j, {"UIDynamicEffect", "HouseHpBar"})["components"].erase(1); });
               },
               "scenes/Game.json: UIDynamicEffect/HouseHpBar: no component HouseHp"},
        Damage{"object_missing",
               [](const fs::path& c) {
                 // A rename is enough to lose the object, since rules find objects by their path
                 // of names.
                 Edit(c, kGame, [](Json& j) { At(j, {"PlatformSendMessage"})["name"] = "JavaHelper"; });
               },
               "scenes/Game.json: PlatformSendMessage: no such object"},
        Damage{"reference_to_nothing",
               [](const fs::path& c) {
                 Edit(c, kGame, [](Json& j) {
                   // The member is still set, but its path leads to no object. Being set is not
                   // enough for a reference.
                   Component(At(j, {"UIDynamicEffect"}), "UIDynamicEffectMgr")["houseHpPre"] = "UIDynamicEffect/Nope";
                 });
               },
               "scenes/Game.json: UIDynamicEffect: UIDynamicEffectMgr.houseHpPre: names 'UIDynamicEffect/Nope'"},
        Damage{"file_missing", [](const fs::path& c) { fs::remove(c / "scenes/Loading.json"); },
               "scenes/Loading.json: unknown file"},
        Damage{"file_not_json", [](const fs::path& c) { std::ofstream(c / kGame) << "{\"name\": "; },
               "scenes/Game.json: not valid JSON"},
        Damage{"rule_names_an_unknown_component",
               [](const fs::path& c) {
                 // The fault lies in the rule, so the report names the rule file and the rule's
                 // position instead of the scene.
                 AddRule(c, {{"file", kGame}, {"path", "UI"}, {"component", "UIManager"}});
               },
               "checks/extra.json: rule 1: unknown component type 'UIManager'"},
        Damage{"rule_names_an_unknown_member",
               [](const fs::path& c) {
                 // The inner braces become a JSON array with the single name "screens".
                 AddRule(c, {{"file", kGame}, {"path", "UI"}, {"component", "UIMgr"}, {"set", {"screens"}}});
               },
               "checks/extra.json: rule 1: UIMgr has no member 'screens'"},
        Damage{"rule_folder_matches_nothing",
               [](const fs::path& c) {
                 // A pattern that matches no file is a fault; otherwise a mistyped folder would
                 // turn the rule off unnoticed.
                 AddRule(c, {{"file", "templates/none/*.json"}, {"component", "EnemyBase"}});
               },
               "templates/none/*.json: unknown file: nothing matches"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A member the rule allows empty must be there, and may be an empty list; a folder rule checks
// every file of the folder.
TEST(SceneChecker, AllowEmptyWantsTheMemberButTakesAnEmptyListAndFoldersCheckEveryFile) {
  RegisterGameComponents();
  cfgtest::TempDir dir;
  fs::create_directories(dir.path() / "scenes");
  // A.json has both lists, empty, and B.json lacks uiWindows. Only the second may be refused.
  std::ofstream(dir.path() / "scenes/A.json")
      << R"({"name": "A", "components": [{"type": "UIMgr", "uiWindows": [], "uiTips": []}]})";
  std::ofstream(dir.path() / "scenes/B.json") << R"({"name": "B", "components": [{"type": "UIMgr", "uiTips": []}]})";
  SceneChecker checker;
  EXPECT_FALSE(checker.CheckRules(dir.str(), "checks/x.json", R"({"rules": [
      {"file": "scenes/*.json", "path": "", "component": "UIMgr", "allowEmpty": ["uiWindows", "uiTips"]}]})"));
  std::vector<std::string> faults;
  for (const ContentIssue& i : checker.issues()) faults.push_back(i.ToString());
  // The whole list is compared, so a complaint about A.json or about the empty uiTips would fail
  // here. An empty rule path is printed as "(root)".
  EXPECT_EQ(faults, std::vector<std::string>{"scenes/B.json: (root): UIMgr.uiWindows: not set"});
  // The key is "rule" instead of "rules". The checker is reused and keeps its earlier issue, so
  // the new one is read from the back of the list.
  EXPECT_FALSE(checker.CheckRules(dir.str(), "checks/y.json", R"({"rule": []})"));
  EXPECT_EQ(checker.issues().back().ToString(), "checks/y.json: a rules file is {\"rules\": [...]}");
}

}  // namespace
}  // namespace game
