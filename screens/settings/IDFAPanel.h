#pragma once
// A panel component without behaviour of its own, kept for the screens that carry it.
#include "engine/Component.h"

namespace game {

class IDFAPanel : public engine::Behaviour<IDFAPanel> {};

}  // namespace game
