/*
 * Runs the card belt of special levels. InitBelitData prepares an idle belt and opens the dialog
 * or tip that precedes the battle; Btn_OnStartGame then sets it running. From there Update times
 * the cards, and each due card goes from the bag m_TrapList through AddCard into trapList. The
 * index in trapList is a card's place, so RemoveCard erases the entry and CloseUp sends the
 * remaining cards to their new places. Events from the scene, the spawner and the game manager
 * drive damage, removal and stopping.
 */
#include "battle_ui/belt/TrapBeltControl.h"

#include <algorithm>
#include <string>

#include "battle/SceneControl.h"
#include "battle/camera/CameraBehavior.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/belt/UIBeltTrapMove.h"
#include "battle_ui/cards/CardVisuals.h"
#include "battle_ui/cards/UINewTrapDrag.h"
#include "battle_ui/cards/UINewTrapInfoItem.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapDrag.h"
#include "core/config/LevelInfo.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "core/widgets/MaterialOffsetAnimation.h"
#include "engine/GameObject.h"
#include "engine/MaterialLibrary.h"
#include "engine/Transform.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {
// Camera shake and warning of a house hit outside chapter 3.
constexpr float kShakeStrength = 0.2f;
constexpr float kShakeSeconds = 0.3f;
constexpr double kWarningSeconds = 1.0;
// Chapter 3 plays its house hits silently and without the warning.
constexpr int kQuietChapter = 3;

// Gives nullptr without a battle scene, so callers need a fallback: chapter 1, an empty bag, or
// zeros in the statistics.
const LevelInfo* SpecialRow(engine::World& w) {
  const SceneControl* sc = SceneControl::Instance(w);
  return sc ? w.Get<LevelDataMgr>().GetLevelInfoPro(sc->CurLevelPro) : nullptr;
}

// Changes x alone. Objects with a UIRect are placed by anchored position, others by local
// position; PosOf reads the same way, so the two can be combined.
void SetX(engine::GameObject& go, float x) {
  if (auto* r = go.GetComponent<engine::UIRect>()) {
    engine::Vector2 p = r->anchoredPosition();
    r->SetAnchoredPosition({x, p.y});
  } else {
    engine::Vector3 p = go.transform().localPosition();
    go.transform().SetLocalPosition({x, p.y, p.z});
  }
}

engine::Vector3 PosOf(const engine::GameObject& go) {
  if (const auto* r = go.GetComponent<engine::UIRect>()) {
    engine::Vector2 p = r->anchoredPosition();
    return {p.x, p.y, 0.0f};
  }
  return go.transform().localPosition();
}
}  // namespace

TrapBeltControl* TrapBeltControl::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

