/*
 * Drives the level selection screen: chapter paging, level details, the entry buttons with their
 * red points, and the start of a battle. Layout builds the widgets, and each enabling starts a
 * short delayed routine that subscribes to data changes and calls InitLevelPanel. From there
 * curModelDifficulty, curChapterId and curLevel are the shared state that the Refresh methods
 * read, so they must be set before RefreshPanelInfo runs. Starting a battle goes through
 * GameStart, which pays and builds the map, and ends in OnStartEffectDone, which switches to the
 * battle window.
 */
#include "screens/level/LevelPanel.h"

#include "battle_ui/tutorial/GuideMarks.h"
#include "battle/SceneControl.h"
#include "battle/camera/CameraControl.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/TaskInfo.h"
#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/startup/Launch.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/UIButton.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/ADjustAgent.h"
#include "platform/ComponentSlot.h"
#include "screens/endless/EndlessPanel.h"
#include "screens/level/UIDifficultyMenu.h"
#include "screens/level/UIEnemyShowGroup.h"
#include "screens/level/UILevelBoxGroup.h"
#include "screens/level/UILevelGroup.h"
#include "screens/level/UINewLevelBoxAward.h"
#include "screens/widgets/UIMarks.h"

namespace game {

namespace {

// Marker children made for the chapters; a table with more chapters shows no marker beyond.
constexpr int kChapterMarkers = 10;
// The stamina effect's rise before the battle window opens.
constexpr double kPowerEffectTime = 0.7;

// Returns the dot hidden; the Refresh methods decide when it shows. It takes no raycasts, so a tap
// on the dot does not stop there instead of reaching the button below it.
engine::GameObject* RedPoint(engine::GameObject& parent) {
  engine::UIImage* red = UILayout::Image(parent, "RedPoint", {50, 40}, {30, 30}, "red_point");
  red->raycastTarget = false;
  red->gameObject()->SetActive(false);
  return red->gameObject();
}

// Coroutine behind OnEnable. The panel may be gone after the delay, so the Ref is tested before
// anything is touched. The handlers capture the plain pointer and are registered with the panel as
// owner, which is what lets OnDisable remove them.
engine::Routine ShowRoutine(LevelPanel* self) {
  engine::Ref<LevelPanel> me = self;
  co_await engine::WaitSeconds(LevelPanel::kShowDelay);
  if (!me) co_return;
  engine::World& w = me->world();
  w.Get<TaskDataMgr>().OnRefreshTaskDataAction.Add(self, [self] { self->RefreshTaskRedPoint(); });
  w.Get<CardDataMgr>().OnRefreshCardAction.Add(self, [self] { self->RefreshRecommendCardLevel(); });
  w.Get<NewTaskDataMgr>().OnRefreshTaskRecordAction.Add(self, [self] { self->RefreshNewDayTaskRedPoint(); });
  me->levelConfig = &w.Get<DataTables>().levelConfig();
  me->RefreshTaskButton();
  me->InitLevelPanel();
}

}  // namespace

LevelPanel* LevelPanel::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

// Gives null when no panel has filled the slot yet, or after OnDestroy has emptied it, so callers
// must test the result.
LevelPanel* LevelPanel::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<LevelPanel>>();
  return slot ? slot->instance.Get() : nullptr;
}

// Stamina price of a level: level 10 costs 3, level 11 costs 5.
int LevelPanel::PowCost(int level) { return level < 11 ? 3 : 5; }

// Charges the stamina and opens the stamina dialog when the purchase is refused. The cost is
// passed by reference because a resource test sets it to 0, and the caller goes on to record the
// amount really charged.
bool LevelPanel::PayStamina(engine::World& w, int& cost) {
  if (Launch* launch = Launch::Instance(w); launch && launch->isResourceTest) cost = 0;
  bool paid = false;
  // The result is read straight after this call through a reference to a local, so Buy has to
  // answer before it returns.
  w.Get<PowMgr>().Buy(cost, [&paid](bool ok) { paid = ok; });
  if (!paid)
    if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowDlg(UIDlgId::PowNumDlg);
  return paid;
}

