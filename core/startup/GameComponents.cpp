/*
 * Gathers the component registrations of the engine and the game's modules into one call. It keeps
 * no state of its own; each function called here adds its module's part. Run it before loading
 * scenes or templates from data, because a component can be made by name only once that name is
 * registered: SoundSys, for example, becomes known through RegisterSoundComponents.
 */
#include "core/startup/GameComponents.h"

#include "battle/camera/CameraComponents.h"
#include "battle_ui/BattleTipComponents.h"
#include "battle_ui/tutorial/TutorialComponents.h"
#include "battle_ui/wave/WaveComponents.h"
#include "battle_ui/widgets/BattleWidgetComponents.h"
#include "battle/enemy/EnemyComponents.h"
#include "battle/kinds/KindComponents.h"
#include "battle/map/MapComponents.h"
#include "battle/trap/TrapComponents.h"
#include "battle/trapkinds/TrapKindComponents.h"
#include "battle/world/WorldComponents.h"
#include "core/effects/EffectComponents.h"
#include "core/services/ServiceComponents.h"
#include "core/sound/SoundComponents.h"
#include "core/startup/StartupComponents.h"
#include "core/ui/UIFrameworkComponents.h"
#include "core/widgets/WidgetComponents.h"
#include "engine/EngineComponents.h"
#include "platform/PlatformComponents.h"
#include "screens/gifts/GiftComponents.h"
#include "screens/settings/SettingsComponents.h"
#include "screens/endless/EndlessComponents.h"
#include "screens/special/SpecialComponents.h"

namespace game {

// A new module needs both its header above and its call here. With the call left out the program
// still builds, but the module's component names stay unknown when data asks for them.
void RegisterGameComponents() {
  engine::RegisterEngineComponents();
  RegisterServiceComponents();
  RegisterUIFrameworkComponents();
  RegisterStartupComponents();
  RegisterSoundComponents();
  RegisterEffectComponents();
  RegisterWidgetComponents();
  RegisterPlatformComponents();
  RegisterMapComponents();
  RegisterWorldComponents();
  RegisterEnemyComponents();
  RegisterKindComponents();
  RegisterTrapComponents();
  RegisterTrapKindComponents();
  RegisterCameraComponents();
  RegisterTutorialComponents();
  RegisterBattleTipComponents();
  RegisterWaveComponents();
  RegisterSettingsComponents();
  RegisterGiftComponents();
  RegisterBattleWidgetComponents();
  RegisterEndlessComponents();
  RegisterSpecialComponents();
}

}  // namespace game
