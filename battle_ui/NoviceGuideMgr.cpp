#include "battle_ui/NoviceGuideMgr.h"

#include "engine/World.h"

namespace game {

NoviceGuideMgr& NoviceGuideMgr::Instance() { return engine::World::Current().Get<NoviceGuideMgr>(); }

void NoviceGuideMgr::ResetGuideStep() {
  curGuideStep_ = GuideStepEnum::Empty;
  OnGruideStepEnterAction.Raise(GuideStepEnum::Empty);
}

}  // namespace game