// Expects the stamina to be paid already. The cost is the amount charged, so a free start records
// 0 for the task.
void LevelPanel::BuildBattle(engine::World& w, int level, int cost) {
  if (MapControl* map = MapControl::Instance(w)) map->CreateMap(level);
  if (WaveSelectCtrl* waves = WaveSelectCtrl::Instance(w)) waves->ResetList();
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::ExpendPower, cost);
}

// Builds the normal and the endless panel as siblings under the root, so either can be hidden
// without the other. Click handlers are registered with the panel as owner and call back into its
// Btn_ methods. Texts left empty here are filled by the Refresh methods.
void LevelPanel::Layout(engine::GameObject& root, LevelPanel& p) {
  engine::GameObject* normal = UILayout::Stretched(root, "NormalPanel");
  p.normalPanelGo = normal;
  p.bgImage = UILayout::Image(*normal, "Bg", {0, 0}, {1080, 1920}, p.bgSprites[0]);
  p.bgImage->raycastTarget = false;
  p.chapterText = UILayout::Label(*normal, "ChapterTitle", {0, 560}, {700, 80}, "");
  engine::GameObject* points = UILayout::Element(*normal, "Points", {0, 490}, {600, 40});
  engine::GameObject* others = UILayout::Element(*normal, "PointsOther", {0, 490}, {600, 40});
  for (int i = 0; i < kChapterMarkers; ++i) {
    // Ten markers 60 apart, centred on the title: the first lies at -270, the last at -270 + 60 *
    // 9 = 270.
    const float x = -270.0f + 60.0f * static_cast<float>(i);
    UILayout::Image(*points, "Point" + std::to_string(i + 1), {x, 0}, {30, 30}, "chapter_point")->raycastTarget = false;
    UILayout::Image(*others, "Point" + std::to_string(i + 1), {x, 0}, {30, 30}, "chapter_point_hard")->raycastTarget = false;
  }
  p.pointTransform_normal = &points->transform();
  p.pointTransform_other = &others->transform();
  p.levelGroup = UILevelGroup::Create(*normal, "LevelGroup", {0, 320});
  p.levelBoxGroup = UILevelBoxGroup::Create(*normal, "BoxGroup", {0, 140});
  p.boxAward = UINewLevelBoxAward::Create(*normal, "BoxAward", {0, 0});
  p.enemyShowGroup = UIEnemyShowGroup::Create(*normal, "EnemyShow", {0, -160});
  p.difficultyMenu = UIDifficultyMenu::Create(*normal, "Difficulty", {380, 560});
  p.powCutText = UILayout::Label(*normal, "PowCut", {-150, -420}, {200, 60}, "");
  p.recommendCardLevelText = UILayout::Label(*normal, "Recommend", {0, -300}, {700, 60}, "");

  engine::UIButton* left = UILayout::Button(*normal, "LeftBtn", {-460, 320}, {100, 120}, "<");
  left->onClick.Add(&p, [&p] { p.Btn_OnPageToClick(-1); });
  p.leftBtnGo = left->gameObject();
  p.leftHintGo = RedPoint(*left->gameObject());
  engine::UIButton* right = UILayout::Button(*normal, "RightBtn", {460, 320}, {100, 120}, ">");
  right->onClick.Add(&p, [&p] { p.Btn_OnPageToClick(1); });
  p.rightBtnGo = right->gameObject();
  p.rightHintGo = RedPoint(*right->gameObject());

  engine::UIButton* start = UILayout::Button(*normal, "StartBtn", {0, -520}, {460, 150}, "Start");
  start->onClick.Add(&p, [&p] { p.Btn_OnStartClick(); });
  p.startBtnGo = start->gameObject();
  GuideMarks::Mark(p.startBtnGo.Get(), {GuideStepEnum::FirstLevel_StartButton, GuideStepEnum::Other_SecondLevelStart});
  // Shares its position with the start button; RefreshLevelLock shows one and hides the other.
  engine::GameObject* lock = UILayout::Element(*normal, "LockHint", {0, -520}, {700, 150});
  p.unlockHintText = UILayout::Label(*lock, "Text", {0, 0}, {700, 100}, "");
  lock->SetActive(false);
  p.unlockedHintGo = lock;

  engine::UIButton* task = UILayout::Button(*normal, "TaskBtn", {-440, 120}, {120, 120}, "Tasks");
  task->onClick.Add(&p, [&p] { p.Btn_OnShowTaskDlgClick(); });
  p.taskButtonGo = task->gameObject();
  GuideMarks::Mark(p.taskButtonGo.Get(), {GuideStepEnum::Other_TaskButton});
  p.taskRedPointGo = RedPoint(*task->gameObject());
  engine::UIButton* signIn = UILayout::Button(*normal, "SignInBtn", {-440, -20}, {120, 120}, "Sign in");
  signIn->onClick.Add(&p, [&p] { p.Btn_OnSignInTaskClick(); });
  p.signInBtnGo = signIn->gameObject();
  engine::UIButton* newDay = UILayout::Button(*normal, "NewDayTaskBtn", {-440, -160}, {120, 120}, "New tasks");
  newDay->onClick.Add(&p, [&p] { p.Btn_OnNewDayTaskClick(); });
  p.newDayTaskBtnGo = newDay->gameObject();
  p.newDayTaskRePointGo = RedPoint(*newDay->gameObject());
  engine::UIButton* endless = UILayout::Button(*normal, "EndlessBtn", {440, 120}, {120, 120}, "Endless");
  endless->onClick.Add(&p, [&p] { p.Btn_OnEndlessLevelClick(1); });
  p.endlessLevelBtnGo = endless->gameObject();
  // Hidden until the Refresh methods have checked the player's progress, so no locked entry shows
  // during the delay before the first refresh.
  for (auto* go : {p.taskButtonGo.Get(), p.signInBtnGo.Get(), p.newDayTaskBtnGo.Get(), p.endlessLevelBtnGo.Get()})
    go->SetActive(false);

  engine::GameObject* endlessGo = UILayout::Stretched(root, "EndlessPanel");
  EndlessPanel::Layout(*endlessGo, *endlessGo->AddComponent<EndlessPanel>());
  p.endlessPanelGo = endlessGo;
}

