/*
 * Runs the endless page: it shows the current level's chapter picture, enemies and debuffs,
 * re-rolls that level, and starts its battle. LevelDataMgr owns the level and the debuff list;
 * Refresh copies the level into curLevel, which the other steps read, so it has to run first. A
 * re-roll goes from the video's answer through CallBack and StartRoll to the Random routine, which
 * ends by rebuilding the preview and the debuff row. isRandom and isStart lock the buttons during
 * a roll or a start, and rollRoutine_ keeps a second roll from being drawn.
 */
#include "screens/endless/EndlessPanel.h"

#include "battle/SceneControl.h"
#include "battle/camera/CameraControl.h"
#include "battle/life/BattlePreparation.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/DeBuffConfig.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/CommonParameter.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "platform/AdLocation.h"
#include "screens/cards/ScreenFx.h"
#include "screens/endless/UIDeBuffDestribeItem.h"
#include "screens/endless/UIDebuffDestribeShow.h"
#include "screens/level/LevelPanel.h"
#include "screens/level/UIEnemyShowGroup.h"
#include "screens/widgets/UIMarks.h"

namespace game {

namespace {

// Icons of the debuff row sit this far apart.
constexpr float kDebuffStep = 130.0f;

}  // namespace

// The button handlers capture the panel by reference and are registered with it as owner. Pictures
// are created in chapter order because ShowScene and ChapterIndexOf rely on index = chapter id -
// 1.
void EndlessPanel::Layout(engine::GameObject& root, EndlessPanel& p) {
  UILayout::Image(root, "Bg", {0, 0}, {1080, 1920}, "endless_bg")->raycastTarget = false;
  p.rankText = UILayout::Label(root, "Rank", {0, 620}, {600, 80}, "");
  engine::GameObject* scenes = UILayout::Element(root, "Scenes", {0, 300}, {900, 500});
  const int chapters = root.world().Get<DataTables>().levelConfig().GetMaxSceneNum(1);
  for (int i = 1; i <= chapters; ++i) {
    engine::UIImage* picture = UILayout::Image(*scenes, "Scene" + std::to_string(i), {0, 0}, {900, 500},
                                               "endless_scene_" + std::to_string(i));
    picture->raycastTarget = false;
    picture->gameObject()->SetActive(false);
    p.sceneList.emplace_back(picture->gameObject());
  }
  p.enemyShowGroup = UIEnemyShowGroup::Create(root, "EnemyShow", {0, -20});
  engine::GameObject* debuffs = UILayout::Element(root, "Debuffs", {0, -200}, {900, 130});
  p.destribeGroupT = &debuffs->transform();
  UIDeBuffDestribeItem* item = UIDeBuffDestribeItem::Create(*debuffs, "DebuffItem");
  // The template stays hidden; CreateDestribeItem clones it and activates the clones.
  item->gameObject()->SetActive(false);
  p.destribeItemGo = item->gameObject();

  engine::UIButton* start = UILayout::Button(root, "StartBtn", {0, -520}, {460, 150}, "Start");
  start->onClick.Add(&p, [&p] { p.Btn_OnStartGameClick(); });
  UILayout::Button(root, "RandomBtn", {0, -360}, {360, 120}, "Re-roll", "button_video")
      ->onClick.Add(&p, [&p] { p.Btn_OnVideoRandomClick(); });
  UILayout::Button(root, "CloseBtn", {440, 620}, {100, 100}, "X")->onClick.Add(&p, [&p] { p.Btn_OnCloseClick(); });

  // Last, so the bubble is drawn over the row it describes.
  p.destribeShow = UIDebuffDestribeShow::Create(root, "DestribeShow");
  p.destribeShow->gameObject()->SetActive(false);
}

// Chapter 3 gives index 2. A level without a row gives -1, which makes ShowScene hide all
// pictures.
int EndlessPanel::ChapterIndexOf(int level) const {
  const LevelInfo* row = world().Get<DataTables>().levelConfig().GetInfo(level);
  return row ? row->chapterId - 1 : -1;
}

void EndlessPanel::ShowScene(int index) {
  for (size_t i = 0; i < sceneList.size(); ++i) UIMarks::Show(sceneList[i], static_cast<int>(i) == index);
}

// Refresh comes before the steps that use curLevel. The old level's picture is set up even when a
// tier rise follows, so that the roll has a picture to start from.
void EndlessPanel::OnEnable() {
  engine::World& w = world();
  isStart = false;
  HideDestribe();
  Refresh();
  ScreenFx::AdShow(w, AdLocation::EndlessRandomLevel);
  iconId = ChapterIndexOf(curLevel);
  ShowScene(iconId);
  if (enemyShowGroup) enemyShowGroup->CreateItem(curLevel);
  // The row is rebuilt only for a changed level; showing the page again with the same level keeps
  // its icons.
  if (recordLevel != curLevel) {
    CreateDestribeItem();
    recordLevel = curLevel;
  }
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  // The flag is cleared once the roll has been requested, so one tier rise causes one free roll.
  // OnDisable has reset the roll guards by then, so CallBack does not turn this request away.
  if (levels.IsLevelUpRank()) {
    CallBack(true);
    levels.SetIsLevelUpRank(false);
  }
}

void EndlessPanel::OnDisable() {
  // Hiding ends the roll routine before its last step: release the buttons and have the next
  // showing rebuild the row and the preview from the drawn level.
  if (isRandom) {
    isRandom = false;
    recordLevel = 0;
    if (enemyShowGroup) enemyShowGroup->gameObject()->SetActive(true);
  }
  rollRoutine_ = 0;
}

void EndlessPanel::Refresh() {
  const LevelDataMgr& levels = world().Get<LevelDataMgr>();
  if (rankText) rankText->text = "Tier " + std::to_string(levels.GetEndlessRank());
  curLevel = levels.GetEndlessLevel();
}

// The old icons are destroyed at once, so their "Debuff<n>" names are free before the new ones are
// made. Without a template the row stays empty.
void EndlessPanel::CreateDestribeItem() {
  engine::World& w = world();
  UIMarks::Show(destribeItemGo, false);
  for (auto& go : destribeItemList)
    if (go) w.DestroyImmediate(go.Get());
  destribeItemList.clear();
  if (!destribeItemGo) return;
  engine::Transform* parent = destribeGroupT ? destribeGroupT.Get() : &transform();
  const std::vector<int> ids = w.Get<LevelDataMgr>().GetDebuffList();
  for (size_t i = 0; i < ids.size(); ++i) {
    engine::GameObject* copy = w.Instantiate(*destribeItemGo, parent);
    copy->SetName("Debuff" + std::to_string(i + 1));
    if (auto* r = copy->GetComponent<engine::UIRect>()) {
      // Centres the row on its parent: three icons sit at -130, 0 and 130, two at -65 and 65.
      const float x = (static_cast<float>(i) - static_cast<float>(ids.size() - 1) / 2.0f) * kDebuffStep;
      r->SetAnchoredPosition({x, 0});
    }
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<UIDeBuffDestribeItem>()) item->InitData(ids[i], this);
    destribeItemList.emplace_back(copy);
  }
}