TrapBeltControl* TrapBeltControl::Instance(engine::World& world) {
  // TryGet with a null check lets callers ask before any belt has registered itself.
  auto* slot = world.TryGet<ComponentSlot<TrapBeltControl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void TrapBeltControl::Layout(engine::GameObject& root, TrapBeltControl& belt) {
  engine::GameObject* beltGo = UILayout::Element(root, "Belt", {0, -820}, {800, 160});
  engine::UIImage* beltBg = UILayout::Image(*beltGo, "BeltBg", {0, 0}, {800, 160}, "belt");
  // The background must not take pointer hits meant for the cards.
  beltBg->raycastTarget = false;
  belt.groupTrans = &beltGo->transform();
  // The belt's surface runs towards the resting cards while the belt runs (switched by the belt).
  auto* scroll = beltBg->gameObject()->AddComponent<MaterialOffsetAnimation>();
  auto& materials = root.world().Get<engine::MaterialLibrary>();
  scroll->materialName = kBeltMaterial;
  scroll->material = materials.Find(kBeltMaterial);
  // The material is created only when the library has none by that name, so a second layout finds
  // the first one's material.
  if (!scroll->material) scroll->material = materials.Create(kBeltMaterial, "UI/Default");
  scroll->offsetXspeed = kBeltScrollSpeed;
  // Starts switched off; Btn_OnStartGame turns the scroll on and StopBelt turns it off.
  scroll->SetEnabled(false);
  belt.beltMaterialCtrl = scroll;

  // A trap card: the slot card with its drag, sliding on the belt.
  engine::GameObject* trap = UILayout::Element(*beltGo, "TrapItem", {kEnterX, 0}, {80, 140});
  auto* card = trap->AddComponent<UITrapCheckedItem>();
  card->checkedGo = UILayout::Image(*trap, "Face", {0, 0}, {80, 140}, "card_bg")->gameObject();
  card->iconImage = UILayout::Image(*card->checkedGo.Get(), "Icon", {0, 10}, {70, 70}, "");
  card->nameText = UILayout::Label(*card->checkedGo.Get(), "Name", {0, -50}, {80, 30}, "");
  card->maskImage = UILayout::Image(*card->checkedGo.Get(), "Mask", {0, 0}, {80, 140}, "mask");
  card->maskImage->raycastTarget = false;
  card->maskGo = card->maskImage->gameObject();
  engine::GameObject* number = UILayout::Element(*card->checkedGo.Get(), "Number", {0, 60}, {80, 30});
  card->numberText = UILayout::Label(*number, "Text", {0, 0}, {80, 30}, "");
  trap->AddComponent<UITrapDrag>();
  trap->AddComponent<UIBeltTrapMove>();
  // The template stays hidden; AddCard clones it and shows the clone.
  trap->SetActive(false);
  belt.oldTrapItemGo = trap;

  // A bomb card for the cannons.
  engine::GameObject* bomb = UILayout::Element(*beltGo, "BombItem", {kEnterX, 0}, {80, 140});
  auto* info = bomb->AddComponent<UINewTrapInfoItem>();
  info->loadImage = UILayout::Image(*bomb, "Bg", {0, 0}, {80, 140}, "bomb_bg");
  info->iconImage = UILayout::Image(*bomb, "Icon", {0, 10}, {70, 70}, "");
  info->nameText = UILayout::Label(*bomb, "Name", {0, -50}, {80, 30}, "");
  bomb->AddComponent<UINewTrapDrag>();
  bomb->AddComponent<UIBeltTrapMove>();
  bomb->SetActive(false);
  belt.trapItemGo = bomb;

  engine::GameObject* warning = UILayout::Image(root, "CutHpWaring", {0, 0}, {1080, 1920}, "red_edge")->gameObject();
  warning->GetComponent<engine::UIImage>()->raycastTarget = false;
  warning->SetActive(false);
  belt.cutHpWaringGo = warning;
  // The button can outlive the belt, so the click goes through a reference that is checked first.
  // The chapter is read at the click, because InitBelitData sets it after the layout.
  engine::Ref<TrapBeltControl> self(&belt);
  engine::GameObject* start = UILayout::Button(root, "StartBtn", {0, 0}, {400, 140}, "Start")->gameObject();
  start->GetComponent<engine::UIButton>()->onClick.Add(&belt, [self] {
    if (TrapBeltControl* b = self.Get()) b->Btn_OnStartGame(false, b->curChapterId);
  });
  start->SetActive(false);
  belt.startBtnGo = start;
}

void TrapBeltControl::Awake() {
  world().Get<ComponentSlot<TrapBeltControl>>().instance = this;
  // A panel made without a belt builds its own.
  if (!groupTrans) Layout(*gameObject(), *this);
}

void TrapBeltControl::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<TrapBeltControl>>();
  // Clears the slot only if it still names this belt, so a newer belt that has replaced it stays
  // registered.
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

void TrapBeltControl::OnEnable() {
  engine::World& w = world();
  // The scene and spawner are remembered so that Unsubscribe removes the handlers from these very
  // objects, even if the current instances have changed by then. Either may be missing here;
  // InitBelitData tries again.
  scene_ = SceneControl::Instance(w);
  spawner_ = TrapSpawner::Instance(w);
  if (SceneControl* sc = scene_.Get()) sc->OnCutLevelHpAction.Add(this, [this](int cur, int total) { CutHp(cur, total); });
  w.Get<GameManager>().OnGameOver.Add(this, [this](bool won) { StopBelt(won); });
  gameOverSubscribed_ = true;
  if (TrapSpawner* s = spawner_.Get()) {
    s->OnCreateTrapAction.Add(this, [this](engine::GameObject* go) { RecordTempTrapGo(go); });
    s->OnBuyTrapAction.Add(this, [this](int id) { ClearTempTrapGo(id); });
  }
}

void TrapBeltControl::OnDisable() { Unsubscribe(); }

// Can be called repeatedly: the references are reset and the flag cleared, so a second call does
// nothing.
void TrapBeltControl::Unsubscribe() {
  if (SceneControl* sc = scene_.Get()) sc->OnCutLevelHpAction.RemoveAll(this);
  if (gameOverSubscribed_) world().Get<GameManager>().OnGameOver.RemoveAll(this);
  gameOverSubscribed_ = false;
  if (TrapSpawner* s = spawner_.Get()) {
    s->OnCreateTrapAction.RemoveAll(this);
    s->OnBuyTrapAction.RemoveAll(this);
  }
  scene_.Reset();
  spawner_.Reset();
}

void TrapBeltControl::InitBelitData() {
  engine::World& w = world();
  // The battle scene may have been built after the panel was first shown.
  if (!scene_ || !spawner_) {
    // Unsubscribing first matters because some handlers may already be in place; adding them again
    // would run CutHp or StopBelt twice per event.
    Unsubscribe();
    OnEnable();
  }
  const SceneControl* sc = SceneControl::Instance(w);
  const LevelInfo* row = SpecialRow(w);
  curChapterId = row ? row->chapterId : 1;

  // Cards and undealt ids of an earlier battle are dropped here, so the new battle deals from its
  // own level row.
  ClearTrapList();
  WriteNewTrapList();

  CardVisuals::Show(oldTrapItemGo.Get(), false);
  CardVisuals::Show(trapItemGo.Get(), false);
  // The belt stays idle until Btn_OnStartGame, whatever state the last battle left it in.
  isBeltStay = false;
  updateBeltTime = 0.0f;

  CardVisuals::Show(startBtnGo.Get(), false);
  switch (curChapterId) {
    case 1: natureIntervalTime = createIntervalTime_One; break;
    case 2: natureIntervalTime = createIntervalTime_Two; break;
    case 3: natureIntervalTime = createIntervalTime_Three; break;
    default: natureIntervalTime = 5.0f; break;
  }
  if (SoundSys* sound = SoundSys::Instance(w)) sound->PlayBGMusic(BgMusicType::miniGameBgm_1);

  SetBeltMaterialActive(false);

  // The check picks what the player sees before the battle: the award dialog, or the tip, whose
  // parameter is the chapter and a 1, for example "2,1" for chapter 2.
  if (w.Get<LevelDataMgr>().IsPlayLevelPro(curChapterId, 1)) {
    ShowStartGameText();
  } else if (UIMgr* ui = UIMgr::Instance(w)) {
    ui->ShowTip(UITipId::MiniMapTip, Params::Factory::Create(std::to_string(curChapterId) + ",1"));
  }

  if (MapControl* mc = MapControl::Instance(w))
    if (MapClip* map = mc->m_MapClip.Get(); map && sc) map->CreateDefaultTrap(sc->CurLevelPro);
}

void TrapBeltControl::ShowStartGameText() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowDlg(UIDlgId::IcnBoomAwardDlg, Params::Factory::Create(curChapterId));
}

