#pragma once
// One day of the seven-day sign-in: its reward icon and amount, the current-day mark and the
// claimed mark. The optional texts and background are filled only when the layout has them.
#include <string>
#include <vector>

#include "core/config/SignInAwardInfo.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UISignInTaskItem : public engine::Behaviour<UISignInTaskItem> {
 public:
  /// Reward icons; cardGo carries the card's image.
  engine::Ref<engine::GameObject> goldGo, diamondGo, cardGo;
  /// "x" and the amount (optional).
  engine::Ref<engine::UIText> numText;
  /// Marks the current day / a claimed day.
  engine::Ref<engine::GameObject> selectGo, getGo;
  /// The card's name and description (optional).
  engine::Ref<engine::UIText> nameText, destribeText;
  /// The background (optional) and its six pictures.
  engine::Ref<engine::UIImage> loadImage;
  std::vector<std::string> loadSprites;
  /// This item's day and the current sign-in day.
  int m_DayId = 1;
  int signInDayId = 1;

  /// Show day dayId's reward (info may be null when the table has no row for it).
  void InitData(int dayId, const SignInAwardInfo* info, int curDayId);
  /// Show the claimed and current-day marks.
  void Refresh();

  /// Lay out an item under parent (icons, texts, marks) and wire its fields.
  static UISignInTaskItem* Create(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 pos);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  int BackgroundIndex(const SignInAwardInfo& info) const;
};

}  // namespace game