// Payment comes before any change of state, so a refused payment leaves the page usable and the
// battle scene untouched. From then on isStart blocks a second start, a re-roll and closing until
// OnStartEffectDone clears it.
void EndlessPanel::Btn_OnStartGameClick() {
  if (isRandom || isStart) return;
  engine::World& w = world();
  int cost = CommonParameter::powNum_Normal_2;
  if (!LevelPanel::PayStamina(w, cost)) return;
  SceneControl& sc = BattlePreparation::EnsureBattleScene(w);
  // The trap catalogue reads the endless flag (the trap-count debuff), so the flags come first.
  sc.IsSpecialLevel = false;
  sc.IsEndlessLevel = true;
  if (TrapSpawner* traps = TrapSpawner::Instance(w)) traps->InitTrapListInfo();
  isStart = true;
  sc.CurLevel = curLevel;
  LevelPanel::BuildBattle(w, curLevel, cost);
  // The effect may finish after the page is gone, so the callback holds a Ref and tests it.
  engine::Ref<EndlessPanel> me = this;
  auto done = [me] {
    if (me) me->OnStartEffectDone();
  };
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  // Without the effect's label nothing would ever call back: keep the same wait on the page.
  if (!fx || !fx->CreatePowerEffect(done, cost)) Invoke(done, kPowerEffectTime);
}

void EndlessPanel::OnStartEffectDone() {
  engine::World& w = world();
  if (UIMgr* ui = UIMgr::Instance(w)) {
    ui->ShowDlg(UIDlgId::OpeningDlg);
    ui->ChangeWindow(UIWindowID::Playing);
  }
  isStart = false;
  if (CameraControl* camera = CameraControl::Instance(w)) camera->PlayAppenceAnimationClip(nullptr);
}

void EndlessPanel::Btn_OnVideoRandomClick() {
  if (isRandom || isStart) return;
  engine::Ref<EndlessPanel> me = this;
  ScreenFx::ShowVideo(world(), AdLocation::EndlessRandomLevel, [me](bool ok) {
    // A late answer must not re-roll the level of a battle already being started.
    if (me && !me->isStart) me->CallBack(ok);
  });
}

