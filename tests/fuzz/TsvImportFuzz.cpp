// The content tool's import of one table file: the first byte picks the table, the rest replaces
// its checked-in text; the other tables stay as shipped. Import and every authoring check run;
// faults come back as issues, never as a crash or a hang.
#include <cstdint>
#include <map>
#include <string>

#include "core/config/ConfigTables.h"
#include "core/config/ContentChecker.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const bool quiet = [] {
    fuzz::SilenceLog();
    return true;
  }();
  (void)quiet;
  static const auto names = game::ConfigTables::AssetNames();
  static const auto shipped = [] {
    std::map<std::string, std::string, std::less<>> texts;
    for (std::string_view n : names)
      texts[std::string(n)] = fuzz::ReadSourceFile("content/tables/" + game::ContentChecker::FileName(n));
    return texts;
  }();
  auto texts = shipped;
  texts[std::string(names[data[0] % names.size()])] =
      std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  game::ContentChecker checker;
  const bool loaded = checker.LoadTexts(texts);
  const bool checked = checker.Check();
  if ((!loaded || !checked) && checker.issues().empty())
    fuzz::Fail("a refused table reported no issue");
  return 0;
}