void TrapBeltControl::Btn_OnStartGame(bool isIceAdd, int chapterId) {
  engine::World& w = world();
  GameManager& gm = w.Get<GameManager>();
  // The award dialog starts the battle once; a second start would reset a running battle.
  if (gm.IsPlaying()) return;
  gm.StartGame();
  if (SceneControl* sc = SceneControl::Instance(w)) sc->LoadingDataPro();
  isBeltStay = true;
  // A full timer makes the first card due on the next running update instead of one interval
  // later.
  updateBeltTime = natureIntervalTime;
  CardVisuals::Show(startBtnGo.Get(), false);
  SetBeltMaterialActive(true);
  if (UIDynamicEffectMgr* overlay = CardVisuals::Overlay(w)) overlay->CreateWaveTipGo("Start the Game");
  // The bonus cards are added before the next Update can deal, so on the empty belt they take
  // places 0 and 1, and the first drawn card heads for place 2 at x 187.5.
  if (isIceAdd) AddPlayingBuff(chapterId);
  DoStatistics();
}

void TrapBeltControl::AddPlayingBuff(int chapterId) {
  // The flag selects both the template and the enum that id is read as, so the two must be set
  // together: NewTrapEnum with true, TrapEnum with false.
  bool bomb = false;
  int id = 0;
  switch (chapterId) {
    case 1: bomb = true; id = static_cast<int>(NewTrapEnum::IceBoom); break;
    case 2: id = static_cast<int>(TrapEnum::SpringBoard); break;
    case 3: id = static_cast<int>(TrapEnum::Mini_BigBomb); break;
    default: return;
  }
  // On an empty belt the start x equals the resting x (10 and 98.75), so these cards appear in
  // place without sliding in.
  for (int i = 0; i < 2; ++i) AddCard(bomb, id, RestX(i));
}

