/*
 * Fills a tip from a parameter event: while enabled, the component listens to its NewUITip, and
 * each event carrying a TrapInfoClass leads through the player's card level to a trap row, whose
 * values become text, picture and attribute rows. Layout builds the objects that the handler later
 * fills. The attribute rows are copies of one hidden template and are replaced on each successful
 * event.
 */
#include "screens/cards/TrapInfoTip.h"

#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/cards/AttributeRows.h"
#include "screens/cards/TrapAttributeTable.h"
#include "screens/cards/TrapCardSprite.h"

namespace game {

void TrapInfoTip::Layout(engine::GameObject& root, TrapInfoTip& t) {
  t.tip = root.AddComponent<NewUITip>();
  // A full-screen close button behind the panel: a tap anywhere outside it closes the tip.
  UILayout::Button(root, "CloseBtn", {0, 0}, {1080, 1920}, "", "mask")
      ->onClick.Add(&t, [&t] { t.Btn_OnCloseClick(); });
  engine::GameObject* panel = UILayout::Element(root, "Panel", {0, 0}, {760, 720});
  t.loadRect = panel->GetComponent<engine::UIRect>();
  t.iconImage = UILayout::Image(*panel, "Icon", {-260, 250}, {180, 180}, "");
  t.nameText = UILayout::Label(*panel, "Name", {80, 290}, {460, 70}, "");
  t.lvText = UILayout::Label(*panel, "Level", {80, 210}, {460, 60}, "");
  t.mesText = UILayout::Label(*panel, "Describe", {0, 90}, {700, 120}, "");
  engine::GameObject* group = UILayout::Element(*panel, "Attributes", {0, -180}, {700, 400});
  t.attributeGroup = &group->transform();
  t.itemGo = UIAttributeItem::BuildTemplate(*group);
  // The number in the name is the index in TrapAttributeTable, so the order of this list must
  // follow that table. The names are appended, so a second Layout on the same tip would double the
  // list.
  for (int i = 0; i < TrapAttributeTable::kCount; ++i)
    t.iconSprites.push_back("attribute_" + std::to_string(i));
}

void TrapInfoTip::OnEnable() {
  // Registered under this as the key, which is what lets OnDisable remove the handler again; the
  // lambda holds a bare this and must not outlive the component.
  if (tip) tip->onParamChange.Add(this, [this](ParamsPtr p) { OnParamsEvent(p); });
}

void TrapInfoTip::OnDisable() {
  if (tip) tip->onParamChange.RemoveAll(this);
}

void TrapInfoTip::OnParamsEvent(const ParamsPtr& p) {
  if (!p) return;
  // Cleared before the kind is checked, so a parameter of another kind leaves no earlier trap in
  // m_info. A null parameter returned above and leaves it as it was.
  m_info.reset();
  // Only an object carrier can hold the trap; any other kind shows nothing rather than throw.
  if (p->kind() == Params::ParamKind::Object)
    if (const auto* info = p->GetObjectAs<TrapInfoClass>()) m_info = *info;
  if (!m_info) return;

  engine::World& w = world();
  const CardDataMgr::CardStruct* card = w.Get<CardDataMgr>().GetCardStruct(m_info->trapId);
  // A trap the player has no card for is described at level 1.
  const int level = card ? card->level : 1;
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(m_info->trapId, level);
  if (!row) return;

  if (loadRect) {
    // Raises the panel above the trap: a position of (50, 200) puts it at (50, 300).
    const engine::Vector3 at = m_info->trapPos + engine::Vector3{0, 100, 0};
    loadRect->SetAnchoredPosition({at.x, at.y});
  }
  if (nameText) nameText->text = row->name;
  if (iconImage) iconImage->sprite = TrapCardSprite::Get(w, *row);
  if (lvText) lvText->text = "Lv." + std::to_string(level);
  if (mesText) mesText->text = row->describeStr;

  if (itemGo) itemGo->SetActive(false);
  // Old rows go before the template check, so that rows of the previous trap do not stay when no
  // template is set.
  AttributeRows::Clear(w, itemList);
  if (!itemGo) return;
  engine::Transform* parent = attributeGroup ? attributeGroup.Get() : &transform();
  for (const auto& r : TrapAttributeTable::ValueRows(*row)) {
    auto* item = AttributeRows::Make<UIAttributeItem>(w, *itemGo, parent);
    if (!item) continue;
    item->SetAttributeData(TrapAttributeTable::Icon(iconSprites, r.icon), r.label, r.value, "",
                           false);
    item->gameObject()->SetActive(true);
    itemList.emplace_back(item);
  }
}

void TrapInfoTip::Btn_OnCloseClick() {
  // The manager is asked first; the tip hides itself only when there is no manager or HideTip
  // returns false.
  if (UIMgr* ui = UIMgr::Instance(world()); ui && ui->HideTip(UITipId::TrapInfoTip)) return;
  if (tip) tip->Hide();
}

// m_info and itemList are left out because OnParamsEvent sets them anew from the parameter.
void TrapInfoTip::VisitFields(engine::FieldVisitor& v) {
  v.Field("tip", tip);
  v.Field("loadRect", loadRect);
  v.Field("iconImage", iconImage);
  v.Field("nameText", nameText);
  v.Field("lvText", lvText);
  v.Field("attributeGroup", attributeGroup);
  v.Field("itemGo", itemGo);
  v.Field("mesText", mesText);
  v.Field("iconSprites", iconSprites);
}

}  // namespace game
