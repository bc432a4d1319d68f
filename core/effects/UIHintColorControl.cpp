/*
 * Sets a label's colour from a table, and passes that table through the field visitor as a flat
 * float list.
 */
#include "core/effects/UIHintColorControl.h"

#include "engine/FieldVisitor.h"

namespace game {

void UIHintColorControl::SetColor(int id) {
  if (!hintText) return;
  if (id < 0 || static_cast<size_t>(id) >= hintColors.size()) return;
  hintText->color = hintColors[static_cast<size_t>(id)];
}

void UIHintColorControl::VisitFields(engine::FieldVisitor& v) {
  v.Field("hintText", hintText);
  std::vector<float> flat;
  for (const engine::Color& c : hintColors) flat.insert(flat.end(), {c.r, c.g, c.b, c.a});
  v.Field("hintColors", flat);
  // The table is rebuilt from flat after every visit; a trailing group of fewer than four floats
  // is dropped, so 10 floats give 2 colours.
  hintColors.clear();
  for (size_t i = 0; i + 3 < flat.size(); i += 4)
    hintColors.push_back({flat[i], flat[i + 1], flat[i + 2], flat[i + 3]});
}

}  // namespace game
