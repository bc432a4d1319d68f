#pragma once
// A typewriter text: the label's text appears one character at a time, one character every
// cdTime frames (it counts frames, not seconds). Characters are whole UTF-8 code points.
#include <string>

#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class UITextEffects : public engine::Behaviour<UITextEffects> {
 public:
  /// The full text.
  std::string str;
  /// The label (this object's own).
  engine::Ref<engine::UIText> tex;
  /// Frames per character.
  float cdTime = 1.3f;
  /// Characters shown so far.
  int index = 0;
  /// The part shown.
  std::string str1;
  /// Typing runs.
  bool ison = false;
  /// Frames left until the next character.
  float curCd = 0.0f;

  /// Take the label's text, empty the label and start typing; return the caller's estimate of
  /// the typing time in seconds (cdTime x characters x 0.02).
  float StartEffect();
  /// Stop typing and show the whole text.
  void ShowAllString();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  std::string NextCharacter();
  size_t byte_ = 0;  // byte offset in str of character index
};

}  // namespace game
