#pragma once
// A developer test widget: two buttons that call the Java helper class directly, one opening the
// application's settings page and one showing the helper's log text in a label.
#include <string>

#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class TestCallJava : public engine::Behaviour<TestCallJava> {
 public:
  /// The label that shows the log text.
  engine::Ref<engine::UIText> text;

  /// Open the application's page in the system settings.
  void SetLog();
  /// Ask the helper for its log text and show it in the label ("" for no text).
  void GetLog();

  /// Return the Java class handle's name ("" until opened).
  const std::string& javaClass() const { return javaClass_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  const std::string& Class();

  std::string javaClass_;
};

}  // namespace game
