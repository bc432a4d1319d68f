/*
 * Fills one offer slot from a buff row and reports its press. The slot does not mark itself: the
 * press goes to the dialog's Select, which calls Select on every slot, and each compares the id
 * with its own.
 */
#include "battle_ui/buff/UIPlayBuffItem.h"

#include "battle_ui/buff/PlayingBuffDlg.h"
#include "battle_ui/wave/UIWaveSelectItem.h"
#include "core/config/WaveSelectInfo.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"

namespace game {

void UIPlayBuffItem::Layout(engine::GameObject& root, UIPlayBuffItem& item) {
  item.iconImage = UILayout::Image(root, "Icon", {0, 80}, {180, 180}, "");
  item.nameText = UILayout::Label(root, "Name", {0, -40}, {300, 50}, "");
  item.destribeText = UILayout::Label(root, "Destribe", {0, -120}, {300, 100}, "");
  engine::GameObject* mark = UILayout::Image(root, "Select", {0, 0}, {340, 420}, "buff_select")->gameObject();
  mark->SetActive(false);
  item.selectGo = mark;
  // As large as the slot and without a caption, so a press anywhere on the card chooses it.
  UILayout::Button(root, "SelectBtn", {0, 0}, {340, 420}, "", "")
      ->onClick.Add(&item, [&item] { item.Btn_OnSelectClick(); });
}

// Must run before Select, which compares against the curBuffId stored here.
void UIPlayBuffItem::InitData(const WaveSelectInfo& row, PlayingBuffDlg* dlg) {
  buffDlg = dlg;
  curBuffId = row.index;
  if (nameText) nameText->text = row.skillName;
  if (iconImage) iconImage->sprite = row.iconName;
  if (destribeText) destribeText->text = UIWaveSelectItem::FormatDescribe(row.describe, row.additionValue);
  if (engine::GameObject* mark = selectGo.Get()) mark->SetActive(false);
}

void UIPlayBuffItem::Select(int buffId) {
  if (engine::GameObject* mark = selectGo.Get()) mark->SetActive(buffId == curBuffId);
}

void UIPlayBuffItem::Btn_OnSelectClick() {
  if (PlayingBuffDlg* dlg = buffDlg.Get()) dlg->Select(curBuffId);
}

// Hands the fields to the visitor by name; a field added to the class stays unknown to it until it
// is listed here.
void UIPlayBuffItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("nameText", nameText);
  v.Field("iconImage", iconImage);
  v.Field("destribeText", destribeText);
  v.Field("selectGo", selectGo);
  v.Field("curBuffId", curBuffId);
  v.Field("buffDlg", buffDlg);
}

}  // namespace game
