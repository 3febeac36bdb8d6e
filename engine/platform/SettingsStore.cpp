/*
 * Keeps settings in three in-memory maps (saved, pending, this run only) and uses SQLite to make
 * the saved ones last. Construction opens the file, checks, loads and test-writes an existing one,
 * and either keeps the connection or closes it and leaves a report. Reads go through the maps and
 * never touch the database; writes stay in memory until save() sends the pending ones in one
 * transaction and moves them to the saved map. A failed open leaves db_ null, so save() tests it
 * before using the prepared statement.
 */
#include "engine/platform/SettingsStore.h"

#include "engine/platform/DamagedFileMover.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/XdgDirectory.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

namespace dr {

namespace fs = std::filesystem;

namespace {

// Marks our files in the SQLite header ("DRP1"), so a foreign database is never taken for a profile.
constexpr int kApplicationId = 0x44525031;
// examine() reports any other number as damage, so raising this without converting old files would
// set existing profiles aside.
constexpr int kFormatVersion = 1;

// The kind numbers in the CHECK are the values of SettingKind. save() fills only the value column
// of an entry's kind and leaves the other two NULL. examine() compares the table with kColumns, so
// both lists must change together and keep the same order.
const char* const kCreateSchema = "CREATE TABLE entries("
                                  "key TEXT PRIMARY KEY NOT NULL, "
                                  "kind INTEGER NOT NULL CHECK (kind IN (1, 2, 3)), "
                                  "ivalue INTEGER, fvalue REAL, svalue TEXT) WITHOUT ROWID";

struct Column {
  const char* name;
  const char* type;
  int primaryKey;
};
const Column kColumns[] = {{"key", "TEXT", 1},
                           {"kind", "INTEGER", 0},
                           {"ivalue", "INTEGER", 0},
                           {"fvalue", "REAL", 0},
                           {"svalue", "TEXT", 0}};

// What looking into an existing file found.
enum class Verdict { Usable, Damaged, Unreadable };

struct Finding {
  Verdict verdict = Verdict::Usable;
  std::string reason;
};

// An extended SQLite code carries its primary code in the low byte: 267 & 0xff is 11,
// SQLITE_CORRUPT. Only the two codes that speak of the file's content count as damage. A lock held
// too long or an I/O error gives Unreadable, which stops open() from moving a file that may be
// sound.
Finding fromErrorCode(int rc, sqlite3* db) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB) return {Verdict::Damaged, "not a SQLite database"};
  if (primary == SQLITE_CORRUPT) return {Verdict::Damaged, std::string("corrupt: ") + sqlite3_errmsg(db)};
  return {Verdict::Unreadable, sqlite3_errmsg(db)};
}

std::string columnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its length, so that the length counts the bytes of this same UTF-8
  // form. Using that length keeps text with embedded zero bytes whole; NULL becomes "".
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// Runs a query with no parameters and hands each row to `row`; returns the SQLite result code.
template <typename RowFn> int query(sqlite3* db, const char* sql, RowFn&& row) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  // A failed prepare leaves the statement null, so there is nothing to finalize.
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Goes from broad to narrow: a SQLite file, sound content, our application id and version, then
// the columns. The first check that fails supplies the reason, and a failing query is sorted by
// fromErrorCode().
Finding examine(sqlite3* db) {
  // The first read of the header tells a SQLite file from anything else.
  int rc = query(db, "SELECT count(*) FROM sqlite_schema", [](sqlite3_stmt*) {});
  if (rc != SQLITE_OK) return fromErrorCode(rc, db);

  std::string check;
  rc = query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    // A sound file gives the single row "ok", a corrupt one a row for each problem found; the
    // first is enough for the report.
    if (check.empty()) check = columnText(s, 0);
  });
  if (rc != SQLITE_OK) return fromErrorCode(rc, db);
  if (check != "ok") return {Verdict::Damaged, "corrupt: " + check};

  int applicationId = 0;
  int version = 0;
  rc = query(db, "PRAGMA application_id", [&](sqlite3_stmt* s) { applicationId = sqlite3_column_int(s, 0); });
  if (rc == SQLITE_OK)
    rc = query(db, "PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
  if (rc != SQLITE_OK) return fromErrorCode(rc, db);
  if (applicationId != kApplicationId)
    return {Verdict::Damaged,
            "not a profile database (application id " + std::to_string(applicationId) + ")"};
  if (version != kFormatVersion)
    return {Verdict::Damaged, "unknown profile format version " + std::to_string(version)};

  std::size_t index = 0;
  bool layoutMatches = true;
  // Result columns 1, 2 and 5 are the name, declared type and place in the primary key. The index
  // keeps counting after a mismatch, so a missing table ends at 0 and an extra column at 6,
  // neither of which is 5. Its bound is tested first, so extra rows never read past kColumns.
  rc = query(db, "PRAGMA table_info(entries)", [&](sqlite3_stmt* s) {
    if (index >= std::size(kColumns) || columnText(s, 1) != kColumns[index].name ||
        columnText(s, 2) != kColumns[index].type || sqlite3_column_int(s, 5) != kColumns[index].primaryKey)
      layoutMatches = false;
    ++index;
  });
  if (rc != SQLITE_OK) return fromErrorCode(rc, db);
  if (!layoutMatches || index != std::size(kColumns)) return {Verdict::Damaged, "unexpected table layout"};
  return {};
}

