/*
 * Drives the battle panel from the card choice through the waves. AllDataInit resets it for a
 * battle, AfterOpeningWait opens the card pool or goes straight to FinishSelect, and FinishSteps
 * shows the start button once the pool has slid out. After that a wave end pauses the game and
 * offers the next-wave button, and NextWave spawns the wave and lifts the pause. The carried cards
 * are the card manager's own list, reached through Used, so edits here change it directly.
 * isSelectWait, finishing_, finished_ and the scene's IsFinishSelect record how far the choice has
 * come.
 */
#include "battle_ui/TrapPoolSelectCtrl.h"

#include <algorithm>
#include <cmath>

#include "battle/SceneControl.h"
#include "battle/camera/CameraBehavior.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/world/CellPicks.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/UIPoolBgTouch.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapDebuffEffect.h"
#include "battle_ui/cards/UITrapDrag.h"
#include "battle_ui/cards/UITrapInfo.h"
#include "battle_ui/cards/UITrapSelectItem.h"
#include "battle_ui/hud/UIInsideAddSpeed.h"
#include "battle_ui/hud/UIInsideAwardGoldRefresh.h"
#include "battle_ui/hud/UIInsideBossInfo.h"
#include "battle_ui/hud/UIInsideGoldRefresh.h"
#include "battle_ui/hud/UIInsideHpRefresh.h"
#include "battle_ui/hud/UIInsideWaveRefresh.h"
#include "battle_ui/tutorial/GuideMarks.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "battle_ui/wave/UIWaveCountDown.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "battle_ui/widgets/UIDebuffShowGroup.h"
#include "battle_ui/widgets/UISecretCombo.h"
#include "battle_ui/widgets/UISkill.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/LevelInfo.h"
#include "core/config/TrapConfig.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/data/SecretComboMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/CommonParameter.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/services/PoolObject.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundSys.h"
#include "core/startup/Launch.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "core/widgets/UICanvasOrderCtrl.h"
#include "core/widgets/UIStartButtonEffect.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/StatisticsControl.h"
#include "platform/sdk/QuorvelSDK.h"
#include "screens/cards/TrapAttributeTable.h"
#include "screens/cards/UIAttributeItem.h"

namespace game {

namespace {

// The pool's card grid inside its 680 x 880 list.
constexpr int kPoolColumns = 4;
// Four cells of 170 fill the list's width of 680.
constexpr float kPoolCellWidth = 170.0f;
constexpr float kPoolCellHeight = 200.0f;
// Centre of the first row: the list's top edge at 880 / 2 = 440 less half a cell, 100.
constexpr float kPoolTopY = 340.0f;

}  // namespace

namespace {

constexpr int kSpringBoard = 10001;  // TrapEnum::SpringBoard
constexpr int kBoxingGlove = 10002;  // TrapEnum::BoxingGlove
// Seconds a card flash plays before its copy goes back to the pool.
constexpr float kCardFlashTime = 1.0f;

// ---- tutorial calls ----

using Step = GuideStepEnum;

NoviceGuideMgr& Guide(engine::World& world) { return world.Get<NoviceGuideMgr>(); }

bool GuideToTeach(engine::World& world, Step step) { return Guide(world).IsFullGuideStep(step); }

Step CurStep(engine::World& world) { return Guide(world).CurGuideStep(); }

// End the current step and open the guide tip at step.
void OpenGuide(engine::World& world, Step step) {
  Guide(world).ResetGuideStep();
  if (UIMgr* ui = UIMgr::Instance(world)) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(step)));
}

void HideGuideTip(engine::World& world) {
  if (UIMgr* ui = UIMgr::Instance(world)) ui->HideTip(UITipId::NoviceGuideTip);
}

// Hide the guide tip, end the step and open the next one.
void NextGuide(engine::World& world, Step step) {
  HideGuideTip(world);
  OpenGuide(world, step);
}

// ---- small helpers ----

SceneControl* Scene(engine::World& w) { return SceneControl::Instance(w); }

// Looked up afresh on each call because the map is replaced between battles; null without a map or
// a spawner, so callers test the result.
EnemySpawner* Spawner(engine::World& w) {
  MapControl* mc = MapControl::Instance(w);
  return mc ? mc->m_EnemySpawner.Get() : nullptr;
}

MapClip* Map(engine::World& w) {
  MapControl* mc = MapControl::Instance(w);
  return mc ? mc->m_MapClip.Get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

bool IsEndless(engine::World& w) {
  const SceneControl* sc = Scene(w);
  return sc && sc->IsEndlessLevel;
}

int DebuffValue(engine::World& w, DeBuffEnum kind) { return w.Get<LevelDataMgr>().GetValueByDebuffEnum(kind); }

void PlaySound(engine::World& w, SoundType type) {
  if (SoundSys* s = SoundSys::Instance(w)) s->PlaySoundByType(type);
}

UIMgr* Ui(engine::World& w) { return UIMgr::Instance(w); }

// Null while no effect manager has registered itself; callers then skip their effect.
UIDynamicEffectMgr* Effects(engine::World& w) {
  auto* holder = w.TryGet<UIDynamicEffectMgr::Holder>();
  return holder ? holder->instance.Get() : nullptr;
}

// A pooled copy of an effect template placed at a world position and shown.
void SpawnEffectAt(const engine::GameObject* effect, engine::Vector3 pos) {
  // Placed before it is shown, so a reused copy does not appear for a moment at its last position.
  if (!effect) return;
  if (engine::GameObject* go = PoolManager::Instance().GetObject(effect)) {
    go->transform().SetPosition(pos);
    go->SetActive(true);
  }
}

}  // namespace

// ================================================================= instance and lifecycle

TrapPoolSelectCtrl* TrapPoolSelectCtrl::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

// Null until a panel has run Awake in this world, and again after that panel is destroyed.
TrapPoolSelectCtrl* TrapPoolSelectCtrl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<TrapPoolSelectCtrl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void TrapPoolSelectCtrl::Awake() { world().Get<ComponentSlot<TrapPoolSelectCtrl>>().instance = this; }

void TrapPoolSelectCtrl::OnEnable() { Subscribe(); }

void TrapPoolSelectCtrl::OnDisable() { Unsubscribe(); }

