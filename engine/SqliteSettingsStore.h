#pragma once
// Settings kept in an SQLite file. Every change is its own committed transaction (WAL journal),
// so a process that is killed loses nothing it wrote. Reads come from an in-memory copy loaded
// at open. A damaged file (not a database, corrupt pages, foreign schema, unreadable) is moved
// aside as "<path>.corrupt-N" and the store starts empty; when no file can be used at all the
// store keeps working in memory.
#include <string>
#include <string_view>

#include "engine/MemorySettingsStore.h"
#include "engine/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsStore : public SettingsStore {
 public:
  /// Open (or create) the store file at path.
  explicit SqliteSettingsStore(std::string path);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  int GetInt(std::string_view key, int def = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view def = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  /// Fold the journal into the main file (changes are already committed).
  void Save() override;

  /// Return true while changes reach the file (false: memory only, see the log).
  bool persistent() const { return db_ != nullptr; }
  /// Return the file the store was opened on.
  const std::string& path() const { return path_; }
  /// Return where a damaged file was moved at open, or "" when none was.
  const std::string& movedAsidePath() const { return movedAside_; }
  /// Test switch: append each write to the file at path just before it is committed, one line
  /// "KIND HEXKEY HEXVALUE" (KIND: I int, S text, D delete, A delete all), so a test that kills
  /// the process knows every value the file may hold. MakeSqliteSettingsStore turns it on when
  /// GAME_STORE_WRITE_LOG names a file.
  void LogWritesTo(const std::string& path);

 private:
  enum class OpenResult { Ok, Damaged, Failed };

  OpenResult Open(std::string& why);
  OpenResult CheckSchema(std::string& why);
  OpenResult Load(std::string& why);
  bool MoveAside();
  void Close();
  // Run a prepared write statement that was bound by the caller; logs a failure.
  void RunWrite(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
  void LogWrite(char kind, std::string_view key, std::string_view value);

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  MemorySettingsStore cache_;
  int writeLog_ = -1;  // file descriptor of the write log, or -1
};

}  // namespace engine
