/*
 * The destructor clears every registration of the object, duplicates included.
 */
#include "core/services/IUpdate.h"

#include "core/services/UpdateMgr.h"

namespace game {

IUpdate::~IUpdate() { UpdateMgr::RemoveAll(this); }

}  // namespace game
