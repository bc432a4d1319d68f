#pragma once
// Drives the demo scene: the hello button greets and fills the egg bar, the blocker button shows
// a full-screen blocker, which its close button or the back key hides again.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class DemoController : public engine::Behaviour<DemoController> {
 public:
  engine::Ref<engine::UIText> title;
  engine::Ref<engine::UIImage> eggs;
  engine::Ref<engine::GameObject> blocker;
  engine::Ref<engine::UIButton> helloButton;
  engine::Ref<engine::UIButton> blockButton;
  engine::Ref<engine::UIButton> closeButton;

  /// Return how many times the player said hello.
  int hellos() const { return hellos_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SayHello();
  void ShowBlocker(bool on);
  int hellos_ = 0;
};

}  // namespace game
