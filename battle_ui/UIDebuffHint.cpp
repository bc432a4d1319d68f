/*
 * Fills one debuff card from the endless-mode table: InitData looks up the row, writes its name
 * and picks two pictures, the frame by quality and the icon by kind through IconIndex. Both picks
 * go through Pick, so a list too short for the row leaves that image as it was.
 */
#include "battle_ui/UIDebuffHint.h"

#include <array>
#include <utility>

#include "core/data/DataTables.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {

namespace {

// The picture at index, or nothing when the list is shorter: table data must not index past it.
const std::string* Pick(const std::vector<std::string>& pictures, int index) {
  if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return nullptr;
  return &pictures[static_cast<size_t>(index)];
}

}  // namespace

int UIDebuffHint::IconIndex(int buffEnum) {
  // Kind 101 and unknown kinds share picture 0.
  constexpr std::array<std::pair<int, int>, 11> kPictures = {
      {{102, 1}, {103, 2}, {104, 3}, {105, 4}, {201, 5}, {202, 6}, {203, 7}, {204, 8}, {205, 9},
       {206, 10}, {207, 11}}};
  for (auto [kind, picture] : kPictures)
    if (kind == buffEnum) return picture;
  return 0;
}

void UIDebuffHint::InitData(int debuffId) {
  m_DebuffId = debuffId;
  const DeBuffInfo* row = world().Get<DataTables>().deBuffConfig().GetInfo(debuffId);
  if (!row) {
    engine::Log::Error("UIDebuffHint: no debuff " + std::to_string(debuffId));
    return;
  }
  // Quality counts from 1 but loadSprites from 0, so quality 1 takes entry 0. A quality of 0
  // becomes -1, which Pick answers with null.
  if (loadImage)
    if (auto* p = Pick(loadSprites, static_cast<int>(row->quality) - 1)) loadImage->sprite = *p;
  if (iconImage)
    if (auto* p = Pick(iconSprites, IconIndex(static_cast<int>(row->buffEnum))))
      iconImage->sprite = *p;
  if (destribeText) destribeText->text = row->name;
}

void UIDebuffHint::VisitFields(engine::FieldVisitor& v) {
  v.Field("destribeText", destribeText);
  v.Field("loadImage", loadImage);
  v.Field("iconImage", iconImage);
  v.Field("iconSprites", iconSprites);
  v.Field("loadSprites", loadSprites);
  v.Field("m_DebuffId", m_DebuffId);
}

}  // namespace game