void LevelPanel::Awake() {
  world().Get<ComponentSlot<LevelPanel>>().instance = this;
  UIMarks::Show(endlessPanelGo, false);
  UIMarks::Show(normalPanelGo, true);
}

void LevelPanel::OnEnable() { showRoutine_ = StartRoutine(ShowRoutine(this)); }

// Undoes the subscriptions made by ShowRoutine, so that data changes no longer reach a hidden
// panel. The next enabling subscribes again.
void LevelPanel::OnDisable() {
  engine::World& w = world();
  w.Get<TaskDataMgr>().OnRefreshTaskDataAction.RemoveAll(this);
  w.Get<CardDataMgr>().OnRefreshCardAction.RemoveAll(this);
  w.Get<NewTaskDataMgr>().OnRefreshTaskRecordAction.RemoveAll(this);
}

// Empties the slot only while it still points at this panel; a newer panel that has taken the slot
// over stays registered.
void LevelPanel::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<LevelPanel>>();
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

const LevelConfig& LevelPanel::Table() const { return world().Get<DataTables>().levelConfig(); }

// Brings the panel back to the player's current level, dropping any chapter paged to before.
// RefreshPanelInfo comes after the difficulty and chapter are set, since it draws from them.
void LevelPanel::InitLevelPanel() {
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  curLevel = levels.GetCurLevel();
  // Without a table row for the level, the difficulty and chapter keep their former values.
  if (const LevelInfo* row = Table().GetInfo(curLevel)) {
    curModelDifficulty = row->modelDifficulty;
    curChapterId = row->chapterId;
  }
  RefreshPanelInfo();
  isStart = false;
  if (difficultyMenu) difficultyMenu->Change(curModelDifficulty);
  // Difficulties count from 1 and the sprites from 0, so difficulty 2 takes sprite 1. A value
  // outside the list leaves the background as it is.
  const int bg = curModelDifficulty - 1;
  if (bgImage && bg >= 0 && bg < static_cast<int>(bgSprites.size())) bgImage->sprite = bgSprites[static_cast<size_t>(bg)];
  Greet();
  RefreshSignInBtnActive();
  RefreshPowText(curLevel);
  RefreshNewTaskBtnActive();
}

