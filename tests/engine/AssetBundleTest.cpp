/*
 * Builds small bundles with AssetBundleWriter, opens them again with AssetBundle from memory or
 * from a file, and compares names and contents. The other half feeds cut, damaged or foreign bytes
 * to the reader and blocked paths to the writer. Failures are expected as empty or false results
 * with a text in the caller's error string. Opening checks the archive's structure, while damage
 * inside an entry's data shows only when that entry is read.
 */
#include "tests/support/TempDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleWriter.h"

using engine::AssetBundle;
using engine::AssetBundleWriter;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

using TempDir = test_support::TempDir;

// Includes zero, newline and bytes above 127, which would be lost if an entry were handled as a C
// string or as translated text.
Bytes AllByteValues() {
  Bytes b;
  for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i));
  return b;
}

// The standard fixes the output of mt19937 for a given seed, so a failing case repeats with the
// same bytes.
Bytes RandomBytes(unsigned seed, std::size_t n) {
  std::mt19937 rng(seed);
  Bytes b(n);
  for (auto& x : b) x = static_cast<std::uint8_t>(rng());
  return b;
}

// Text that deflate squeezes but that is not one repeated byte.
std::string LongText() {
  std::string s;
  // 7919 shares no factor with 1000, so the 400 numbers all differ: 0, 919, 838 and so on.
  for (int i = 0; i < 400; ++i) s += "row " + std::to_string(i * 7919 % 1000) + "\t";
  return s;
}

// A short text, a binary entry in a folder, an empty entry and a long compressible one. The order
// counts, since ExpectSampleContent compares the list of names as it was added.
Bytes SampleBundle() {
  AssetBundleWriter w;
  EXPECT_TRUE(w.AddText("LevelConfig", R"({"rows":[{"id":1}]})"));
  EXPECT_TRUE(w.Add("icons/chicken.png", AllByteValues()));
  EXPECT_TRUE(w.AddText("Empty", ""));
  EXPECT_TRUE(w.AddText("Long", LongText()));
  auto bytes = w.Build();
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or(Bytes{});
}

// Bypasses the writer, so a test can put bytes on disk that the writer would never produce.
void WriteRaw(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The folder part of an entry's name is not an entry itself, and an empty entry reads as empty
// text, which differs from the nullopt of a missing one.
void ExpectSampleContent(const AssetBundle& b) {
  EXPECT_EQ(b.Names(), (std::vector<std::string>{"LevelConfig", "icons/chicken.png", "Empty", "Long"}));
  EXPECT_TRUE(b.Contains("icons/chicken.png"));
  EXPECT_FALSE(b.Contains("icons"));
  EXPECT_FALSE(b.Contains("levelconfig"));  // names are exact
  EXPECT_EQ(b.ReadText("LevelConfig"), R"({"rows":[{"id":1}]})");
  EXPECT_EQ(b.ReadBytes("icons/chicken.png"), AllByteValues());
  EXPECT_EQ(b.ReadText("Empty"), "");
  EXPECT_EQ(b.ReadText("Long"), LongText());
}

}  // namespace

TEST(AssetBundle, RoundTripThroughFileAndMemory) {
  TempDir dir;
  AssetBundleWriter w;
  w.AddText("LevelConfig", R"({"rows":[{"id":1}]})");
  w.Add("icons/chicken.png", AllByteValues());
  w.AddText("Empty", "");
  w.AddText("Long", LongText());
  std::string error;
  // Nothing here creates the folder sub beforehand; WriteFile has to make it.
  ASSERT_TRUE(w.WriteFile(dir / "sub/config.ab", &error)) << error;

  auto fromFile = AssetBundle::OpenFile(dir / "sub/config.ab", &error);
  ASSERT_TRUE(fromFile) << error;
  ExpectSampleContent(*fromFile);

  auto fromMemory = AssetBundle::OpenMemory(SampleBundle(), &error);
  ASSERT_TRUE(fromMemory) << error;
  ExpectSampleContent(*fromMemory);

  // A moved bundle still reads: the archive's buffer does not move with it.
  AssetBundle moved = std::move(*fromMemory);
  EXPECT_EQ(moved.ReadText("Long"), LongText());
}

