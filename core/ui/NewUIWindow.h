#pragma once
// A window: a whole screen (the main menu, the battle screen). Windows exclude each other; the UI
// manager shows one and hides the rest.
#include <string>
#include <string_view>

#include "core/ui/AbstractUIWindow.h"
#include "core/ui/UIIds.h"

namespace engine {
class World;
}

namespace game {

class UIWindowMount;

class NewUIWindow : public engine::Behaviour<NewUIWindow, AbstractUIWindow> {
 public:
  /// The resource folder of window templates (under the world's resources folder).
  static constexpr const char* folder = "ui/windows/";

  /// The window's id, set where the screen is built.
  UIWindowID window = UIWindowID::None;

  /// Build the template at folder + path (a JSON template, ".json" added) from the world's
  /// resources folder; nullptr (logged) when it is missing or malformed.
  static engine::GameObject* LoadTemplate(engine::World& world, std::string_view path);
  /// Make an inactive copy of the template at path and mount it on host; return the copy's
  /// window component, or nullptr (logged) when the template cannot be loaded or has no window.
  static NewUIWindow* Create(UIWindowMount& host, std::string_view path);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
