/*
 * Arms when enabled and then watches its detection trigger each frame of running, unpaused play.
 * The first living chicken there sets isBoom, and the same frame deals the damage, plays the
 * sound, lowers the scene's mine count, shows the blast and hides the model. isBoom then blocks
 * Update until a revive event from SceneControl, followed by a delay, clears it again.
 */
#include "battle/special/NewTrap_HomeMine.h"

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/special/NewTrap_PropBase.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "core/services/Delay.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

// isBoom, scene_ and reviveToken_ are left at their defaults, so a copy of a spent mine is not
// spent itself.
NewTrap_HomeMine::NewTrap_HomeMine(const NewTrap_HomeMine& o)
    : Behaviour(o),
      trigger_rayCast(o.trigger_rayCast),
      trigger_hurt(o.trigger_hurt),
      bombEffect(o.bombEffect),
      damage(o.damage),
      modeGo(o.modeGo) {}

void NewTrap_HomeMine::OnEnable() {
  isBoom = false;
  if (engine::GameObject* m = modeGo.Get()) m->SetActive(true);
  if (SceneControl* scene = SceneControl::Instance(world())) {
    // Remembers the scene that issued the token, so OnDisable unsubscribes from that one without
    // looking up the current instance.
    scene_ = scene;
    reviveToken_ = scene->OnSpecialLevelReviveAction.Add(this, [this](engine::GameObject*) { OnRevive(); });
  }
}

void NewTrap_HomeMine::OnDisable() {
  if (SceneControl* scene = scene_.Get()) scene->OnSpecialLevelReviveAction.Remove(reviveToken_);
  scene_ = {};
  reviveToken_ = 0;
}

void NewTrap_HomeMine::Update() {
  const auto& gm = world().Get<GameManager>();
  if (!gm.IsPlaying() || gm.IsPause()) return;
  if (isBoom || !NewTrap_PropBase::AnyLiving(trigger_rayCast.Get())) return;
  // Set before anything else happens, so later frames stop at the check above and one detection
  // gives one blast.
  isBoom = true;
  // Victims come from trigger_hurt while detection used trigger_rayCast, so the chicken that set
  // the mine off is hurt only if it is in the hurt trigger too.
  for (const auto& ref : TrapBox::TriggerEnemies(trigger_hurt.Get()))
    if (EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e)) e->Hurt_DelayMine(damage, kScorchTime);
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::HomeMineHit);
  if (SceneControl* scene = SceneControl::Instance(world())) --scene->CurMineNumber;
  TrapKindHelper::ShowCopy(world(), bombEffect.Get(), transform().position());
  if (engine::GameObject* m = modeGo.Get()) m->SetActive(false);
}

void NewTrap_HomeMine::OnRevive() {
  Delay::DelayInvoke(
      this,
      [this] {
        // Both references are resolved when the delay ends, because the trigger or model may have
        // been destroyed in the meantime.
        if (TrapTrigger* t = trigger_rayCast.Get()) t->ResertHash();
        isBoom = false;
        if (engine::GameObject* m = modeGo.Get()) m->SetActive(true);
      },
      kRearmTime);
}

void NewTrap_HomeMine::VisitFields(engine::FieldVisitor& v) {
  v.Field("trigger_rayCast", trigger_rayCast);
  v.Field("trigger_hurt", trigger_hurt);
  v.Field("bombEffect", bombEffect);
  v.Field("damage", damage);
  v.Field("modeGo", modeGo);
}

}  // namespace game