// Opens at most one tutorial step or dialog. It first picks a candidate step from the level and
// the last battle's outcome, then falls back to the sign-in dialog and the repeat-challenge step.
// For example, level 3 with outcome 1 proposes the second card upgrade step, while level 4 with
// outcome 2 proposes the shop unless the battle was a special level.
void LevelPanel::Greet() {
  engine::World& w = world();
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  SceneControl* sc = SceneControl::Instance(w);
  // Without a scene control the outcome counts as 0, which leaves level 1 as the only level that
  // can propose a candidate.
  const int outcome = sc ? sc->isPassLevelStatue : 0;
  const bool special = sc && sc->IsSpecialLevel;
  GuideStepEnum candidate = GuideStepEnum::Empty;
  if (curLevel == 1) {
    candidate = GuideStepEnum::FirstLevel_StartButton;
  } else if (curLevel > 1 && outcome == 1) {
    switch (curLevel) {
      case 2: candidate = GuideStepEnum::CardLevelUp_1_CardPanel; break;
      case 3: candidate = GuideStepEnum::CardLevelUp_2_CardPanel; break;
      case 6: candidate = GuideStepEnum::MiniGame_Enter; break;
      case 7: candidate = GuideStepEnum::Other_TaskButton; break;
      case 8: candidate = GuideStepEnum::Other_SkillPanelShow; break;
      case 14: candidate = GuideStepEnum::Other_ChangeDifficult; break;
      default: break;
    }
  } else if (curLevel >= 4 && outcome == 2 && !special) {
    candidate = GuideStepEnum::ShopPanel_ShopButton;
  }
  UIMgr* ui = UIMgr::Instance(w);
  // A candidate that IsFullGuideStep turns down does not end the method; the checks below still
  // get their turn.
  if (candidate != GuideStepEnum::Empty && guide.IsFullGuideStep(candidate)) {
    guide.ResetGuideStep();
    if (ui) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(candidate)));
    return;
  }
  // The fallbacks must not interrupt a tutorial step in progress. Stopping below level 2 also
  // guarantees that curLevel - 1 names a level from 1 up.
  if (curLevel < 2 || guide.CurGuideStep() != GuideStepEnum::Empty || special) return;
  TaskDataMgr& tasks = w.Get<TaskDataMgr>();
  if (curLevel == 5 && tasks.IsFullGetSignInAward(w.clock().Now())) {
    guide.ResetGuideStep();
    if (ui) ui->ShowDlg(UIDlgId::SignInTaskDlg);
    return;
  }
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  const LevelInfo* prev = Table().GetInfo(curLevel - 1);
  // Proposes a repeat when the value stored for the previous level is below that level's levelHp.
  // Gold levels are excluded.
  if (prev && levels.GetLevelPassData(curLevel - 1) < prev->levelHp && prev->type != LevelType::Gold &&
      guide.IsFullGuideStep(GuideStepEnum::Other_RepeatChallenge)) {
    guide.ResetGuideStep();
    if (ui) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(GuideStepEnum::Other_RepeatChallenge)));
  }
}

// Chapter 1 is open from the start. A later chapter opens once the last row of the chapter before
// it, in the current difficulty, is passed. If that earlier chapter has no rows, the chapter stays
// locked.
bool LevelPanel::IsChapterUnlocked(int chapterId) const {
  if (chapterId <= 1) return true;
  const std::vector<const LevelInfo*> prev = Table().GetInfoList(curModelDifficulty, chapterId - 1);
  return !prev.empty() && world().Get<LevelDataMgr>().IsPassLevel(prev.back()->index);
}

