#pragma once
// The debuff hint card the overlay effects slide in during endless battles: the debuff's
// quality frame, its icon and its name, from the endless-mode debuff table.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class UIDebuffHint : public engine::Behaviour<UIDebuffHint> {
 public:
  /// The debuff's name.
  engine::Ref<engine::UIText> destribeText;
  /// The quality frame.
  engine::Ref<engine::UIImage> loadImage;
  /// The debuff icon.
  engine::Ref<engine::UIImage> iconImage;
  /// The twelve icon pictures, in the order of IconIndex.
  std::vector<std::string> iconSprites;
  /// The frame picture of each quality (Low first).
  std::vector<std::string> loadSprites;
  /// The debuff shown.
  int m_DebuffId = 0;

  /// Show the debuff row debuffId; a debuff the table does not know shows nothing (logged).
  void InitData(int debuffId);

  /// Return the icon picture number of a debuff kind (0 for a kind without its own picture).
  static int IconIndex(int buffEnum);

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
