#include "core/data/PersonalActionMgr.h"

#include "engine/World.h"

namespace game {

PersonalActionMgr& PersonalActionMgr::Instance() {
  return engine::World::Current().Get<PersonalActionMgr>();
}

}  // namespace game
