#pragma once
// Registers the enemy kinds' component types by name for templates.
namespace game {

/// Register EnemyMotion, EnemyBoss, Prop_BossFlyBoom, EnemyBoom, EnemyFly, EnemyJumper,
/// EnemySummon, EnemyChickenCar, EnemyGold, DropMoveBehaviour, Prop_EnemyHouse,
/// Special_EnemyHouse and Special_Timer.
void RegisterKindComponents();

}  // namespace game