// Redraws everything that depends on the difficulty, chapter and level. The contents are filled
// even for a locked chapter, and only then are the groups hidden and the start button exchanged
// for the lock hint.
void LevelPanel::RefreshPanelInfo() {
  if (levelGroup) levelGroup->CreateItem(curModelDifficulty, curChapterId);
  if (levelBoxGroup) levelBoxGroup->CreateItem(curModelDifficulty, curChapterId);
  if (boxAward) boxAward->InitInfo(curModelDifficulty, curChapterId);
  SelectLevel(curLevel);
  if (chapterText) {
    const LevelInfo* row = Table().GetInfo(curLevel);
    chapterText->text = row ? row->chapterName : "";
  }
  if (engine::Transform* points = pointTransform_normal.Get()) {
    points->gameObject()->SetActive(true);
    // Markers count from 0 and chapters from 1, so chapter 3 lights child 2 and turns the others
    // off.
    for (size_t i = 0; i < points->childCount(); ++i)
      points->GetChild(i)->gameObject()->SetActive(static_cast<int>(i) == curChapterId - 1);
  }
  if (engine::Transform* others = pointTransform_other.Get()) {
    others->gameObject()->SetActive(false);
    for (size_t i = 0; i < others->childCount(); ++i)
      others->GetChild(i)->gameObject()->SetActive(static_cast<int>(i) == curChapterId - 2);
  }
  RefreshChapterButton();
  RefreshChapterBoxHint();
  RefreshEndlessLevelButton();
  const bool unlocked = IsChapterUnlocked(curChapterId);
  if (levelGroup) levelGroup->gameObject()->SetActive(unlocked);
  if (levelBoxGroup) levelBoxGroup->gameObject()->SetActive(unlocked);
  if (boxAward) boxAward->gameObject()->SetActive(unlocked);
  if (enemyShowGroup) enemyShowGroup->gameObject()->SetActive(unlocked);
  RefreshLevelLock(unlocked);
}

// Shows a level's selection, enemies and price without changing curLevel.
void LevelPanel::SelectLevel(int level) {
  if (levelGroup) levelGroup->SelectLevel(level);
  if (enemyShowGroup) enemyShowGroup->CreateItem(level);
  RefreshPowText(level);
}

void LevelPanel::RefreshPowText(int level) {
  if (powCutText) powCutText->text = "-" + std::to_string(PowCost(level));
  RefreshRecommendCardLevel();
}

// Compares the player's highest card level with the recommended one and colours the text to match.
// The level comes from the scene control when there is one, otherwise from the saved progress.
// Also runs when card data changes.
void LevelPanel::RefreshRecommendCardLevel() {
  engine::World& w = world();
  SceneControl* sc = SceneControl::Instance(w);
  const int level = sc ? sc->CurLevel : w.Get<LevelDataMgr>().GetCurLevel();
  const LevelInfo* row = Table().GetInfo(level);
  const int recommended = row ? row->recommendCardLevel : 0;
  int best = w.Get<CardDataMgr>().GetMaxCardLevel();
  if (best < 1) best = 1;
  const float b = static_cast<float>(best);
  const float r = static_cast<float>(recommended);
  // Sorts into three bands with a 5 percent margin. With 20 recommended, a best card of 22 gives
  // 20.9 and band 0; a best of 20 gives 19 and then 21, so band 1; a best of 19 gives 19.95 and
  // band 2.
  if (b * 0.95f >= r) recommendId = 0;
  else if (b * 1.05f >= r) recommendId = 1;
  else recommendId = 2;
  if (recommendCardLevelText) {
    recommendCardLevelText->text = "Recommended trap level: " + std::to_string(recommended);
    recommendCardLevelText->color = recommendColors[static_cast<size_t>(recommendId)];
  }
}

