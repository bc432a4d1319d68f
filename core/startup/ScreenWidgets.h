#pragma once
// The small widgets the shipped screens carry on their buttons and marks: the wobble of the
// rewarded-video buttons, the attention wobble of the red points and the click sound of the
// buttons a player presses most. One table, laid over the screens once they are built (each
// entry names a screen root under the UI root and an object below it, found by name); the
// widgets that need their own references are placed by their screens' layouts.
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ScreenWidgets {
 public:
  enum class Kind { VideoButton, AttentionWobble, ClickSound };
  struct Entry {
    const char* screen;  // the screen's root object under the UI root ("ResultDlg")
    const char* object;  // the first object of that name below it, depth first ("A/B" allowed)
    Kind kind;
  };

  /// Return the placements of the shipped screens.
  static const std::vector<Entry>& Table();
  /// Return the object an entry names under the UI root, or nullptr.
  static engine::Transform* Find(engine::Transform& uiRoot, const Entry& e);
  /// Put every widget of the table on its object (logging an entry whose object is missing);
  /// an object that carries its widget already keeps it.
  static void Place(engine::Transform& uiRoot);
};

}  // namespace game
