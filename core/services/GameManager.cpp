/*
 * The running and pause flags live in this object, while the time scale and the two stored flags
 * go straight to the world on each call, so no copy can go stale. StartGame and GameOver change
 * the running flag before raising their event, so subscribers already see the new state.
 */
#include "core/services/GameManager.h"

#include <cmath>

#include "engine/SettingsStore.h"
#include "engine/World.h"

namespace game {

GameManager::GameManager(engine::World& world) : world_(world) {}

GameManager& GameManager::Instance() { return engine::World::Current().Get<GameManager>(); }

void GameManager::StartGame() {
  isPlaying_ = true;
  OnStartGame.Raise();
}

void GameManager::GameOver(bool isSuccess) {
  // Clearing the flag before the event means a subscriber calling GameOver again returns here
  // instead of raising it twice.
  if (!isPlaying_) return;
  isPlaying_ = false;
  OnGameOver.Raise(isSuccess);
  // After the subscribers, so a slow-motion set by one of them does not outlive the battle.
  SetTimeScale(1.0f);
}

float GameManager::TimeScale() const { return world_.time().timeScale; }

void GameManager::SetTimeScale(float scale) {
  // NaN needs its own test because every comparison with it is false: -2 and NaN give 0, 1.5 stays
  // 1.5.
  world_.time().timeScale = std::isnan(scale) || scale < 0.0f ? 0.0f : scale;
}

bool GameManager::CheckName() const {
  return world_.settings().GetInt(Key_Wickmere_CheckNameDD, 0) == 1;
}

void GameManager::SetCheckName(bool on) {
  world_.settings().SetInt(Key_Wickmere_CheckNameDD, on ? 1 : 0);
}

bool GameManager::IsNoviceRealName() const {
  return world_.settings().GetInt(Key_Wickmere_RealNameAward, 0) == 1;
}

void GameManager::SetIsNoviceRealName(bool on) {
  world_.settings().SetInt(Key_Wickmere_RealNameAward, on ? 1 : 0);
}

}  // namespace game