// The output may depend on the entries alone. Anything that changes between builds, such as the
// time of writing, would break this.
TEST(AssetBundle, SameEntriesGiveSameBytes) {
  EXPECT_EQ(SampleBundle(), SampleBundle());
}

// A missing name is an ordinary result: nullopt, with the name in the error text so the caller can
// tell which entry was wanted. The error pointer may be left out.
TEST(AssetBundle, MissingEntryIsAnErrorValue) {
  auto b = AssetBundle::OpenMemory(SampleBundle());
  ASSERT_TRUE(b);
  std::string error;
  EXPECT_FALSE(b->Contains("EnemyConfig"));
  EXPECT_EQ(b->ReadBytes("EnemyConfig", &error), std::nullopt);
  EXPECT_NE(error.find("EnemyConfig"), std::string::npos) << error;
  EXPECT_EQ(b->ReadText(""), std::nullopt);
}

TEST(AssetBundle, EmptyWriterMakesAnEmptyButValidBundle) {
  auto bytes = AssetBundleWriter().Build();
  ASSERT_TRUE(bytes);
  auto b = AssetBundle::OpenMemory(*bytes);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->Names().empty());
}

// The name also becomes the suffix of the generated test, so it must be unique and hold only
// letters, digits and underscores.
struct BadInput {
  const char* name;
  Bytes bytes;
};

class AssetBundleBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(AssetBundleBadInput, IsAnErrorFromMemoryAndFromFile) {
  const BadInput& c = GetParam();
  std::string error;
  EXPECT_FALSE(AssetBundle::OpenMemory(c.bytes, &error));
  EXPECT_FALSE(error.empty());

  TempDir dir;
  WriteRaw(dir / "bad.ab", c.bytes);
  // Emptied so that the last check proves OpenFile wrote its own message and not that OpenMemory's
  // is still there.
  error.clear();
  EXPECT_FALSE(AssetBundle::OpenFile(dir / "bad.ab", &error));
  EXPECT_FALSE(error.empty());
}