// Moves by the offset and stays within the table's chapters. Paging forward needs the current
// chapter to be unlocked, paging back is free. The level then follows the progress stored for the
// new chapter.
void LevelPanel::Btn_OnPageToClick(int offset) {
  LevelDataMgr& levels = world().Get<LevelDataMgr>();
  if (offset > 0 && !levels.IsUnLockedByChapter(curModelDifficulty, curChapterId)) return;
  int chapter = curChapterId + offset;
  const int max = Table().GetMaxSceneNum(curModelDifficulty);
  if (chapter > max) chapter = max;
  // The lower bound comes last, so even a chapter count of 0 ends at chapter 1.
  if (chapter < 1) chapter = 1;
  curChapterId = chapter;
  curLevel = levels.GetChapterProgress(curModelDifficulty, curChapterId);
  RefreshPanelInfo();
}

void LevelPanel::Btn_OnStartClick() { GameStart(); }

// Pays, prepares the battle scene and builds the map, then leaves the window change to
// OnStartEffectDone. Nothing is built when the payment is refused.
void LevelPanel::GameStart() {
  // Keeps a second click during the stamina effect from paying and building again. The flag is set
  // only after the payment, so a refused start can be retried.
  if (isStart) return;
  engine::World& w = world();
  SceneControl* existing = SceneControl::Instance(w);
  // Read before the battle scene is ensured, because there may be no scene control yet; the level
  // is written into it further down.
  const int level = existing ? existing->CurLevel : w.Get<LevelDataMgr>().GetCurLevel();
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  // The same rule as PowCost, which fills the price label, so the two must change together.
  int cost = level <= 10 ? 3 : 5;
  const GuideStepEnum step = guide.CurGuideStep();
  // The two tutorial starts are free. The guide step has to be read here, since OnStartEffectDone
  // resets it.
  if (step == GuideStepEnum::FirstLevel_StartButton || step == GuideStepEnum::Other_SecondLevelStart) cost = 0;
  if (!PayStamina(w, cost)) return;
  SceneControl& sc = BattlePreparation::EnsureBattleScene(w);
  // Sets the mode flags as well as the level, so a special or endless battle played before does
  // not carry over into this one.
  sc.CurLevel = level;
  sc.IsSpecialLevel = false;
  sc.IsEndlessLevel = false;
  if (TrapSpawner* traps = TrapSpawner::Instance(w)) traps->InitTrapListInfo();
  isStart = true;
  BuildBattle(w, level, cost);
  w.Get<NewTaskDataMgr>().RecordNewTask(2, cost);
  // The effect ends later, when the panel may no longer exist, so the callback holds a Ref and
  // tests it.
  engine::Ref<LevelPanel> me = this;
  auto done = [me] {
    if (me) me->OnStartEffectDone();
  };
  // Without the effect (or its label) nobody calls back: wait the effect's time here.
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  if (!fx || !fx->CreatePowerEffect(done, cost)) Invoke(done, kPowerEffectTime);
  ADjustAgent::Instance().App_BeginGame(std::to_string(level));
}

// Second half of the start, run once the stamina effect or the substitute wait is over. It ends
// the tutorial step, opens the battle window and clears isStart, so the panel can start another
// battle later.
void LevelPanel::OnStartEffectDone() {
  engine::World& w = world();
  w.Get<NoviceGuideMgr>().ResetGuideStep();
  UIMgr* ui = UIMgr::Instance(w);
  if (ui) {
    ui->HideTip(UITipId::NoviceGuideTip);
    ui->ShowDlg(UIDlgId::OpeningDlg);
    ui->ChangeWindow(UIWindowID::Playing);
  }
  isStart = false;
  if (CameraControl* camera = CameraControl::Instance(w)) camera->PlayAppenceAnimationClip(nullptr);
}

// An openId of 1 shows the endless panel; any other value returns to the normal one.
void LevelPanel::Btn_OnEndlessLevelClick(int openId) {
  UIMarks::Show(endlessPanelGo, openId == 1);
  UIMarks::Show(normalPanelGo, openId != 1);
}

void LevelPanel::RefreshLevelGroupAwardBox() {
  if (levelBoxGroup) levelBoxGroup->RefreshChest();
  if (boxAward) boxAward->CalculationBoxLevel();
}

void LevelPanel::RefreshSignInBtnActive() { UIMarks::Show(signInBtnGo, world().Get<LevelDataMgr>().IsPassLevel(4)); }

