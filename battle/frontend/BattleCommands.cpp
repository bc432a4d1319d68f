/*
 * Turns typed commands into a player's battle actions and prints the outcome. Register binds
 * command words to handlers, which check their arguments, look up the scene's controllers through
 * the World and act. A handler returns an empty string on success, "usage" for malformed
 * arguments, or the reason for a refusal. The usual path is battle, carry and finish, then place,
 * start and waitend; the flags on SceneControl and the state of the card pool decide which step is
 * open. Handlers that have to wait step the frames themselves, up to a limit. Place and drag take
 * their refusals from BattleHands, so both answer alike.
 */
#include "battle/frontend/BattleCommands.h"

#include <cmath>
#include <ostream>

#include "battle/frontend/BattleHands.h"
#include "battle/special/NewTrap_ShootCannon.h"
#include "battle_ui/cards/CardDragAim.h"
#include "engine/Collider.h"
#include "engine/Layers.h"
#include "battle/SceneControl.h"
#include "battle/bot/BattleBot.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/life/BattleLife.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapCommand.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapText.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "core/services/GameManager.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/TextFrontEnd.h"
#include "engine/World.h"

namespace game {

namespace {

using Args = engine::TextFrontEnd::Args;

// Accepts a name or its number, since the enum value is the position in kNames plus one: "back"
// and "3" both give i = 2 and so direction 3. The order of kNames must therefore follow
// DirectionType. On failure out keeps its value.
bool ParseDirection(const std::string& s, DirectionType& out) {
  static const char* const kNames[] = {"forward", "right", "back", "left"};
  for (int i = 0; i < 4; ++i)
    if (s == kNames[i] || s == std::to_string(i + 1)) {
      out = static_cast<DirectionType>(i + 1);
      return true;
    }
  return false;
}

// A map whose cell list is still empty counts as no map, so a caller that gets a pointer can rely
// on there being cells.
MapClip* CurrentMap(engine::World& w) {
  MapControl* mc = MapControl::Instance(w);
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  return map && !map->cellList.empty() ? map : nullptr;
}

// Reads a[at] and a[at + 1] without a size check, so the caller must have checked the argument
// count. On failure error is set: "usage" for a number outside 0 to 63, a sentence when the map
// has no such cell.
bool ParseCell(const Args& a, size_t at, MapClip& map, GroundUnit*& out, std::string& error) {
  long x = 0, y = 0;
  if (!engine::TextFrontEnd::ParseInt(a[at], 0, 63, x) || !engine::TextFrontEnd::ParseInt(a[at + 1], 0, 63, y)) {
    error = "usage";
    return false;
  }
  out = map.GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)});
  if (!out) error = "no cell (" + a[at] + ", " + a[at + 1] + ") on this map";
  return out != nullptr;
}

// Returns the first trap standing on the cell, bought or not; Sell tests isBuy itself.
TrapBox* TrapOnCell(TrapSpawner& traps, const GroundUnit* cell) {
  for (const auto& r : traps.trapItemList)
    if (TrapBox* t = r.Get(); t && t->curGroundUnit.Get() == cell) return t;
  return nullptr;
}

// The trap dragged onto a cell and left there unbought, or nullptr.
TrapBox* WaitingTrap(TrapSpawner& traps) {
  TrapBox* t = traps.tempTrap.Get();
  return t && !t->isBuy ? t : nullptr;
}

