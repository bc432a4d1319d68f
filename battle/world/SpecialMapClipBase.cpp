/*
 * Holds a copied level row and empty hooks, so a subclass overrides just the ones it needs.
 */
#include "battle/world/SpecialMapClipBase.h"

namespace game {

void SpecialMapClipBase::InitData(const LevelInfo& info) { curLevelInfo = info; }

void SpecialMapClipBase::RefreshWaveInfo(int) {}

void SpecialMapClipBase::WaveStart() {}

void SpecialMapClipBase::UpdateBase() {}

void SpecialMapClipBase::Update() { UpdateBase(); }

}  // namespace game
