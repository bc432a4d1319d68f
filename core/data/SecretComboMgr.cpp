#include "core/data/SecretComboMgr.h"

#include "engine/World.h"

namespace game {

SecretComboMgr& SecretComboMgr::Instance() {
  return engine::World::Current().Get<SecretComboMgr>();
}

}  // namespace game