void TrapBeltControl::Update() { UpdateTrap(); }

void TrapBeltControl::UpdateTrap() {
  const GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying() || gm.IsPause() || !isBeltStay) return;
  updateBeltTime += static_cast<float>(world().time().deltaTime);
  if (updateBeltTime < natureIntervalTime) return;
  // Subtracting keeps the remainder, so the rhythm does not drift: with an interval of 5, a timer
  // at 5.02 deals a card and goes on from 0.02. The timer also runs on while the belt is full; a
  // card due then is skipped, not saved up.
  updateBeltTime -= natureIntervalTime;
  if (curChapterId == 1)
    CreateTrap_One();
  else
    CreateTrap_Two();
}

// A card marked for destruction can still be reached through its reference, so the isDestroying
// test is needed as well as the null test. Callers prune before they count or number places.
void TrapBeltControl::PruneList() {
  std::erase_if(trapList, [](const engine::Ref<engine::GameObject>& r) {
    const engine::GameObject* go = r.Get();
    return !go || go->isDestroying();
  });
}

// Clones the template, fills it in and sends it to the last place. There is no cap check here;
// CreateTrap_One and CreateTrap_Two do that before drawing. Returns nullptr when the template or
// the belt is unset.
engine::GameObject* TrapBeltControl::AddCard(bool bomb, int id, float startX) {
  const engine::GameObject* tmpl = bomb ? trapItemGo.Get() : oldTrapItemGo.Get();
  engine::Transform* belt = groupTrans.Get();
  if (!tmpl || !belt) return nullptr;
  engine::GameObject* go = world().Instantiate(*tmpl, belt);
  // A serial of its own: numbering by the belt's length would repeat a name still on the belt
  // once a card before it was taken.
  go->SetName(tmpl->name() + std::to_string(cardSerial_++));
  go->SetActive(true);
  // The card must be in the list before its target is worked out, since the target is the place of
  // the last index.
  trapList.emplace_back(go);
  if (bomb) {
    if (auto* info = go->GetComponent<UINewTrapInfoItem>()) info->InitData(static_cast<NewTrapEnum>(id));
  } else if (auto* card = go->GetComponent<UITrapCheckedItem>()) {
    card->InitData(static_cast<TrapEnum>(id));
  }
  // The start x is set before PosOf reads the position, so the target keeps the card's own y. A
  // third card starting at 730 gets the target 10 + 2 * 88.75 = 187.5 and, at speed 75, needs
  // about 7.2 seconds.
  SetX(*go, startX);
  if (auto* move = go->GetComponent<UIBeltTrapMove>()) {
    engine::Vector3 target = PosOf(*go);
    target.x = RestX(static_cast<int>(trapList.size()) - 1);
    move->Move(target, beltMoveSpeed);
  }
  return go;
}

