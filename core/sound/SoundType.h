#pragma once
// The game's sound effect and music types. The numbers are stable: the sound table in content
// names each row by number and name, and callers all over the game play them by name.
#include <optional>
#include <string_view>

namespace game {

/// A sound effect, numbered from 0 in this order.
enum class SoundType {
  Result_Success = 0,
  Result_Defested = 1,
  CommonButton = 2,
  LevelCutHp = 3,
  SpringBoard = 4,
  WallThorn = 5,
  LawnMower = 6,
  BoxingGlove = 7,
  HunmanCannon = 8,
  SellTrap = 9,
  EnemyDie = 10,
  EnemyDownWater = 11,
  Spike = 12,
  HunmanCannon_1 = 13,
  OpenBox = 14,
  EnterChestDlg = 15,
  SmallBomb = 16,
  DelayMine = 17,
  FlyCoinEffect = 18,
  TrapUpGrade = 19,
  LevelNormalTip = 20,
  LevelLastWaveTip = 21,
  TrapPlaced = 22,
  EnemyAppear = 23,
  SkillCoolingComplete = 24,
  EnemyIntroduction = 25,
  SpecialOpenBox = 26,
  AnimalClamp = 27,
  StretchClamp = 28,
  CrossBow = 29,
  Furnace_Ing = 30,
  Hammer = 31,
  BossAppearTip = 32,
  Furnace_Start = 33,
  Furnace_End = 34,
  BossFlyBomb_Throw = 35,
  BossFlyBomb_Bomb = 36,
  Result_Fireworks = 37,
  WaveSelect_Start = 38,
  WaveSelect_Show = 39,
  WaveSelect_Hit = 40,
  WaveSelect_BaoJi_Btn = 41,
  WaveSelect_LevelHP = 42,
  WaveSelect_Shield = 43,
  WaveSelect_Reduce = 44,
  WaveSelect_Trap = 45,
  WaveSelect_JiTui = 46,
  DelayMine_Fire = 47,
  Furnace_Ice = 48,
  Hammer_ShockWave = 49,
  WallThorn_Boom = 50,
  RollingStoneHit = 51,
  BigBoomHit = 52,
  IceBoomHit = 53,
  HomeMineHit = 54,
  MiniGameCannon = 55,
  MiniGameWind = 56,
  MiniGameIce = 57,
  FlyDiamEffect = 58,
  FlyPowerEffect = 59,
  SkillSelect_ing = 60,
  SkillSelect_end = 61,
  DrillHit = 62,
  EndlessDebuffTips = 63,
  RollingStone_Rolling = 64,
  RollingStone_NormalBoom = 65,
  RollingStone_BoomBoom = 66,
  RollingStone_FallWater = 67,
  Thumbtack_Hit = 68,
  FireWorks_Biu = 69,
  FireWorks_NormalBoom = 70,
  FireWorks_IceBoom = 71,
  EnemyJump_Jumping = 72,
  CamShock = 73,
  Map_Disappear = 74,
  Map_Create = 75,
  JokerBox_Placed = 76,
  JokerBox_Hit = 77,
  JokerBox_Disappear = 78,
  GoldFactory_Start = 79,
  GoldFactory_Working = 80,
  GoldFactory_End = 81,
  ChickenCar_Boom = 82,
  EnemyDie_Magma = 83,
  WaveSelect_LeiBao = 84,
  WaveSelect_DianJi = 85,
  WaveSelect_ZhuoShao = 86,
  WaveSelect_BingZhu = 87,
};

/// A background music, numbered from 0 in this order.
enum class BgMusicType {
  main = 0,
  play_1 = 1,
  play_2 = 2,
  play_3 = 3,
  play_4 = 4,
  boss_2 = 5,
  boss_3 = 6,
  boss_4 = 7,
  largeEnemy_1 = 8,
  largeEnemy_2 = 9,
  largeEnemy_3 = 10,
  largeEnemy_4 = 11,
  miniGameBgm_1 = 12,
  miniGameLastWave_1 = 13,
  play_5 = 14,
  boss_5 = 15,
  largeEnemy_5 = 16,
};

/// Number of sound effect types (0 .. 87).
inline constexpr int kSoundTypeCount = 88;
/// Number of music types (0 .. 16).
inline constexpr int kBgMusicTypeCount = 17;

/// Return the name of a sound type as written in code, or "" for a number outside the list.
std::string_view SoundTypeName(SoundType type);
/// Return the name of a music type as written in code, or "" for a number outside the list.
std::string_view BgMusicTypeName(BgMusicType type);
/// Return the sound type with this number, or nothing when it is outside 0 .. 87.
std::optional<SoundType> SoundTypeFromInt(int value);
/// Return the music type with this number, or nothing when it is outside 0 .. 16.
std::optional<BgMusicType> BgMusicTypeFromInt(int value);

}  // namespace game
