#pragma once
// Shared pieces of the fuzz targets: the shipped content, a silent log, inputs split into
// parts, and a fault that stops the run when an invariant breaks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class ConfigTables;
}

namespace fuzz {

/// Parts of one input are separated by this line (so seeds stay readable text).
inline constexpr std::string_view kPartSeparator = "\n@@@@\n";

/// Split data at kPartSeparator into at most n parts; missing parts are empty.
std::vector<std::string> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t n);
/// Join parts with kPartSeparator (seeds are written this way).
std::string JoinParts(const std::vector<std::string>& parts);

/// Drop every log line (the fuzzers run millions of inputs); errors are still counted.
void SilenceLog();
/// Print a note on stderr when FUZZ_LOG=1 (why an input was refused, say).
void Note(std::string_view what);
/// Return the number of error lines written since the last call (and reset it).
int TakeErrorCount();

/// The checked-in source folder and the folder of the built-in content the build wrote.
std::string SourceDir();
std::string BuiltInContentDir();

/// The checked-in tables, imported once (the content tool's own reading).
const game::ConfigTables& ShippedTables();
/// Return the text of a checked-in file below the source folder ("" when it cannot be read).
std::string ReadSourceFile(const std::string& relative);

/// Stop the run with a message: an invariant of the target broke.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz
