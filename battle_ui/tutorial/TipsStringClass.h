#pragma once
// The hint of one tutorial step's overlay.
#include <optional>
#include <string>

#include "battle_ui/NoviceGuideMgr.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace game {

struct TipsStringClass {
  /// The step this hint belongs to.
  GuideStepEnum guideEnum = GuideStepEnum::Empty;
  /// The hint text; the two characters backslash and n stand for a line break.
  std::string tipsString;
  /// Index into the overlay's hint backgrounds and texts.
  int imageId = 0;
  /// Where the hint box goes (unset keeps it where it is).
  std::optional<engine::Vector3> pos;
  /// An arrow shown with the text (may be unset).
  engine::Ref<engine::GameObject> arrowGo;
};

}  // namespace game
