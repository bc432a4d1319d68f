#include "core/widgets/UITextEffects.h"

#include "engine/GameObject.h"

namespace game {

namespace {

// Return the byte length of the UTF-8 character starting at s[i]; a byte that does not start a
// well-formed character counts as one, so a damaged text still types out byte by byte.
size_t CharLength(const std::string& s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

int CountCharacters(const std::string& s) {
  int count = 0;
  for (size_t i = 0; i < s.size(); i += CharLength(s, i)) ++count;
  return count;
}

}  // namespace

float UITextEffects::StartEffect() {
  tex = GetComponent<engine::UIText>();
  str = tex ? tex->text : std::string();
  if (tex) tex->text.clear();
  index = 0;
  byte_ = 0;
  curCd = cdTime;
  ison = true;
  str1.clear();
  return cdTime * static_cast<float>(CountCharacters(str)) * 0.02f;
}

void UITextEffects::ShowAllString() {
  ison = false;
  if (tex) tex->text = str;
}

std::string UITextEffects::NextCharacter() {
  size_t n = CharLength(str, byte_);
  std::string c = str.substr(byte_, n);
  byte_ += n;
  return c;
}

void UITextEffects::Update() {
  if (!ison) return;
  curCd -= 1.0f;
  if (curCd > 0.0f) return;
  if (byte_ < str.size()) {
    str1 += NextCharacter();
    if (tex) tex->text = str1;
    ++index;
    curCd = cdTime;
  } else {
    ison = false;
  }
}

void UITextEffects::VisitFields(engine::FieldVisitor& v) {
  v.Field("str", str);
  v.Field("tex", tex);
  v.Field("cdTime", cdTime);
}

}  // namespace game
