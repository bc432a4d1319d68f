/*
 * Shows one level of the list as a set of marks over a button and decides whether a press may
 * select it. InitData copies the level row and sets each mark from it and from LevelDataMgr;
 * Select and PassBoxShow later update the selection and the chest without touching the rest. A
 * press does not change the item itself: it goes to LevelPanel::SelectLevel, and the mark follows
 * when Select is called.
 */
#include "screens/level/UILevelItem.h"

#include "battle/map/MapControl.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/startup/Launch.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/level/LevelPanel.h"
#include "screens/widgets/UIMarks.h"

namespace game {

namespace {

/// Side of the level marks.
constexpr engine::Vector2 kMark{40, 40};

}  // namespace

UILevelItem* UILevelItem::Create(engine::GameObject& parent, const std::string& name) {
  engine::UIButton* button = UILayout::Button(parent, name, {0, 0}, {60, 60}, "", "level_item");
  engine::GameObject& go = *button->gameObject();
  auto* item = go.AddComponent<UILevelItem>();
  item->levelText = UILayout::Label(go, "Num", {0, 0}, {60, 40}, "");
  item->selectGo = UIMarks::Hidden(go, "Select", {0, 0}, kMark, "level_select");
  item->passGo = UIMarks::Hidden(go, "Pass", {0, -20}, kMark, "level_pass");
  item->bossIconGo = UIMarks::Hidden(go, "Boss", {0, 30}, kMark, "level_boss");
  item->boxIconGo = UIMarks::Hidden(go, "Gold", {0, 30}, kMark, "level_gold");
  item->perfectGo = UIMarks::Hidden(go, "Perfect", {20, -20}, kMark, "level_perfect");
  item->curPlaylevelGo = UIMarks::Hidden(go, "CurPlay", {0, 40}, kMark, "level_cur");
  engine::UIButton* box = UILayout::Button(go, "AwardBox", {0, 60}, {40, 40}, "", "box_award");
  item->awardBoxGo = box->gameObject();
  item->unPassBoxGo = UIMarks::Hidden(go, "UnPassBox", {0, 60}, kMark, "box_unpass");
  item->passBoxGo = UIMarks::Hidden(go, "PassBox", {0, 60}, kMark, "box_pass");
  item->awardBoxHintGo = UIMarks::Hidden(go, "AwardBoxHint", {0, 90}, kMark, "box_hint");
  return item;
}

void UILevelItem::InitData(const LevelInfo& info) {
  // Stored before anything else, since PassBoxShow below reads the index from m_LevelInfo and not
  // from info.
  m_LevelInfo = info;
  LevelDataMgr& levels = world().Get<LevelDataMgr>();
  const int hp = levels.GetLevelPassData(info.index);
  if (levelText) levelText->text = std::to_string(info.checkpointId);
  // A freshly filled item is never marked as selected; Select has to be called afterwards to set
  // the mark.
  UIMarks::Show(selectGo, false);
  UIMarks::Show(passGo, hp > 0);
  UIMarks::Show(bossIconGo, info.type == LevelType::Boss);
  UIMarks::Show(boxIconGo, info.type == LevelType::Gold);
  // The pass value is compared with the level's full hp: for levelHp 20, a value of 12 shows the
  // pass mark alone and 20 adds the perfect mark. Gold levels never show it.
  UIMarks::Show(perfectGo, hp >= info.levelHp && info.type != LevelType::Gold);
  // Marks a level that may be selected but has no pass value yet. Once hp rises above 0 the pass
  // mark takes its place.
  UIMarks::Show(curPlaylevelGo, hp <= 0 && levels.IsFullSelectLevel(info.index));
  PassBoxShow();
  UIMarks::Show(awardBoxHintGo, info.chapterId == 1 && info.modelDifficulty == 1);
}

// Each item compares the level with its own, so calling this on the whole list also clears the
// mark of the item selected before.
void UILevelItem::Select(int level) { UIMarks::Show(selectGo, m_LevelInfo.index == level); }

void UILevelItem::PassBoxShow() {
  const bool passed = world().Get<LevelDataMgr>().IsPassLevel(m_LevelInfo.index);
  UIMarks::Show(awardBoxGo, false);
  // The two looks are exact opposites, so one chest stands over the item at a time.
  UIMarks::Show(unPassBoxGo, !passed);
  UIMarks::Show(passBoxGo, passed);
}

void UILevelItem::Btn_OnSelectClick() {
  engine::World& w = world();
  MapControl* map = MapControl::Instance(w);
  Launch* launch = Launch::Instance(w);
  // Either test switch lifts both checks below, so locked levels and passed gold levels can be
  // selected too. A missing MapControl or Launch counts as its switch being off.
  const bool test = (map && map->isOpenTest) || (launch && launch->isResourceTest);
  if (!test) {
    LevelDataMgr& levels = w.Get<LevelDataMgr>();
    // A level that may not be selected yet ignores the press without a message; this comes first,
    // so the coin-stage toast appears only for levels that are otherwise open.
    if (!levels.IsFullSelectLevel(m_LevelInfo.index)) return;
    if (m_LevelInfo.type == LevelType::Gold && levels.IsPassLevel(m_LevelInfo.index)) {
      if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
        fx->ShowCommonTipsEffect(nullptr, "You can't challenge coin stages repetitively");
      return;
    }
  }
  if (LevelPanel* panel = LevelPanel::Instance(w)) panel->SelectLevel(m_LevelInfo.index);
}

void UILevelItem::Btn_OnBoxAwardClick() {
  // The tip receives the level's index, the key used with LevelDataMgr, and not the checkpoint
  // number shown on the item.
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowTip(UITipId::PassLevelAwardTip, Params::Factory::Create(m_LevelInfo.index));
}

void UILevelItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("levelText", levelText);
  v.Field("selectGo", selectGo);
  v.Field("passGo", passGo);
  v.Field("bossIconGo", bossIconGo);
  v.Field("boxIconGo", boxIconGo);
  v.Field("perfectGo", perfectGo);
  v.Field("curPlaylevelGo", curPlaylevelGo);
  v.Field("awardBoxGo", awardBoxGo);
  v.Field("unPassBoxGo", unPassBoxGo);
  v.Field("passBoxGo", passBoxGo);
  v.Field("awardBoxHintGo", awardBoxHintGo);
}

}  // namespace game

namespace game {

void UILevelItem::Awake() {
  // Copies of the template come without listeners: each item wires its own buttons.
  if (auto* button = GetComponent<engine::UIButton>()) button->onClick.Add(this, [this] { Btn_OnSelectClick(); });
  // Create assigns awardBoxGo only after adding the component, so the ref is tested before its
  // button is looked up.
  if (awardBoxGo)
    if (auto* box = awardBoxGo->GetComponent<engine::UIButton>()) box->onClick.Add(this, [this] { Btn_OnBoxAwardClick(); });
}

}  // namespace game
