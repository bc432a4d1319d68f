/*
 * Turns type numbers into names or enum values, using the number as an index into two constant
 * tables. The tables must follow the order of the enums, since nothing here compares the two.
 * Numbers are range-checked first; one outside the list gives an empty name or nullopt.
 */
#include "core/sound/SoundType.h"

#include <array>

namespace game {
namespace {

// Entry i names the enum value i: "CommonButton" stands at index 2 because CommonButton is 2. A
// new type needs its enum value, its name at the same position and a higher kSoundTypeCount. One
// name too many does not compile, but one too few does and leaves the last name empty.
constexpr std::array<std::string_view, kSoundTypeCount> kSoundNames = {
    "Result_Success",
    "Result_Defested",
    "CommonButton",
    "LevelCutHp",
    "SpringBoard",
    "WallThorn",
    "LawnMower",
    "BoxingGlove",
    "HunmanCannon",
    "SellTrap",
    "EnemyDie",
    "EnemyDownWater",
    "Spike",
    "HunmanCannon_1",
    "OpenBox",
    "EnterChestDlg",
    "SmallBomb",
    "DelayMine",
    "FlyCoinEffect",
    "TrapUpGrade",
    "LevelNormalTip",
    "LevelLastWaveTip",
    "TrapPlaced",
    "EnemyAppear",
    "SkillCoolingComplete",
    "EnemyIntroduction",
    "SpecialOpenBox",
    "AnimalClamp",
    "StretchClamp",
    "CrossBow",
    "Furnace_Ing",
    "Hammer",
    "BossAppearTip",
    "Furnace_Start",
    "Furnace_End",
    "BossFlyBomb_Throw",
    "BossFlyBomb_Bomb",
    "Result_Fireworks",
    "WaveSelect_Start",
    "WaveSelect_Show",
    "WaveSelect_Hit",
    "WaveSelect_BaoJi_Btn",
    "WaveSelect_LevelHP",
    "WaveSelect_Shield",
    "WaveSelect_Reduce",
    "WaveSelect_Trap",
    "WaveSelect_JiTui",
    "DelayMine_Fire",
    "Furnace_Ice",
    "Hammer_ShockWave",
    "WallThorn_Boom",
    "RollingStoneHit",
    "BigBoomHit",
    "IceBoomHit",
    "HomeMineHit",
    "MiniGameCannon",
    "MiniGameWind",
    "MiniGameIce",
    "FlyDiamEffect",
    "FlyPowerEffect",
    "SkillSelect_ing",
    "SkillSelect_end",
    "DrillHit",
    "EndlessDebuffTips",
    "RollingStone_Rolling",
    "RollingStone_NormalBoom",
    "RollingStone_BoomBoom",
    "RollingStone_FallWater",
    "Thumbtack_Hit",
    "FireWorks_Biu",
    "FireWorks_NormalBoom",
    "FireWorks_IceBoom",
    "EnemyJump_Jumping",
    "CamShock",
    "Map_Disappear",
    "Map_Create",
    "JokerBox_Placed",
    "JokerBox_Hit",
    "JokerBox_Disappear",
    "GoldFactory_Start",
    "GoldFactory_Working",
    "GoldFactory_End",
    "ChickenCar_Boom",
    "EnemyDie_Magma",
    "WaveSelect_LeiBao",
    "WaveSelect_DianJi",
    "WaveSelect_ZhuoShao",
    "WaveSelect_BingZhu",
};

// Counts left to right, then down, so "boss_2" is 5. "play_5" is 14 and does not follow "play_4"
// at 4: inserting it there would shift the numbers that content rows use. Add new music at the
// end.
constexpr std::array<std::string_view, kBgMusicTypeCount> kMusicNames = {
    "main",          "play_1",
    "play_2",        "play_3",
    "play_4",        "boss_2",
    "boss_3",        "boss_4",
    "largeEnemy_1",  "largeEnemy_2",
    "largeEnemy_3",  "largeEnemy_4",
    "miniGameBgm_1", "miniGameLastWave_1",
    "play_5",        "boss_5",
    "largeEnemy_5",
};

}  // namespace

// An enum value made by a cast can hold a number outside the list, hence the test before indexing:
// 87 gives "WaveSelect_BingZhu", 88 and -1 give "".
std::string_view SoundTypeName(SoundType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kSoundTypeCount ? kSoundNames[static_cast<size_t>(i)] : std::string_view{};
}

std::string_view BgMusicTypeName(BgMusicType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kBgMusicTypeCount ? kMusicNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<SoundType> SoundTypeFromInt(int value) {
  if (value < 0 || value >= kSoundTypeCount) return std::nullopt;
  return static_cast<SoundType>(value);
}

// 16 is the last number accepted; 17 gives nullopt.
std::optional<BgMusicType> BgMusicTypeFromInt(int value) {
  if (value < 0 || value >= kBgMusicTypeCount) return std::nullopt;
  return static_cast<BgMusicType>(value);
}

}  // namespace game
