#pragma once
// An invisible input blocker (tip 16) that hides itself after a wait of game time, given as its
// text parameter in seconds ("2.5"); without a parameter the last wait is used. Under the id
// BlackMaskTip (22) the same blocker is dark.
#include <optional>
#include <string_view>

#include "core/ui/NewUITip.h"
#include "engine/Routine.h"

namespace game {

class MaskTip : public engine::Behaviour<MaskTip, NewUITip> {
 public:
  /// Darkness of the black mask (tip BlackMaskTip); the plain mask is invisible.
  static constexpr float kBlackAlpha = 0.6f;
  /// Seconds until the tip hides itself.
  float waitTime = 2.0f;

  /// Lay out the tip: one full-screen blocker "Mask".
  static void Layout(engine::GameObject& root, MaskTip& tip);
  /// Read a wait in seconds (decimal, point separator); nullopt for anything else.
  static std::optional<float> ParseSeconds(std::string_view text);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnParam(const ParamsPtr& p);
  engine::RoutineId hideRoutine_ = 0;
};

}  // namespace game
