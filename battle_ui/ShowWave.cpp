/*
 * Writes the wave text into a label that is looked up among the children once if unset.
 */
#include "battle_ui/ShowWave.h"

#include "engine/GameObject.h"

namespace game {

void ShowWave::ShowText(const std::string& text) {
  if (!m_text) m_text = GetComponentInChildren<engine::UIText>(true);
  if (m_text) m_text->text = text;
}

void ShowWave::VisitFields(engine::FieldVisitor& v) { v.Field("m_text", m_text); }

}  // namespace game
