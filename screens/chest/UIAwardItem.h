#pragma once
// One award of a chest as a widget: icon, name, count, and for cards the shard bar with its
// new and upgrade-ready marks. Opening plays the award type's card effect and tells the dialog
// which chest effect to show and for how long.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "screens/chest/Chest.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UIAwardItem : public engine::Behaviour<UIAwardItem> {
 public:
  /// The look of an opening for one award type.
  struct CardEffect {
    /// The award type it serves (0, 100..104, 200, 300).
    int type = 0;
    /// Clip played on the widget.
    std::string m_clip;
    /// Effect shown on the widget.
    engine::Ref<engine::GameObject> m_effect;
    /// Effect handed to the dialog for the chest.
    engine::Ref<engine::GameObject> m_openChestEffect;
    /// Parent of m_effect.
    engine::Ref<engine::Transform> m_transform;
  };
  /// The open callback: chest effect template (may be null) and the opening's length in seconds.
  using OpenCallback = std::function<void(engine::GameObject*, float)>;

  engine::Ref<engine::UIImage> m_icon;
  engine::Ref<engine::UIText> m_name;
  engine::Ref<engine::UIText> m_num;
  /// New-card marker.
  engine::Ref<engine::GameObject> newGo;
  /// Card background and currency background.
  engine::Ref<engine::UIImage> bgImage_1;
  engine::Ref<engine::GameObject> bgImage_2;
  engine::Ref<engine::GameObject> fillGo;
  engine::Ref<engine::UIImage> fillImage;
  engine::Ref<engine::UIText> barText;
  /// Upgrade-ready marker.
  engine::Ref<engine::GameObject> upGo;
  /// Card backgrounds by quality (index = quality - 100).
  std::vector<std::string> bgSprites;
  engine::Ref<engine::Animation> m_Animation;
  std::vector<CardEffect> m_listCardEffect;
  /// The award shown.
  Chest curChest;

  /// Lay out an award widget on go (children "Bg1", "Bg2", "Icon", "Name", "Num", "New",
  /// "Fill", "Up") with a card effect of every award type.
  static UIAwardItem* Build(engine::GameObject& go);
  /// Show award; cutNum shards of later awards of the same card are left out of the bar; with
  /// isShowCard the opening is played and cb told about it.
  void InitData(const Chest& award, int cutNum, bool isShowCard, OpenCallback cb);
  /// Play an opening on the widget; return the clip's length in seconds.
  float PlayAni(const CardEffect& effect);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
