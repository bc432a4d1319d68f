/*
 * Checks enemy rows against the JSON templates they name and returns the faults. Check hands the
 * table to a fresh Checker, whose Run walks the rows; CheckRow gets the row's template from Load,
 * which reads, classifies and checks a file at its first use and keeps it for later rows. Row
 * faults carry the row index and column, while template faults carry the file and are recorded
 * once per message. Rules on released enemies run for each row, not within Load, because they
 * depend on the row's mode.
 */
#include "core/config/EnemyTemplateCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/config/EnemyConfig.h"
#include "core/services/CommonParameter.h"

namespace game {

namespace {

using nlohmann::json;
using Fault = EnemyTemplateCheck::Fault;

// Columns of the enemy table the faults name.
constexpr int kColId = 2;
// Zero-based and tied to the cell order in EnemyInfo::Parse, where enemyName is cell 3; a column
// moved there must be moved here too.
constexpr int kColName = 3;
constexpr int kColType = 12;
constexpr int kColState = 13;

// Skills of a boss as its template writes them.
constexpr int kFlyBoom = 0;
constexpr int kCallTotems = 1;
constexpr int kFireTrap = 2;

std::string Str(int v) { return std::to_string(v); }

// The first component of that type on an object, or null.
const json* Component(const json& object, std::string_view type) {
  auto list = object.find("components");
  if (list == object.end() || !list->is_array()) return nullptr;
  for (const json& c : *list)
    if (c.is_object() && c.contains("type") && c["type"].is_string() && c["type"].get<std::string>() == type)
      return &c;
  return nullptr;
}

// Whether the object or one of its descendants carries a component of that type.
bool AnyCarries(const json& object, std::string_view type) {
  // Tests the object itself first, then descends depth-first and stops at the first carrier.
  if (Component(object, type)) return true;
  auto kids = object.find("children");
  if (kids == object.end() || !kids->is_array()) return false;
  return std::any_of(kids->begin(), kids->end(),
                     [&](const json& k) { return k.is_object() && AnyCarries(k, type); });
}

// The object a reference path names from the root ("" and "." the root itself), or null.
const json* Resolve(const json& root, const std::string& path) {
  if (path.empty() || path == ".") return &root;
  const json* at = &root;
  // Each part between slashes descends one level: "Body/Arm" looks for a child "Body" of the root,
  // then for "Arm" among that child's children.
  std::stringstream parts(path);
  for (std::string name; std::getline(parts, name, '/');) {
    auto kids = at->find("children");
    if (kids == at->end() || !kids->is_array()) return nullptr;
    const json* next = nullptr;
    for (const json& k : *kids)
      if (k.is_object() && k.contains("name") && k["name"].is_string() && k["name"].get<std::string>() == name) {
        // The first child of that name wins; later siblings sharing the name cannot be reached by
        // a path.
        next = &k;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

// A missing member and one that is not a string give the same nullopt, so callers can put a
// default in place with value_or.
std::optional<std::string> Text(const json& component, const char* member) {
  auto it = component.find(member);
  if (it == component.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Accepts any JSON number, and a fraction is cut off: 2.7 reads as 2.
std::optional<int> Int(const json& component, const char* member) {
  auto it = component.find(member);
  if (it == component.end() || !it->is_number()) return std::nullopt;
  return it->get<int>();
}

// One template file, read and classified by the kinds it carries.
struct Template {
  std::string file;  // "templates/enemies/NAME.json"
  json root;
  // Points into root's component list, so a copied Template would still point into the original.
  // Null means there is no actor, and CheckRow then stops early.
  const json* base = nullptr;
  bool boss = false, totem = false, fly = false, jump = false, jumper = false;
  std::set<std::string> clips;  // the clips of the actor's animation
};

// Holds the state of one run: the templates already looked up and the messages already reported.
class Checker {
 public:
  Checker(const EnemyConfig& enemies, std::string folder) : enemies_(enemies), folder_(std::move(folder)) {}

  std::vector<Fault> Run() {
    for (size_t i = 0; i < enemies_._list.size(); ++i) CheckRow(static_cast<int>(i));
    // Moves the faults out, so a Checker serves a single Run.
    return std::move(faults_);
  }

 private:
  void RowFault(int row, int column, std::string message) { faults_.push_back({row, column, "", std::move(message)}); }
  void FileFault(const Template& t, std::string message) {
    // CheckRow repeats the release checks for every row using a template, so an identical message
    // for the same file is dropped. Messages naming different modes differ and are both kept.
    if (reported_.insert(t.file + "\n" + message).second) faults_.push_back({-1, -1, t.file, std::move(message)});
  }

  const Template* Load(const std::string& name) {
    // An entry without a value records an earlier failed lookup, which is answered with null
    // without asking the disk again.
    if (auto it = templates_.find(name); it != templates_.end()) return it->second ? &*it->second : nullptr;
    // The empty slot is made before the file is tested, so each early return below leaves the
    // failure remembered. Map entries do not move on later insertions, so returned pointers stay
    // valid while other templates load.
    std::optional<Template>& slot = templates_[name];
    namespace fs = std::filesystem;
    const fs::path path = fs::path(folder_) / (name + ".json");
    std::error_code ec;
    // A name with a slash or backslash is refused, since it would name a file in some other
    // folder; the caller reports it as a missing template.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || !fs::is_regular_file(path, ec))
      return nullptr;
    Template t;
    t.file = std::string(EnemyTemplateCheck::kFolder) + "/" + name + ".json";
    const auto size = fs::file_size(path, ec);
    std::string text;
    // A file over the size limit, or one whose size cannot be read, leaves the text empty. Empty
    // text does not parse, so it ends up reported as unreadable.
    if (!ec && size <= EnemyTemplateCheck::kMaxBytes) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      text = s.str();
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is tested below.
    t.root = json::parse(text, nullptr, false);
    slot = std::move(t);
    Template& made = *slot;
    if (made.root.is_discarded() || !made.root.is_object()) {
      // An empty object keeps later component searches on this template valid: they simply find
      // nothing. Returning here also skips the template rules, so the file gets this one fault and
      // not a string of follow-ups.
      made.root = json::object();
      FileFault(made, "is not a readable template");
      return &made;
    }
    if (Text(made.root, "name").value_or("") != name)
      FileFault(made, "its root is named \"" + Text(made.root, "name").value_or("") + "\", not after its file");
    made.base = Component(made.root, "EnemyBase");
    made.boss = Component(made.root, "EnemyBoss") != nullptr;
    made.fly = Component(made.root, "EnemyFly") != nullptr;
    made.jump = Component(made.root, "EnemyJump") != nullptr;
    made.jumper = Component(made.root, "EnemyJumper") != nullptr;
    // Unlike the kinds above, which must sit on the root, a totem aura also counts when a
    // descendant carries it.
    made.totem = AnyCarries(made.root, "EnemyTotemsAddHp") || AnyCarries(made.root, "EnemyTotemsAddSpeed");
    if (!made.base) {
      FileFault(made, "EnemyBase: the root carries no enemy actor");
    } else {
      // When the path or the Animation is missing, clips stays empty, so each clip that
      // CheckTemplate requires is reported as well.
      const std::optional<std::string> animPath = Text(*made.base, "m_anim");
      const json* anim = animPath ? Resolve(made.root, *animPath) : nullptr;
      const json* a = anim ? Component(*anim, "Animation") : nullptr;
      if (!a)
        FileFault(made, "EnemyBase.m_anim: names no object with the enemy's animation");
      else if (a->contains("clips") && (*a)["clips"].is_array())
        for (const json& c : (*a)["clips"])
          if (c.is_string()) made.clips.insert(c.get<std::string>());
    }
    CheckTemplate(made);
    return &made;
  }

  void NeedClip(const Template& t, const std::string& where, const std::string& clip) {
    // Without an actor no clips were gathered, and Load has already reported that, so the clip
    // check is skipped.
    if (t.base && !t.clips.count(clip))
      FileFault(t, where + ": the clip \"" + clip + "\" is not on the actor's animation (EnemyBase.m_anim)");
  }

  // A reference member that is written must name an object; when carrying is given, that object
  // must carry it. required: the member must be written.
  void NeedRef(const Template& t, const json& component, const std::string& type, const char* member,
               bool required, const char* carrying = nullptr) {
    const std::optional<std::string> path = Text(component, member);
    const std::string where = type + "." + member;
    // An empty path counts as unset here, although Resolve would take it as the root.
    if (!path || path->empty()) {
      if (required) FileFault(t, where + ": is not set");
      return;
    }
    const json* target = Resolve(t.root, *path);
    if (!target) {
      FileFault(t, where + ": names nothing (\"" + *path + "\")");
      return;
    }
    if (carrying && !Component(*target, carrying))
      FileFault(t, where + ": \"" + *path + "\" carries no " + carrying);
  }

  // The template's own rules, whatever row uses it.
  void CheckTemplate(const Template& t) {
    for (const char* clip : {"Appearance", "Walk", "Pain"}) NeedClip(t, "EnemyBase", clip);
    if (t.fly)
      for (const char* clip : {"Fly", "Drop"}) NeedClip(t, "EnemyFly", clip);
    // The message names the absent half: a template with EnemyJump but no EnemyJumper is reported
    // under EnemyJumper.
    if (t.jump != t.jumper)
      FileFault(t, std::string(t.jump ? "EnemyJumper" : "EnemyJump") +
                       ": a jumper carries both EnemyJump (its timing) and EnemyJumper (its jumps)");
    if (t.jump)
      for (const char* clip : {"Jump", "Jumping", "Drop"}) NeedClip(t, "EnemyJump", clip);
    if (const json* b = Component(t.root, "EnemyBoss")) {
      // A template that leaves the clip name out is held to the default, so the clip "Skill" must
      // then exist.
      NeedClip(t, "EnemyBoss.skillClip", Text(*b, "skillClip").value_or("Skill"));
      NeedClip(t, "EnemyBoss.idleClip", Text(*b, "idleClip").value_or("Idle"));
      // An unset skill counts as kFlyBoom, which makes effect_1 required below.
      const int skill = Int(*b, "curBossSkill").value_or(kFlyBoom);
      if (skill != kFlyBoom && skill != kCallTotems && skill != kFireTrap)
        FileFault(t, "EnemyBoss.curBossSkill: unknown skill " + Str(skill));
      // The skill decides only which effect must be set. With skill 2, effect_3 is required and
      // effect_1 may be left out, but an effect_1 that is written must still resolve and carry
      // Prop_BossFlyBoom.
      NeedRef(t, *b, "EnemyBoss", "effect_1", skill == kFlyBoom, "Prop_BossFlyBoom");
      NeedRef(t, *b, "EnemyBoss", "effect_3", skill == kFireTrap, "Prop_BossFlyBoom");
      for (const char* m : {"crizyEffectGo", "createTrans", "warningEffect", "effect_2", "createTrans_3",
                            "warningEffect_3", "fireEffect_3"})
        NeedRef(t, *b, "EnemyBoss", m, false);
    }
    if (const json* b = Component(t.root, "EnemyBoom")) NeedRef(t, *b, "EnemyBoom", "boomEffectPefab", false);
    if (const json* s = Component(t.root, "EnemySummon")) {
      NeedClip(t, "EnemySummon.summonClip", Text(*s, "summonClip").value_or("Summon"));
      NeedRef(t, *s, "EnemySummon", "effect", false);
    }
    if (const json* c = Component(t.root, "EnemyChickenCar")) NeedRef(t, *c, "EnemyChickenCar", "brokenEffectGo", false);
    if (const json* g = Component(t.root, "EnemyGold")) {
      NeedRef(t, *g, "EnemyGold", "explosionEffectGo", false);
      NeedRef(t, *g, "EnemyGold", "goldEffect", false, "DropMoveBehaviour");
      const auto percents = g->find("goldPercents");
      const auto nums = g->find("goldNums");
      // Both iterators are tested against end before they are used, and the checks below rely on
      // this flag to stop before touching a missing list. Three thresholds with two amounts are a
      // fault, as are two empty lists.
      const bool listed = percents != g->end() && nums != g->end() && percents->is_array() && nums->is_array();
      if (!listed || percents->empty() || percents->size() != nums->size())
        FileFault(t, "EnemyGold.goldPercents: the thresholds and goldNums amounts must be two lists of one length");
      else if (std::any_of(nums->begin(), nums->end(), [](const json& n) { return !n.is_number() || n.get<double>() <= 0; }))
        FileFault(t, "EnemyGold.goldNums: every amount must be above 0");
    }
  }

  // The row of (mode, id), or null.
  const EnemyInfo* RowOf(int mode, int id) const {
    // Searches the raw rows, so rows that repeat a row id are seen too; the first match wins.
    for (const EnemyInfo& e : enemies_._list)
      if (e.modeDifficultyId == mode && e.enemyId == id) return &e;
    return nullptr;
  }

  // An enemy id a kind of t releases in mode must have a row of the wanted type there.
  void NeedRelease(const Template& t, const std::string& where, int mode, int id, EnemyType wanted) {
    // Reports at most one fault per call: a missing row, then a wrong type, and only for a Special
    // row of the right type whether its template has a totem aura. That last step may load a
    // further template.
    const EnemyInfo* row = RowOf(mode, id);
    if (!row) {
      FileFault(t, where + ": enemy " + Str(id) + " has no row in mode " + Str(mode));
      return;
    }
    if (row->enemyType != wanted)
      FileFault(t, where + ": enemy " + Str(id) + " of mode " + Str(mode) + " (" + row->enemyName + ") is of type " +
                       Str(static_cast<int>(row->enemyType)) + ", not " + Str(static_cast<int>(wanted)));
    else if (wanted == EnemyType::Special)
      if (const Template* called = Load(row->enemyName); called && !called->totem)
        FileFault(t, where + ": enemy " + Str(id) + " of mode " + Str(mode) + " (" + row->enemyName + ") carries no totem aura");
  }

  void CheckRow(int r) {
    const EnemyInfo& e = enemies_._list[static_cast<size_t>(r)];
    // A death pays the kill price of the enemy's id; an id outside the table pays nothing.
    const int prices = static_cast<int>(CommonParameter::killPrices.size());
    if (e.enemyId < 1 || e.enemyId >= prices)
      RowFault(r, kColId, "enemy id " + Str(e.enemyId) + " has no kill price (ids 1 to " + Str(prices - 1) + ")");
    const Template* t = Load(e.enemyName);
    if (!t) {
      RowFault(r, kColName, "no enemy template " + std::string(EnemyTemplateCheck::kFolder) + "/" + e.enemyName + ".json");
      return;
    }
    if (!t->base) return;  // reported with the file; its kinds mean nothing without the actor
    const int type = static_cast<int>(e.enemyType);
    EnemyType wanted = EnemyType::Normal;
    std::string why = "it carries no boss or totem kind, so it walks its path: Normal (1)";
    // Boss is tested before totem, so a template carrying both must have a row of type Boss.
    if (t->boss) {
      wanted = EnemyType::Boss;
      why = "it carries EnemyBoss: Boss (10)";
    } else if (t->totem) {
      wanted = EnemyType::Special;
      why = "its totem aura makes it a totem, which stands where it is called: Special (100)";
    }
    if (e.enemyType != wanted)
      RowFault(r, kColType, "type " + Str(type) + " does not fit the template " + e.enemyName + ": " + why);
    const int state = static_cast<int>(e.normalState);
    // Sky and EnemyFly must go together: a flyer needs Sky, while any other enemy may have Ground
    // or Null but not Sky.
    if (t->fly && e.normalState != EnemyVerticalState::Sky)
      RowFault(r, kColState, "height state " + Str(state) + " does not fit the template " + e.enemyName +
                                 ": a flyer (EnemyFly) starts in the sky (1)");
    if (!t->fly && e.normalState == EnemyVerticalState::Sky)
      RowFault(r, kColState, "height state 1 does not fit the template " + e.enemyName +
                                 ": only a flyer (EnemyFly) comes down from the sky to the floor traps");
    const int mode = e.modeDifficultyId;
    // Released enemies are looked up in the mode of the row at hand. Without a summonId the id is
    // 7, so a row of mode 2 then needs enemy 7 in mode 2, with type Normal.
    if (const json* s = Component(t->root, "EnemySummon"))
      NeedRelease(*t, "EnemySummon.summonId", mode, Int(*s, "summonId").value_or(7), EnemyType::Normal);
    if (const json* c = Component(t->root, "EnemyChickenCar"))
      NeedRelease(*t, "EnemyChickenCar.enemyId", mode, Int(*c, "enemyId").value_or(1), EnemyType::Normal);
    // Only a boss whose skill is kCallTotems needs the totem rows, and it needs one for every id
    // in kTotemIds.
    if (const json* b = Component(t->root, "EnemyBoss"); b && Int(*b, "curBossSkill").value_or(kFlyBoom) == kCallTotems)
      for (int id : EnemyTemplateCheck::kTotemIds)
        NeedRelease(*t, "EnemyBoss.curBossSkill", mode, id, EnemyType::Special);
  }

  const EnemyConfig& enemies_;
  std::string folder_;
  // By template name: no entry means not looked up yet, an entry without a value means no such
  // file, and a value is the loaded template, even if faulty.
  std::map<std::string, std::optional<Template>> templates_;
  std::set<std::string> reported_;
  std::vector<Fault> faults_;
};

}  // namespace

// A new Checker for each call means that nothing is remembered between calls and the files are
// read again.
std::vector<EnemyTemplateCheck::Fault> EnemyTemplateCheck::Check(const EnemyConfig& enemies, const std::string& folder) {
  return Checker(enemies, folder).Run();
}

}  // namespace game
