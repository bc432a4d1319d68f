#pragma once
// One offer slot of the start-buff dialog: the buff's name, picture and description and the
// mark of the chosen offer.
#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayingBuffDlg;
struct WaveSelectInfo;

class UIPlayBuffItem : public engine::Behaviour<UIPlayBuffItem> {
 public:
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIImage> iconImage;
  engine::Ref<engine::UIText> destribeText;
  /// The mark.
  engine::Ref<engine::GameObject> selectGo;
  /// The offered buff id.
  int curBuffId = 0;
  /// The owning dialog.
  engine::Ref<PlayingBuffDlg> buffDlg;

  /// Lay out a slot under root (texts, mark "Select", button "SelectBtn").
  static void Layout(engine::GameObject& root, UIPlayBuffItem& item);

  /// Show a row for dialog dlg; mark hidden.
  void InitData(const WaveSelectInfo& row, PlayingBuffDlg* dlg);
  /// Show the mark when buffId is this slot's.
  void Select(int buffId);
  /// The slot's button: mark it in the dialog.
  void Btn_OnSelectClick();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