void TrapBeltControl::CreateTrap_One() {
  PruneList();
  // The cap is tested before the draw, so a full belt does not use up an id from the bag.
  if (static_cast<int>(trapList.size()) >= kMaxCards) return;
  const int id = RandomTrapId();
  // Covers both the 0 of an empty bag and a level row that lists an id of 0 or less.
  if (id <= 0) return;
  AddCard(true, id, kEnterX);
}

// Same steps as CreateTrap_One, but with the trap template, so the id is read as a TrapEnum.
void TrapBeltControl::CreateTrap_Two() {
  PruneList();
  if (static_cast<int>(trapList.size()) >= kMaxCards) return;
  const int id = RandomTrapId();
  if (id <= 0) return;
  AddCard(false, id, kEnterX);
}

// Draws without putting back: a bag of 4, 4, 7 gives two 4s and one 7 in random order before it is
// refilled. This holds the proportions of the level row over each full bag.
int TrapBeltControl::RandomTrapId() {
  if (m_TrapList.empty()) WriteNewTrapList();
  // A level that deals nothing leaves the belt empty rather than guessing a card.
  if (m_TrapList.empty()) return 0;
  // The result is used directly as an index, so it has to stay below the size.
  const int i = world().random().Range(0, static_cast<int>(m_TrapList.size()));
  const int id = m_TrapList[static_cast<size_t>(i)];
  m_TrapList.erase(m_TrapList.begin() + i);
  return id;
}

void TrapBeltControl::WriteNewTrapList() {
  m_TrapList.clear();
  const LevelInfo* row = SpecialRow(world());
  if (!row) return;
  // Each entry adds its id number times: id 4 with number 2 and id 7 with number 1 give 4, 4, 7. A
  // number of 0 or less adds nothing.
  for (const TrapBoxInfo& e : row->newTrapInfoList)
    for (int n = 0; n < e.number; ++n) m_TrapList.push_back(e.trapId);
}

void TrapBeltControl::ClearTrapList() {
  for (auto& r : trapList)
    if (engine::GameObject* go = r.Get()) world().DestroyImmediate(go);
  trapList.clear();
  // The remembered card may be one of those just destroyed, so it is forgotten too.
  tempUITrapGo.Reset();
}

void TrapBeltControl::RecordTempTrapGo(engine::GameObject* go) { tempUITrapGo = go; }

// The bought id is not used; the card is known from RecordTempTrapGo. The reference is cleared
// before the removal, so a second purchase event without a new record removes nothing.
void TrapBeltControl::ClearTempTrapGo(int) {
  engine::GameObject* go = tempUITrapGo.Get();
  tempUITrapGo.Reset();
  if (go) RemoveCard(go);
}

void TrapBeltControl::DestroyTrap(engine::GameObject* go) { RemoveCard(go); }

void TrapBeltControl::RemoveCard(engine::GameObject* go) {
  if (!go) return;
  auto it = std::find_if(trapList.begin(), trapList.end(),
                         [go](const engine::Ref<engine::GameObject>& r) { return r.Get() == go; });
  // Only a card still on the belt is removed (a slot card of the normal panel never is).
  if (it == trapList.end()) return;
  // Erased before Destroy, so the card has no place any more when CloseUp numbers the rest.
  trapList.erase(it);
  world().Destroy(go);
  CloseUp();
}

// Gives every remaining card the place of its new index. With four cards and index 1 removed, the
// card resting at 187.5 heads for 98.75 and the one at 276.25 for 187.5. A card still sliding in
// is simply given the new target.
void TrapBeltControl::CloseUp() {
  PruneList();
  for (size_t i = 0; i < trapList.size(); ++i) {
    engine::GameObject* go = trapList[i].Get();
    auto* move = go ? go->GetComponent<UIBeltTrapMove>() : nullptr;
    if (!move) continue;
    engine::Vector3 target = PosOf(*go);
    target.x = RestX(static_cast<int>(i));
    move->Move(target, beltMoveSpeed);
  }
}

// Leaves the cards on the belt; they stand still because UIBeltTrapMove moves only during play.
void TrapBeltControl::StopBelt(bool) {
  isBeltStay = false;
  SetBeltMaterialActive(false);
}