void TrapPoolSelectCtrl::OnDestroy() {
  Unsubscribe();
  auto* slot = world().TryGet<ComponentSlot<TrapPoolSelectCtrl>>();
  // Clear the slot just when it still names this panel; a newer panel may have registered in the
  // meantime and must stay reachable.
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

// Can be called repeatedly: OnEnable and AllDataInit both do so, and removing the old handlers
// first keeps an event from being handled twice. Each source is remembered in a reference, so
// Unsubscribe later reaches the same object even if a new map or scene has taken its place.
// Sources that do not exist yet are skipped, which is why AllDataInit subscribes again.
void TrapPoolSelectCtrl::Subscribe() {
  Unsubscribe();
  engine::World& w = world();
  if (SceneControl* sc = Scene(w)) {
    sc->OnCutLevelHpAction.Add(this, [this](int cur, int total) { CutHp(cur, total); });
    scene_ = sc;
  }
  if (TrapSpawner* t = TrapSpawner::Instance(w)) {
    // The purchase is counted first, then the chicken button is checked against the gold at that
    // moment.
    t->OnBuyTrapAction.Add(this, [this](int id) {
      SetSelectTrapBool(id);
      ChickenBtnClick(id);
    });
    traps_ = t;
  }
  if (EnemySpawner* s = Spawner(w)) {
    s->OnWaveEndAction.Add(this, [this](int gold) { WaveEndClick(gold); });
    spawner_ = s;
  }
  if (WaveSelectCtrl* wave = WaveSelectCtrl::Instance(w)) {
    wave->OnAdditionSelectEffectAction.Add(this, [this](std::vector<int> ids) { PlayWaveSelectSound(ids); });
    wave->OnWaveSelectOverAction.Add(this, [this] { OverWaveSelect(); });
    wave_ = wave;
  }
  // The wave choice's last lesson step points at the next-wave button some time after the button
  // shows, so its finger hint follows the steps as they enter (the step is not current yet then).
  w.Get<NoviceGuideMgr>().OnGruideStepEnterAction.Add(this, [this](GuideStepEnum step) {
    if (!IsBetweenWaves()) return;
    Show(nextFingerHintGo, !world().Get<LevelDataMgr>().IsPassLevel(5) && step != Step::WaveSelect_End);
  });
}

// Uses the remembered sources, not the current ones. References that are empty or whose object is
// gone are skipped, so OnDisable followed by OnDestroy does no harm.
void TrapPoolSelectCtrl::Unsubscribe() {
  if (SceneControl* sc = scene_.Get()) sc->OnCutLevelHpAction.RemoveAll(this);
  if (TrapSpawner* t = traps_.Get()) t->OnBuyTrapAction.RemoveAll(this);
  if (EnemySpawner* s = spawner_.Get()) s->OnWaveEndAction.RemoveAll(this);
  if (WaveSelectCtrl* wave = wave_.Get()) {
    wave->OnAdditionSelectEffectAction.RemoveAll(this);
    wave->OnWaveSelectOverAction.RemoveAll(this);
  }
  if (NoviceGuideMgr* guide = world().TryGet<NoviceGuideMgr>()) guide->OnGruideStepEnterAction.RemoveAll(this);
  scene_.Reset();
  traps_.Reset();
  spawner_.Reset();
  wave_.Reset();
}

// Binds to the card manager's list on first use. The reference is the live list, so a caller that
// needs a stable copy has to make one, as FinishSteps does.
std::vector<int>& TrapPoolSelectCtrl::Used() {
  if (!usedTrapIdList) usedTrapIdList = &world().Get<CardDataMgr>().MutableSelectCardList();
  return *usedTrapIdList;
}

// Does not bind the list itself: before the first binding it returns a shared empty list.
const std::vector<int>& TrapPoolSelectCtrl::Used() const {
  static const std::vector<int> kNone;
  return usedTrapIdList ? *usedTrapIdList : kNone;
}

// ================================================================= set-up

void TrapPoolSelectCtrl::AllDataInit() {
  engine::World& w = world();
  // The map (and its spawner) is new for every battle: listen to this battle's parts.
  Subscribe();
  // Both flags must be down before the choice starts, since FinishSelect returns at once while
  // either is set.
  finishing_ = false;
  finished_ = false;
  // A countdown left from the last battle must not start a wave in this one.
  StopCountDown();
  // Set before the calls below, which choose the music, the default traps and the map marks by
  // curLevel.
  if (SceneControl* sc = Scene(w)) curLevel = sc->CurLevel;
  ShowInfoInitData();
  // The order matters here: PoolInitData needs the trap table loaded by InitConfig, and it ticks
  // cards from the list that CheckedListInit has just bound and trimmed.
  InitConfig();
  InitPoolActive();
  CheckedListInit(true);
  PoolInitData();
  if (UITrapInfo* info = trapInfo.Get()) info->gameObject()->SetActive(false);
  InitGmCamera();
  DebuffListShow();
  if (MapClip* map = Map(w)) map->CreateDefaultTrap(curLevel);
  MarkGuideWidgets();
  GuideMarks::PlaceMapMarks(w, curLevel);
  // The pool starts closed, and isSelectWait blocks the card choice until the opening wait is
  // over. The Finish button, switched on by InitPoolActive, is hidden again for the same time.
  SetPoolActive(-1, nullptr);
  if (engine::UIButton* b = m_finishBtn.Get()) b->gameObject()->SetActive(false);
  isSelectWait = true;
  if (UIDynamicEffectMgr* fx = Effects(w)) fx->CreateLoadSceneTipGo();
  // The delayed call holds a reference, so it does nothing if the panel is gone when the wait
  // ends.
  engine::Ref<TrapPoolSelectCtrl> self(this);
  Invoke([self] {
    if (TrapPoolSelectCtrl* p = self.Get()) p->AfterOpeningWait();
  }, selectPanelWaitTime);
}

void TrapPoolSelectCtrl::MarkGuideWidgets() {
  // The tutorial points at these buttons and lifts them above its overlay.
  GuideMarks::Mark(startBtnGo.Get(), {Step::FirstLevel_PlayButton, Step::ThirdLevel_PlayButton, Step::SixLevel_PlayButton});
  if (engine::UIButton* b = m_finishBtn.Get())
    GuideMarks::Mark(b->gameObject(), {Step::ThirdLevel_SelectOver, Step::SixLevel_OverSelect});
  GuideMarks::Mark(NestWaveGo.Get(), {Step::WaveSelect_End});
}

// Puts the battle buttons, the warning and the chicken state back to their start values and picks
// the music for the chapter.
void TrapPoolSelectCtrl::ShowInfoInitData() {
  engine::World& w = world();
  if (SceneControl* sc = Scene(w)) sc->LoadingData();
  Show(NestWaveGo, false);
  Show(startBtnGo, false);
  SetAddSpeedBtnActive(false);
  curChickenEnum = ChickenBtnEnum::Normal;
  SetAddChickenBtnActive(false);
  Show(cutHpWaringGo, false);
  int chapter = 0;
  if (const LevelInfo* row = w.Get<LevelDataMgr>().GetLevelInfo(curLevel)) chapter = row->chapterId;
  // Chapters 1 to 4 use the track with their own number; all others, including the 0 of an unknown
  // level, use play_5.
  const BgMusicType music = chapter >= 1 && chapter <= 4 ? static_cast<BgMusicType>(chapter) : BgMusicType::play_5;
  if (SoundSys* s = SoundSys::Instance(w)) s->PlayBGMusic(music);
}

void TrapPoolSelectCtrl::InitConfig() {
  ConfigAssetsMgr& config = ConfigAssetsMgr::Instance(world());
  if (!_trapCardSpriteListConfig) _trapCardSpriteListConfig = &config._trapCardSpriteListConfig;
  if (!_trapConfig) _trapConfig = config._trapConfig;
}

// Shows the pool parts again, since FinishSteps of the previous battle hid them. The background
// catches taps during the choice, until FinishSelect switches that off.
void TrapPoolSelectCtrl::InitPoolActive() {
  if (engine::UIButton* b = m_finishBtn.Get()) b->gameObject()->SetActive(true);
  Show(poolLoadRectTfm, true);
  Show(poolControlBtnGo, true);
  if (engine::GameObject* arrow = poolControlBtnGo.Get()) arrow->transform().SetLocalScale({-1, 1, 1});
  if (engine::UIImage* bg = bgImage.Get()) bg->raycastTarget = true;
}

// With true it binds the card manager's list and makes room for a tutorial card; with false it
// just redraws the slots. Both ways end by updating the Finish button.
void TrapPoolSelectCtrl::CheckedListInit(bool isOnEnable) {
  engine::World& w = world();
  if (isOnEnable) {
    usedTrapIdList = &w.Get<CardDataMgr>().MutableSelectCardList();
    std::vector<int>& list = *usedTrapIdList;
    // The tutorial always keeps a free slot for the card it teaches.
    auto cutFor = [&list](int card) {
      // Removes the taught card if carried, then keeps at most four. Five cards including it
      // become four; five cards without it lose the last one.
      auto it = std::find(list.begin(), list.end(), card);
      if (it != list.end()) list.erase(it);
      if (list.size() > 4) list.resize(4);
    };
    if (GuideToTeach(w, Step::SixLevel_SelectBoxing)) cutFor(kBoxingGlove);
    if (GuideToTeach(w, Step::ThirdLevel_CardSelectHint)) cutFor(kSpringBoard);
  }
  const std::vector<int>& list = Used();
  // Slots beyond the end of the list get -1, which empties them.
  for (size_t i = 0; i < checkedTrapList.size() && i < static_cast<size_t>(kMaxCarried); ++i)
    if (UITrapCheckedItem* slot = checkedTrapList[i].Get()) slot->Checked(i < list.size() ? list[i] : -1);
  RefreshFinishBtn();
}

void TrapPoolSelectCtrl::RefreshFinishBtn() {
  // At least one card must be carried before the choice can be finished.
  if (engine::UIButton* b = m_finishBtn.Get()) b->interactable = !Used().empty();
}

// Rebuilds all pool cards from the trap table. The old ones are destroyed at once, so they do not
// share the list with the new ones. Cards the player does not own are created too but stay hidden.
void TrapPoolSelectCtrl::PoolInitData() {
  engine::World& w = world();
  for (const auto& ref : poolItemList)
    if (UITrapSelectItem* item = ref.Get()) w.DestroyImmediate(item->gameObject());
  poolItemList.clear();
  engine::GameObject* tpl = poolTrapItem.Get();
  // The template is hidden before copying and each copy is shown after its button is wired.
  if (tpl) tpl->SetActive(false);
  engine::GameObject* parent = poolParent.Get();
  if (!tpl || !parent || !_trapConfig) return;
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  for (int id : _trapConfig->GetCardList()) {
    engine::GameObject* go = w.Instantiate(*tpl, &parent->transform());
    go->SetName("Card" + std::to_string(id));
    go->transform().SetLocalScale({1, 1, 1});
    UITrapSelectItem* item = go->GetComponent<UITrapSelectItem>();
    // A copy without the card component cannot be used, so it is dropped and the next id is tried.
    if (!item) {
      w.DestroyImmediate(go);
      continue;
    }
    // Buttons of a copy are wired to the copy.
    if (engine::Transform* t = go->transform().Find("SelectBtn"))
      if (auto* btn = t->gameObject()->GetComponent<engine::UIButton>()) {
        // Remove the handlers that came with the copy, so a tap does not reach another card.
        btn->onClick.Clear();
        engine::Ref<UITrapSelectItem> ref(item);
        btn->onClick.Add(item, [ref] {
          if (UITrapSelectItem* i = ref.Get()) i->Btn_OnNewSelectClick();
        });
      }
    go->SetActive(true);
    item->InitData(id, IsChecked(id));
    poolItemList.emplace_back(item);
    go->SetActive(cards.IsOwnCard(id));
  }
  // The owned cards in rows of four, in table order, so each one can be seen and tapped.
  int shown = 0;
  for (const auto& ref : poolItemList) {
    UITrapSelectItem* item = ref.Get();
    // Hidden cards take no place in the grid, so the owned ones close up without gaps.
    if (!item || !item->gameObject()->activeSelf()) continue;
    if (auto* rect = item->GetComponent<engine::UIRect>()) {
      // The sixth visible card has shown = 5, so column 1 and row 1: x = 170 * (1 - 1.5) = -85 and
      // y = 340 - 200 = 140.
      const int col = shown % kPoolColumns, row = shown / kPoolColumns;
      rect->SetAnchoredPosition({kPoolCellWidth * (static_cast<float>(col) - (kPoolColumns - 1) / 2.0f),
                                 kPoolTopY - kPoolCellHeight * static_cast<float>(row)});
    }
    ++shown;
  }
}

// A positive activeNum opens the pool, a negative one closes it and 0 flips the current state. The
// arrow, the dimming and the panel all follow isActive, and cb runs once the slide has ended.
void TrapPoolSelectCtrl::SetPoolActive(int activeNum, std::function<void()> cb) {
  engine::World& w = world();
  isActive = activeNum != 0 ? activeNum > 0 : !isActive;
  engine::GameObject* pool = poolLoadRectTfm.Get();
  // Stop a slide still under way so that two do not pull the panel to different places. The
  // callback of the stopped slide is lost with it.
  if (pool) engine::Tweens::Kill(pool);
  if (engine::UIImage* bg = bgImage.Get()) {
    // The tween can outlive the image, so both its getter and its setter check the reference.
    engine::Ref<engine::UIImage> bgRef(bg);
    engine::Tweens::DoColor(
        bg, [bgRef] { return bgRef.Get() ? bgRef.Get()->color : engine::Color{}; },
        [bgRef](engine::Color c) {
          if (engine::UIImage* i = bgRef.Get()) i->color = c;
        },
        engine::Color{0, 0, 0, isActive ? 0.6f : 0.0f}, kSlideTime);
  }
  // Opening the pool starts the card lesson of level 3 or level 6, as long as that level is not
  // passed and its step is still to be taught.
  if (isActive) {
    LevelDataMgr& levels = w.Get<LevelDataMgr>();
    if (curLevel == 3 && !levels.IsPassLevel(3) && GuideToTeach(w, Step::ThirdLevel_CardSelectHint))
      OpenGuide(w, Step::ThirdLevel_CardSelectHint);
    else if (curLevel == 6 && !levels.IsPassLevel(6) && GuideToTeach(w, Step::SixLevel_SelectBoxing))
      OpenGuide(w, Step::SixLevel_SelectBoxing);
  }
  if (engine::GameObject* arrow = poolControlBtnGo.Get())
    arrow->transform().SetLocalScale({isActive ? -1.0f : 1.0f, 1, 1});
  if (pool) {
    auto tween = engine::Tweens::DoLocalMoveX(pool->transform(), isActive ? kPoolOpenX : kPoolClosedX, kSlideTime);
    if (cb) tween->OnComplete(std::move(cb), this);
  } else if (cb) {
    // Without a pool panel the slide still takes its time.
    Invoke(std::move(cb), kSlideTime);
  }
}

void TrapPoolSelectCtrl::Btn_OnChangePoolClick() {
  // While the pool slides out after Finish the arrow must not reopen it: the reopening would
  // kill the slide-out and its finish steps with it, leaving the battle unable to start.
  if (isSelectWait || finishing_) return;
  SetPoolActive(0, nullptr);
}

// Gives feedback for a press on the background: the sound plays at any time, the ripple copy is
// made once the opening wait is over and a template is set.
void TrapPoolSelectCtrl::Btn_OnChangePoolBgPointDownClick(engine::Vector2 screenPos) {
  engine::World& w = world();
  PlaySound(w, SoundType::CommonButton);
  engine::GameObject* tpl = pointEffect.Get();
  if (isSelectWait || !tpl) return;
  engine::GameObject* go = w.Instantiate(*tpl, &transform());
  if (UIDynamicEffectMgr* fx = Effects(w)) go->transform().SetLocalPosition(fx->ScreenPointToAnchoredPosition(screenPos));
  go->SetActive(true);
}

// Players who have passed levels 1 and 2 get the card choice. Otherwise the choice is skipped and
// FinishSelect runs with the cards already carried.
void TrapPoolSelectCtrl::AfterOpeningWait() {
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  if (levels.IsPassLevel(1) && levels.IsPassLevel(2)) {
    isSelectWait = false;
    if (engine::UIButton* b = m_finishBtn.Get()) b->gameObject()->SetActive(true);
    // AllDataInit left the pool closed, so the flip opens it.
    SetPoolActive(0, nullptr);
  } else {
    FinishSelect();
    if (curLevel == 1 && GuideToTeach(w, Step::FirstLevel_WindowHint)) OpenGuide(w, Step::FirstLevel_WindowHint);
  }
  // Must come after isSelectWait is cleared, because the random cards go through OnNewSelectTrap,
  // which refuses them during the wait.
  RandomSelectCard();
  if (IsEndless(w)) w.Get<DebuffInsideCtrl>().Hint_SelectTrap();
  if (SceneControl* sc = Scene(w); sc && sc->isTempLevelUpCard)
    if (UIDynamicEffectMgr* fx = Effects(w)) fx->CreateCardLevelUpHintGo();
}

// ================================================================= card choice

void TrapPoolSelectCtrl::OnNewSelectTrap(int trapId, int checkedId) {
  if (isSelectWait) return;
  // Once the choice is finished the carried cards are fixed.
  if (const SceneControl* sc = Scene(world()); sc && sc->IsFinishSelect) return;
  // A checkedId of -1 asks for removal and passes this test. Any other value asks to add, which is
  // refused for a card already carried or when all slots are taken.
  if (checkedId != -1 && (IsChecked(trapId) || Used().size() >= static_cast<size_t>(kMaxCarried))) return;
  for (const auto& ref : poolItemList)
    if (UITrapSelectItem* item = ref.Get()) item->NewChecked(trapId, checkedId);
}

// Changes the live list and redraws the slots. Adding a carried card, adding to a full list and
// removing an absent card leave the list unchanged. After a removal the later cards move up:
// taking the second of three puts the third in slot 1.
void TrapPoolSelectCtrl::OnCheckedTrap(int trapId, bool isChecked) {
  std::vector<int>& list = Used();
  auto it = std::find(list.begin(), list.end(), trapId);
  if (isChecked) {
    if (it == list.end() && list.size() < static_cast<size_t>(kMaxCarried)) list.push_back(trapId);
  } else if (it != list.end()) {
    list.erase(it);
  }
  CheckedListInit(false);
}

void TrapPoolSelectCtrl::OnSelectTrap(int trapId) {
  for (const auto& ref : poolItemList)
    if (UITrapSelectItem* item = ref.Get()) item->Selected(trapId);
}

bool TrapPoolSelectCtrl::IsChecked(int id) const {
  const std::vector<int>& list = Used();
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Empties the card manager's list itself, then resets the pool cards and the slots to match.
void TrapPoolSelectCtrl::ClearSelectTrap() {
  Used().clear();
  for (const auto& ref : poolItemList)
    if (UITrapSelectItem* item = ref.Get()) item->ResetInfo();
  CheckedListInit(false);
}

// The panel is switched on first and then filled; the card's rect tells it where to stand.
void TrapPoolSelectCtrl::ShowTrapInfo(int trapId, engine::UIRect* rect) {
  UITrapInfo* info = trapInfo.Get();
  if (!info) return;
  info->gameObject()->SetActive(true);
  info->InitData(trapId, rect);
}

void TrapPoolSelectCtrl::HideTrapInfo() {
  if (UITrapInfo* info = trapInfo.Get()) info->gameObject()->SetActive(false);
}

// Closes the pool and leaves the rest to FinishSteps, which runs when the slide has ended.
// finishing_ covers the time of the slide and finished_ the time after it.
void TrapPoolSelectCtrl::FinishSelect() {
  // A second tap during the slide-out must not run the finish steps twice.
  if (finishing_ || finished_) return;
  finishing_ = true;
  engine::World& w = world();
  engine::Ref<TrapPoolSelectCtrl> self(this);
  SetPoolActive(-1, [self] {
    if (TrapPoolSelectCtrl* p = self.Get()) p->FinishSteps();
  });
  // From here on, touches go past the dimmed background, although it is still fading out.
  if (engine::UIImage* bg = bgImage.Get()) bg->raycastTarget = false;
  w.Get<DebuffInsideCtrl>().OnFinishSelectTrapCardAction.Raise();
}

// Ends the choice for good: unlocks the start button, resets the purchase counts, stores the cards
// and hides the pool. It runs once per battle because FinishSelect guards the way in.
void TrapPoolSelectCtrl::FinishSteps() {
  engine::World& w = world();
  finishing_ = false;
  finished_ = true;
  // Btn_OnStartGame refuses to run until this is set.
  if (SceneControl* sc = Scene(w)) sc->IsFinishSelect = true;
  Show(startBtnGo, true);
  if (EnemySpawner* s = Spawner(w)) s->ShowWaveWaySweepLight();
  PlaySound(w, SoundType::LevelNormalTip);
  InitUsedListData(Used());
  // The list is the card manager's own: hand it a copy to keep.
  const std::vector<int> chosen = Used();
  w.Get<CardDataMgr>().SetSelectCardList(chosen);
  if (CurStep(w) == Step::ThirdLevel_SelectOver) NextGuide(w, Step::ThirdLevel_PlayButton);
  // Read before the guide moves on below, since NextGuide ends the step this test looks at. During
  // this step the drop tip appears in place of the buff dialog, even if level 6 is already passed.
  const bool buffStep = CurStep(w) == Step::SixLevel_OverSelect;
  if (w.Get<LevelDataMgr>().IsPassLevel(6) && !buffStep) {
    if (UIMgr* ui = Ui(w)) ui->ShowDlg(UIDlgId::PlayingBuffDlg);
  } else if (UIDynamicEffectMgr* fx = Effects(w)) {
    fx->CreateDropTipGo();
  }
  if (buffStep) NextGuide(w, Step::SixLevel_PlayButton);
  if (engine::UIButton* b = m_finishBtn.Get()) b->gameObject()->SetActive(false);
  // Hidden after the slide rather than before it, so the player sees the pool leave.
  Show(poolLoadRectTfm, false);
  Show(poolControlBtnGo, false);
  DoStatistics();
}

// Starts the battle once the choice is finished, moves the tutorial on and applies the endless
// penalties for the first wave.
void TrapPoolSelectCtrl::Btn_OnStartGame() {
  engine::World& w = world();
  GameManager& gm = w.Get<GameManager>();
  // The start button belongs to the chosen state; a battle runs only once.
  if (gm.IsPlaying()) return;
  if (const SceneControl* sc = Scene(w); !sc || !sc->IsFinishSelect) return;
  gm.StartGame();
  const Step step = CurStep(w);
  if (curLevel == 1 && GuideToTeach(w, Step::FirstLevel_WaitingEnemy))
    OpenGuide(w, Step::FirstLevel_WaitingEnemy);
  else if (step == Step::ThirdLevel_PlayButton)
    OpenGuide(w, Step::ThirdLevel_WaitEnemy);
  else if (step == Step::SixLevel_PlayButton)
    OpenGuide(w, Step::SixLevel_WaitingEnemy);
  Show(startBtnGo, false);
  SetAddSpeedBtnActive(true);
  // No wave choice comes before the first wave, so the card block that OverWaveSelect draws for
  // later waves is drawn here. The next two calls are the ones NextWave makes for each later wave.
  // All three return at once outside endless levels.
  RandomHideOneCard();
  ClearMoneyOnWaveStart();
  DeatroyOneTrap();
  if (IsEndless(w)) w.Get<DebuffInsideCtrl>().Hint_FirstStartGame();
}

// Starts a purchase count of 0 for each carried card; SetSelectTrapBool raises it and
// GetSelectTrapUsedClassNumber reads it.
void TrapPoolSelectCtrl::InitUsedListData(const std::vector<int>& tarpList) {
  trapUsedList.clear();
  for (int id : tarpList) trapUsedList.push_back({id, 0});
}

// Purchases of a trap that is not among the carried cards are not counted.
void TrapPoolSelectCtrl::SetSelectTrapBool(int tarpId) {
  for (SelectTrapUsedClass& e : trapUsedList)
    if (e.trapId == tarpId) ++e.number;
}

// Returns 0 both for a card not yet bought and for one that is not carried.
int TrapPoolSelectCtrl::GetSelectTrapUsedClassNumber(int tarpId) const {
  for (const SelectTrapUsedClass& e : trapUsedList)
    if (e.trapId == tarpId) return e.number;
  return 0;
}

// The result has kMaxCarried entries whatever is carried: a single card 10001 gives "Trap10001"
// followed by "Empty" for the other places.
std::vector<std::string> TrapPoolSelectCtrl::GetNameDostatictis() const {
  std::vector<std::string> names;
  const std::vector<int>& list = Used();
  for (size_t i = 0; i < static_cast<size_t>(kMaxCarried); ++i)
    names.push_back(i < list.size() ? "Trap" + std::to_string(list[i]) : "Empty");
  return names;
}

// Endless penalty that replaces the player's cards with v random owned ones and marks them as
// fixed. It does nothing when the value is 0, when the trap table is missing or outside endless
// levels.
void TrapPoolSelectCtrl::RandomSelectCard() {
  engine::World& w = world();
  if (!IsEndless(w)) return;
  const int v = DebuffValue(w, DeBuffEnum::RandomSelectCard);
  if (v <= 0 || !_trapConfig) return;
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  // normal is a subset of all. Each draw removes its id from both lists, so no card can be picked
  // twice.
  std::vector<int> all, normal;
  for (int id : _trapConfig->GetCardList()) {
    if (!cards.IsOwnCard(id)) continue;
    all.push_back(id);
    if (const TrapInfo* row = _trapConfig->GetInfo(id, 1); row && row->functionType == TrapFunctionType::Normal)
      normal.push_back(id);
  }
  engine::Random& rnd = w.random();
  auto take = [&rnd](std::vector<int>& from) {
    const int i = rnd.Range(0, static_cast<int>(from.size()));
    const int id = from[static_cast<size_t>(i)];
    from.erase(from.begin() + i);
    return id;
  };
  auto drop = [](std::vector<int>& from, int id) {
    auto it = std::find(from.begin(), from.end(), id);
    if (it != from.end()) from.erase(it);
  };
  std::vector<int> picks;
  for (int k = 0; k < v; ++k) {
    // From four picks on, the first two come from the Normal traps. With v = 4, picks 0 and 1 are
    // drawn from normal, 2 and 3 from all. An empty source list ends the draw with the picks made
    // so far.
    if (v >= 4 && k < 2) {
      if (normal.empty()) break;
      const int id = take(normal);
      drop(all, id);
      picks.push_back(id);
    } else {
      if (all.empty()) break;
      const int id = take(all);
      drop(normal, id);
      picks.push_back(id);
    }
  }
  // Clear first so the picks find free slots; they then pass the same checks as a player's tap,
  // including the limit on carried cards.
  ClearSelectTrap();
  for (int id : picks) OnNewSelectTrap(id, 1);
  auto picked = [&picks](int id) { return std::find(picks.begin(), picks.end(), id) != picks.end(); };
  const std::vector<int>& list = Used();
  // The slots are matched by position against the list as it now stands, so an empty slot is
  // unmarked.
  for (size_t i = 0; i < checkedTrapList.size(); ++i)
    if (UITrapCheckedItem* slot = checkedTrapList[i].Get())
      if (UITrapDebuffEffect* mark = slot->debuffEffectC.Get()) mark->SetConstantState(i < list.size() && picked(list[i]));
  for (const auto& ref : poolItemList)
    if (UITrapSelectItem* item = ref.Get()) item->SetConstantState(picked(item->trapId));
  if (UIMgr* ui = Ui(w)) ui->ShowTip(UITipId::BlackMaskTip, Params::Factory::Create("1.8"));
}

// Sends the record of the level start. A missing level row, play window or card entry is replaced
// by zeros or an empty text, so the record still goes out.
void TrapPoolSelectCtrl::DoStatistics() {
  engine::World& w = world();
  const SceneControl* sc = Scene(w);
  const int level = sc ? sc->CurLevel : curLevel;
  const LevelInfo* row = w.Get<LevelDataMgr>().GetLevelInfo(level);
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  std::vector<StatisticsControl::TrapCarryInfo> carried;
  for (int id : Used()) {
    const CardDataMgr::CardStruct* card = cards.GetCardStruct(id);
    carried.emplace_back(id, card ? card->level : 0, card ? card->num : 0);
  }
  const PlayWindow* pw = PlayWindow::Instance(w);
  const CurrencyMgr& money = w.Get<CurrencyMgr>();
  StatisticsControl::Instance(w).DoStatistics_NormalLevelStart(
      row ? row->chapterId : 0, pw ? pw->fightId : std::string(), level, row ? static_cast<int>(row->type) : 0, 0,
      w.Get<TrapSkillDataMgr>().GetTotalLevelTimes(), row && !row->waveGold.empty() ? row->waveGold[0] : 0,
      level < 11 ? CommonParameter::powNum_Normal_1 : CommonParameter::powNum_Normal_2,
      money.GetCurrencyByType(CurrencyType::Gold), money.GetCurrencyByType(CurrencyType::Diamond), w.Get<PowMgr>().curPow(),
      carried);
}

// ================================================================= battle pacing

void TrapPoolSelectCtrl::WaveEndClick(int goldNum) {
  engine::World& w = world();
  GameManager& gm = w.Get<GameManager>();
  if (curLevel == 1) {
    if (SceneControl* sc = Scene(w)) sc->AddLevelGold(goldNum, nullptr);
    if (!gm.IsPlaying()) return;
    gm.SetIsPause(true);
    Show(NestWaveGo, true);
    FingerActive();
    SetAddSpeedBtnActive(false);
    OverWaveSelect();
    return;
  }
  // The settings button stays blocked during the delay, until the wave choice has been opened.
  if (PlayWindow* pw = PlayWindow::Instance(w)) pw->isBanSettingBtn = true;
  engine::Ref<TrapPoolSelectCtrl> self(this);
  Invoke([self, goldNum] {
    TrapPoolSelectCtrl* p = self.Get();
    if (!p) return;
    engine::World& world = p->world();
    // Paid before the check below, so the gold counts even if the battle ended during the wait.
    // The pause and the dialog are for a battle still running.
    if (SceneControl* sc = Scene(world)) sc->AddLevelGold(goldNum, nullptr);
    GameManager& manager = world.Get<GameManager>();
    if (!manager.IsPlaying()) return;
    manager.SetIsPause(true);
    UIMgr* ui = Ui(world);
    const bool shown = ui && ui->ShowDlg(UIDlgId::WaveSelectDlg);
    if (PlayWindow* pw = PlayWindow::Instance(world)) pw->isBanSettingBtn = false;
    // A scene without the wave choice must not stay paused for ever.
    if (!shown) p->OverWaveSelect();
  }, CommonParameter::waveWaitingTime);
}

// Runs when the wave choice is over, or directly from WaveEndClick when there is none. It offers
// the next wave, first showing the repair tip if the house is damaged before the last wave.
void TrapPoolSelectCtrl::OverWaveSelect() {
  engine::World& w = world();
  EnemySpawner* s = Spawner(w);
  // A choice made before the first wave needs no next-wave button, since the start button begins
  // that wave; the drop tip is enough.
  if (s && s->curWave == 0) {
    if (UIDynamicEffectMgr* fx = Effects(w)) fx->CreateDropTipGo();
    return;
  }
  const SceneControl* sc = Scene(w);
  const LevelInfo* row = w.Get<LevelDataMgr>().GetLevelInfo(curLevel);
  // The repair offer needs level 3 passed, a level that is not of type Gold, the last wave ahead
  // and some health lost.
  const bool repair = w.Get<LevelDataMgr>().IsPassLevel(3) && row && row->type != LevelType::Gold && s &&
                      s->IsLastWave() && sc && sc->CurLevelHp < sc->m_TotalLevelHp;
  bool tipShown = false;
  if (repair) {
    engine::Ref<TrapPoolSelectCtrl> self(this);
    if (UIMgr* ui = Ui(w))
      tipShown = ui->ShowTip(UITipId::RecoveryHpTip, Params::Factory::Create(std::function<void()>([self] {
                               if (TrapPoolSelectCtrl* p = self.Get()) p->OverWaveSelectAction();
                             })));
  }
  // A scene without the repair tip offers the next wave at once.
  if (!tipShown) OverWaveSelectAction();
  // This and the lines below do not wait for the repair tip: the card block, the endless hint and
  // the quake come while it may still be open.
  RandomHideOneCard();
  if (IsEndless(w)) w.Get<DebuffInsideCtrl>().Hint_WaveGetReadly();
  if (s) s->MapCellQuake();
}

// Shows the next-wave button and starts its countdown. Showing the button is also what makes
// IsBetweenWaves true, so NextWave would refuse to run without it.
void TrapPoolSelectCtrl::OverWaveSelectAction() {
  engine::World& w = world();
  // A repair tip closed after the battle ended offers nothing.
  if (!w.Get<GameManager>().IsPlaying()) return;
  Show(NestWaveGo, true);
  FingerActive();
  SetAddSpeedBtnActive(false);
  if (EnemySpawner* s = Spawner(w)) s->ShowWaveWaySweepLight();
  engine::Ref<TrapPoolSelectCtrl> self(this);
  UIWaveCountDown* count = NestWaveGo.Get() ? NestWaveGo.Get()->GetComponent<UIWaveCountDown>() : nullptr;
  if (count) {
    // Running out leads to NextWave directly, not to the button's handler, so the lesson step is
    // closed by a real tap alone.
    count->StartCountDown([self] {
      if (TrapPoolSelectCtrl* p = self.Get()) p->NextWave();
    });
  }
}

// The finger helps players who have not passed level 5, except during the lesson step that points
// at the button itself.
void TrapPoolSelectCtrl::FingerActive() {
  engine::World& w = world();
  const bool show = !w.Get<LevelDataMgr>().IsPassLevel(5) && CurStep(w) != Step::WaveSelect_End;
  Show(nextFingerHintGo, show);
}

// Closes the lesson step if it is the current one, then starts the wave like the countdown does.
void TrapPoolSelectCtrl::Btn_OnNextWaveClick() {
  engine::World& w = world();
  if (CurStep(w) == Step::WaveSelect_End) {
    HideGuideTip(w);
    Guide(w).ResetGuideStep();
    Guide(w).AddGuideStep(Step::WaveSelect_End);
  }
  NextWave();
}

// Common end of the button and the countdown. Hiding the button makes IsBetweenWaves false, so
// whichever of the two comes second has no effect.
void TrapPoolSelectCtrl::NextWave() {
  engine::World& w = world();
  GameManager& gm = w.Get<GameManager>();
  // Only an offered next wave starts one (a late count-down or a second tap does nothing).
  if (!IsBetweenWaves()) return;
  // Detach the countdown before spawning, so it cannot ask for a further wave.
  StopCountDown();
  if (EnemySpawner* s = Spawner(w)) s->Spawner();
  gm.SetIsPause(false);
  Show(NestWaveGo, false);
  SetAddSpeedBtnActive(true);
  ClearMoneyOnWaveStart();
  DeatroyOneTrap();
  if (IsEndless(w)) w.Get<DebuffInsideCtrl>().Hint_WaveStart();
}

// Removes just the callback; the counter on the button is not stopped.
void TrapPoolSelectCtrl::StopCountDown() {
  if (engine::GameObject* go = NestWaveGo.Get())
    if (UIWaveCountDown* count = go->GetComponent<UIWaveCountDown>()) count->endClick = nullptr;
}

// Plays at most one sound per group, however many additions were chosen. Collecting flags first
// does this: two OverAllBuff rows with additionId 5 and 6 set the same flag and give one Reduce
// sound. Unknown ids are skipped.
void TrapPoolSelectCtrl::PlayWaveSelectSound(const std::vector<int>& list) {
  if (list.empty()) return;
  engine::World& w = world();
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const WaveSelectConfig* table = config ? config->_waveSelectConfig.get() : nullptr;
  if (!table) return;
  bool hp = false, shield = false, reduce = false, trap = false, jiTui = false;
  for (int id : list) {
    const WaveSelectInfo* row = table->GetInfo(id);
    if (!row) continue;
    if (row->type == AdditionType::OverAllBuff) {
      switch (row->additionId) {
        case 1: jiTui = true; break;
        case 2: hp = true; break;
        case 3: shield = true; break;
        case 5:
        case 6: reduce = true; break;
        default: break;
      }
    } else {
      // Every type other than OverAllBuff counts as a trap addition.
      trap = true;
    }
  }
  if (hp) PlaySound(w, SoundType::WaveSelect_LevelHP);
  if (shield) PlaySound(w, SoundType::WaveSelect_Shield);
  if (reduce) PlaySound(w, SoundType::WaveSelect_Reduce);
  if (trap) PlaySound(w, SoundType::WaveSelect_Trap);
  if (jiTui) PlaySound(w, SoundType::WaveSelect_JiTui);
}

// Asking for the button is not enough to get it: the level must have been used before or be above
// 4. A first try at level 3 keeps it hidden, level 5 shows it. Passing false hides it in every
// case.
void TrapPoolSelectCtrl::SetAddSpeedBtnActive(bool on) {
  engine::World& w = world();
  const bool show = on && (w.Get<LevelDataMgr>().GetUsedLevel(curLevel) || curLevel > 4);
  Show(addSpeedBtnGo, show);
  // Moves the value from 0 to 2 the first time the button appears; any other value is left as it
  // is.
  if (show)
    if (SceneControl* sc = Scene(w); sc && sc->SpeedUpDestribe == 0) sc->SpeedUpDestribe = 2;
}

// The button stays hidden until level 3 is passed, whatever the caller asks.
void TrapPoolSelectCtrl::SetAddChickenBtnActive(bool on) {
  Show(addChickenBtnGo, on && world().Get<LevelDataMgr>().IsPassLevel(3));
}

// After a purchase, shows the chicken button as soon as one carried card has a value above the
// gold left. With 80 gold and cards of 50 and 100 it appears; a card of exactly 80 would not bring
// it up. Once the video is over the button is hidden instead.
void TrapPoolSelectCtrl::ChickenBtnClick(int) {
  if (curChickenEnum == ChickenBtnEnum::VideoOver) {
    Show(addChickenBtnGo, false);
    return;
  }
  const SceneControl* sc = Scene(world());
  if (!sc || !_trapConfig) return;
  const int g = sc->CurLevelGold;
  for (int id : Used()) {
    const TrapInfo* row = _trapConfig->GetInfo(id, 1);
    if (row && row->value > g) {
      SetAddChickenBtnActive(true);
      return;
    }
  }
}

void TrapPoolSelectCtrl::Btn_OnAddChickenClick() {
  engine::World& w = world();
  if (curChickenEnum == ChickenBtnEnum::Normal) curChickenEnum = ChickenBtnEnum::Showed;
  // The callback keeps the world instead of this panel, so closing the tip lifts the pause even if
  // the panel has been destroyed.
  engine::World* wp = &w;
  if (UIMgr* ui = Ui(w))
    ui->ShowTip(UITipId::AddChickenTip,
                Params::Factory::Create(std::function<void()>([wp] { wp->Get<GameManager>().SetIsPause(false); })));
}

// VideoOver hides the button for the rest of the battle, as ChickenBtnClick checks the same state;
// ShowInfoInitData puts it back to Normal.
void TrapPoolSelectCtrl::SetCurChickenBtnEnum(ChickenBtnEnum e) {
  curChickenEnum = e;
  if (e == ChickenBtnEnum::VideoOver) Show(addChickenBtnGo, false);
}

// Reacts to lost house health. The house display is updated first, so it also shows the final hit.
// At 0 or below the battle is lost and the shake, vibration and red warning are skipped.
void TrapPoolSelectCtrl::CutHp(int curNum, int totalNum) {
  engine::World& w = world();
  PlaySound(w, SoundType::LevelCutHp);
  if (MapClip* map = Map(w)) map->SetEnemyHouseHp(curNum, totalNum);
  if (curNum <= 0) {
    w.Get<GameManager>().GameOver(false);
    return;
  }
  if (CameraBehavior* cam = CameraBehavior::Instance(w)) cam->VibrateCamera(0.2f, 0.3f);
  if (SoundManager::Instance().GetCurVibrateState()) {
    QuorvelNS::QuorvelSDK::getInstance(w).vibrateOneShot(300, -1);
  }
  if (engine::GameObject* warn = cutHpWaringGo.Get()) {
    warn->SetActive(true);
    engine::Ref<engine::GameObject> ref(warn);
    // The warning stays for one second of the delayed call, which checks that the object still
    // exists.
    Invoke([ref] {
      if (engine::GameObject* g = ref.Get()) g->SetActive(false);
    }, 1.0);
  }
}

// Endless penalty that blocks v of the n carried cards. For v < n it lists all positions and
// erases n - v random ones: with n = 5 and v = 2, three are erased and two remain blocked. With v
// at or above n, every slot is blocked.
void TrapPoolSelectCtrl::RandomHideOneCard() {
  engine::World& w = world();
  if (!IsEndless(w)) return;
  const int v = DebuffValue(w, DeBuffEnum::RandomHideOneCard);
  if (v <= 0) return;
  const int n = static_cast<int>(Used().size());
  std::vector<int> chosen;
  if (v < n) {
    for (int i = 0; i < n; ++i) chosen.push_back(i);
    for (int k = 0; k < n - v; ++k) chosen.erase(chosen.begin() + w.random().Range(0, static_cast<int>(chosen.size())));
  } else {
    for (int i = 0; i < kMaxCarried; ++i) chosen.push_back(i);
  }
  // Each slot is set to either state, so blocks from the previous wave are lifted by the same
  // pass.
  for (size_t i = 0; i < checkedTrapList.size(); ++i)
    if (UITrapCheckedItem* slot = checkedTrapList[i].Get())
      if (UITrapDebuffEffect* mark = slot->debuffEffectC.Get())
        mark->SetForbiddenState(std::find(chosen.begin(), chosen.end(), static_cast<int>(i)) != chosen.end());
}

// Endless penalty that takes v percent of the gold as a wave starts and reports the amount taken.
// With 250 gold and v = 30, 175 remain and 75 are reported.
void TrapPoolSelectCtrl::ClearMoneyOnWaveStart() {
  engine::World& w = world();
  if (!IsEndless(w)) return;
  const int v = DebuffValue(w, DeBuffEnum::ClearMoneyOnWaveStart);
  SceneControl* sc = Scene(w);
  if (v <= 0 || !sc) return;
  const int g = sc->CurLevelGold;
  // Several debuffs of this kind add up; more than all of the gold cannot be taken.
  const int percent = std::min(v, 100);
  // Halves go to the even neighbour.
  const int now = static_cast<int>(std::nearbyint(static_cast<double>(g) * (100 - percent) / 100.0));
  // Rounding affects the reported loss too: 5 gold at 50 percent is 2.5, which becomes 2, so 3 are
  // reported. The difference and the new balance add up to the old one.
  sc->CurLevelGold = now;
  w.Get<DebuffInsideCtrl>().OnCutLevelGoldDebuffAction.Raise(g - now);
}

// Endless penalty with a chance of v percent to destroy one placed trap at the start of a wave.
void TrapPoolSelectCtrl::DeatroyOneTrap() {
  engine::World& w = world();
  if (!IsEndless(w)) return;
  const int v = DebuffValue(w, DeBuffEnum::DeatroyOneTrap);
  if (v <= 0) return;
  // With v = 30 the draws 0 to 29 go on and the others leave; from 100 up the trap is hit every
  // time.
  if (w.random().Range(0, 100) >= v) return;
  MapClip* map = Map(w);
  if (!map) return;
  // With no cell to pick, the penalty passes without a hint or an effect.
  std::vector<GroundUnit*> cells = CellPicks::GetBoomGroundListByNumber(*map, 1);
  if (cells.empty() || !cells.front()) return;
  GroundUnit* cell = cells.front();
  w.Get<DebuffInsideCtrl>().Hint_DestroyTrap();
  if (SceneControl* sc = Scene(w)) SpawnEffectAt(sc->explsionTrapEffect.Get(), cell->transform().position());
  // The trap is removed one second after the explosion starts, and the reference covers a cell
  // that disappears before then.
  engine::Ref<GroundUnit> ref(cell);
  Invoke([ref] {
    if (GroundUnit* c = ref.Get()) c->SelectTrapDelete();
  }, 1.0);
}

// Starts each battle with the GM camera off and its controls hidden. Its button is shown when the
// launch settings have isResourceTest on.
void TrapPoolSelectCtrl::InitGmCamera() {
  engine::World& w = world();
  const Launch* launch = Launch::Instance(w);
  Show(changeGMCameraBtnGo, launch && launch->isResourceTest);
  if (InputTouch* touch = InputTouch::Instance(w)) touch->SetGMCamera(false);
  Show(gmCameraOperationInterfaceGo, false);
  if (engine::GameObject* btn = changeGMCameraBtnGo.Get())
    if (auto* img = btn->GetComponent<engine::UIImage>()) img->sprite = closeSp;
}

void TrapPoolSelectCtrl::Btn_OnChangeGMCameraClick() {
  engine::World& w = world();
  InputTouch* touch = InputTouch::Instance(w);
  if (!touch) return;
  touch->SetGMCamera(true);
  // The state is read back after the call, since passing true does not tell whether the camera is
  // now open. The picture and the time scale below follow this result.
  const bool on = touch->IsOpenGMCamera();
  if (engine::GameObject* btn = changeGMCameraBtnGo.Get())
    if (auto* img = btn->GetComponent<engine::UIImage>()) img->sprite = on ? openSp : closeSp;
  // On leaving the camera, the scene sets the time scale again.
  if (!on)
    if (SceneControl* sc = Scene(w)) sc->ChangeTimeScale();
}

void TrapPoolSelectCtrl::DebuffListShow() {
  if (debuffGo.Get()) Show(debuffGo, IsEndless(world()));
}

// ================================================================= front end and bot

bool TrapPoolSelectCtrl::IsBetweenWaves() const {
  const engine::GameObject* go = NestWaveGo.Get();
  return go && go->activeSelf() && world().Get<GameManager>().IsPlaying();
}

// Returns 0 when no wave is offered or no countdown runs, and does not go below 0. A total of 10
// with 4 elapsed gives 6.
float TrapPoolSelectCtrl::NextWaveIn() const {
  if (!IsBetweenWaves()) return 0.0f;
  const UIWaveCountDown* count = NestWaveGo.Get()->GetComponent<UIWaveCountDown>();
  if (!count || !count->isCountDown) return 0.0f;
  return std::max(0.0f, count->interialTotalTime - count->curTime);
}

// Goes through the button's handler, so the tutorial step is closed just as by a tap. False means
// there was nothing to start.
bool TrapPoolSelectCtrl::StartNextWaveNow() {
  if (!IsBetweenWaves()) return false;
  Btn_OnNextWaveClick();
  return true;
}

// True between the opening wait and the tap on Finish. Without a scene there is no choice.
bool TrapPoolSelectCtrl::IsChoosing() const {
  const SceneControl* sc = SceneControl::Instance(world());
  return !isSelectWait && !finishing_ && !finished_ && sc && !sc->IsFinishSelect;
}

// ================================================================= layout

void TrapPoolSelectCtrl::Layout(engine::GameObject& root, TrapPoolSelectCtrl& ctrl) {
  engine::World& w = root.world();
  engine::Ref<TrapPoolSelectCtrl> self(&ctrl);
  // Makes a click handler from a member function. It keeps a reference to the panel, so a late
  // click on a button that outlives the panel does nothing.
  auto tap = [self](void (TrapPoolSelectCtrl::*fn)()) {
    return [self, fn] {
      if (TrapPoolSelectCtrl* p = self.Get()) (p->*fn)();
    };
  };

  // The counters along the top edge; they listen to the battle while the panel is shown.
  engine::GameObject* hud = UILayout::Stretched(root, "Hud");
  UIInsideGoldRefresh::Build(*hud, {-300, 760});
  UIInsideHpRefresh::Build(*hud, {-50, 760});
  UIInsideWaveRefresh::Build(*hud, {200, 760});
  UIInsideAwardGoldRefresh::Build(*hud, {-300, 660});
  UIInsideBossInfo::Build(*hud, {100, 660});
  UISkill::Build(*UILayout::Element(*hud, "Skill", {-400, -450}, {160, 160}));
  UISecretCombo::Build(*UILayout::Element(*hud, "SecretCombo", {400, 450}, {160, 160}));
  // The counters' pictures are decoration: only their buttons take taps.
  for (engine::UIImage* img : hud->GetComponentsInChildren<engine::UIImage>(true))
    if (!img->gameObject()->GetComponent<engine::UIButton>()) img->raycastTarget = false;
  // The first lesson's window hint talks about the counters: they are lifted above its mask
  // then (they take no taps, so the hint's taps still reach the mask).
  auto* order = hud->AddComponent<UICanvasOrderCtrl>();
  // During these two steps the counters' canvases are moved from the normal to the lifted order.
  order->curGuideEnums = {GuideStepEnum::FirstLevel_WindowHint, GuideStepEnum::FirstLevel_MessageShow};
  order->normalOrder = kHudCanvasOrder;
  order->targetOrder = UIGuideDriver::kLiftedOrder;
  for (const char* name : {"Gold", "Hp", "Wave"}) {
    engine::GameObject* counter = hud->FindChild(name);
    if (!counter) continue;
    // Each counter gets its own canvas with overridden sorting, because its order can then be
    // changed without moving the rest of the HUD.
    auto* canvas = counter->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kHudCanvasOrder;
    order->canvasList.emplace_back(canvas);
  }

  // Dimming background behind the pool.
  engine::GameObject* bg = UILayout::Stretched(root, "Bg");
  auto* bgImg = bg->AddComponent<engine::UIImage>();
  // Starts fully transparent; SetPoolActive fades it to 0.6 when the pool opens.
  bgImg->color = engine::Color{0, 0, 0, 0};
  bg->AddComponent<UIPoolBgTouch>()->pool = &ctrl;
  ctrl.bgImage = bgImg;

  // The sliding pool with its card template; the card itself takes the press and the long press.
  engine::GameObject* pool = UILayout::Element(root, "Pool", {kPoolClosedX, 200}, {700, 900});
  ctrl.poolLoadRectTfm = pool;
  ctrl.poolParent = UILayout::Element(*pool, "Items", {0, 0}, {680, 880});
  engine::GameObject* item = UILayout::Element(*pool, "PoolItem", {0, 0}, {130, 170});
  auto* sel = item->AddComponent<UITrapSelectItem>();
  sel->bgSprites = {"card_bg_special", "card_bg_white", "card_bg_blue", "card_bg_purple", "card_bg_orange"};
  engine::GameObject* frame = UILayout::Image(*item, "Select", {0, 0}, {146, 186}, "card_select")->gameObject();
  frame->SetActive(false);
  sel->selectGo = frame;
  // The card body moves under the highlight frame, so its marks travel with it.
  engine::GameObject* body = UILayout::Image(*item, "Body", {0, 0}, {130, 170}, "card_bg_white")->gameObject();
  sel->normalLoadGo = body;
  sel->iconImage = UILayout::Image(*body, "Icon", {0, 20}, {110, 110}, "");
  sel->goldNumText = UILayout::Label(*body, "Price", {0, -50}, {120, 30}, "");
  sel->lvText = UILayout::Label(*body, "Lv", {0, 65}, {120, 30}, "");
  sel->checkedGo = UILayout::Image(*body, "Tick", {45, 65}, {30, 30}, "tick")->gameObject();
  sel->upBtnGo = UILayout::Image(*body, "Up", {45, -65}, {36, 36}, "card_up")->gameObject();
  sel->downBtnGo = UILayout::Image(*body, "Down", {45, -65}, {36, 36}, "card_down")->gameObject();
  sel->maskGo = UILayout::Image(*body, "Lock", {0, 0}, {130, 170}, "lock")->gameObject();
  sel->newGo = UILayout::Image(*body, "New", {-45, 65}, {30, 30}, "new")->gameObject();
  sel->constantGo = UILayout::Image(*body, "Constant", {0, 0}, {130, 170}, "locked")->gameObject();
  sel->constantGo.Get()->SetActive(false);
  // An unlabelled button over the whole card. PoolInitData finds it by this name to wire each
  // copy, so the two must be changed together.
  UILayout::Button(*item, "SelectBtn", {0, 0}, {130, 170}, "", "");
  // The template itself stays hidden; PoolInitData copies it for each card of the table.
  item->SetActive(false);
  ctrl.poolTrapItem = item;

  // The information panel of a long press: its body is placed above the pressed card. Only its
  // close button takes taps, so the panel showing under the finger does not end the press.
  engine::GameObject* infoGo = UILayout::Stretched(root, "TrapInfo");
  auto* info = infoGo->AddComponent<UITrapInfo>();
  engine::GameObject* panel = UILayout::Image(*infoGo, "Panel", {0, 300}, {760, 900}, "info_panel")->gameObject();
  info->loadRect = panel->GetComponent<engine::UIRect>();
  info->iconImage = UILayout::Image(*panel, "Icon", {-270, 340}, {160, 160}, "");
  info->nameText = UILayout::Label(*panel, "Name", {80, 380}, {520, 50}, "");
  info->lvText = UILayout::Label(*panel, "Lv", {80, 320}, {520, 40}, "");
  info->mesText = UILayout::Label(*panel, "Describe", {0, 200}, {700, 120}, "");
  engine::GameObject* attrs = UILayout::Element(*panel, "Attributes", {0, -150}, {700, 600});
  info->attributeGroup = &attrs->transform();
  // The rows go down from the top of the list.
  info->itemGo = UIAttributeItem::BuildTemplate(*attrs);
  if (auto* rowRect = info->itemGo.Get()->GetComponent<engine::UIRect>()) rowRect->SetAnchoredPosition({0, 270});
  for (int i = 0; i < TrapAttributeTable::kCount; ++i) info->iconSprites.push_back("attribute_" + std::to_string(i));
  // Done before the close button is created, so that button keeps taking taps.
  for (engine::UIImage* img : infoGo->GetComponentsInChildren<engine::UIImage>(true)) img->raycastTarget = false;
  engine::UIButton* close = UILayout::Button(*panel, "CloseBtn", {330, 400}, {80, 80}, "X", "close");
  engine::Ref<UITrapInfo> infoRef(info);
  close->onClick.Add(info, [infoRef] {
    if (UITrapInfo* i = infoRef.Get()) i->Btn_OnCloseClick();
  });
  infoGo->SetActive(false);
  ctrl.trapInfo = info;

  // Buttons of the choice.
  ctrl.poolControlBtnGo = UILayout::Button(root, "ArrowBtn", {-380, 200}, {80, 160}, ">")->gameObject();
  ctrl.poolControlBtnGo.Get()->GetComponent<engine::UIButton>()->onClick.Add(&ctrl,
                                                                             tap(&TrapPoolSelectCtrl::Btn_OnChangePoolClick));
  ctrl.m_finishBtn = UILayout::Button(root, "FinishBtn", {0, -420}, {360, 110}, "Finish");
  ctrl.m_finishBtn.Get()->onClick.Add(&ctrl, tap(&TrapPoolSelectCtrl::FinishSelect));

  // The five carried-card slots.
  engine::GameObject* slots = UILayout::Element(root, "Slots", {0, -800}, {900, 180});
  for (int i = 0; i < kMaxCarried; ++i) {
    engine::UIButton* btn =
        UILayout::Button(*slots, "Slot" + std::to_string(i), {-360.0f + 180.0f * i, 0}, {160, 170}, "", "slot");
    engine::GameObject* go = btn->gameObject();
    auto* slot = go->AddComponent<UITrapCheckedItem>();
    slot->bgSprites = {"card_bg_special", "card_bg_white", "card_bg_blue", "card_bg_purple", "card_bg_orange"};
    engine::GameObject* face = UILayout::Image(*go, "Card", {0, 0}, {160, 170}, "card_bg_white")->gameObject();
    slot->checkedGo = face;
    slot->iconImage = UILayout::Image(*face, "Icon", {0, 15}, {120, 120}, "");
    slot->priceText = UILayout::Label(*face, "Price", {0, -60}, {150, 30}, "");
    slot->levelText = UILayout::Label(*face, "Lv", {0, 65}, {150, 30}, "");
    engine::GameObject* number = UILayout::Element(*face, "Number", {50, 60}, {70, 30});
    slot->numberText = UILayout::Label(*number, "Text", {0, 0}, {70, 30}, "");
    slot->maskImage = UILayout::Image(*face, "Mask", {0, 0}, {160, 170}, "mask");
    // A filled picture can cover a part of the card, which a plain one could not.
    slot->maskImage.Get()->type = engine::UIImage::Type::Filled;
    slot->maskGo = slot->maskImage.Get()->gameObject();
    // Template of the buff flash; its copies play over the card and go back to the pool.
    engine::GameObject* buffFlash = UILayout::Image(*go, "AdditionFlash", {0, 0}, {200, 210}, "card_buff_flash")->gameObject();
    // The pool object's life time is as long as the flash, and the template stays hidden so that
    // its copies alone are seen.
    buffFlash->AddComponent<PoolObject>()->lifeTime = kCardFlashTime;
    buffFlash->SetActive(false);
    slot->additionEffect = buffFlash;
    engine::GameObject* marksGo = UILayout::Element(*go, "Debuff", {0, 0}, {160, 170});
    auto* marks = marksGo->AddComponent<UITrapDebuffEffect>();
    marks->checkedItem = slot;
    marks->forbiddenGo = UILayout::Image(*marksGo, "Forbidden", {0, 0}, {160, 170}, "forbidden")->gameObject();
    marks->constantGo = UILayout::Image(*marksGo, "Locked", {0, 0}, {160, 170}, "locked")->gameObject();
    // The weakened icons sit in a row along the card's top edge, the low-gold warning above it.
    marks->groundDamageDownIcon = UILayout::Image(*marksGo, "GroundDamageDown", {-55, 95}, {36, 36}, "debuff_ground_damage")->gameObject();
    marks->groundCDDownIcon = UILayout::Image(*marksGo, "GroundCDDown", {-18, 95}, {36, 36}, "debuff_ground_cd")->gameObject();
    marks->wallDamageDownIcon = UILayout::Image(*marksGo, "WallDamageDown", {18, 95}, {36, 36}, "debuff_wall_damage")->gameObject();
    marks->wallCDDownIcon = UILayout::Image(*marksGo, "WallCDDown", {55, 95}, {36, 36}, "debuff_wall_cd")->gameObject();
    marks->limitMoneyIcon = UILayout::Image(*marksGo, "LimitMoney", {0, 135}, {50, 50}, "debuff_limit_money")->gameObject();
    marks->limitMoneyEffectGo = UILayout::Image(*marksGo, "LimitMoneyEffect", {0, 0}, {180, 190}, "debuff_limit_money_effect")->gameObject();
    engine::GameObject* weakFlash = UILayout::Image(*marksGo, "WeakFlash", {0, 0}, {200, 210}, "card_weak_flash")->gameObject();
    weakFlash->AddComponent<PoolObject>()->lifeTime = kCardFlashTime;
    weakFlash->SetActive(false);
    marks->weakEffectGo = weakFlash;
    for (engine::GameObject* mark : {marks->groundDamageDownIcon.Get(), marks->groundCDDownIcon.Get(),
                                     marks->wallDamageDownIcon.Get(), marks->wallCDDownIcon.Get(),
                                     marks->limitMoneyIcon.Get(), marks->limitMoneyEffectGo.Get()})
      mark->SetActive(false);
    slot->debuffEffectC = marks;
    // The slot's button picture alone takes the taps and the drag.
    for (engine::UIImage* img : go->GetComponentsInChildren<engine::UIImage>(true))
      if (img->gameObject() != go) img->raycastTarget = false;
    // A carried card is placed by dragging it onto the map.
    go->AddComponent<UITrapDrag>()->trapChecked = slot;
    engine::Ref<UITrapCheckedItem> ref(slot);
    btn->onClick.Add(slot, [ref] {
      if (UITrapCheckedItem* s = ref.Get()) s->Btn_OnCheckedClick();
    });
    // The index in this list is the index in the carried list. CheckedListInit, RandomSelectCard
    // and RandomHideOneCard all rely on that.
    ctrl.checkedTrapList.emplace_back(slot);
  }

  // Buttons of the running battle.
  // The start button pulses while the player places traps; the pulse's holder stays shown, so
  // it hears the card choice end while the button itself is still hidden.
  engine::GameObject* pulse = UILayout::Element(root, "StartPulse", {0, -600}, {360, 120});
  pulse->AddComponent<UIStartButtonEffect>();
  engine::UIButton* start = UILayout::Button(*pulse, "StartBtn", {0, 0}, {360, 120}, "Start");
  start->onClick.Add(&ctrl, tap(&TrapPoolSelectCtrl::Btn_OnStartGame));
  ctrl.startBtnGo = start->gameObject();
  engine::UIButton* next = UILayout::Button(root, "NextWaveBtn", {0, -600}, {360, 120}, "Next wave");
  next->onClick.Add(&ctrl, tap(&TrapPoolSelectCtrl::Btn_OnNextWaveClick));
  // Sits on the button object itself, because the battle code fetches it from NestWaveGo.
  auto* count = next->gameObject()->AddComponent<UIWaveCountDown>();
  count->fillImage = UILayout::Image(*next->gameObject(), "Ring", {0, 0}, {360, 120}, "ring");
  ctrl.NestWaveGo = next->gameObject();
  // A child of the next-wave button, so it disappears along with it.
  ctrl.nextFingerHintGo = UILayout::Image(*next->gameObject(), "Finger", {120, -60}, {80, 80}, "finger")->gameObject();
  engine::UIButton* add = UILayout::Button(root, "AddChickenBtn", {380, -600}, {120, 120}, "+");
  add->onClick.Add(&ctrl, tap(&TrapPoolSelectCtrl::Btn_OnAddChickenClick));
  ctrl.addChickenBtnGo = add->gameObject();
  // The speed button's own behaviour sits on it (HUD).
  engine::UIButton* speed = UILayout::Button(root, "SpeedBtn", {380, -450}, {120, 120}, "");
  UIInsideAddSpeed::Build(*speed->gameObject());
  ctrl.addSpeedBtnGo = speed->gameObject();
  engine::UIButton* gm = UILayout::Button(root, "GMCameraBtn", {380, 700}, {100, 100}, "", ctrl.closeSp);
  gm->onClick.Add(&ctrl, tap(&TrapPoolSelectCtrl::Btn_OnChangeGMCameraClick));
  ctrl.changeGMCameraBtnGo = gm->gameObject();
  ctrl.gmCameraOperationInterfaceGo = UILayout::Element(root, "GMCameraControls", {0, 0}, {900, 900});
  engine::UIImage* warn = UILayout::Image(root, "CutHpWarning", {0, 0}, {1080, 1920}, "red_warning");
  warn->raycastTarget = false;
  ctrl.cutHpWaringGo = warn->gameObject();
  ctrl.debuffGo = UILayout::Element(root, "DebuffList", {-380, 400}, {200, 400});
  UIDebuffShowGroup::Build(*ctrl.debuffGo.Get());
  // These start hidden and are switched on by the battle steps above. The debuff list is hidden
  // after its content has been built.
  for (engine::GameObject* g : {ctrl.startBtnGo.Get(), ctrl.NestWaveGo.Get(), ctrl.addChickenBtnGo.Get(),
                                ctrl.addSpeedBtnGo.Get(), ctrl.changeGMCameraBtnGo.Get(),
                                ctrl.gmCameraOperationInterfaceGo.Get(), ctrl.cutHpWaringGo.Get(), ctrl.debuffGo.Get()})
    g->SetActive(false);
  (void)w;
}

// Lists the widget references and a few settings. Running state such as finishing_, finished_ and
// the purchase counts is left out and set up again by AllDataInit and FinishSteps.
void TrapPoolSelectCtrl::VisitFields(engine::FieldVisitor& v) {
  v.Field("poolParent", poolParent);
  v.Field("m_finishBtn", m_finishBtn);
  v.Field("poolTrapItem", poolTrapItem);
  v.Field("trapInfo", trapInfo);
  v.Field("curLevel", curLevel);
  v.Field("checkedTrapList", checkedTrapList);
  v.Field("poolLoadRectTfm", poolLoadRectTfm);
  v.Field("poolControlBtnGo", poolControlBtnGo);
  v.Field("isActive", isActive);
  v.Field("bgImage", bgImage);
  v.Field("pointEffect", pointEffect);
  v.Field("selectPanelWaitTime", selectPanelWaitTime);
  v.Field("isSelectWait", isSelectWait);
  v.Field("startBtnGo", startBtnGo);
  v.Field("cutHpWaringGo", cutHpWaringGo);
  v.Field("NestWaveGo", NestWaveGo);
  v.Field("nextFingerHintGo", nextFingerHintGo);
  v.Field("addChickenBtnGo", addChickenBtnGo);
  v.Field("addSpeedBtnGo", addSpeedBtnGo);
  v.Field("changeGMCameraBtnGo", changeGMCameraBtnGo);
  v.Field("gmCameraOperationInterfaceGo", gmCameraOperationInterfaceGo);
  v.Field("closeSp", closeSp);
  v.Field("openSp", openSp);
  v.Field("debuffGo", debuffGo);
}

}  // namespace game
