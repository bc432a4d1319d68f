#pragma once
// Fixes the game's target frame rate when created, and (while displayFPSInfo is on) counts the
// frames per second shown as "FPS:" with two decimals in the top left corner.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace game {

class ShowFpsOnGUI : public engine::Behaviour<ShowFpsOnGUI> {
 public:
  /// Where the label is drawn (x, y, width, height from the top left corner).
  static constexpr engine::Rect kLabelRect{10.0f, 10.0f, 500.0f, 500.0f};
  /// Font size of the label.
  static constexpr int kFontSize = 25;
  /// Colour of the label's text (no background).
  static constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};

  /// Seconds of real time between renewals of the shown value.
  float f_UpdateInterval = 0.5f;
  /// Target frame rate set when the component is created.
  int frameRate = 40;
  /// Count and draw the value.
  bool displayFPSInfo = false;

  /// Return the shown value.
  float fps() const { return f_Fps; }
  /// Return the label's text ("FPS:58.75"), or "" while the counter is off.
  std::string GuiText() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  double f_LastInterval = 0.0;
  int i_Frames = 0;
  float accum = 0.0f;
  float f_Fps = 0.0f;
};

}  // namespace game
