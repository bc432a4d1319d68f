/*
 * Shows one special chapter as a card and starts its current level. InitData fills the card from
 * the level tables and the player's progress, then overrides parts of it for the coin chapter,
 * where PickCoinLevel draws the level at random. The start button sends curLevel to the page and
 * blocks itself with isStart until the page calls back; the other buttons open the stage list and
 * the rule tip.
 */
#include "screens/special/UISpecialLevelItem.h"

#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/special/SpecialLevelDlg.h"
#include "screens/special/SpecialStarAward.h"
#include "screens/special/UIGoldValueLevel.h"
#include "screens/widgets/UIMarks.h"

namespace game {

namespace {

// A missing object or button is skipped without a log, so a changed name or ref shows up only as a
// dead button.
void Wire(engine::GameObject* go, UISpecialLevelItem* owner, std::function<void()> fn) {
  if (!go) return;
  if (auto* button = go->GetComponent<engine::UIButton>()) button->onClick.Add(owner, std::move(fn));
}

}  // namespace

UISpecialLevelItem* UISpecialLevelItem::Create(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* go = UILayout::Element(parent, name, {0, 0}, {960, 360});
  auto* item = go->AddComponent<UISpecialLevelItem>();
  item->bgImage = UILayout::Image(*go, "Bg", {0, 0}, {960, 360}, "special_bg_1");
  item->bgImage->raycastTarget = false;
  for (int i = 1; i <= 6; ++i) item->bgSprites.push_back("special_bg_" + std::to_string(i));
  item->titleText = UILayout::Label(*go, "Title", {-200, 130}, {500, 70}, "");
  item->powText = UILayout::Label(*go, "Cost", {330, -40}, {160, 50}, "");
  item->levelText = UILayout::Label(*go, "Level", {-200, 60}, {500, 50}, "");
  // The star award and the coin level share one position; InitData shows one and hides the other.
  item->starAward = SpecialStarAward::Create(*go, "StarAward", {-150, -60});
  item->goldValueLevel = UIGoldValueLevel::Create(*go, "GoldValueLevel", {-150, -60});
  item->goldValueLevel->gameObject()->SetActive(false);
  item->startBtnGo = UILayout::Button(*go, "StartBtn", {330, -120}, {240, 100}, "Start")->gameObject();
  item->levelBtnGo = UILayout::Button(*go, "LevelBtn", {330, 100}, {240, 90}, "Stages")->gameObject();
  // No ref is kept to this button: Awake finds it by the name "RuleBtn".
  UILayout::Button(*go, "RuleBtn", {420, 150}, {70, 70}, "?");
  engine::GameObject* locked = UILayout::Element(*go, "Locked", {0, 0}, {960, 360});
  UILayout::Image(*locked, "Lock", {330, -60}, {80, 80}, "lock")->raycastTarget = false;
  item->lockedText = UILayout::Label(*locked, "Text", {0, -130}, {800, 60}, "");
  locked->SetActive(false);
  item->lockedGo = locked;
  return item;
}

void UISpecialLevelItem::Awake() {
  // Copies of the template come without listeners: each card wires its own buttons.
  Wire(startBtnGo.Get(), this, [this] { Btn_OnStartClick(); });
  Wire(levelBtnGo.Get(), this, [this] { Btn_OnOpenSeclectPanelClick(); });
  Wire(gameObject()->FindChild("RuleBtn"), this, [this] { Btn_OnOpenQuestionClick(); });
}

void UISpecialLevelItem::InitData(int chapterId, SpecialLevelDlg* dlg) {
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  const LevelConfig& normal = w.Get<DataTables>().levelConfig();
  curChapterId = chapterId;
  levelDlg = dlg;
  const LevelInfo* first = levels.GetLevelInfoPro(chapterId, 1);
  curLevel = levels.GetLastLevelByChapter(chapterId);
  // The progress answers level 1 when the chapter has nothing playable; keep the card on its own
  // chapter then.
  if (const LevelInfo* cur = levels.GetLevelInfoPro(curLevel); first && (!cur || cur->chapterId != chapterId))
    curLevel = first->index;
  const int cost = chapterId == kCoinChapter ? SpecialLevelDlg::CouponCost(kCoinChapter) : SpecialLevelDlg::CouponCost(1);
  if (powText) powText->text = "-" + std::to_string(cost);
  if (titleText) titleText->text = first ? first->chapterName : "";
  if (levelText) {
    const LevelInfo* cur = levels.GetLevelInfoPro(curLevel);
    levelText->text = "Current Stage:" + std::to_string(chapterId) + "-" + std::to_string(cur ? cur->checkpointId : 1);
  }
  // Off first: when the coin part below turns it on again, its OnEnable refreshes the reward
  // level.
  if (goldValueLevel) goldValueLevel->gameObject()->SetActive(false);
  if (starAward) {
    starAward->gameObject()->SetActive(true);
    starAward->InitData(chapterId);
  }

  // The guide finger goes on chapter 1's start button only. The test for an existing driver keeps
  // a repeated InitData from adding a second one.
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  if (chapterId == 1 && guide.IsOpenGuide && guide.IsFullGuideStep(GuideStepEnum::MiniGame_StarGame) && startBtnGo &&
      !startBtnGo->GetComponent<UIGuideDriver>()) {
    auto* driver = startBtnGo->AddComponent<UIGuideDriver>();
    driver->AddGuideStep(GuideStepEnum::MiniGame_StarGame, false);
    driver->fingerTrans = &startBtnGo->transform();
  }

  const bool unlocked = levels.IsUnlockedChapterPro(chapterId);
  if (bgImage) {
    bgImage->color = unlocked ? engine::Color::white() : greyMat;
    // Chapter 1 takes sprite 0; a chapter past the sixth keeps the sprite it already has.
    const int bg = chapterId - 1;
    if (bg >= 0 && static_cast<size_t>(bg) < bgSprites.size()) bgImage->sprite = bgSprites[static_cast<size_t>(bg)];
  }
  if (lockedText) {
    // The lock text follows the first special level's stageLockMes into the normal table: a row
    // with chapter 3, checkpoint 10 gives "Activated in stage 3-10".
    const LevelInfo* lock = first ? normal.GetInfo(first->stageLockMes) : nullptr;
    lockedText->text =
        lock ? "Activated in stage " + std::to_string(lock->chapterId) + "-" + std::to_string(lock->checkpointId) : "";
  }
  UIMarks::Show(lockedGo, !unlocked);
  UIMarks::Show(startBtnGo, unlocked);
  UIMarks::Show(levelBtnGo, unlocked);
  if (levelText) levelText->gameObject()->SetActive(unlocked);

  // From here on the coin chapter overrides what was set above, curLevel included, so this part
  // has to stay last.
  if (chapterId != kCoinChapter) return;
  if (goldValueLevel) goldValueLevel->gameObject()->SetActive(true);
  if (starAward) starAward->gameObject()->SetActive(false);
  UIMarks::Show(levelBtnGo, false);
  if (levelText) levelText->gameObject()->SetActive(false);
  PickCoinLevel();
  // Moves the open coin card ahead of the others; PlaceCards turns child order into screen order.
  // While locked, the card keeps its place by chapter.
  if (unlocked) transform().SetAsFirstSibling();
}

// The draw happens once per InitData, not per tap, so the level can change when the page rebuilds
// its cards. With no rows curLevel keeps the value InitData gave it.
void UISpecialLevelItem::PickCoinLevel() {
  engine::World& w = world();
  const LevelDataMgr& levels = w.Get<LevelDataMgr>();
  const std::vector<const LevelInfo*> rows = levels.GetLevelInfoList(kCoinChapter);
  if (rows.empty()) {
    engine::Log::Error("Level by chapter 3 is null!");
    return;
  }
  // Passing kCoinPoolLevel switches the pool from rows marked 1 to rows marked 2.
  const int mark = levels.IsPassLevel(kCoinPoolLevel) ? 2 : 1;
  std::vector<int> pool;
  for (const LevelInfo* row : rows)
    if (row->levelMark == mark) pool.push_back(row->index);
  // With no row of that mark the first row is taken. Otherwise Range has to leave out its upper
  // bound, since the result is an index: three entries need 0 to 2.
  curLevel = pool.empty() ? rows.front()->index
                          : pool[static_cast<size_t>(w.random().Range(0, static_cast<int>(pool.size())))];
}

void UISpecialLevelItem::Btn_OnStartClick() {
  if (isStart) return;
  // Set before SelectLevel, because a refusal runs the callback inside that call; set afterwards,
  // the flag would stay true and the button dead.
  isStart = true;
  // The callback may come after the page has rebuilt its cards, so it checks that this card still
  // exists.
  engine::Ref<UISpecialLevelItem> me = this;
  if (SpecialLevelDlg* dlg = levelDlg.Get()) {
    dlg->SelectLevel(curLevel, [me] {
      if (me) me->isStart = false;
    });
  } else {
    isStart = false;
  }
  engine::World& w = world();
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  // Reached after the start attempt whatever its outcome, so the guide moves on even when
  // SelectLevel refused.
  if (guide.CurGuideStep() == GuideStepEnum::MiniGame_StarGame) {
    if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::NoviceGuideTip);
    guide.ResetGuideStep();
    guide.AddGuideStep(GuideStepEnum::MiniGame_StarGame);
  }
}