// The order matters: the level is drawn first, Refresh copies it into curLevel, and only then does
// the roll start, because Random takes its final picture from curLevel. The preview is hidden so
// it does not show the old level's enemies meanwhile.
void EndlessPanel::CallBack(bool isSuccess) {
  // A second answer while the roll runs must not draw yet another level and restart the roll.
  if (!isSuccess || isRandom || rollRoutine_) return;
  if (enemyShowGroup) enemyShowGroup->gameObject()->SetActive(false);
  world().Get<LevelDataMgr>().RandomNewEndlessLevel();
  Refresh();
  StartRoll();
}

void EndlessPanel::StartRoll() {
  // One roll at a time: a second one would step the same pictures twice as fast.
  if (rollRoutine_) StopRoutine(rollRoutine_);
  rollRoutine_ = StartRoutine(Random());
}

// Purely visual: the level is already decided when this starts. It waits in real time, so game
// time scaling does not change its pace.
engine::Routine EndlessPanel::Random() {
  isRandom = true;
  co_await engine::NextFrame();
  engine::World& w = world();
  const int count = static_cast<int>(sceneList.size());
  const int stepNum = ChapterIndexOf(curLevel);
  // Full turns plus the distance to the target picture. With 4 pictures, moveNum 5, iconId 1 and
  // target 2 this is 5 * 4 + 2 - 1 = 21 steps, and 21 steps on from 1 wraps round to 2.
  const int rotateNum = count > 0 ? moveNum * count + stepNum - iconId : 0;
  const std::vector<const DeBuffInfo*> all = w.Get<DataTables>().deBuffConfig().GetInfoList();
  for (int i = 0; i < rotateNum; ++i) {
    co_await engine::WaitRealtime(stepTime);
    ++iconId;
    // Wraps past the last picture, and also brings an iconId that came from an unknown level back
    // into range.
    if (iconId >= count || iconId < 0) iconId = 0;
    ShowScene(iconId);
    if (all.empty()) continue;
    for (auto& go : destribeItemList) {
      UIDeBuffDestribeItem* item = go ? go->GetComponent<UIDeBuffDestribeItem>() : nullptr;
      if (!item) continue;
      // These icons are picked at random for show; CreateDestribeItem puts the real debuffs in
      // their place at the end.
      const DeBuffInfo* row = all[static_cast<size_t>(w.random().Range(0, static_cast<int>(all.size())))];
      item->InitData(row->index, this);
    }
  }
  // Sets the final picture outright, which also covers a roll of no steps.
  iconId = stepNum;
  ShowScene(iconId);
  if (enemyShowGroup) enemyShowGroup->CreateItem(curLevel);
  // Both guards are released together, so OnDisable no longer sees an unfinished roll and CallBack
  // accepts the next one.
  isRandom = false;
  rollRoutine_ = 0;
  if (enemyShowGroup) enemyShowGroup->gameObject()->SetActive(true);
  CreateDestribeItem();
  recordLevel = curLevel;
}

// curLevel stays the same, so from a settled page the pictures make moveNum full turns and stop
// where they began.
void EndlessPanel::NewDoRandomIcon() { StartRoll(); }

void EndlessPanel::PlayShowAnimation() {
  if (m_Animation && !showClip.empty()) m_Animation->Play(showClip);
}

void EndlessPanel::Btn_OnCloseClick() {
  if (isRandom || isStart) return;
  if (LevelPanel* panel = LevelPanel::Instance(world())) panel->Btn_OnEndlessLevelClick(0);
}

// An unknown debuff id leaves the bubble as it was. The text is set before the bubble is made
// visible.
void EndlessPanel::ShowDestribe(int buffId, const engine::UIRect* rect) {
  const DeBuffInfo* row = world().Get<DataTables>().deBuffConfig().GetInfo(buffId);
  if (!row || !destribeShow) return;
  destribeShow->ShowText("【" + row->name + "】：" + row->destribe, rect, {0, 50});
  destribeShow->gameObject()->SetActive(true);
}

void EndlessPanel::HideDestribe() {
  if (destribeShow) destribeShow->gameObject()->SetActive(false);
}

void EndlessPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("rankText", rankText);
  v.Field("sceneList", sceneList);
  v.Field("destribeShow", destribeShow);
  v.Field("enemyShowGroup", enemyShowGroup);
  v.Field("m_Animation", m_Animation);
  v.Field("showClip", showClip);
  v.Field("curLevel", curLevel);
  v.Field("iconId", iconId);
  v.Field("recordLevel", recordLevel);
  v.Field("isStart", isStart);
  v.Field("moveNum", moveNum);
  v.Field("stepTime", stepTime);
  v.Field("isRandom", isRandom);
  v.Field("destribeGroupT", destribeGroupT);
  v.Field("destribeItemGo", destribeItemGo);
  v.Field("destribeItemList", destribeItemList);
}

}  // namespace game