// A missing file and an empty one both give false, so open() creates the schema in them. An empty
// file sent to examine() would lack the application id and be called damaged.
bool fileHasContent(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return !ec && size > 0;
}

std::int32_t clampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Converting a finite double beyond float's range is undefined, so it is clamped first: 1e39
// becomes about 3.4e38. Infinities pass through as they are, and NaN is handled first because no
// clamp comparison would catch it.
float clampToFloat(double value) {
  const double largest = std::numeric_limits<float>::max();
  if (std::isnan(value)) return 0.0f;
  if (std::isinf(value)) return static_cast<float>(value);
  return static_cast<float>(std::clamp(value, -largest, largest));
}

const SettingEntry* findIn(const std::map<std::string, SettingEntry>& entries, const std::string& key) {
  const auto it = entries.find(key);
  return it == entries.end() ? nullptr : &it->second;
}

} // namespace

const char* settingKindName(SettingKind kind) {
  switch (kind) {
  case SettingKind::Int:
    return "int";
  case SettingKind::Float:
    return "float";
  case SettingKind::String:
    return "string";
  }
  return "?";
}

void SettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  SystemClock clock;
  open(clock);
}

SettingsStore::SettingsStore(std::string path, const Clock& clock, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {
  open(clock);
}

SettingsStore::~SettingsStore() { closeConnection(); }

std::string SettingsStore::defaultProfilePath() {
  const fs::path dir = xdgDirectory("XDG_DATA_HOME", ".local/share") / "dustriders";
  std::error_code ec;
  fs::create_directories(dir, ec); // a failure shows up, with its reason, when the store opens
  return (dir / "profile.db").string();
}

void SettingsStore::open(const Clock& clock) {
  std::string error;
  const bool existing = path_ != ":memory:" && fileHasContent(path_);
  if (!openConnection(error)) {
    openReport_ = "The profile " + path_ + " could not be opened (" + error +
                  "); progress of this run will not be saved.";
    closeConnection();
    return;
  }
  if (existing) {
    Finding found = examine(db_);
    if (found.verdict == Verdict::Usable) {
      const int rc = loadEntries();
      // Loading may still fail after a clean check, for instance on a lock, so its code goes
      // through the same sorting into damaged or unreadable.
      if (rc != SQLITE_OK) found = fromErrorCode(rc, db_);
    }
    if (found.verdict == Verdict::Usable && !prepareUpsert(error)) found = {Verdict::Unreadable, error};
    if (found.verdict == Verdict::Usable) {
      // When the probe fails, saved_ is kept while the connection is closed: the game reads its
      // old progress, and the null db_ makes save() refuse.
      if (probeWrite(error)) return;
      openReport_ = "The profile " + path_ + " cannot be written (" + error +
                    "); its progress is loaded, but this run is played without saving.";
      closeConnection();
      return;
    }
    // The connection ends before the move, so SQLite does not hold the file open while it is
    // renamed.
    closeConnection();
    // loadEntries() may have stored some rows before it failed; they must not mix with a fresh
    // profile.
    saved_.clear();
    if (found.verdict == Verdict::Unreadable) {
      openReport_ = "The profile " + path_ + " could not be read (" + found.reason +
                    "); it was left untouched and progress of this run will not be saved.";
      return;
    }
    const auto moved = moveDamagedFileAside(path_, clock.now(), error);
    if (!moved) {
      openReport_ = "The profile " + path_ + " is damaged (" + found.reason +
                    ") and could not be moved aside (" + error +
                    "); it was left untouched and progress of this run will not be saved.";
      return;
    }
    damagedCopyPath_ = moved->newPath;
    openReport_ = "The profile " + path_ + " is damaged (" + found.reason + "); it was moved to " +
                  damagedCopyPath_ + " and a fresh profile was started.";
    if (!openConnection(error)) {
      openReport_ +=
          " The fresh profile could not be opened (" + error + "); progress of this run will not be saved.";
      closeConnection();
      return;
    }
  }
  // Reached for a new or empty file, for ":memory:", and for the fresh file after a damaged one
  // was moved. In the last case openReport_ already tells of the move, so a problem here is added
  // to it.
  if (!createSchema(error)) {
    const std::string problem = "The profile " + path_ + " could not be created (" + error +
                                "); progress of this run will not be saved.";
    openReport_ = openReport_.empty() ? problem : openReport_ + " " + problem;
    closeConnection();
  }
}

bool SettingsStore::openConnection(std::string& error) {
  // No SQLITE_OPEN_URI: the path is always a plain file name.
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which carries the message and must be closed;
    // open() does that. It is null when SQLite had no memory for it.
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return false;
  }
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  // FULL: a committed save is on disk before save() returns, so neither a kill nor a power cut loses it.
  sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  return true;
}

