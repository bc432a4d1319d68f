#include "battle_ui/UISpecialTextItem.h"

#include "engine/GameObject.h"

namespace game {

void UISpecialTextItem::ShowText(const std::string& text) {
  if (!m_text) m_text = GetComponentInChildren<engine::UIText>(true);
  if (m_text) m_text->text = text;
}

void UISpecialTextItem::VisitFields(engine::FieldVisitor& v) { v.Field("m_text", m_text); }

}  // namespace game