// Does nothing without an animation component or a clip name.
void LevelPanel::PlayLevelPanelAnimation() {
  if (m_LevelAnimation && !m_LevelClip.empty()) m_LevelAnimation->Play(m_LevelClip);
}

void LevelPanel::Btn_OnShowTaskDlgClick() {
  engine::World& w = world();
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  UIMgr* ui = UIMgr::Instance(w);
  // Only a click made during the task-button step touches the guide; any other click goes straight
  // to the dialog.
  if (guide.CurGuideStep() == GuideStepEnum::Other_TaskButton) {
    if (ui) ui->HideTip(UITipId::NoviceGuideTip);
    guide.ResetGuideStep();
    guide.AddGuideStep(GuideStepEnum::Other_TaskButton);
  }
  engine::Ref<LevelPanel> me = this;
  // The dialog receives a callback that refreshes the red point, and the Ref lets it outlive the
  // panel.
  if (ui) ui->ShowDlg(UIDlgId::TaskDlg, Params::Factory::Create(std::function<void()>([me] {
                        if (me) me->RefreshTaskRedPoint();
                      })));
}

void LevelPanel::Btn_OnSignInTaskClick() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowDlg(UIDlgId::SignInTaskDlg);
}

void LevelPanel::Btn_OnNewDayTaskClick() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowDlg(UIDlgId::NewDayTaskDlg);
}

// Only passes the choice to the menu; the panel's own difficulty is not changed here.
void LevelPanel::SelectDifficulty(int id) {
  if (difficultyMenu) difficultyMenu->Change(id);
}

// The button appears once level 6 is passed. The dot is refreshed either way, but as a child of
// the button it stays unseen while the button is hidden.
void LevelPanel::RefreshTaskButton() {
  UIMarks::Show(taskButtonGo, world().Get<LevelDataMgr>().IsPassLevel(6));
  RefreshTaskRedPoint();
}

void LevelPanel::RefreshTaskRedPoint() {
  TaskDataMgr& tasks = world().Get<TaskDataMgr>();
  UIMarks::Show(taskRedPointGo, tasks.RefreshTaskRedPoint() || tasks.RefreshDayTaskRedPoint());
}

void LevelPanel::RefreshNewTaskBtnActive() {
  UIMarks::Show(newDayTaskBtnGo, world().Get<LevelDataMgr>().IsPassLevel(3));
  RefreshNewDayTaskRedPoint();
}

void LevelPanel::RefreshNewDayTaskRedPoint() { UIMarks::Show(newDayTaskRePointGo, world().Get<NewTaskDataMgr>().IsHaveAward()); }

// The right arrow needs the current chapter to be unlocked, not the next one. A player can
// therefore page to the first locked chapter and read its lock hint, but no further.
void LevelPanel::RefreshChapterButton() {
  const int max = Table().GetMaxSceneNum(curModelDifficulty);
  UIMarks::Show(leftBtnGo, curChapterId > 1);
  UIMarks::Show(rightBtnGo, IsChapterUnlocked(curChapterId) && curChapterId < max);
}

// True as soon as one level of the chapter is passed, has a chest in the table and has not had its
// award collected. Levels without a chest never count.
bool LevelPanel::HasUncollectedChest(int difficulty, int chapterId) const {
  LevelDataMgr& levels = world().Get<LevelDataMgr>();
  for (const LevelInfo* row : Table().GetInfoList(difficulty, chapterId))
    if (levels.IsPassLevel(row->index) && !row->awardTrapBoxList.empty() && !levels.GetLevelAward(row->index)) return true;
  return false;
}

// Each dot looks one chapter to its side. At the first or last chapter the outer dot keeps its old
// state, which does not show because its arrow is hidden there.
void LevelPanel::RefreshChapterBoxHint() {
  const int max = Table().GetMaxSceneNum(curModelDifficulty);
  if (curChapterId > 1) UIMarks::Show(leftHintGo, HasUncollectedChest(curModelDifficulty, curChapterId - 1));
  if (curChapterId < max) UIMarks::Show(rightHintGo, HasUncollectedChest(curModelDifficulty, curChapterId + 1));
}

