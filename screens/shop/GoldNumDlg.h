#pragma once
// Dialog 8: one packet of coins for diamonds or for a rewarded video, its size scaled by the
// coin factor of the highest passed normal level.
#include "core/data/CurrencyMgr.h"
#include "core/ui/NewUIDlg.h"
#include "engine/Transform.h"
#include "engine/UIText.h"

namespace game {

class GoldNumDlg : public engine::Behaviour<GoldNumDlg, NewUIDlg> {
 public:
  /// Base amount of the packet.
  int goldNum = 200;
  /// Diamond price of the packet.
  int diamondNum = 50;
  engine::Ref<engine::UIText> goldNumText;   // the offered coins
  engine::Ref<engine::UIText> diamondText;   // the diamond price
  engine::Ref<engine::Transform> powImageTrans;  // anchor of the diamond-shortage toast
  /// The coins of the packet, worked out when the dialog is shown.
  int intervalGoldNum = 0;
  engine::Ref<engine::Transform> powTrans;   // start of the coin fly effect

  /// Lay out the dialog ("Panel" with "GoldNum", "DiamondBuyBtn" (label "Diamond"),
  /// "VideoBtn", "ExitBtn"), with its pop animation.
  static void Layout(engine::GameObject& root, GoldNumDlg& dlg);

  /// Return the packet size for baseNum: at least 100 and a multiple of 10.
  int GetGoldNum(int baseNum) const;
  /// Buy the packet for diamonds.
  void Btn_OnDiamondBuyClick();
  /// Play a rewarded video for the packet.
  void GetPowByWatchVideo();
  /// The video's outcome.
  void CallBack(bool isSuccess);
  /// Credit the packet and close.
  void GetAward(CurrencyChannel channel);
  /// Close without reward.
  void Btn_OnExitClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
