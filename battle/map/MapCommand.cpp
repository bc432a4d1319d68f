/*
 * Finds the current MapClip of the front end's world through MapControl and writes the drawing
 * MapText makes of it to the front end's output, leaving the map unchanged.
 */
#include "battle/map/MapCommand.h"

#include <ostream>

#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapText.h"
#include "engine/TextFrontEnd.h"

namespace game {

void MapCommand::Register(engine::TextFrontEnd& frontEnd) {
  frontEnd.AddCommand("map", "map", "print the battle map as characters",
                      [](engine::TextFrontEnd& fe, const engine::TextFrontEnd::Args& args) -> std::string {
                        if (!args.empty()) return "usage";
                        const MapControl* control = MapControl::Instance(fe.world());
                        const MapClip* map = control ? control->m_MapClip.Get() : nullptr;
                        // A MapClip can exist before its cell model is built; its empty cellList
                        // is then answered like a missing map.
                        if (!map || map->cellList.empty()) return "no battle map (start a level first)";
                        fe.out() << MapText::Draw(*map);
                        return "";
                      });
}

}  // namespace game
