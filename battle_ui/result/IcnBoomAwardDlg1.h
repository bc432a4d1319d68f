#pragma once
// A second component of the start-bonus dialog's scene object, without behaviour of its own.
#include "engine/Component.h"

namespace game {

class IcnBoomAwardDlg1 : public engine::Behaviour<IcnBoomAwardDlg1> {};

}  // namespace game
