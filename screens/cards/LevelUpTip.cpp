/*
 * Builds the level-up tip and fills it from a card id. Layout gives the root a NewUITip, and while
 * enabled this component listens to that tip's parameter event, which leads to SetParamas. The
 * level comes from the card data and not from the parameter, so the card must be levelled up
 * before the tip is shown.
 */
#include "screens/cards/LevelUpTip.h"

#include "core/data/CardDataMgr.h"
#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/cards/TrapAttributeTable.h"
#include "screens/cards/TrapCardSprite.h"

namespace game {

void LevelUpTip::Layout(engine::GameObject& root, LevelUpTip& t) {
  t._tip = root.AddComponent<NewUITip>();
  // The mask covers 1080 by 1920, so a tap beside the panel closes the tip.
  UILayout::Button(root, "CloseBtn", {0, 0}, {1080, 1920}, "", "mask")
      ->onClick.Add(&t, [&t] { t.Btn_OnCloseClick(); });
  engine::GameObject* panel = UILayout::Element(root, "Panel", {0, 0}, {800, 900});
  t.loadImage = UILayout::Image(*panel, "Frame", {0, 260}, {260, 300}, "");
  t.iconImage = UILayout::Image(*panel, "Icon", {0, 270}, {220, 220}, "");
  t.nameText = UILayout::Label(*panel, "Name", {0, 80}, {600, 60}, "");
  t.levelText = UILayout::Label(*panel, "Level", {0, 20}, {600, 50}, "");
  engine::GameObject* attrs = UILayout::Element(*panel, "Attributes", {0, -230}, {720, 420});
  auto* group = attrs->AddComponent<UILevelUpDestribeGroup>();
  group->attributeGroup = &attrs->transform();
  group->attributeItemGo = UILevelUpDestribeItem::BuildTemplate(*attrs);
  // One icon name for each attribute of the table, with the index as its number.
  for (int i = 0; i < TrapAttributeTable::kCount; ++i)
    group->iconSprites.push_back("attribute_" + std::to_string(i));
  t.attributeGroup = group;
}

void LevelUpTip::OnEnable() {
  if (_tip) _tip->onParamChange.Add(this, [this](ParamsPtr p) { SetParamas(p); });
}

void LevelUpTip::OnDisable() {
  if (_tip) _tip->onParamChange.RemoveAll(this);
}

void LevelUpTip::SetParamas(const ParamsPtr& p) {
  // A missing parameter or one of another kind leaves the tip as it was.
  if (!p || p->kind() != Params::ParamKind::Int) return;
  curCardId = p->GetInt();
  engine::World& w = world();
  const CardDataMgr::CardStruct* card = w.Get<CardDataMgr>().GetCardStruct(curCardId);
  const int level = card ? card->level : 1;
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(curCardId, level);
  if (!row) return;
  if (iconImage) iconImage->sprite = TrapCardSprite::Get(w, *row);
  if (levelText) levelText->text = "Lv." + std::to_string(row->level);
  if (nameText) nameText->text = row->name;
  // Stays -1 for a quality without a case, and the frame is then left unchanged.
  int frame = -1;
  switch (row->trapQuality) {
    case TrapQuality::WhiteCard: frame = 0; break;
    case TrapQuality::BlueCard: frame = 1; break;
    case TrapQuality::PurpleCard: frame = 2; break;
    // Special cards share the orange frame, index 3.
    case TrapQuality::SpecialCard:
    case TrapQuality::OrangeCard: frame = 3; break;
  }
  // loadSprites is a visited field and may hold fewer than four names, so the index is checked.
  if (loadImage && frame >= 0 && static_cast<size_t>(frame) < loadSprites.size())
    loadImage->sprite = loadSprites[static_cast<size_t>(frame)];
  // Passes the previous level: a card now at 4 passes 3, and its values count up from there.
  if (attributeGroup) attributeGroup->InitData(curCardId, level - 1);
}

void LevelUpTip::Btn_OnCloseClick() {
  // The manager is asked first; when there is none, or it reports that it hid nothing, the tip
  // hides itself.
  if (UIMgr* ui = UIMgr::Instance(world()); ui && ui->HideTip(UITipId::LevelUpTip)) return;
  if (_tip) _tip->Hide();
}

void LevelUpTip::VisitFields(engine::FieldVisitor& v) {
  v.Field("nameText", nameText);
  v.Field("loadImage", loadImage);
  v.Field("iconImage", iconImage);
  v.Field("levelText", levelText);
  v.Field("loadSprites", loadSprites);
  v.Field("attributeGroup", attributeGroup);
  v.Field("curCardId", curCardId);
  v.Field("_tip", _tip);
}

}  // namespace game