// Besides plain junk, the cases cover a bundle cut in half, one short by a single byte, and random
// bytes behind a zip local header signature, which a check of the first four bytes alone would
// accept.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetBundleBadInput,
    ::testing::Values(
        BadInput{"Empty", {}},
        BadInput{"Text", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'}},
        BadInput{"RandomSmall", RandomBytes(1, 64)},
        BadInput{"RandomLarge", RandomBytes(2, 5000)},
        BadInput{"FirstHalf", [] { Bytes b = SampleBundle(); b.resize(b.size() / 2); return b; }()},
        BadInput{"LastByteCut", [] { Bytes b = SampleBundle(); b.pop_back(); return b; }()},
        BadInput{"ZipMagicThenJunk", [] { Bytes b = RandomBytes(3, 300); b[0] = 'P', b[1] = 'K', b[2] = 3, b[3] = 4; return b; }()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetBundle, MissingFileOrFolderIsAnError) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(AssetBundle::OpenFile(dir / "absent.ab", &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(AssetBundle::OpenFile(dir.path().string(), &error));
  EXPECT_FALSE(error.empty());
}

// A zip's directory and end record come last, so each shorter prefix has lost part of them. The
// loop stops before the full length, which is valid.
TEST(AssetBundle, EveryTruncationIsRejected) {
  Bytes full = SampleBundle();
  for (std::size_t n = 0; n < full.size(); ++n) {
    Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(AssetBundle::OpenMemory(std::move(cut))) << "accepted a prefix of " << n;
  }
}

TEST(AssetBundle, DamagedEntryDataFailsToRead) {
  AssetBundleWriter w;
  w.AddText("Long", LongText());
  w.AddText("Other", "fine");
  Bytes bytes = *w.Build();
  // The first entry's data starts after its local header (30 bytes, the name, the extra field).
  std::size_t nameLen = bytes[26] | (bytes[27] << 8), extraLen = bytes[28] | (bytes[29] << 8);
  // Both lengths are stored low byte first. For the name "Long" the data starts at 34 plus the
  // length of the extra field.
  std::size_t dataStart = 30 + nameLen + extraLen;
  // Lands inside the compressed text, past the header, so opening still succeeds and reading is
  // what has to notice.
  bytes[dataStart + 40] ^= 0xFF;
  bytes[dataStart + 41] ^= 0x55;

  std::string error;
  auto b = AssetBundle::OpenMemory(bytes, &error);
  ASSERT_TRUE(b) << error;  // the directory is intact, only the data is not
  EXPECT_EQ(b->ReadText("Long", &error), std::nullopt);
  EXPECT_FALSE(error.empty());
  // Entries are decoded separately, so damage to one leaves its neighbour readable.
  EXPECT_EQ(b->ReadText("Other"), "fine");
}

TEST(AssetBundle, SingleByteDamageAnywhereNeverCrashes) {
  // Run under the sanitizers, this is what proves a hostile bundle cannot corrupt memory.
  Bytes full = SampleBundle();
  for (std::size_t i = 0; i < full.size(); ++i) {
    Bytes damaged = full;
    // The mask changes with the position, so neighbouring bytes are not all altered in the same
    // way.
    damaged[i] ^= static_cast<std::uint8_t>(0x5A + i);
    auto b = AssetBundle::OpenMemory(std::move(damaged));
    // Refusing the bundle and opening it are both acceptable here. If it opens, each listed entry
    // is read and the result dropped, as only the reading itself is under test.
    if (!b) continue;
    for (const std::string& name : b->Names()) (void)b->ReadBytes(name);
  }
}

// A refused entry leaves the writer usable and its earlier entries unchanged, so Build still works
// afterwards.
TEST(AssetBundleWriter, RejectsBadAndRepeatedNames) {
  AssetBundleWriter w;
  EXPECT_TRUE(w.AddText("a", "1"));
  EXPECT_FALSE(w.AddText("a", "2"));
  EXPECT_FALSE(w.AddText("", "x"));
  EXPECT_FALSE(w.AddText("folder/", "x"));
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // at "nul".
  EXPECT_FALSE(w.AddText(std::string("nul\0name", 8), "x"));
  EXPECT_EQ(w.Count(), 1u);
  auto b = AssetBundle::OpenMemory(*w.Build());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->ReadText("a"), "1");  // the first one stays
}

// The old content is not a bundle, so opening the target proves it was replaced and not appended
// to. The single directory entry shows that nothing else was left beside it.
TEST(AssetBundleWriter, ReplacesTheFileWholeAndLeavesNoTemporaryFiles) {
  TempDir dir;
  std::string target = dir / "levelprefab.ab";
  WriteRaw(target, Bytes{'o', 'l', 'd'});
  AssetBundleWriter w;
  w.AddText("Map1", "{}");
  std::string error;
  ASSERT_TRUE(w.WriteFile(target, &error)) << error;
  auto b = AssetBundle::OpenFile(target);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Names(), std::vector<std::string>{"Map1"});
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) ++files, (void)e;
  EXPECT_EQ(files, 1);
}

TEST(AssetBundleWriter, FailedWriteKeepsThePreviousFile) {
  TempDir dir;
  WriteRaw(dir / "blocker", Bytes{'x'});  // a file where a folder would have to be
  AssetBundleWriter w;
  w.AddText("a", "1");
  std::string error;
  // The parent folder cannot be created, because a plain file already has its name.
  EXPECT_FALSE(w.WriteFile(dir / "blocker/config.ab", &error));
  EXPECT_FALSE(error.empty());

  // The target exists as a folder: the rename fails and the temporary file is removed.
  fs::create_directories(dir.path() / "taken" / "inner");
  error.clear();
  EXPECT_FALSE(w.WriteFile(dir / "taken", &error));
  EXPECT_FALSE(error.empty());
  // The failed rename must leave the existing folder and its contents in place.
  EXPECT_TRUE(fs::is_directory(dir.path() / "taken" / "inner"));
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) ++files, (void)e;
  EXPECT_EQ(files, 2);  // blocker and taken, no leftovers
}
