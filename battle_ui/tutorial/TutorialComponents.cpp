/*
 * Gives each tutorial component class a string name in the engine's registry, so that scene data
 * can refer to it by text. The names are written out by hand and have to stay in step with the
 * data that uses them.
 */
#include "battle_ui/tutorial/TutorialComponents.h"

#include "battle_ui/tutorial/EventPermeate.h"
#include "battle_ui/tutorial/Guide.h"
#include "battle_ui/tutorial/GuideEnemyTrigger.h"
#include "battle_ui/tutorial/GuideModeDriver.h"
#include "battle_ui/tutorial/NoviceGuideTip.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterTutorialComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<NoviceGuideTip>("NoviceGuideTip");
  ComponentRegistry::Register<UIGuideDriver>("UIGuideDriver");
  ComponentRegistry::Register<GuideModeDriver>("GuideModeDriver");
  ComponentRegistry::Register<GuideEnemyTrigger>("GuideEnemyTrigger");
  ComponentRegistry::Register<Guide>("Guide");
  ComponentRegistry::Register<EventPermeate>("EventPermeate");
}

}  // namespace game
