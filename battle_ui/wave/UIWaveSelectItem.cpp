/*
 * Builds one buff card, fills it from a table row and runs its timed opening. InitData comes first
 * and sets the texts, pictures and visibility; for an offer it also schedules the closed card's
 * entrance. OpenCard then plays the hit and swaps the closed card for the face, while OpenButton
 * separately makes the card clickable. A click goes to the dialog, and Select passes the buff id
 * to the controller. The delayed steps share initSerial_ and isOpen, which tell them whether they
 * still apply to the current showing.
 */
#include "battle_ui/wave/UIWaveSelectItem.h"

#include "battle_ui/wave/WaveSelectCtrl.h"
#include "battle_ui/wave/WaveSelectDlg.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/WaveSelectConfig.h"
#include "core/services/Debugger.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/World.h"

namespace game {

namespace {

// When a controller exists its answer is final, even a null one; the configured table is asked
// only without a controller.
const WaveSelectInfo* FindRow(engine::World& world, int id) {
  if (const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world)) return ctrl->GetInfo(id);
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world);
  return config && config->_waveSelectConfig ? config->_waveSelectConfig->GetInfo(id) : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void PlaySound(engine::World& world, SoundType type) {
  if (SoundSys* sound = SoundSys::Instance(world)) sound->PlaySoundByType(type);
}

}  // namespace

void UIWaveSelectItem::Layout(engine::GameObject& root, UIWaveSelectItem& item) {
  engine::GameObject* info = UILayout::Element(root, "Info", {0, 0}, {300, 420});
  item.infoGo = info;
  item.loadImage = UILayout::Image(*info, "Frame", {0, 0}, {300, 420}, "wave_frame_1");
  item.iconImage = UILayout::Image(*info, "Icon", {0, 60}, {180, 180}, "");
  item.upTypeImage = UILayout::Image(*info, "UpType", {-110, 170}, {70, 70}, "");
  item.nameText = UILayout::Label(*info, "Name", {0, -60}, {280, 50}, "");
  item.mesText = UILayout::Label(*info, "Mes", {0, -140}, {280, 100}, "");
  item.levelText = UILayout::Label(*info, "Level", {110, 170}, {80, 40}, "");
  item.attackEffectGo = UILayout::Element(*info, "AttackEffect", {0, 0}, {300, 420});
  auto* infoAnim = info->AddComponent<engine::Animation>();
  infoAnim->AddClip("Info_out", 0.5f);
  infoAnim->AddClip("Info_out_Double", 0.8f);
  item.infoAnimation = infoAnim;

  engine::GameObject* mode = UILayout::Element(root, "Mode", {0, 0}, {300, 420});
  item.modeGo = mode;
  UILayout::Image(*mode, "Chicken", {0, 0}, {260, 260}, "wave_chicken");
  auto* anim = mode->AddComponent<engine::Animation>();
  anim->AddClip("Show", 0.5f);
  anim->AddClip("Idle", 1.0f, engine::WrapMode::Loop);
  anim->AddClip("Hit", 0.5f);
  item.enemyAnimation = anim;

  engine::GameObject* hit = UILayout::Element(root, "HitEffect", {0, 0}, {300, 300});
  hit->SetActive(false);
  item.hitEffect = hit;

  item.loadSprites = {"wave_frame_1", "wave_frame_2", "wave_frame_3"};
  item.upTypeSprites = {"wave_mark_0", "wave_mark_1", "wave_mark_2", "wave_mark_3"};
  // The button covers the whole card. The listener holds item by reference and is registered under
  // its address.
  UILayout::Button(root, "SelectBtn", {0, 0}, {300, 420}, "", "")
      ->onClick.Add(&item, [&item] { item.Btn_OnSelectClick(); });
}

// Replaces each capital X, wherever it stands, with the coloured number. With mul 2 and an
// additionValue of 10, InitData passes 20, and "+X%" reads as "+20%". A text without an X comes
// back unchanged.
std::string UIWaveSelectItem::FormatDescribe(const std::string& describe, int value) {
  if (describe.find('X') == std::string::npos) return describe;
  const std::string shown = "<color=#00FF34><size=22>" + std::to_string(value) + "</size></color>";
  std::string out;
  for (char c : describe) {
    if (c == 'X') out += shown;
    else out += c;
  }
  return out;
}

void UIWaveSelectItem::SetButton(bool on) {
  // Looked up by the name given in Layout; if the two names differ, the call silently does
  // nothing.
  if (engine::Transform* t = transform().Find("SelectBtn"))
    if (auto* b = t->gameObject()->GetComponent<engine::UIButton>()) b->interactable = on;
}

