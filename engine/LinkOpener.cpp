/*
 * Checks a link's form, then hands it to the platform hook; OpenUrl is the public way in, so a
 * DoOpenUrl override receives links that passed.
 */
#include "engine/LinkOpener.h"

#include "engine/Log.h"

namespace engine {

bool LinkOpener::IsWellFormed(std::string_view url) {
  // scheme = letter *(letter / digit / "+" / "-" / ".") ":"
  size_t colon = url.find(':');
  // Something must follow the colon: "market:" alone is refused, "market:x" passes.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 >= url.size()) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(url[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    char c = url[i];
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  for (char c : url) {
    // Where char is signed, bytes above 0x7f would be negative and wrongly count as control
    // characters.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool LinkOpener::OpenUrl(std::string_view url) {
  if (!IsWellFormed(url)) {
    Log::Warning("refused to open a malformed link: \"" + std::string(url) + "\"");
    return false;
  }
  DoOpenUrl(std::string(url));
  return true;
}

void DesktopLinkOpener::DoOpenUrl(const std::string& url) {
  Log::Debug("open link " + url);
  opened_.push_back(url);
}

}  // namespace engine
