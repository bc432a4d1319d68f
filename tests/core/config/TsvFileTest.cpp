#include "core/config/TsvFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/core/config/ConfigTestUtil.h"

namespace game {
namespace {

TEST(TsvFileTest, HeaderRowsAndTheirLines) {
  // A byte order mark, CR line ends, a blank line and a missing last line end, as editors save.
  TsvFile f = TsvFile::Parse("\xEF\xBB\xBFid\tname\r\n1\ta b\r\n\r\n2\t\r\n3\tc");
  EXPECT_EQ(f.header, (std::vector<std::string>{"id", "name"}));
  ASSERT_EQ(f.rows.size(), 3u);
  EXPECT_EQ(f.rows[0][1], "a b");
  EXPECT_EQ(f.rows[1], (TableRow{"2", ""}));
  EXPECT_EQ(f.lines, (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(f.LineOf(2), 5);
  EXPECT_EQ(f.LineOf(9), 0);
  EXPECT_EQ(f.ColumnName(1), "name");
  EXPECT_EQ(f.ColumnName(7), "");
}

TEST(TsvFileTest, ReadsAFileOrSaysWhyNot) {
  cfgtest::TempDir dir;
  std::ofstream(dir.path() / "t.tsv") << "a\tb\n1\t2\n";
  std::string error;
  auto f = TsvFile::Read((dir.path() / "t.tsv").string(), error);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->rows.size(), 1u);
  EXPECT_FALSE(TsvFile::Read((dir.path() / "none.tsv").string(), error));
  EXPECT_NE(error.find("none.tsv"), std::string::npos);
}

}  // namespace
}  // namespace game
