#pragma once
// An item of the special-level panels without behaviour of its own (a marker for the layout).
#include "engine/Component.h"

namespace game {

class UISpecialInfoItem : public engine::Behaviour<UISpecialInfoItem> {};

}  // namespace game
