#pragma once
// The page of the main window's Shop tab: a vertical scroll view of offers. During the shop's
// tutorial step the view is held at its top.
#include "battle_ui/NoviceGuideMgr.h"
#include "engine/Component.h"
#include "engine/UIScrollView.h"
#include "screens/main/MainPages.h"

namespace game {

class ShopPanel : public engine::Behaviour<ShopPanel> {
 public:
  /// The scroll view.
  engine::Ref<engine::UIScrollView> m_ScrollRect;

  /// Lay out the page: scroll view "Scroll" with content "Content" holding the offers.
  static void Layout(engine::GameObject& page, ShopPanel& panel);
  /// The Shop tab's page for the main window.
  static MainPage Page();
  /// Tutorial step entered: step 899 holds the view at its top.
  void ControlScrollRect(GuideStepEnum step);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
