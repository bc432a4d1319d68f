#pragma once
// The named-object lists of the game. They add no code: each type is a VirtualModeListConfig
// kept for one kind of content, so a field cannot be handed the wrong list.
#include "core/config/VirtualModeListConfig.h"

namespace game {

/// Level-map objects, found by a level row's levelName.
class LevelModeListConfig : public VirtualModeListConfig {};
/// Enemy model objects, found by an enemy row's enemyName.
class EnemyModeListConfig : public VirtualModeListConfig {};
/// Enemy pictures, found by an enemy row's iconName.
class EnemySpriteListConfig : public VirtualModeListConfig {};
/// Enemy pictures of the new-enemy tip, found by an enemy row's iconName.
class EnemyNewSpriteListConfig : public VirtualModeListConfig {};
/// Trap model objects, found by a trap row's prefabName.
class TrapModeListConfig : public VirtualModeListConfig {};
/// Trap card pictures, found by a trap row's prefabName.
class TrapCardSpriteListConfig : public VirtualModeListConfig {};
/// Skill icons, found by a skill row's iconNmae.
class TrapSkillSpriteListConfig : public VirtualModeListConfig {};
/// Wave-choice icons, found by a wave-choice row's iconName.
class WaveSelectListConfig : public VirtualModeListConfig {};

}  // namespace game
