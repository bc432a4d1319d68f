#pragma once
// Puts the tutorial's markers where the lessons need them: a marker on a screen's button for the
// steps that point at it, and on the tutorial levels' maps the trigger that opens a placing
// lesson when the first chicken comes in, with the drop targets the dragging hand moves to.
#include <initializer_list>

#include "battle_ui/NoviceGuideMgr.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class UIGuideDriver;

class GuideMarks {
 public:
  /// Mark widget for steps (added to the steps it lists), the pointer anchored on the widget;
  /// returns the marker (nullptr without a widget).
  static UIGuideDriver* Mark(engine::GameObject* widget, std::initializer_list<GuideStepEnum> steps);
  /// Put the placing lessons' trigger and drop targets of level on the map built for it; only
  /// while the lesson is still to be taught, and never twice on one map.
  static void PlaceMapMarks(engine::World& world, int level);
  /// Distance along the paths, in cells from the born cell, at which the lesson's trigger stands.
  static constexpr int kTriggerCell = 2;
};

}  // namespace game
