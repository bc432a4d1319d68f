#pragma once
// The start-bonus dialog of special levels (dialog 11): before the belt battle starts it offers
// the chapter's two bonus cards for a video, or a plain start.
#include "core/ui/NewUIDlg.h"
#include "platform/AdLocation.h"

namespace engine {
class GameObject;
}

namespace game {

class IcnBoomAwardDlg : public engine::Behaviour<IcnBoomAwardDlg, NewUIDlg> {
 public:
  /// The chapter pictures.
  engine::Ref<engine::GameObject> buff_One, buff_Two, buff_Three;
  /// The offer's ad location.
  AdLocation adLoacation = AdLocation::Special_IceBoom;
  int curChapterId = 1;

  /// Lay out the dialog ("BuffOne", "BuffTwo", "BuffThree", buttons "VedioBtn", "CloseBtn").
  static void Layout(engine::GameObject& root, IcnBoomAwardDlg& dlg);
  /// The chapter id arrived: show its offer.
  void SetParams(const ParamsPtr& p);
  /// Ask for the bonus video.
  void Btn_OnVedioClick();
  /// The video's answer: start with the bonus on success.
  void CallBack(bool success);
  /// Start without the bonus.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
