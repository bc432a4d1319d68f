/*
 * Keeps a full copy of the settings in memory in front of one SQLite connection. The constructor
 * runs Open, which sets up the connection, checks pages and schema, loads the rows into the cache
 * and prepares the write statements last. Getters read the cache alone. Setters and deletes change
 * the cache first and then run a prepared statement, so a change that fails to reach the file
 * still holds for this run. The statement pointers double as the switch for writing: while they
 * are null, changes stop at the cache.
 */
#include "engine/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Untyped value column: SQLite keeps each value's own type (INTEGER or TEXT), which is what makes
// "absent", "empty text" and "an int" three different things.
constexpr const char* kCreate =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Codes such as busy or disk full stay out of this list, since a match
// leads to the file being moved aside.
bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string ErrorText(sqlite3* db, int rc) {
  std::string s = sqlite3_errstr(rc);
  if (db) {
    const char* m = sqlite3_errmsg(db);
    // The connection's message is added only when it differs from the generic text for rc.
    if (m && s != m) s += std::string(" (") + m + ")";
  }
  return s;
}

// The error_code overload does not throw; a path that cannot be examined counts as absent.
bool Exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(fs::path(p), ec);
}

// Bind a text; an empty view may have a null pointer, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* st, int index, std::string_view t) {
  // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must outlive the
  // step. The setters meet this because RunWrite clears the bindings before they return.
  sqlite3_bind_text(st, index, t.data() ? t.data() : "", static_cast<int>(t.size()), SQLITE_STATIC);
}

// Finalizes the statement when the scope ends.
struct Statement {
  sqlite3_stmt* s = nullptr;
  // Finalizing null does nothing, so returning early after a failed prepare is fine.
  ~Statement() { sqlite3_finalize(s); }
};

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  // An error here is not reported on its own; it surfaces as the failure to open the file.
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::string why;
  OpenResult r = Open(why);
  if (r == OpenResult::Damaged) {
    // The connection has to let go of the file and its journal before MoveAside renames them.
    Close();
    // Open can report damage after Load has filled the cache, for instance while preparing the
    // write statements, so rows of the damaged file are dropped here.
    cache_.DeleteAll();
    if (MoveAside()) {
      Log::Always("settings file " + path_ + " is damaged (" + why + "); moved to " + movedAside_ +
                  ", starting with empty settings");
      // This second attempt normally creates a new file. If it fails too, even as Damaged, nothing
      // more is moved and the store drops to memory only.
      r = Open(why);
    } else {
      r = OpenResult::Failed;
      why = "damaged and could not be moved aside";
    }
  }
  // Close also clears whatever a half-finished Open left behind, and its null statements make
  // later setters stop after the cache. The cache itself is not emptied here.
  if (r != OpenResult::Ok) {
    Close();
    Log::Always("settings file " + path_ + " cannot be used (" + why +
                "); settings are kept in memory only for this run");
  }
}

SqliteSettingsStore::~SqliteSettingsStore() {
  Close();
  if (writeLog_ >= 0) ::close(writeLog_);
}

void SqliteSettingsStore::LogWritesTo(const std::string& path) {
  if (writeLog_ >= 0) ::close(writeLog_);
  writeLog_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (writeLog_ < 0) Log::Always("settings: cannot open the write log " + path);
}

