/*
 * Tests the key-value settings store in its two forms, in memory and in an SQLite file. The first
 * half runs the same checks on both, and with SQLite repeats them on a reopened file, so what is
 * read must have reached the disk. The second half is about the file alone: a process killed after
 * writing, damaged or foreign files that are moved aside, and paths that cannot be used. The
 * fixture gives each test its own folder and captures the log, because several outcomes are
 * visible only there.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SqliteSettingsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards; log lines are captured instead of printed.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X characters in place, so it needs a writable
    // string, and tmpl holds the real folder name afterwards.
    std::string tmpl = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "settings.db").string();
    // The sink keeps a pointer to this fixture, so TearDown has to replace it before the fixture
    // is destroyed.
    Log::SetSink([this](LogLevel, std::string_view m) { log_.emplace_back(m); });
  }
  void TearDown() override {
    Log::SetSink({});
    std::error_code ec;
    // The error code overload does not throw, so a failed clean-up does not fail the test.
    fs::remove_all(dir_, ec);
  }
  // The temporary stream is closed at the end of the statement, so the bytes are in the file when
  // this returns.
  static void WriteFile(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
  bool Logged(std::string_view part) const {
    for (const auto& l : log_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path dir_;
  std::string path_;
  std::vector<std::string> log_;
};

// ---------------------------------------------------------------- both stores

struct StoreKind {
  const char* name;
  bool sqlite;
};

// Each test of this fixture runs once per StoreKind.
class SettingsStoreTest : public SettingsFileTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  std::unique_ptr<SettingsStore> Open() {
    return GetParam().sqlite ? MakeSqliteSettingsStore(path_) : MakeMemorySettingsStore();
  }
  // With SQLite, check the value through a fresh open too.
  void ForEachView(std::unique_ptr<SettingsStore>& s,
                   const std::function<void(SettingsStore&)>& check) {
    check(*s);
    if (!GetParam().sqlite) return;
    // The old store is closed before the file is opened again, so the check reads what was stored
    // and not what one open store remembers. s is passed by reference, so the caller goes on with
    // the new store.
    s.reset();
    s = Open();
    check(*s);
  }
};

TEST_P(SettingsStoreTest, TextsRoundTrip) {
  // The text with a NUL gives its length as 10 (3 + 1 + 6 characters), since without it the string
  // would end at the NUL. It and the text of over 100 KB show that values are kept by length and
  // in full.
  const std::string texts[] = {
      "",
      "plain",
      std::string(100 * 1024, 'x') + "end",
      "鸡 ✓ é Ж 🐔",
      ",;/_#",
      "1,2,3;4,5,6;",
      "\"quoted\" and 'single'",
      "line\nbreak\ttab",
      std::string("nul\0inside", 10),
      "   ",
  };
  auto s = Open();
  for (size_t i = 0; i < std::size(texts); ++i) s->SetString("t" + std::to_string(i), texts[i]);
  ForEachView(s, [&](SettingsStore& st) {
    for (size_t i = 0; i < std::size(texts); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(st.HasKey("t" + std::to_string(i)));
      EXPECT_EQ(st.GetString("t" + std::to_string(i), "default"), texts[i]);
    }
  });
}

TEST_P(SettingsStoreTest, IntsRoundTrip) {
  // 7 is the default when these are read back and is not in the list, so a lost value cannot pass
  // as a stored one.
  const int ints[] = {0, 1, -1, 42, INT_MAX, INT_MIN};
  auto s = Open();
  for (size_t i = 0; i < std::size(ints); ++i) s->SetInt("i" + std::to_string(i), ints[i]);
  ForEachView(s, [&](SettingsStore& st) {
    for (size_t i = 0; i < std::size(ints); ++i)
      EXPECT_EQ(st.GetInt("i" + std::to_string(i), 7), ints[i]);
  });
}

TEST_P(SettingsStoreTest, KeysAreExactBytes) {
  auto s = Open();
  const std::string keys[] = {"", "Key_Wickmere_Data", "key_wickmere_data", "键,;/_#\"", " a"};
  // Each key gets a different number, so two keys that were folded together, such as the pair that
  // differs only in case, would show a wrong value.
  for (size_t i = 0; i < std::size(keys); ++i) s->SetInt(keys[i], static_cast<int>(i) + 1);
  ForEachView(s, [&](SettingsStore& st) {
    for (size_t i = 0; i < std::size(keys); ++i)
      EXPECT_EQ(st.GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
    // Only " a" was stored, so finding "a" would mean that keys are trimmed.
    EXPECT_FALSE(st.HasKey("a"));
  });
}

TEST_P(SettingsStoreTest, AbsentDiffersFromEmpty) {
  auto s = Open();
  s->SetString("empty", "");
  ForEachView(s, [](SettingsStore& st) {
    EXPECT_FALSE(st.HasKey("absent"));
    EXPECT_EQ(st.GetString("absent", "10,5,1"), "10,5,1");
    EXPECT_EQ(st.GetInt("absent", 3), 3);
    EXPECT_TRUE(st.HasKey("empty"));
    // A stored empty text wins over the default; only an absent key gives the default.
    EXPECT_EQ(st.GetString("empty", "10,5,1"), "");
  });
}

TEST_P(SettingsStoreTest, TypeMismatchReadsTheDefault) {
  auto s = Open();
  s->SetString("text", "5");
  s->SetInt("int", 5);
  ForEachView(s, [](SettingsStore& st) {
    // The text "5" is not converted to a number, although it looks like one.
    EXPECT_EQ(st.GetInt("text", -9), -9);
    EXPECT_EQ(st.GetString("int", "d"), "d");
    EXPECT_TRUE(st.HasKey("text"));
    EXPECT_TRUE(st.HasKey("int"));
  });
  // A later write of the other type replaces the value and its type.
  s->SetInt("text", 8);
  s->SetString("int", "eight");
  ForEachView(s, [](SettingsStore& st) {
    EXPECT_EQ(st.GetInt("text"), 8);
    EXPECT_EQ(st.GetString("int"), "eight");
  });
}

TEST_P(SettingsStoreTest, DeleteKeyAndDeleteAll) {
  auto s = Open();
  s->SetInt("a", 1);
  s->SetString("b", "2");
  s->SetString("c", "3");
  s->DeleteKey("a");
  // Deleting a key that was never set has no effect on the others.
  s->DeleteKey("never-there");
  ForEachView(s, [](SettingsStore& st) {
    EXPECT_FALSE(st.HasKey("a"));
    EXPECT_EQ(st.GetString("b"), "2");
  });
  s->DeleteAll();
  ForEachView(s, [](SettingsStore& st) {
    EXPECT_FALSE(st.HasKey("b"));
    EXPECT_FALSE(st.HasKey("c"));
  });
  // The store has to stay usable after DeleteAll, not only be empty.
  s->SetInt("after", 1);
  s->Save();
  ForEachView(s, [](SettingsStore& st) { EXPECT_EQ(st.GetInt("after"), 1); });
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreTest,
                         ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- SQLite file behaviour

using SqliteStoreTest = SettingsFileTest;

// Run body in a child process that ends by end() (which must not return), then wait for it.
int RunChild(const std::function<void()>& body, const std::function<void()>& end) {
  // The child is a copy of the whole test process, so it must never return into the test runner;
  // end() and the _exit after it see to that.
  pid_t pid = fork();
  if (pid == 0) {
    body();
    end();
    _exit(99);  // not reached
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST_F(SqliteStoreTest, KilledProcessLosesNothingItWrote) {
  constexpr int kKeys = 300;
  struct Ending {
    const char* name;
    std::function<void()> end;
    bool signalled;
  };
  // _exit skips destructors and exit handlers, and SIGKILL cannot be caught, so neither ending
  // lets the store close itself.
  const Ending endings[] = {
      {"_exit", [] { _exit(0); }, false},
      {"SIGKILL", [] { raise(SIGKILL); }, true},
  };
  for (const auto& e : endings) {
    SCOPED_TRACE(e.name);
    std::error_code ec;
    fs::remove(path_, ec);
    int status = RunChild(
        [&] {
          // Never closed: the store object is leaked on purpose.
          auto* s = new SqliteSettingsStore(path_);
          for (int i = 0; i < kKeys; ++i) {
            // No Save is called, so each setter has to make its own value outlive the process.
            s->SetInt("int" + std::to_string(i), i * 7);
            s->SetString("text" + std::to_string(i), "v," + std::to_string(i) + ";");
          }
        },
        e.end);
    if (e.signalled) {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), SIGKILL);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    SqliteSettingsStore s(path_);
    // Checked first, because a store that had fallen back to memory would only report every key as
    // missing.
    ASSERT_TRUE(s.persistent());
    for (int i = 0; i < kKeys; ++i) {
      ASSERT_EQ(s.GetInt("int" + std::to_string(i), -1), i * 7) << i;
      ASSERT_EQ(s.GetString("text" + std::to_string(i)), "v," + std::to_string(i) + ";");
    }
  }
}

// Make a real store file with n keys, closed cleanly.
void MakeStore(const std::string& path, int n) {
  // The store is destroyed on return, which closes the file. With n = 400 the values alone take
  // 80,000 bytes, enough to fill many pages, so the damage below hits real data.
  SqliteSettingsStore s(path);
  for (int i = 0; i < n; ++i)
    s.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

std::string ReadAll(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs SQL directly through SQLite, to build files that the store itself would not have written.
// It returns nothing because the ASSERT macros need a void function.
void Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(SqliteStoreTest, DamagedFileIsMovedAsideAndAnEmptyStoreUsed) {
  struct Damage {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  // The first five cases break the bytes of the file. The last two are sound SQLite databases
  // whose tables are not the store's, and they are treated in the same way.
  const Damage damages[] = {
      {"garbage",
       [](const std::string& p) {
         std::string junk;
         for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
         WriteFile(p, junk);
       }},
      {"text file", [](const std::string& p) { WriteFile(p, "Key_Wickmere_Data=1,2,3\n"); }},
      {"truncated to half",
       [](const std::string& p) {
         MakeStore(p, 400);
         std::string all = ReadAll(p);
         WriteFile(p, all.substr(0, all.size() / 2));
       }},
      {"truncated inside the header",
       [](const std::string& p) {
         MakeStore(p, 10);
         // An SQLite file header is 100 bytes long, so 60 bytes end in the middle of it.
         WriteFile(p, ReadAll(p).substr(0, 60));
       }},
      {"page overwritten",
       [](const std::string& p) {
         MakeStore(p, 400);
         std::string all = ReadAll(p);
         // Overwrites bytes 4104 to 12287. With pages of 4096 bytes that is the second page after
         // its first 8 bytes, and the whole third one; the first page with the file header stays
         // intact.
         for (size_t i = 4096 + 8; i < 4096 * 3 && i < all.size(); ++i) all[i] = '\x5a';
         WriteFile(p, all);
       }},
      {"foreign tables",
       [](const std::string& p) {
         Exec(p,
              "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a',1)");
       }},
      {"wrong columns",
       [](const std::string& p) { Exec(p, "CREATE TABLE settings(name TEXT, data BLOB)"); }},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.name);
    std::error_code ec;
    // Removes what the previous case moved aside. Otherwise the next file would get number 2 and
    // not the ".corrupt-1" expected below.
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path(), ec);
    log_.clear();
    d.make(path_);
    {
      SqliteSettingsStore s(path_);
      // The store must have started a fresh file at the same path, not merely fallen back to
      // memory.
      EXPECT_TRUE(s.persistent());
      EXPECT_FALSE(s.HasKey("key0"));
      EXPECT_EQ(s.movedAsidePath(), path_ + ".corrupt-1");
      EXPECT_TRUE(fs::exists(path_ + ".corrupt-1"));
      EXPECT_TRUE(Logged("damaged")) << (log_.empty() ? "" : log_[0]);
      s.SetInt("fresh", 1);
    }
    // The first store is closed by the end of its block, so this open shows that the fresh file
    // holds the new value and is itself not taken for damaged.
    SqliteSettingsStore again(path_);
    EXPECT_EQ(again.GetInt("fresh"), 1);
    EXPECT_EQ(again.movedAsidePath(), "");
  }
}

TEST_F(SqliteStoreTest, SecondDamageGetsTheNextNumber) {
  WriteFile(path_, "not a database, first time, long enough to be read as a header......");
  { SqliteSettingsStore s(path_); }
  WriteFile(path_, "not a database, second time, long enough to be read as a header.....");
  SqliteSettingsStore s(path_);
  // The first file still holds number 1, so the second one must not overwrite it.
  EXPECT_EQ(s.movedAsidePath(), path_ + ".corrupt-2");
  EXPECT_TRUE(fs::exists(path_ + ".corrupt-1"));
  EXPECT_TRUE(s.persistent());
}

TEST_F(SqliteStoreTest, JournalOfADamagedFileIsNotReplayedIntoTheFreshStore) {
  // A killed writer leaves its last change in the write-ahead journal beside the file; then the
  // pages of the main file go bad.
  MakeStore(path_, 400);
  // The store is leaked and the child killed, so no clean close folds the journal into the main
  // file and removes it.
  int status = RunChild([&] { (new SqliteSettingsStore(path_))->SetInt("last", 1); },
                        [] { raise(SIGKILL); });
  ASSERT_TRUE(WIFSIGNALED(status));
  // Without a journal left behind the rest of the test would prove nothing.
  ASSERT_TRUE(fs::exists(path_ + "-wal"));
  std::string all = ReadAll(path_);
  // Spoils everything after the first 4096 bytes and leaves the start of the file as it was. The
  // journal beside it is not touched.
  for (size_t i = 4096; i < all.size(); ++i) all[i] = 'Z';
  WriteFile(path_, all);

  {
    SqliteSettingsStore s(path_);
    EXPECT_TRUE(s.persistent());
    EXPECT_EQ(s.movedAsidePath(), path_ + ".corrupt-1");
    EXPECT_FALSE(s.HasKey("key0"));
    // Finding "last" would mean that the old journal had been applied to the new file, mixing
    // pages of two databases.
    EXPECT_FALSE(s.HasKey("last"));
    s.SetInt("fresh", 2);
  }
  SqliteSettingsStore again(path_);
  EXPECT_EQ(again.movedAsidePath(), "");
  EXPECT_EQ(again.GetInt("fresh"), 2);
  EXPECT_FALSE(again.HasKey("last"));
}

TEST_F(SqliteStoreTest, EmptyFileAndMissingFolderStartEmpty) {
  // A file of zero bytes counts as a new database and not as damage, so nothing is moved aside.
  WriteFile(path_, "");
  {
    SqliteSettingsStore s(path_);
    EXPECT_TRUE(s.persistent());
    EXPECT_EQ(s.movedAsidePath(), "");
  }
  std::string nested = (dir_ / "a" / "b" / "settings.db").string();
  // Neither "a" nor "b" exists yet, so opening the store has to create both folders.
  SqliteSettingsStore s(nested);
  EXPECT_TRUE(s.persistent());
  s.SetString("k", "v");
  // Both starts are ordinary ones and leave no line in the log.
  EXPECT_TRUE(log_.empty());
}

TEST_F(SqliteStoreTest, UnusablePathKeepsWorkingInMemory) {
  // A folder where the file should be: nothing to move aside, nothing to open.
  fs::create_directories(path_);
  SqliteSettingsStore s(path_);
  EXPECT_FALSE(s.persistent());
  // The folder must still be in place, neither moved aside nor replaced.
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_TRUE(Logged("memory only"));
  s.SetString("k", "v");
  s.SetInt("n", 3);
  // Values still work for as long as this store lives, though persistent() has told the caller
  // that they will not be kept.
  EXPECT_EQ(s.GetString("k"), "v");
  EXPECT_EQ(s.GetInt("n"), 3);
}

TEST_F(SqliteStoreTest, ForeignValueTypesReadAsNeitherIntNorText) {
  // The value column has no type, so SQLite keeps each value in the type it was given. 4294967296
  // is 2 to the power 32: it is an integer but too large for an int, and cutting it to 32 bits
  // would give 0 instead of the default.
  Exec(path_,
       "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
       "INSERT INTO settings VALUES('real', 1.5), ('blob', x'0102'), ('null', NULL),"
       "('big', 4294967296), ('ok', 12), ('text', 'hi')");
  SqliteSettingsStore s(path_);
  // The table has the columns the store expects, so odd values in it do not make the file count as
  // damaged.
  EXPECT_EQ(s.movedAsidePath(), "");
  for (const char* k : {"real", "blob", "null", "big"}) {
    // The key exists even when its value is NULL or of a foreign type; only reading it gives the
    // default.
    EXPECT_TRUE(s.HasKey(k)) << k;
    EXPECT_EQ(s.GetInt(k, -1), -1) << k;
    EXPECT_EQ(s.GetString(k, "d"), "d") << k;
  }
  EXPECT_EQ(s.GetInt("ok"), 12);
  EXPECT_EQ(s.GetString("text"), "hi");
}

}  // namespace
}  // namespace engine