void TrapBeltControl::StartBelt() {
  isBeltStay = true;
  updateBeltTime = natureIntervalTime;
}

void TrapBeltControl::SetBeltMaterialActive(bool isOpen) {
  if (MaterialOffsetAnimation* scroll = beltMaterialCtrl.Get()) scroll->SetEnabled(isOpen);
}

// Handles a house hit in a fixed order: sound, health display on the map, then the end of the
// battle or the warning. The display is updated first so that it also shows the last hit.
void TrapBeltControl::CutHp(int curNum, int totalNum) {
  engine::World& w = world();
  if (curChapterId != kQuietChapter) SoundSys::Play(SoundType::LevelCutHp);
  if (MapControl* mc = MapControl::Instance(w))
    if (MapClip* map = mc->m_MapClip.Get()) map->SetEnemyHouseHp(curNum, totalNum);
  if (curNum <= 0) {
    const SceneControl* sc = SceneControl::Instance(w);
    // The revive dialog is offered while ReviveNumber is 0 or less; above that, or without a
    // scene, the battle is lost at once.
    if (sc && sc->ReviveNumber <= 0) {
      if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowDlg(UIDlgId::ReviveDlg);
    } else {
      w.Get<GameManager>().GameOver(false);
    }
    return;
  }
  // Stands after the loss check, so chapter 3 skips the shake and warning but can still be lost.
  if (curChapterId == kQuietChapter) return;
  if (CameraBehavior* cam = CameraBehavior::Instance(w)) cam->VibrateCamera(kShakeStrength, kShakeSeconds);
  if (engine::GameObject* warning = cutHpWaringGo.Get()) {
    warning->SetActive(true);
    // The warning may be destroyed before the delay ends, so the callback checks a reference
    // instead of keeping the pointer.
    engine::Ref<engine::GameObject> ref(warning);
    Invoke([ref] {
      if (engine::GameObject* g = ref.Get()) g->SetActive(false);
    }, kWarningSeconds);
  }
}

// Missing objects must not stop the record: without a window the fight id is empty, and without a
// scene or level row their numbers are 0.
void TrapBeltControl::DoStatistics() {
  engine::World& w = world();
  const SceneControl* sc = SceneControl::Instance(w);
  const LevelInfo* row = SpecialRow(w);
  const PlayWindow* window = PlayWindow::Instance(w);
  const CurrencyMgr& money = w.Get<CurrencyMgr>();
  StatisticsControl::Instance(w).DoStatistics_SpecialLevelStart(
      curChapterId, window ? window->fightId : std::string(), sc ? sc->CurLevelPro : 0,
      row ? static_cast<int>(row->type) : 0, 0, money.GetCurrencyByType(CurrencyType::Coupon),
      money.GetCurrencyByType(CurrencyType::Gold), money.GetCurrencyByType(CurrencyType::Diamond),
      w.Get<PowMgr>().curPow());
}

// The subscription references and the name counter are not visited; OnEnable sets the references
// up again.
void TrapBeltControl::VisitFields(engine::FieldVisitor& v) {
  v.Field("oldTrapItemGo", oldTrapItemGo);
  v.Field("trapItemGo", trapItemGo);
  v.Field("groupTrans", groupTrans);
  v.Field("trapList", trapList);
  v.Field("curChapterId", curChapterId);
  v.Field("m_TrapList", m_TrapList);
  v.Field("isBeltStay", isBeltStay);
  v.Field("updateBeltTime", updateBeltTime);
  v.Field("createIntervalTime_One", createIntervalTime_One);
  v.Field("createIntervalTime_Two", createIntervalTime_Two);
  v.Field("createIntervalTime_Three", createIntervalTime_Three);
  v.Field("natureIntervalTime", natureIntervalTime);
  v.Field("beltMoveSpeed", beltMoveSpeed);
  v.Field("tempUITrapGo", tempUITrapGo);
  v.Field("startBtnGo", startBtnGo);
  v.Field("cutHpWaringGo", cutHpWaringGo);
  v.Field("beltMaterialCtrl", beltMaterialCtrl);
}

}  // namespace game