void UISpecialLevelItem::Btn_OnOpenSeclectPanelClick() {
  if (SpecialLevelDlg* dlg = levelDlg.Get()) dlg->OpenMiniMap(curChapterId);
}

// Sends the same kind of parameter as the page's own tip at a start, such as "2,0" for chapter 2.
void UISpecialLevelItem::Btn_OnOpenQuestionClick() {
  if (UIMgr* ui = UIMgr::Instance(world()))
    ui->ShowTip(UITipId::MiniMapTip, Params::Factory::Create(std::to_string(curChapterId) + ",0"));
}

void UISpecialLevelItem::Btn_OnMaskPointClick() {}

void UISpecialLevelItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("curLevel", curLevel);
  v.Field("powText", powText);
  v.Field("starAward", starAward);
  v.Field("goldValueLevel", goldValueLevel);
  v.Field("titleText", titleText);
  v.Field("startBtnGo", startBtnGo);
  v.Field("levelBtnGo", levelBtnGo);
  v.Field("bgImage", bgImage);
  v.Field("bgSprites", bgSprites);
  v.Field("greyMat", greyMat);
  v.Field("lockedGo", lockedGo);
  v.Field("lockedText", lockedText);
  v.Field("levelText", levelText);
  v.Field("levelDlg", levelDlg);
  v.Field("curChapterId", curChapterId);
  v.Field("isStart", isStart);
}

}  // namespace game