void UIWaveSelectItem::InitData(int id, WaveSelectDlg* d, bool isSelect, bool isClick, int mul) {
  dlg = d;
  index = id;
  // Must change before anything is scheduled below: callbacks of the previous showing compare
  // their captured serial with this one and drop out.
  ++initSerial_;
  const WaveSelectInfo* row = FindRow(world(), id);
  if (!row) Debugger::LogError("UIWaveSelectItem: no wave buff " + std::to_string(id));
  if (nameText) nameText->text = row ? row->skillName : "";
  if (iconImage) iconImage->sprite = row ? row->iconName : "";
  const int level = row ? row->buffLevel : 0;
  // Levels count from 1 and the pictures from 0, so level 2 takes loadSprites[1]. A level outside
  // the list, such as the 0 of an unknown id, keeps the frame already shown.
  if (loadImage && level >= 1 && static_cast<size_t>(level) <= loadSprites.size())
    loadImage->sprite = loadSprites[static_cast<size_t>(level - 1)];
  if (levelText) {
    levelText->text = "Lv." + std::to_string(level);
    // The level shows only for a row whose limitNum is not 0.
    levelText->gameObject()->SetActive(row && row->limitNum != 0);
  }
  const int mark = row ? row->angleMarkId : -1;
  if (upTypeImage) {
    // Marks count from 0, unlike levels. An unknown id gives -1, which hides the corner picture.
    const bool known = mark >= 0 && static_cast<size_t>(mark) < upTypeSprites.size();
    upTypeImage->gameObject()->SetActive(known);
    if (known) upTypeImage->sprite = upTypeSprites[static_cast<size_t>(mark)];
  }
  SetActive(attackEffectGo, mark == 1);
  if (mesText) mesText->text = row ? FormatDescribe(row->describe, mul * row->additionValue) : "";

  isOpen = false;
  SetButton(isClick);
  SetActive(modeGo, false);
  SetActive(infoGo, !isSelect);
  // A display copy is finished here with its face visible. An offer goes on with both face and
  // closed card hidden until its delay ends.
  if (!isSelect) return;
  // The closed card drops in after a random moment, unless it was opened meanwhile.
  const uint64_t serial = initSerial_;
  const float delay = world().random().Range(0.0f, 1.0f);
  Invoke([this, serial] {
    // Without the isOpen test, a card opened during its delay would restart the entrance over the
    // hit or bring the closed card back over the face.
    if (serial != initSerial_ || isOpen) return;
    SetActive(modeGo, true);
    if (engine::Animation* a = enemyAnimation.Get()) {
      a->Play("Show");
      a->CrossFadeQueued("Idle", 0.1f);
    }
    PlaySound(world(), SoundType::WaveSelect_Show);
  }, delay);
}

// Opens in two delayed steps: a random wait of up to 0.5 s, then the length of the hit clip. With
// the 0.5 s clip from Layout, a wait of 0.3 s brings up the face after about 0.8 s.
void UIWaveSelectItem::OpenCard() {
  if (isOpen) return;
  // Set before the wait rather than after it, so a second call cannot start another hit and a
  // pending entrance is cancelled.
  isOpen = true;
  const uint64_t serial = initSerial_;
  const float delay = world().random().Range(0.0f, 0.5f);
  Invoke([this, serial] {
    if (serial != initSerial_) return;
    // The card may be opened before its entrance has run, in which case the closed card is still
    // hidden here.
    SetActive(modeGo, true);
    // Stays 0 without an animation, so the face then follows with no further delay.
    float hitLength = 0.0f;
    if (engine::Animation* a = enemyAnimation.Get()) {
      a->CrossFade("Hit", 0.1f);
      hitLength = a->ClipLength("Hit");
    }
    if (engine::GameObject* fx = hitEffect.Get()) {
      engine::GameObject* copy = world().Instantiate(*fx, &transform());
      copy->SetActive(true);
      world().Destroy(copy);  // the effect has no lasting look in this front end
    }
    PlaySound(world(), SoundType::WaveSelect_Hit);
    Invoke([this, serial] {
      // Checked again because the card may have been given a new buff while the hit was playing.
      if (serial != initSerial_) return;
      SetActive(modeGo, false);
      SetActive(infoGo, true);
    }, hitLength);
  }, delay);
}

void UIWaveSelectItem::OpenButton() { SetButton(true); }

void UIWaveSelectItem::Select() {
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world())) ctrl->AddCardList(index);
}

void UIWaveSelectItem::PlayDoubleInfoAnimation(int mul) {
  engine::Animation* a = infoAnimation.Get();
  if (!a) return;
  a->Stop();
  // Only a multiplier of exactly 2 picks the double clip; other values play the plain one.
  a->Play(mul == 2 ? "Info_out_Double" : "Info_out");
}

void UIWaveSelectItem::Btn_OnSelectClick() {
  if (WaveSelectDlg* d = dlg.Get()) d->OnItemSelect(*this);
}

void UIWaveSelectItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("nameText", nameText);
  v.Field("iconImage", iconImage);
  v.Field("upTypeImage", upTypeImage);
  v.Field("mesText", mesText);
  v.Field("upTypeSprites", upTypeSprites);
  v.Field("infoGo", infoGo);
  v.Field("modeGo", modeGo);
  v.Field("enemyAnimation", enemyAnimation);
  v.Field("hitEffect", hitEffect);
  v.Field("loadImage", loadImage);
  v.Field("loadSprites", loadSprites);
  v.Field("levelText", levelText);
  v.Field("attackEffectGo", attackEffectGo);
  v.Field("infoAnimation", infoAnimation);
  v.Field("isOpen", isOpen);
  v.Field("index", index);
  v.Field("dlg", dlg);
}

}  // namespace game
