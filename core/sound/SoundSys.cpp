/*
 * Plays effects on a pool of audio sources and music on one separate source. Awake publishes the
 * component in the world's Holder, reads the switches and collects the pool; OnEnable subscribes
 * refresh to the switch event and OnDisable ends that. A play by type looks up the table row and
 * passes its values to PlaySound, which picks the source. _bgAudioSource has to be set before
 * Awake, which keeps it out of the pool and makes it loop.
 */
#include "core/sound/SoundSys.h"

#include <cmath>
#include <string>

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

namespace {

// A pitch of 0 holds a clip where it is, so a one-shot effect would keep its source for ever.
float PlayablePitch(float pitch) { return std::isfinite(pitch) && pitch != 0.0f ? pitch : 1.0f; }

}  // namespace

SoundSys* SoundSys::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

SoundSys* SoundSys::Instance(engine::World& world) {
  auto* h = world.TryGet<Holder>();
  return h ? h->instance.Get() : nullptr;
}

void SoundSys::Play(SoundType type) {
  if (SoundSys* s = Instance()) s->PlaySoundByType(type);
}

void SoundSys::Awake() {
  world().Get<Holder>().instance = this;
  refresh();
  // Leaves out the music source in case it sits on this object too; in the pool it could be taken
  // for an effect or stopped by ClearSound.
  listAudioSource.clear();
  for (engine::AudioSource* s : gameObject()->GetComponents<engine::AudioSource>())
    if (s != _bgAudioSource.Get()) listAudioSource.emplace_back(s);
  if (_bgAudioSource) _bgAudioSource->SetLoop(true);
}

void SoundSys::OnEnable() {
  refreshToken_ = world().Get<SoundManager>().OnSoundRefreshAction.Add(this, [this] { refresh(); });
}

void SoundSys::OnDisable() {
  // TryGet, so that disabling does not make a manager merely to unsubscribe from it.
  if (auto* m = world().TryGet<SoundManager>()) m->OnSoundRefreshAction.Remove(refreshToken_);
  refreshToken_ = 0;
}

// Clears the holder only while it still points here, so another instance that published itself
// later stays reachable.
void SoundSys::OnDestroy() {
  if (auto* h = world().TryGet<Holder>())
    if (h->instance.Get() == this) h->instance.Reset();
}

void SoundSys::refresh() {
  SoundManager& m = world().Get<SoundManager>();
  // Switching effects off blocks new plays only; effects already sounding run on.
  isOppenState = m.GetSoundEffectStatus();
  engine::AudioSource* bg = _bgAudioSource.Get();
  if (!bg) return;
  if (bg->gameObject() == gameObject())
    bg->SetEnabled(m.GetBgMusicStatus());  // never hide ourselves
  else
    bg->gameObject()->SetActive(m.GetBgMusicStatus());
}

// The result points into normalAudioList, so don't keep it across a change to that vector.
AudioClipStruct* SoundSys::FindRow(SoundType type) {
  AudioClipStruct* found = nullptr;
  for (AudioClipStruct& row : normalAudioList)  // a later duplicate overrides an earlier one
    if (row.type == type) found = &row;
  return found;
}

// Compares clip names, not objects: two clips of the same name count as one for isAlone and
// StopSound.
bool SoundSys::Plays(const engine::AudioSource& s, const engine::AudioClip& clip) {
  return s.isPlaying() && s.clipName() == clip.name();
}

void SoundSys::PlaySoundByType(SoundType type) {
  if (!isOppenState) return;
  AudioClipStruct* row = FindRow(type);
  if (!row) return;
  // Written back to the row itself, so the table holds 1 from the first play on.
  if (row->pitch == 0.0f) row->pitch = 1.0f;
  PlaySound(row->clip, row->volume, row->pitch, row->blend, row->isLoop, row->isAlone);
}

// The isAlone test comes before a source is chosen, so a refused clip neither takes a source nor
// grows the pool. With two sources both busy, a third effect adds a source, which later effects
// reuse once it is idle.
void SoundSys::PlaySound(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch,
                         float blend, bool isLoop, bool isAlone) {
  if (!isOppenState || !clip) return;
  if (isAlone)
    for (auto& r : listAudioSource)
      if (r && Plays(*r, *clip)) return;
  engine::AudioSource* source = nullptr;
  for (auto& r : listAudioSource)
    if (r && !r->isPlaying()) {
      source = r.Get();
      break;
    }
  if (!source) {
    source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    listAudioSource.emplace_back(source);
  }
  source->SetClip(std::move(clip));
  source->SetPitch(PlayablePitch(pitch));
  source->SetVolume(volume);
  source->SetSpatialBlend(blend);
  source->SetLoop(isLoop);
  source->Play();
}

void SoundSys::StopSoundByType(SoundType type) {
  AudioClipStruct* row = FindRow(type);
  if (row && row->clip) StopSound(row->clip);
}

void SoundSys::StopSound(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (!clip) return;
  for (auto& r : listAudioSource)
    if (r && Plays(*r, *clip)) r->Stop();
}

// An unknown type leaves the present music running, while a known row without a clip stops it.
void SoundSys::PlayBGMusic(BgMusicType type) {
  BgAudioClipStruct* row = nullptr;
  for (BgAudioClipStruct& r : bgAudioList)
    if (r.type == type) row = &r;
  engine::AudioSource* bg = _bgAudioSource.Get();
  if (!row || !bg) return;
  if (row->pitch == 0.0f) row->pitch = 1.0f;
  bg->SetClip(row->clip);
  bg->SetVolume(row->volume);
  bg->SetPitch(PlayablePitch(row->pitch));
  if (!row->clip) {
    bg->Stop();
    return;
  }
  // With music off the source is inactive and cannot play; it starts this clip when the switch
  // comes on again (when it is set to play on enable).
  if (bg->isActiveAndEnabled()) bg->Play();
}

void SoundSys::StopBGMusic() {
  if (_bgAudioSource) _bgAudioSource->Stop();
}

// Lasts until the next PlayBGMusic, which sets the volume of its row again.
void SoundSys::BGMusicVolumeControl(float _volume) {
  if (_bgAudioSource) _bgAudioSource->SetVolume(_volume);
}

void SoundSys::ClearSound() {
  for (auto& r : listAudioSource)
    if (r && r->isPlaying()) r->Stop();
}

int SoundSys::PlayingCount() const {
  int n = 0;
  for (auto& r : listAudioSource)
    if (r && r->isPlaying()) ++n;
  return n;
}

void SoundSys::VisitFields(engine::FieldVisitor& v) {
  v.Field("_bgAudioSource", _bgAudioSource);
  // Whatever value is read in here, the next refresh replaces it with the player's switch.
  v.Field("isOppenState", isOppenState);
}

}  // namespace game
