#include "battle_ui/UISpecialInfoItem.h"