bool SettingsStore::probeWrite(std::string& error) {
  // Rewriting the format version goes through the file and its journal as a save does, so a
  // read-only file or folder shows up now and not when the player's progress is at stake.
  const std::string sql =
      "BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(kFormatVersion) + "; COMMIT;";
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  // Autocommit is off only inside a transaction, so nothing is rolled back when BEGIN itself
  // failed.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

void SettingsStore::closeConnection() {
  // The statement goes first: sqlite3_close() refuses to close a connection that still has an
  // unfinalized statement.
  upsert_.reset();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SettingsStore::createSchema(std::string& error) {
  // The table and both header numbers land in one transaction. Otherwise a crash in between could
  // leave a table without our application id, which the next start would judge damaged.
  const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                          "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kFormatVersion) + "; COMMIT;";
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // The message is copied before the ROLLBACK, which would replace the connection's own error
    // text.
    error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return prepareUpsert(error);
}

bool SettingsStore::prepareUpsert(std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "INSERT OR REPLACE INTO entries(key, kind, ivalue, fvalue, svalue) "
                         "VALUES (?1, ?2, ?3, ?4, ?5)",
                         -1, &statement, nullptr) != SQLITE_OK) {
    error = std::string("entries cannot be written: ") + sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    return false;
  }
  upsert_.reset(statement);
  return true;
}

int SettingsStore::loadEntries() {
  // Value columns left NULL read as 0, 0.0 or "", so each entry has defaults in the fields of
  // other kinds. Ranges are not applied here, since setIntRange() can only be called after
  // construction; reads apply them.
  return query(db_, "SELECT key, kind, ivalue, fvalue, svalue FROM entries", [&](sqlite3_stmt* s) {
    SettingEntry entry;
    entry.key = columnText(s, 0);
    const int kind = sqlite3_column_int(s, 1);
    if (kind < 1 || kind > 3) return; // left in the file, invisible to the game
    entry.kind = static_cast<SettingKind>(kind);
    entry.intValue = clampToInt32(sqlite3_column_int64(s, 2));
    entry.floatValue = clampToFloat(sqlite3_column_double(s, 3));
    entry.stringValue = columnText(s, 4);
    saved_[entry.key] = std::move(entry);
  });
}

// The first map that has the key wins, whatever its kind: a pending string hides a saved integer,
// and getInt() then sees 0. The pointer leads into a map, so it is for immediate use.
const SettingEntry* SettingsStore::find(const std::string& key) const {
  if (const SettingEntry* entry = findIn(thisRunOnly_, key)) return entry;
  if (const SettingEntry* entry = findIn(pending_, key)) return entry;
  return findIn(saved_, key);
}

// Narrows to 32 bits first, then to the key's own range if it has one. With the range 0 to 99, 150
// gives 99 and -5 gives 0.
std::int32_t SettingsStore::inRange(const std::string& key, std::int64_t value) const {
  const std::int32_t clamped = clampToInt32(value);
  const auto it = ranges_.find(key);
  return it == ranges_.end() ? clamped : std::clamp(clamped, it->second.first, it->second.second);
}

void SettingsStore::setIntRange(const std::string& key, std::int32_t lowest, std::int32_t highest) {
  // Keeps the pair ordered, as std::clamp requires: a call with 5 and 2 stores 5 and 5. Stored
  // values are left alone and are narrowed when read.
  ranges_[key] = {lowest, std::max(lowest, highest)};
}

std::int32_t SettingsStore::getInt(const std::string& key) const {
  const SettingEntry* entry = find(key);
  // The fallback 0 is narrowed too, so an absent key with the range 1 to 10 reads as 1.
  return inRange(key, entry && entry->kind == SettingKind::Int ? entry->intValue : 0);
}

float SettingsStore::getFloat(const std::string& key) const {
  const SettingEntry* entry = find(key);
  return entry && entry->kind == SettingKind::Float ? entry->floatValue : 0.0f;
}

std::string SettingsStore::getString(const std::string& key) const {
  const SettingEntry* entry = find(key);
  return entry && entry->kind == SettingKind::String ? entry->stringValue : std::string();
}

bool SettingsStore::hasKey(const std::string& key) const { return find(key) != nullptr; }