// Frames are stepped only after the level was prepared without an error. The wait covers 10
// simulated seconds, about 500 frames at a frame step of 0.02, and running out of them is no
// failure: the lines printed below then show the state reached.
std::string Battle(engine::TextFrontEnd& fe, const Args& a) {
  long level = 0;
  if (a.size() != 1 || !engine::TextFrontEnd::ParseInt(a[0], 1, 100000, level)) return "usage";
  engine::World& w = fe.world();
  std::string error = BattlePreparation::PrepareNormalLevel(w, static_cast<int>(level));
  if (!error.empty()) return error;
  // The battle window first shows the map, then opens the card choice or (on the tutorial
  // levels) ends it by itself: run until one of them happened.
  const SceneControl* sc = SceneControl::Instance(w);
  const TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(w);
  constexpr double kChoiceWait = 10.0;
  for (long i = 0; i < static_cast<long>(kChoiceWait / fe.frameStep); ++i) {
    // A scene without a SceneControl or a card pool has nothing to wait for, so the loop ends on
    // its first pass.
    if (!sc || sc->IsFinishSelect || !pool || pool->IsChoosing()) break;
    fe.StepFrames(1);
  }
  fe.out() << "Level " << level << " prepared. " << BattleCommands::StatusLine(w) << "\n";
  fe.out() << BattleCommands::CardsLine(w) << "\n";
  return "";
}

// The card choice: carry or drop a card, or end the choice.
std::string Carry(engine::TextFrontEnd& fe, const Args& a, bool carry) {
  long id = 0;
  if (a.size() != 1 || !engine::TextFrontEnd::ParseInt(a[0], 0, 1000000, id)) return "usage";
  engine::World& w = fe.world();
  TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(w);
  if (!pool || !pool->IsChoosing()) return "no card choice open";
  // The limit is tested only for a card not yet carried, so naming a carried card again with five
  // in the slots is not answered with the limit message.
  if (carry && !pool->IsChecked(static_cast<int>(id)) && pool->usedTrapIdList &&
      pool->usedTrapIdList->size() >= static_cast<size_t>(TrapPoolSelectCtrl::kMaxCarried))
    return "five cards are carried already";
  pool->OnNewSelectTrap(static_cast<int>(id), carry ? 1 : -1);
  // The pool's own state after the call decides the answer: carry must leave the card checked,
  // drop must leave it unchecked.
  if (pool->IsChecked(static_cast<int>(id)) != carry)
    return carry ? "card " + a[0] + " cannot be carried" : "card " + a[0] + " is not carried";
  fe.out() << BattleCommands::CardsLine(w) << "\n";
  return "";
}

// Needs an open choice with at least one card in it. The wait after FinishSelect lasts at most 2
// simulated seconds, and the state at the end of the card line shows whether the choice was closed
// by then.
std::string Finish(engine::TextFrontEnd& fe, const Args& a) {
  if (!a.empty()) return "usage";
  engine::World& w = fe.world();
  TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(w);
  const SceneControl* sc = SceneControl::Instance(w);
  if (!pool || !sc || !pool->IsChoosing()) return "no card choice open";
  if (!pool->usedTrapIdList || pool->usedTrapIdList->empty()) return "carry at least one card first";
  pool->FinishSelect();
  // The pool slides out before the choice counts as ended.
  for (long i = 0; i < static_cast<long>(2.0 / fe.frameStep) && !sc->IsFinishSelect; ++i) fe.StepFrames(1);
  fe.out() << BattleCommands::CardsLine(w) << "\n";
  return "";
}

// The state a drag needs: a prepared battle whose card choice has ended.
std::string BattleReady(engine::World& w) {
  // An empty result also promises that TrapSpawner, SceneControl and a map with cells exist;
  // PlaceOrAim uses all three without testing them again.
  TrapSpawner* traps = TrapSpawner::Instance(w);
  SceneControl* sc = SceneControl::Instance(w);
  if (!traps || !sc || !CurrentMap(w)) return "no battle (start a level first)";
  // Either a running battle or a prepared one will do, so cards can be placed before the start as
  // well as during the waves.
  if (!w.Get<GameManager>().IsPlaying() && !sc->isStartStatictisTime) return "no battle prepared (battle LEVEL first)";
  if (!sc->IsFinishSelect) return "the card choice is open (finish it first)";
  return "";
}

