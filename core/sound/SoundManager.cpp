/*
 * Loads the three switches from the settings store once, at construction, and afterwards answers
 * from its own fields. Each setter changes the field, writes it through Store and, for music and
 * effects, raises the event last, so a listener that reads the switches back sees the new value.
 */
#include "core/sound/SoundManager.h"

#include "engine/SettingsStore.h"
#include "engine/World.h"

namespace game {

SoundManager::SoundManager(engine::World& world) : world_(world) {
  const engine::SettingsStore& s = world_.settings();
  isBgMusicOpen = s.GetInt(Key_BGMusicStatus, 1) != 0;
  isSoundEffectOpen = s.GetInt(Key_SoundEffectStatus, 1) != 0;
  isVibrateOpen = s.GetInt(Key_VibrateStatus, 1) != 0;
}

SoundManager& SoundManager::Instance() { return engine::World::Current().Get<SoundManager>(); }

void SoundManager::SetBgMusicStatus() { SetBgMusicStatus(!isBgMusicOpen); }

// Raises the event even when isFlag equals the present value.
void SoundManager::SetBgMusicStatus(bool isFlag) {
  isBgMusicOpen = isFlag;
  Store(Key_BGMusicStatus, isBgMusicOpen);
  OnSoundRefreshAction.Raise();
}

void SoundManager::SetSoundEffectStatus() {
  isSoundEffectOpen = !isSoundEffectOpen;
  Store(Key_SoundEffectStatus, isSoundEffectOpen);
  OnSoundRefreshAction.Raise();
}

void SoundManager::SetVibrateStatus() {
  isVibrateOpen = !isVibrateOpen;
  Store(Key_VibrateStatus, isVibrateOpen);
}

void SoundManager::Store(const char* key, bool on) { world_.settings().SetInt(key, on ? 1 : 0); }

}  // namespace game
