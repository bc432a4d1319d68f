#pragma once
// The rating prompt (tip 10): five stars and a submit button. Five stars go on to the store
// rating; fewer show a thank-you page that closes by itself. It cannot be dismissed before a
// rating is submitted. Nothing in the game opens it yet.
#include <vector>

#include "core/ui/NewUITip.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "screens/settings/UIStartItem.h"

namespace game {

class DiscussTip : public engine::Behaviour<DiscussTip, NewUITip> {
 public:
  /// Seconds of game time the thank-you page stays.
  static constexpr double kThanksTime = 2.0;

  /// The five star buttons.
  std::vector<engine::Ref<UIStartItem>> itemList;
  /// The submit button.
  engine::Ref<engine::UIButton> dicussBtn;
  /// The page with the stars.
  engine::Ref<engine::GameObject> normalPanel;
  /// The thank-you page.
  engine::Ref<engine::GameObject> otherPanel;
  /// Stars chosen.
  int curStarId = 0;
  /// The prompt may be closed.
  bool isStarClose = false;

  /// Lay out the prompt: "NormalPanel" with "Star1" to "Star5" (each with "Light") and
  /// "DiscussBtn"; "OtherPanel" (thank-you); "CloseBtn".
  static void Layout(engine::GameObject& root, DiscussTip& tip);

  /// Choose id stars: stars up to id light, submit is usable when id > 0.
  void RefreshId(int id);
  /// Submit the rating.
  void Btn_OnDiscussClick();
  /// Close, once a rating was submitted.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  void HideTip();
};

}  // namespace game