std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// Drag the trap's card (a carried slot or a belt card) onto the cell as a finger does, through
// the front end's drag; with a direction the trap waiting there is then turned and bought.
// aimOnly prints the screen point the finger would lift at instead ("x y"), changing nothing,
// so a test driving a real pointer knows where to let go.
std::string PlaceOrAim(engine::TextFrontEnd& fe, const Args& a, bool aimOnly) {
  // Aim takes exactly three arguments, place three or four; the fourth is the direction.
  if (a.size() != 3 && (aimOnly || a.size() != 4)) return "usage";
  engine::World& w = fe.world();
  long id = 0;
  if (!engine::TextFrontEnd::ParseInt(a[0], 0, 1000000, id)) return "usage";
  DirectionType d = DirectionType::Forward;
  if (a.size() == 4 && !ParseDirection(a[3], d)) return "usage";
  if (std::string not_ = BattleReady(w); !not_.empty()) return not_;
  TrapSpawner* traps = TrapSpawner::Instance(w);
  SceneControl* sc = SceneControl::Instance(w);
  long x = 0, y = 0;
  // The range is wider than a map on purpose of the answer: 70 or -1 is a valid number here and is
  // then refused as off the map, while "abc" gives "usage". Only 0 to 63 reaches the map lookup.
  if (!engine::TextFrontEnd::ParseInt(a[1], -1000, 1000, x) || !engine::TextFrontEnd::ParseInt(a[2], -1000, 1000, y))
    return "usage";
  GroundUnit* cell = x >= 0 && y >= 0 && x < 64 && y < 64
                         ? CurrentMap(w)->GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)})
                         : nullptr;
  const std::string where = "(" + a[1] + ", " + a[2] + ")";
  if (!cell) return "cell " + where + " is off the map";
  BattleHands::Card card;
  // The refusals run from the card to the cell, and before anything is changed. A refused place
  // therefore leaves a trap waiting from an earlier command where it is.
  if (std::string no = BattleHands::FindCard(w, static_cast<int>(id), card); !no.empty()) return no;
  if (std::string no = BattleHands::CardRefusal(w, card); !no.empty()) return no;
  if (std::string no = BattleHands::CellRefusal(w, card, cell); !no.empty()) return no;
  engine::Vector2 finger;
  // Aim has to return before the waiting trap is closed below, because it must leave the battle as
  // it found it.
  if (aimOnly) {
    if (!BattleHands::FingerOn(w, card, cell, finger)) return "cell " + where + " cannot be reached on the screen";
    fe.out() << static_cast<int>(std::lround(finger.x)) << " " << static_cast<int>(std::lround(finger.y)) << "\n";
    return "";
  }
  // A trap left waiting from before is given up, as a new drag does.
  if (WaitingTrap(*traps)) traps->CloseTrapUIAndTrapBox();
  if (!BattleHands::FingerOn(w, card, cell, finger)) return "cell " + where + " cannot be reached on the screen";
  const std::string path = card.go->transform().Path();
  // The drag names its element by path, so the path must match exactly one shown element;
  // otherwise CheckPath supplies the answer.
  if (fe.ShownAt(path).size() != 1) return fe.CheckPath(path);
  const engine::Ref<engine::GameObject> cardGo(card.go);
  // The size before the drag is the mark for telling afterwards whether the drop added a trap to
  // the list.
  const size_t boughtBefore = traps->trapItemList.size();
  engine::TextFrontEnd::Handler drag = fe.HandlerOf("drag");
  // The last argument is the number of steps of the drag.
  if (std::string no = drag(fe, {path, Num(finger.x), Num(finger.y), "20"}); !no.empty()) return no;

  // A bomb leaves no trap on the cell, so none of the checks on waiting or bought traps below
  // apply to it.
  if (card.bomb) {
    fe.out() << "bomb " << a[0] << " dropped on the cannon at " << where << "\n";
    return "";
  }
  const TrapInfo* info = traps->GetTempTrapInfo(static_cast<int>(id));
  const std::string name = info ? info->prefabName : "trap " + a[0];
  // Three results are told apart here. A trap that waits is reported, or turned and bought if a
  // direction was given. With none waiting, a list longer than before means the drop placed the
  // trap. With neither, the cell had no room for it.
  if (TrapBox* t = WaitingTrap(*traps)) {
    if (a.size() == 3) {
      fe.out() << name << " waits on " << where << " facing " << static_cast<int>(t->direction())
               << "; turn or buy it\n";
      return "";
    }
    // A direction the trap cannot take ends the command before the purchase, and nothing here
    // closes the trap, so turn and buy can still be used on it.
    if (!t->TurnRoundTo(d)) return "trap " + a[0] + " cannot face " + a[3] + " on " + where;
    // The Ref is tested again after the click: a trap that is gone by then counts as not bought,
    // and its pointer is not read.
    const engine::Ref<TrapBox> ref(t);
    traps->GetBoxUI()->Btn_OnSureClick();
    if (!ref || !ref->isBuy) return "not bought: the gold does not suffice or the trap does not fit";
  } else if (traps->trapItemList.size() <= boughtBefore) {
    return "no room for card " + a[0] + " on cell " + where;
  }
  fe.out() << "placed " << name << " at " << where << "; gold " << sc->CurLevelGold << "\n";
  return "";
}

