#pragma once
// The stage-chest tip (tip 20, opened with the level index): lists a chest's rewards and pays
// them out once, or tripled after a rewarded video.
#include <vector>

#include "core/config/TrapBoxInfo.h"
#include "core/ui/NewUITip.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

class UILevelAwardItem;

class PassLevelAwardTip : public engine::Behaviour<PassLevelAwardTip, NewUITip> {
 public:
  /// The multiplier of a collection through the video.
  static constexpr int kVideoMul = 3;

  engine::Ref<engine::GameObject> itemGo;
  engine::Ref<engine::Transform> groupTrans;
  engine::Ref<engine::GameObject> passGo;
  engine::Ref<engine::GameObject> unPassGo;
  std::vector<engine::Ref<UILevelAwardItem>> itemList;
  std::vector<TrapBoxInfo> awardList;
  int curLevelId = 1;
  /// Its tip component (itself).
  engine::Ref<NewUITip> _tip;

  /// Lay out the tip ("Group", "Pass" with "GetBtn" and "VedioBtn", "UnPass", "CloseBtn").
  static void Layout(engine::GameObject& root, PassLevelAwardTip& tip);

  /// Take the level index handed over and show its rewards.
  void SetParamter(const ParamsPtr& p);
  /// Rebuild one reward item per reward.
  void CreateItem();
  /// Collect once.
  void Btn_OnGetAwardClick();
  /// Collect three times after a rewarded video.
  void Btn_OnVedioGetClick();
  /// The video's outcome.
  void CallBack(bool isSuccess);
  /// Pay every reward mul times, record the chest and hide.
  void GetAward(int mul);
  /// Hide the tip.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool collected_ = false;
};

}  // namespace game