// A key with a value for this run keeps taking its writes there, which keeps them out of pending_
// and so out of save().
void SettingsStore::put(SettingEntry entry) {
  std::string key = entry.key;
  auto& target = thisRunOnly_.count(key) ? thisRunOnly_ : pending_;
  target[std::move(key)] = std::move(entry);
}

// A write to the key that was already pending stays in pending_, hidden from reads, and the next
// save() still commits it.
void SettingsStore::setIntForThisRun(const std::string& key, std::int32_t value) {
  SettingEntry entry;
  entry.key = key;
  entry.kind = SettingKind::Int;
  entry.intValue = inRange(key, value);
  thisRunOnly_[key] = std::move(entry);
}

void SettingsStore::setInt(const std::string& key, std::int32_t value) {
  SettingEntry entry;
  entry.key = key;
  entry.kind = SettingKind::Int;
  entry.intValue = inRange(key, value);
  put(std::move(entry));
}

std::int32_t SettingsStore::addInt(const std::string& key, std::int64_t delta) {
  // Any step beyond 2^32 ends at a range end anyway; clamping it first keeps the sum inside 64 bits.
  constexpr std::int64_t kWidest = std::int64_t{1} << 32;
  // From 5, a delta of 10^12 is cut to 2^32, the sum is 4294967301, and inRange() brings it down
  // to 2147483647 or the key's highest value.
  const std::int32_t value = inRange(key, getInt(key) + std::clamp(delta, -kWidest, kWidest));
  setInt(key, value);
  return value;
}

void SettingsStore::setFloat(const std::string& key, float value) {
  SettingEntry entry;
  entry.key = key;
  entry.kind = SettingKind::Float;
  entry.floatValue = std::isnan(value) ? 0.0f : value; // SQLite would turn NaN into NULL
  put(std::move(entry));
}

void SettingsStore::setString(const std::string& key, std::string value) {
  SettingEntry entry;
  entry.key = key;
  entry.kind = SettingKind::String;
  entry.stringValue = std::move(value);
  put(std::move(entry));
}

bool SettingsStore::save() {
  lastError_.clear();
  // With nothing pending this succeeds even when no database is open.
  if (pending_.empty()) return true;
  if (!db_) {
    lastError_ = openReport_.empty() ? "the profile is not open" : openReport_;
    return false;
  }
  // Takes the message first, because the reset and the rollback may replace it. A COMMIT that
  // fails on a lock leaves the transaction open, so it must be rolled back before the next save()
  // can begin one.
  auto fail = [this](const std::string& what) {
    lastError_ = what + ": " + sqlite3_errmsg(db_);
    sqlite3_reset(upsert_.get());
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("cannot start saving the profile");
  sqlite3_stmt* s = upsert_.get();
  for (const auto& [key, entry] : pending_) {
    // A statement that has been stepped must be reset before new values are bound. Resetting keeps
    // the old bindings, so they are cleared as well; otherwise an integer's ivalue would be
    // written into the row of the string after it.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, static_cast<int>(entry.kind));
    switch (entry.kind) {
    case SettingKind::Int:
      sqlite3_bind_int(s, 3, entry.intValue);
      break;
    case SettingKind::Float:
      sqlite3_bind_double(s, 4, entry.floatValue);
      break;
    case SettingKind::String:
      sqlite3_bind_text(s, 5, entry.stringValue.data(), static_cast<int>(entry.stringValue.size()),
                        SQLITE_TRANSIENT);
      break;
    }
    if (sqlite3_step(s) != SQLITE_DONE) return fail("cannot save \"" + key + "\"");
  }
  sqlite3_reset(s);
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("cannot commit the profile");
  // Entries move only after the commit, so a failure on the way leaves pending_ complete for
  // another try.
  for (auto& [key, entry] : pending_) saved_[key] = std::move(entry);
  pending_.clear();
  return true;
}

std::vector<std::string> SettingsStore::keys() const {
  std::vector<std::string> result;
  for (const auto& entry : entries()) result.push_back(entry.key);
  return result;
}

// Lays the maps over each other from weakest to strongest, which gives the same winner as find():
// this run, then pending, then saved.
std::vector<SettingEntry> SettingsStore::entries() const {
  std::map<std::string, SettingEntry> merged = saved_;
  for (const auto& [key, entry] : pending_) merged[key] = entry;
  for (const auto& [key, entry] : thisRunOnly_) merged[key] = entry;
  std::vector<SettingEntry> result;
  result.reserve(merged.size());
  for (auto& [key, entry] : merged) {
    // A value may be older than its range, so it is narrowed here as getInt() does.
    if (entry.kind == SettingKind::Int) entry.intValue = inRange(key, entry.intValue);
    result.push_back(std::move(entry));
  }
  return result;
}

} // namespace dr