// A drag of a battle card answers, besides the gesture, why a player's drag did nothing, in the
// same words as place.
std::string DragCard(const engine::TextFrontEnd::Handler& gesture, engine::TextFrontEnd& fe, const Args& a) {
  // Wraps the plain drag gesture. The reasons are worked out before the gesture runs, because the
  // gesture itself can change the gold, the cells and the cards they depend on. The gesture is
  // carried out even when a reason was found, and an error of its own comes first in the answer.
  engine::World& w = fe.world();
  double x = 0, y = 0;
  std::vector<engine::GameObject*> shown = a.empty() ? std::vector<engine::GameObject*>{} : fe.ShownAt(a[0]);
  BattleHands::Card card;
  // The order of the tests matters: shown.front() needs exactly one match, and a[1] and a[2] need
  // three arguments. Whatever is not a battle card dragged in a ready battle goes to the plain
  // gesture with its arguments untouched.
  if (a.size() < 3 || shown.size() != 1 || !BattleHands::CardOf(shown.front(), card) || !BattleReady(w).empty() ||
      !engine::TextFrontEnd::ParseNumber(a[1], x) || !engine::TextFrontEnd::ParseNumber(a[2], y))
    return gesture(fe, a);
  const engine::Vector2 finger{static_cast<float>(x), static_cast<float>(y)};
  std::string refusal = BattleHands::CardRefusal(w, card);
  GroundUnit* cell = BattleHands::CellUnder(w, finger);
  // A bomb is judged by the cannon its drop point hits on the ShootCannon layer, not by the ground
  // cell below it.
  if (refusal.empty() && card.bomb) {
    const auto hit = CardDragAim::Cast(w, finger, engine::Layers::ShootCannon);
    const NewTrap_ShootCannon* cannon =
        hit && hit->collider ? hit->collider->GetComponentInParent<NewTrap_ShootCannon>() : nullptr;
    if (!cannon) refusal = "no cannon at the drop point";
    else if (cannon->isShoot) refusal = "the cannon at the drop point is still firing";
  } else if (refusal.empty()) {
    refusal = BattleHands::CellRefusal(w, card, cell);
  }
  TrapSpawner* traps = TrapSpawner::Instance(w);
  const size_t boughtBefore = traps ? traps->trapItemList.size() : 0;
  if (std::string no = gesture(fe, a); !no.empty()) return no;
  if (!refusal.empty()) return refusal;
  // The cell can be dereferenced here: for a card that is no bomb, an empty refusal means
  // CellRefusal has already turned down a null cell.
  if (!card.bomb && traps && !WaitingTrap(*traps) && traps->trapItemList.size() <= boughtBefore)
    return "no room for card " + std::to_string(card.trapId) + " on cell " + BattleHands::CellName(*cell);
  return "";
}