// The endless entry shows only in difficulty 1, on its last chapter, after the last level of that
// difficulty is passed. A missing table row keeps it hidden.
void LevelPanel::RefreshEndlessLevelButton() {
  const LevelConfig& table = Table();
  const int normalCount = table.GetLevelCountByDifficulty(1);
  const LevelInfo* last = table.GetInfo(1, normalCount);
  const bool on = curModelDifficulty == 1 && curChapterId == table.GetMaxSceneNum(1) && last &&
                  world().Get<LevelDataMgr>().IsPassLevel(last->index);
  UIMarks::Show(endlessLevelBtnGo, on);
}

// Exchanges the start button for the lock hint, then words the hint. The exchange comes first, so
// it works without the label too.
void LevelPanel::RefreshLevelLock(bool unlocked) {
  UIMarks::Show(startBtnGo, unlocked);
  UIMarks::Show(unlockedHintGo, !unlocked);
  if (!unlockHintText) return;
  const std::vector<const LevelInfo*> rows = Table().GetInfoList(curModelDifficulty, curChapterId);
  const LevelInfo* first = rows.empty() ? nullptr : rows.front();
  // The first row of the chapter names the level that unlocks it; a value of 0 or less, or one
  // without a row, leads to the general text.
  const LevelInfo* lock = first && first->stageLockMes > 0 ? Table().GetInfo(first->stageLockMes) : nullptr;
  if (!lock) {
    unlockHintText->text = "Activate more levels";
    return;
  }
  // A lock row with difficulty 2, chapter 3 and checkpoint 5 reads "Activated in stage Hard Mode
  // 3-5". Difficulties other than 1 and 2 get no mode name.
  std::string mode = lock->modelDifficulty == 2 ? "Hard Mode " : lock->modelDifficulty == 1 ? "Normal Mode " : "";
  unlockHintText->text = "Activated in stage " + mode + std::to_string(lock->chapterId) + "-" + std::to_string(lock->checkpointId);
}

// The names are separate literals, so renaming a member leaves its visited name unchanged.
// levelConfig is not visited; ShowRoutine sets it after each enabling.
void LevelPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("curModelDifficulty", curModelDifficulty);
  v.Field("curChapterId", curChapterId);
  v.Field("curLevel", curLevel);
  v.Field("recommendId", recommendId);
  v.Field("isStart", isStart);
  v.Field("chapterText", chapterText);
  v.Field("levelGroup", levelGroup);
  v.Field("levelBoxGroup", levelBoxGroup);
  v.Field("boxAward", boxAward);
  v.Field("enemyShowGroup", enemyShowGroup);
  v.Field("difficultyMenu", difficultyMenu);
  v.Field("powCutText", powCutText);
  v.Field("recommendCardLevelText", recommendCardLevelText);
  v.Field("m_LevelAnimation", m_LevelAnimation);
  v.Field("m_LevelClip", m_LevelClip);
  v.Field("pointTransform_normal", pointTransform_normal);
  v.Field("pointTransform_other", pointTransform_other);
  v.Field("bgImage", bgImage);
  v.Field("leftBtnGo", leftBtnGo);
  v.Field("rightBtnGo", rightBtnGo);
  v.Field("leftHintGo", leftHintGo);
  v.Field("rightHintGo", rightHintGo);
  v.Field("startBtnGo", startBtnGo);
  v.Field("unlockedHintGo", unlockedHintGo);
  v.Field("unlockHintText", unlockHintText);
  v.Field("taskButtonGo", taskButtonGo);
  v.Field("taskRedPointGo", taskRedPointGo);
  v.Field("signInBtnGo", signInBtnGo);
  v.Field("newDayTaskBtnGo", newDayTaskBtnGo);
  v.Field("newDayTaskRePointGo", newDayTaskRePointGo);
  v.Field("endlessLevelBtnGo", endlessLevelBtnGo);
  v.Field("normalPanelGo", normalPanelGo);
  v.Field("endlessPanelGo", endlessPanelGo);
}

}  // namespace game