void SqliteSettingsStore::LogWrite(char kind, std::string_view key, std::string_view value) {
  // Without a connection no change can reach the file, so none is logged.
  if (writeLog_ < 0 || !db_) return;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line(1, kind);
  for (std::string_view part : {key, value}) {
    line += ' ';
    for (unsigned char c : part) {
      // Hex keeps spaces and newlines inside keys and values from breaking the line format:
      // storing 5 under "ab" gives "I 6162 35".
      line += kHex[c >> 4];
      line += kHex[c & 15];
    }
  }
  line += '\n';
  // One unbuffered write: a killed process leaves whole lines, at worst a cut last one.
  for (size_t done = 0; done < line.size();) {
    // After a short write the loop carries on from done. An interrupted call is retried, while any
    // other failure gives up on the log line but not on the setting itself.
    ssize_t n = ::write(writeLog_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// Statements are finalized before their connection is closed. Resetting the pointers lets this run
// more than once, as it does when the constructor closes a failed store and the destructor
// follows.
void SqliteSettingsStore::Close() {
  sqlite3_finalize(put_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(deleteAll_);
  put_ = delete_ = deleteAll_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// An early return may leave db_ and some statements set; the constructor calls Close after every
// result except Ok.
SqliteSettingsStore::OpenResult SqliteSettingsStore::Open(std::string& why) {
  std::error_code ec;
  // Must be read before sqlite3_open_v2, which creates a missing file and would make the answer
  // useless.
  bool existed = fs::exists(fs::path(path_), ec);
  if (existed && !fs::is_regular_file(fs::path(path_), ec)) {
    why = "not a regular file";
    return OpenResult::Failed;  // never move a folder or device aside
  }
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, so its message can be read,
    // and it still has to be closed.
    why = ErrorText(db_, rc);
    // An existing file we may not open is "unreadable": moved aside like a damaged one.
    bool unreadable = existed && (rc & 0xff) == SQLITE_CANTOPEN;
    // SQLITE_CANTOPEN for a path that did not exist, such as one in a missing folder, is Failed:
    // there is nothing to move aside.
    return (IsDamage(rc) || unreadable) ? OpenResult::Damaged : OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);  // another instance mid-write is not damage: wait for it

  // The first statement reads the header: a file that is not a database fails here.
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
    char* err = nullptr;
    rc = sqlite3_exec(db_, pragma, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
      why = ErrorText(db_, rc);
      sqlite3_free(err);
      return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
  }

  // Pages may be damaged anywhere; a quick check walks them all (the file is small).
  {
    Statement check;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.s, nullptr);
    if (rc != SQLITE_OK) {
      why = ErrorText(db_, rc);
      return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    // A sound database yields the single row "ok"; otherwise the rows describe problems, and the
    // first one is enough for the log.
    rc = sqlite3_step(check.s);
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(check.s, 0);
      std::string first = t ? reinterpret_cast<const char*>(t) : "";
      if (first != "ok") {
        for (char& ch : first)
          if (ch == '\n' || ch == '\r') ch = ' ';  // one log line
        why = "integrity check: " + first.substr(0, 200);
        return OpenResult::Damaged;
      }
    } else if (rc != SQLITE_DONE) {
      why = ErrorText(db_, rc);
      return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
  }

  // The schema check comes first because it creates the table in a new file, and Load selects from
  // that table.
  if (OpenResult r = CheckSchema(why); r != OpenResult::Ok) return r;
  if (OpenResult r = Load(why); r != OpenResult::Ok) return r;

  // SQLite may open a write-protected file read-only even though read-write was asked for, so a
  // successful open does not prove that writes will work.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    why = "the file is read-only";
    return OpenResult::Failed;  // values were loaded: the run goes on in memory with them
  }

  const char* sql[] = {"INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)",
                       "DELETE FROM settings WHERE key = ?1", "DELETE FROM settings"};
  // Entries pair up with sql by index, so both arrays must keep the same order.
  sqlite3_stmt** out[] = {&put_, &delete_, &deleteAll_};
  for (int i = 0; i < 3; ++i) {
    rc = sqlite3_prepare_v3(db_, sql[i], -1, SQLITE_PREPARE_PERSISTENT, out[i], nullptr);
    if (rc != SQLITE_OK) {
      why = ErrorText(db_, rc);
      return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
  }
  return OpenResult::Ok;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::CheckSchema(std::string& why) {
  Statement tables;
  int rc = sqlite3_prepare_v2(
      db_, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
      &tables.s, nullptr);
  if (rc != SQLITE_OK) {
    why = ErrorText(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  std::vector<std::string> names;
  while ((rc = sqlite3_step(tables.s)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(tables.s, 0);
    names.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
  }
  if (rc != SQLITE_DONE) {
    why = ErrorText(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }

  // A newly created file has no tables, and neither does an existing file of zero length; both get
  // the settings table here.
  if (names.empty()) {
    char* err = nullptr;
    rc = sqlite3_exec(db_, kCreate, nullptr, nullptr, &err);
    // The connection holds its own copy of the message, so err can be freed before ErrorText runs.
    sqlite3_free(err);
    if (rc != SQLITE_OK) {
      why = ErrorText(db_, rc);
      return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    return OpenResult::Ok;
  }
  if (names.size() != 1 || names[0] != "settings") {
    why = "not a settings file (foreign tables)";
    return OpenResult::Damaged;
  }

  Statement info;
  // The pk column is the 1-based place in the primary key, or 0 for a column outside it, which
  // gives the 1 and 0 expected below. Declared types are not compared.
  rc = sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid",
                          -1, &info.s, nullptr);
  if (rc != SQLITE_OK) {
    why = ErrorText(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  std::vector<std::pair<std::string, int>> cols;
  while ((rc = sqlite3_step(info.s)) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(info.s, 0);
    cols.emplace_back(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_int(info.s, 1));
  }
  if (rc != SQLITE_DONE) {
    why = ErrorText(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"value", 0}};
  if (cols != expected) {
    why = "not a settings file (wrong columns)";
    return OpenResult::Damaged;
  }
  return OpenResult::Ok;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::Load(std::string& why) {
  Statement all;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &all.s, nullptr);
  if (rc != SQLITE_OK) {
    why = ErrorText(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  while ((rc = sqlite3_step(all.s)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(all.s, 0));
    // Taking the byte count instead of stopping at a NUL keeps keys with embedded NULs whole. The
    // text is fetched first so that the count refers to its UTF-8 form.
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(all.s, 0)));
    switch (sqlite3_column_type(all.s, 1)) {
      case SQLITE_INTEGER: {
        // Read as 64 bits so the range can be tested: 2147483648 is stored as Other instead of
        // wrapping to a negative int.
        sqlite3_int64 v = sqlite3_column_int64(all.s, 1);
        if (v >= INT_MIN && v <= INT_MAX)
          cache_.Put(std::move(key), static_cast<int>(v));
        else
          cache_.Put(std::move(key), MemorySettingsStore::Other{});  // not an int of ours
        break;
      }
      case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(all.s, 1));
        size_t n = static_cast<size_t>(sqlite3_column_bytes(all.s, 1));
        cache_.Put(std::move(key), std::string(t ? t : "", t ? n : 0));
        break;
      }
      // Real numbers, blobs and NULL end up here.
      default:
        cache_.Put(std::move(key), MemorySettingsStore::Other{});
        break;
    }
  }
  if (rc != SQLITE_DONE) {
    // Reading stopped partway, and a partial set of settings must not pass for the whole.
    cache_.DeleteAll();
    why = ErrorText(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  return OpenResult::Ok;
}

// Takes the first free number: with ".corrupt-1" present the file becomes ".corrupt-2". Taken
// names are skipped because a rename would replace the file already there.
bool SqliteSettingsStore::MoveAside() {
  for (int n = 1; n <= 1000; ++n) {
    std::string target = path_ + ".corrupt-" + std::to_string(n);
    if (Exists(target)) continue;
    std::error_code ec;
    fs::rename(fs::path(path_), fs::path(target), ec);
    if (ec) return false;
    movedAside_ = target;
    // The journal files belong to the damaged file: a stale WAL left here would be replayed
    // into the fresh store.
    for (const char* suffix : {"-wal", "-journal"}) {
      if (!Exists(path_ + suffix)) continue;
      fs::rename(fs::path(path_ + suffix), fs::path(target + suffix), ec);
      // If the journal cannot be moved it is deleted, since it must not stay beside the new file.
      if (ec) fs::remove(fs::path(path_ + suffix), ec);
    }
    // The shared-memory file is just an index of the WAL that SQLite rebuilds, so it is not worth
    // keeping.
    fs::remove(fs::path(path_ + "-shm"), ec);
    return true;
  }
  return false;
}

void SqliteSettingsStore::RunWrite(sqlite3_stmt* stmt, std::string_view what,
                                   std::string_view key) {
  // No transaction is open, so this one step also commits.
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE)
    Log::Always("settings: could not " + std::string(what) + " \"" + std::string(key) + "\" in " +
                path_ + ": " + ErrorText(db_, rc) + " (kept in memory only)");
  // Done after a failure too: a statement must be reset before it can be bound again, and clearing
  // drops the pointers into the caller's text.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

int SqliteSettingsStore::GetInt(std::string_view key, int def) const {
  return cache_.GetInt(key, def);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view def) const {
  return cache_.GetString(key, def);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  cache_.SetInt(key, value);
  if (!put_) return;
  // BindText passes lengths as int, so a longer key could not be bound correctly.
  if (key.size() > static_cast<size_t>(INT_MAX)) {
    Log::Always("settings: key too long, kept in memory only");
    return;
  }
  BindText(put_, 1, key);
  sqlite3_bind_int(put_, 2, value);
  LogWrite('I', key, std::to_string(value));
  RunWrite(put_, "store", key);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  cache_.SetString(key, value);
  if (!put_) return;
  if (key.size() > static_cast<size_t>(INT_MAX) || value.size() > static_cast<size_t>(INT_MAX)) {
    Log::Always("settings: value too long, kept in memory only");
    return;
  }
  BindText(put_, 1, key);
  BindText(put_, 2, value);
  LogWrite('S', key, value);
  RunWrite(put_, "store", key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  cache_.DeleteKey(key);
  // The setters refuse to store keys this long, so there is no row to delete.
  if (!delete_ || key.size() > static_cast<size_t>(INT_MAX)) return;
  BindText(delete_, 1, key);
  LogWrite('D', key, {});
  RunWrite(delete_, "delete", key);
}

void SqliteSettingsStore::DeleteAll() {
  cache_.DeleteAll();
  if (!deleteAll_) return;
  LogWrite('A', {}, {});
  RunWrite(deleteAll_, "delete", "every key");
}

void SqliteSettingsStore::Save() {
  // A passive checkpoint does not wait for other connections; what it cannot copy stays in the
  // WAL, still committed, so the result is ignored.
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::unique_ptr<SettingsStore> MakeSqliteSettingsStore(const std::string& path) {
  auto store = std::make_unique<SqliteSettingsStore>(path);
  // An empty variable counts as unset.
  if (const char* log = std::getenv("GAME_STORE_WRITE_LOG"); log && *log) store->LogWritesTo(log);
  return store;
}

}  // namespace engine