// Turns only a trap that is still unbought; a bought one is not found by WaitingTrap. The gold is
// not touched.
std::string Turn(engine::TextFrontEnd& fe, const Args& a) {
  DirectionType d;
  if (a.size() != 1 || !ParseDirection(a[0], d)) return "usage";
  TrapSpawner* traps = TrapSpawner::Instance(fe.world());
  TrapBox* t = traps ? WaitingTrap(*traps) : nullptr;
  if (!t) return "no trap waits to be bought (place one without a direction first)";
  if (!t->TurnRoundTo(d)) return "the trap cannot face " + a[0] + " there";
  return "";
}

std::string Buy(engine::TextFrontEnd& fe, const Args& a) {
  if (!a.empty()) return "usage";
  engine::World& w = fe.world();
  TrapSpawner* traps = TrapSpawner::Instance(w);
  TrapBox* t = traps ? WaitingTrap(*traps) : nullptr;
  if (!t) return "no trap waits to be bought";
  // The pointer may not outlive the click, so success is read through the Ref: the trap must still
  // exist and be marked as bought.
  const engine::Ref<TrapBox> ref(t);
  traps->GetBoxUI()->Btn_OnSureClick();
  if (!ref || !ref->isBuy) return "not bought: the gold does not suffice or the trap does not fit";
  if (SceneControl* sc = SceneControl::Instance(w)) fe.out() << "bought; gold " << sc->CurLevelGold << "\n";
  return "";
}

// Parses the cell only once a map is known, and sells only a bought trap; one that still waits on
// the cell is answered like an empty cell.
std::string Sell(engine::TextFrontEnd& fe, const Args& a) {
  if (a.size() != 2) return "usage";
  engine::World& w = fe.world();
  TrapSpawner* traps = TrapSpawner::Instance(w);
  MapClip* map = CurrentMap(w);
  if (!traps || !map) return "no battle (start a level first)";
  GroundUnit* cell = nullptr;
  std::string error;
  if (!ParseCell(a, 0, *map, cell, error)) return error;
  TrapBox* t = TrapOnCell(*traps, cell);
  if (!t || !t->isBuy) return "no bought trap on (" + a[0] + ", " + a[1] + ")";
  if (!traps->SellPlacedTrap(t)) return "the trap on (" + a[0] + ", " + a[1] + ") cannot be sold";
  if (SceneControl* sc = SceneControl::Instance(w)) fe.out() << "sold; gold " << sc->CurLevelGold << "\n";
  return "";
}

// Has two meanings. While the battle runs it asks the pool for the next wave at once, and if the
// pool declines, the battle simply runs on. Before that it starts the prepared battle, which needs
// the preparation flags set and the card choice ended.
std::string Start(engine::TextFrontEnd& fe, const Args& a) {
  if (!a.empty()) return "usage";
  engine::World& w = fe.world();
  SceneControl* sc = SceneControl::Instance(w);
  GameManager& gm = w.Get<GameManager>();
  if (!sc || !CurrentMap(w)) return "no battle (start a level first)";
  if (gm.IsPlaying()) {
    TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(w);
    if (pool && pool->StartNextWaveNow()) return "";
    return "the battle runs already";
  }
  if (!sc->isStartStatictisTime || !sc->isSelectTrap) return "no battle prepared (battle LEVEL first)";
  if (!sc->IsFinishSelect) return "the card choice is open (finish it first)";
  // With a card pool in the scene the start goes through its button handler, as a player's tap
  // would; without one the GameManager is started directly.
  if (TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(w))
    pool->Btn_OnStartGame();
  else
    gm.StartGame();
  return "";
}

std::string Status(engine::TextFrontEnd& fe, const Args& a) {
  if (!a.empty()) return "usage";
  engine::World& w = fe.world();
  MapClip* map = CurrentMap(w);
  if (!map) return "no battle (start a level first)";
  fe.out() << MapText::Draw(*map) << BattleCommands::StatusLine(w) << "\n";
  return "";
}

