/*
 * Publishes the scene's Launch component through a per-world slot and runs the start-up steps of
 * the game scene. Awake fills the slot and hands the tutorial switch on. Start then runs a routine
 * that waits one frame, applies the log switch, makes the optional developer grant and may open
 * the sign-in dialog.
 */
#include "core/startup/Launch.h"

#include "battle_ui/NoviceGuideMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/DateTimeMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Debugger.h"
#include "core/ui/UIMgr.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/ADjustAgent.h"
#include "platform/ComponentSlot.h"

namespace game {

Launch* Launch::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

// The result is null both when the world has no slot yet and when OnDestroy has emptied it, so
// callers must check it.
Launch* Launch::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<Launch>>();
  return slot ? slot->instance.Get() : nullptr;
}

void Launch::VisitFields(engine::FieldVisitor& v) {
  v.Field("isOpenNoviceGuide", isOpenNoviceGuide);
  v.Field("isResourceTest", isResourceTest);
  v.Field("isDebug", isDebug);
}

void Launch::Awake() {
  world().Get<ComponentSlot<Launch>>().instance = this;
  // The switch is copied once, so it has to be set before Awake; the scene builder does that
  // during the load.
  world().Get<NoviceGuideMgr>().IsOpenGuide = isOpenNoviceGuide;
  world().Get<ADjustAgent>().AppLogin();
}

void Launch::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<Launch>>();
  // The slot is cleared only while it still names this object, so a late destroy cannot remove a
  // newer Launch that has taken the slot.
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

void Launch::Start() { StartRoutine(Run()); }

engine::Routine Launch::Run() {
  engine::World& w = world();
  w.Get<DateTimeMgr>().RecordNewSignInTime();
  co_await LoadingRoutine();
  w.Get<engine::Platform>().keepAwake().SetKeepAwake(true);
  if (w.Get<LevelDataMgr>().IsPassLevel(kSignInLevel) &&
      w.Get<TaskDataMgr>().IsFullGetSignInAward(w.clock().Now())) {
    if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowDlg(UIDlgId::SignInTaskDlg);
    else Debugger::LogError("Launch: no UI manager to open the sign-in dialog");
  }
  // This is reached even when no dialog was due or no UI manager was found, so started() means the
  // routine ended, not that a dialog opened.
  done_ = true;
}

engine::Routine Launch::LoadingRoutine() {
  co_await engine::NextFrame();
  Debugger::SetDebug(isDebug);
  // A missing key reads as 0, so the grant runs on the first start with the switch on and is
  // skipped once the key holds 1.
  if (isResourceTest && world().settings().GetInt(Key_Wickmere_ResourceTest, 0) == 0)
    GrantResources();
}

void Launch::GrantResources() {
  engine::World& w = world();
  auto& currency = w.Get<CurrencyMgr>();
  currency.AddCurrency(CurrencyType::Gold, kTestGold, 0);
  currency.AddCurrency(CurrencyType::Diamond, kTestDiamonds, 0);
  auto& cards = w.Get<CardDataMgr>();
  for (int id : w.Get<DataTables>().trapConfig().GetCardList()) cards.AddCardNum(id, kTestCardShards);
  w.Get<LevelDataMgr>().OpenAllLevel();
  // The key is written last, so a grant cut short by an exception is not marked as done.
  w.settings().SetInt(Key_Wickmere_ResourceTest, 1);
}

}  // namespace game
