#pragma once
// One wave-buff card: a closed card (a chicken model) that is opened by a hit, and the face
// with the buff's name, picture, level and description. Used for the dialog's three offers, the
// upgrade panel and the taken display.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace game {

class WaveSelectDlg;

class UIWaveSelectItem : public engine::Behaviour<UIWaveSelectItem> {
 public:
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIImage> iconImage;
  /// Corner mark and its pictures (by angleMarkId).
  engine::Ref<engine::UIImage> upTypeImage;
  std::vector<std::string> upTypeSprites;
  engine::Ref<engine::UIText> mesText;
  /// The card face and the closed card.
  engine::Ref<engine::GameObject> infoGo, modeGo;
  /// The closed card's clips "Show", "Idle", "Hit".
  engine::Ref<engine::Animation> enemyAnimation;
  /// Template of the hit effect.
  engine::Ref<engine::GameObject> hitEffect;
  /// Frame picture and its pictures per level.
  engine::Ref<engine::UIImage> loadImage;
  std::vector<std::string> loadSprites;
  engine::Ref<engine::UIText> levelText;
  engine::Ref<engine::GameObject> attackEffectGo;
  /// The face's clips "Info_out", "Info_out_Double".
  engine::Ref<engine::Animation> infoAnimation;
  bool isOpen = false;
  /// The buff id shown.
  int index = 0;
  /// The owning dialog.
  engine::Ref<WaveSelectDlg> dlg;

  /// Lay out a card under root (face "Info", closed card "Mode", button "SelectBtn").
  static void Layout(engine::GameObject& root, UIWaveSelectItem& item);

  /// Show buff id for dialog d: a fresh closed offer (isSelect) or a display copy; button
  /// usable as isClick says; X in the description shows mul x the value.
  void InitData(int id, WaveSelectDlg* d, bool isSelect, bool isClick, int mul);
  /// Open the card (hit, then the face); a card already open is left alone.
  void OpenCard();
  /// Enable the card's button.
  void OpenButton();
  /// Take this card's buff.
  void Select();
  /// Play the face's taken animation for multiplier mul.
  void PlayDoubleInfoAnimation(int mul);
  /// The card's button: take it (or open the upgrade panel).
  void Btn_OnSelectClick();
  /// The closed card's own button: does nothing (the dialog's open button opens all).
  void Btn_OnOpenCardClick() {}

  /// Return "describe" with every X shown as mul x value.
  static std::string FormatDescribe(const std::string& describe, int value);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void SetButton(bool on);
  uint64_t initSerial_ = 0;  // a re-initialised card drops the delayed steps of its last showing
};

}  // namespace game