std::string Bot(engine::TextFrontEnd& fe, const Args& a) {
  if (!a.empty()) return "usage";
  engine::World& w = fe.world();
  SceneControl* sc = SceneControl::Instance(w);
  if (!sc || !CurrentMap(w)) return "no battle (start a level first)";
  // The bot is a component on the SceneControl's object and is added only once, so repeating the
  // command does not put a second bot to work.
  if (!sc->gameObject()->GetComponent<BattleBot>()) sc->gameObject()->AddComponent<BattleBot>();
  return "";
}

// The limit is in simulated seconds, above 0 and up to 36000, with 1800 as the default.
std::string WaitEnd(engine::TextFrontEnd& fe, const Args& a) {
  double limit = 1800.0;
  if (a.size() > 1 || (a.size() == 1 && (!engine::TextFrontEnd::ParseNumber(a[0], limit) || limit <= 0 || limit > 36000)))
    return "usage";
  engine::World& w = fe.world();
  GameManager& gm = w.Get<GameManager>();
  BattleLife* life = BattleLife::Instance(w);
  if (!life || !CurrentMap(w)) return "no battle (start a level first)";
  // A battle that is already over passes this test through its recorded outcome, so its result can
  // still be printed afterwards.
  if (!gm.IsPlaying() && life->lastOutcome == 0) return "the battle has not started";
  UIMgr* ui = UIMgr::Instance(w);
  // The result dialog opens at most 1.5 s after the end; a scene without one waits no longer.
  constexpr double kResultWait = 3.0;
  double sinceEnd = 0.0;
  // True once there is an outcome and its dialog is open. Without a UIMgr the outcome alone is
  // enough, and with one the wait for a dialog ends 3 seconds after the outcome.
  auto shown = [&] {
    if (life->lastOutcome == 0) return false;
    if (!ui || ui->IsShowByDlg(UIDlgId::ResultDlg) || ui->IsShowByDlg(UIDlgId::SpecialResultDlg)) return true;
    return sinceEnd >= kResultWait;
  };
  // No wave has the number -1, so the first wave seen already prints a status line; later lines
  // come only when the wave changes.
  int lastWave = -1;
  // The frames for the dialog are added to the limit, so a battle ending right at the limit still
  // gets its 3 seconds. With a limit of 60 and a frame step of 0.02 that is about 3150 frames.
  const long frames = static_cast<long>((limit + kResultWait) / fe.frameStep);
  for (long i = 0; i < frames && !shown(); ++i) {
    fe.StepFrames(1);
    // Time is added up only after the outcome is set, so sinceEnd measures the wait for the dialog
    // and not the battle.
    if (life->lastOutcome != 0) sinceEnd += fe.frameStep;
    MapControl* mc = MapControl::Instance(w);
    const EnemySpawner* s = mc ? mc->m_EnemySpawner.Get() : nullptr;
    if (s && s->curWave != lastWave && gm.IsPlaying()) {
      lastWave = s->curWave;
      fe.out() << BattleCommands::StatusLine(w) << "\n";
    }
  }
  // A battle ended without a result dialog in the scene still has its outcome.
  if (life->lastOutcome == 0) return "the battle did not end within " + std::to_string(static_cast<int>(limit)) + " s";
  // Outcome 0 was ruled out above; 1 is a success and any other value is printed as a defeat.
  fe.out() << "Result: " << (life->lastOutcome == 1 ? "success" : "defeated") << "\n";
  if (const auto& r = life->lastReport)
    fe.out() << "Report: waves passed " << r->passWave << ", gold received " << r->totalChickenNum << ", spent "
             << r->useChickenNum << ", left " << r->surplusChickenNum << ", time " << r->gameTimes << " s, perfect "
             << r->perfectPassId << "\n";
  return "";
}

}  // namespace

