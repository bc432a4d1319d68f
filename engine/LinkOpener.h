#pragma once
// Opens a link (a web page, a store page, an app's settings) outside the game. Only a link with
// a scheme ("https:", "market:") and no blanks or control characters is passed on; anything else
// is dropped with a warning.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  /// Open url; return false when it was refused as malformed.
  bool OpenUrl(std::string_view url);
  /// Return true when url has a scheme and no blanks or control characters.
  static bool IsWellFormed(std::string_view url);

 protected:
  /// Open the (well-formed) link.
  virtual void DoOpenUrl(const std::string& url) = 0;
};

/// The desktop opens nothing: links are logged and recorded.
class DesktopLinkOpener final : public LinkOpener {
 public:
  /// Return every link opened so far, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  void DoOpenUrl(const std::string& url) override;

 private:
  std::vector<std::string> opened_;
};

/// Records links for a test.
class ScriptedLinkOpener final : public LinkOpener {
 public:
  std::vector<std::string> opened;

 protected:
  void DoOpenUrl(const std::string& url) override { opened.push_back(url); }
};

}  // namespace engine
