/*
 * Adds a sound-playing click handler on Start, and does nothing on an object without a UIButton.
 */
#include "core/widgets/UIButtonPlay.h"

#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"

namespace game {

void UIButtonPlay::Start() {
  if (auto* button = GetComponent<engine::UIButton>())
    button->onClick.Add(this, [] { SoundSys::Play(SoundType::CommonButton); });
}

}  // namespace game
