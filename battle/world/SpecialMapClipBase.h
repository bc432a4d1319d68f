#pragma once
// Base of the add-ons a special level's map may carry (the enemy-house set, the timer). It keeps
// the special level's row and offers four extension points; every frame it calls UpdateBase.
#include "core/config/LevelInfo.h"
#include "engine/Component.h"

namespace game {

class SpecialMapClipBase : public engine::Behaviour<SpecialMapClipBase> {
 public:
  /// The special level's row.
  LevelInfo curLevelInfo;

  /// Keep the special level's row.
  virtual void InitData(const LevelInfo& info);
  /// A wave's information changed (does nothing here).
  virtual void RefreshWaveInfo(int wave);
  /// A wave starts (does nothing here).
  virtual void WaveStart();
  /// The per-frame step (does nothing here).
  virtual void UpdateBase();

 protected:
  void Update() override;
};

}  // namespace game