// Works at any stage: the wave is left out without a spawner, and the countdown appears only
// between waves.
std::string BattleCommands::StatusLine(engine::World& world) {
  const SceneControl* sc = SceneControl::Instance(world);
  if (!sc) return "no battle";
  MapControl* mc = MapControl::Instance(world);
  const EnemySpawner* s = mc ? mc->m_EnemySpawner.Get() : nullptr;
  std::string line = "Gold " + std::to_string(sc->CurLevelGold) + " | House " + std::to_string(sc->CurLevelHp) + "/" +
                     std::to_string(sc->TotalLevelHp());
  if (s) line += " | Wave " + std::to_string(s->curWave) + "/" + std::to_string(s->WaveCount());
  // Adding 0.999 before the cut to a whole number rounds up, so 2.3 seconds show as 3 and exactly
  // 2 as 2. The countdown thus reads 0 only when practically no time is left.
  if (const TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world); pool && pool->IsBetweenWaves())
    line += " | next wave in " + std::to_string(static_cast<int>(pool->NextWaveIn() + 0.999f)) + " s";
  return line;
}

std::string BattleCommands::CardsLine(engine::World& world) {
  const TrapPoolSelectCtrl* pool = TrapPoolSelectCtrl::Instance(world);
  const SceneControl* sc = SceneControl::Instance(world);
  if (!pool || !sc) return "no card choice";
  std::string line = "Cards";
  for (const std::string& slot : pool->GetNameDostatictis()) line += " " + slot;
  // The finished choice is tested first; "waiting" remains for a pool that has neither opened its
  // choice nor ended it.
  if (sc->IsFinishSelect) return line + " | chosen";
  if (pool->IsChoosing()) return line + " | choosing (carry ID, drop ID, finish)";
  return line + " | waiting";
}

// The place and aim commands share one function, as do carry and drop, and differ only in the flag
// their lambdas pass.
void BattleCommands::Register(engine::TextFrontEnd& fe) {
  MapCommand::Register(fe);
  fe.AddCommand("battle", "battle LEVEL", "prepare a normal level (pays its stamina)", Battle);
  fe.AddCommand("place", "place TRAPID X Y [forward|right|back|left]",
                "drag a carried card (or belt card) onto a cell; with a direction it is turned and bought",
                [](engine::TextFrontEnd& f, const Args& a) { return PlaceOrAim(f, a, false); });
  fe.AddCommand("aim", "aim TRAPID X Y", "print the screen point a finger lifts at to drop the card on a cell",
                [](engine::TextFrontEnd& f, const Args& a) { return PlaceOrAim(f, a, true); });
  // The existing drag handler has to be fetched before the command of the same name is added,
  // since DragCard calls it for the gesture itself. The lambda keeps its own copy because it
  // outlives this function. Without an existing handler no drag command is added here.
  if (engine::TextFrontEnd::Handler gesture = fe.HandlerOf("drag"))
    fe.AddCommand("drag", "drag PATH X Y [STEPS]", "drag an element to a screen point",
                  [gesture](engine::TextFrontEnd& f, const Args& a) { return DragCard(gesture, f, a); });
  fe.AddCommand("turn", "turn forward|right|back|left", "turn the trap waiting on its cell", Turn);
  fe.AddCommand("buy", "buy", "buy the trap waiting on its cell", Buy);
  fe.AddCommand("sell", "sell X Y", "sell the bought trap on a cell", Sell);
  fe.AddCommand("carry", "carry TRAPID", "carry a card into the battle (card choice)",
                [](engine::TextFrontEnd& f, const Args& a) { return Carry(f, a, true); });
  fe.AddCommand("drop", "drop TRAPID", "leave a carried card behind (card choice)",
                [](engine::TextFrontEnd& f, const Args& a) { return Carry(f, a, false); });
  fe.AddCommand("finish", "finish", "end the card choice", Finish);
  fe.AddCommand("start", "start", "start the battle, or the next wave at once", Start);
  fe.AddCommand("status", "status", "print the map, gold, house hit points and wave", Status);
  fe.AddCommand("bot", "bot", "let the bot place traps and start the battle", Bot);
  fe.AddCommand("waitend", "waitend [SECONDS]", "run until the battle ends; print its result", WaitEnd);
}

}  // namespace game
