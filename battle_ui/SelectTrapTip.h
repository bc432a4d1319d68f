#pragma once
// The trap offer (tip 1): offers random trap kinds to add to the battle's row of picked tiles;
// the battle stays paused until the last choice is made, which runs the callback it was opened with.
#include <functional>
#include <string>
#include <vector>

#include "battle_ui/UISelectTrap.h"
#include "core/ui/NewUITip.h"

namespace game {

class SelectTrapTip : public engine::Behaviour<SelectTrapTip, NewUITip> {
 public:
  SelectTrapTip() = default;
  /// A copy starts without a pending callback.
  SelectTrapTip(const SelectTrapTip& o)
      : Behaviour(o), trapList(o.trapList), iconSprites(o.iconSprites), firstWaveIdList(o.firstWaveIdList),
        otherWaveCardNum(o.otherWaveCardNum), firstWaveChooseNum(o.firstWaveChooseNum),
        otherWaveChooseNum(o.otherWaveChooseNum) {}

  /// The offer widgets.
  std::vector<engine::Ref<UISelectTrap>> trapList;
  /// One icon per kind index.
  std::vector<std::string> iconSprites;
  /// The kinds added before the first offer (a negative entry: a random kind).
  std::vector<int> firstWaveIdList;
  /// Random kinds added before a later offer.
  int otherWaveCardNum = 1;
  /// Choices of the first offer.
  int firstWaveChooseNum = 1;
  /// Choices of a later offer.
  int otherWaveChooseNum = 1;
  /// Choices left.
  int curChooseTimes = 0;
  /// Run when the last choice is made (the tip's parameter).
  std::function<void()> SelectAction;

  /// Lay out the tip: three offers "Offer0".."Offer2" (button "Btn"), "ChangeBtn", "AllInBtn".
  static void Layout(engine::GameObject& root, SelectTrapTip& tip);
  /// Offer new kinds.
  void Btn_OnChangeClick();
  /// Take every offered kind, then make one choice.
  void Btn_OnAllInClick();
  /// Make one choice: offer again while choices remain, else run the callback and close.
  void ChooseClick();
  /// Draw a kind index by the trap-offer weights.
  int RandomTrapKind();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillOffer();
};

}  // namespace game
