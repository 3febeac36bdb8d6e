#pragma once
// The player's profile: a persistent key-value store of 32-bit integers, 32-bit floats and strings,
// kept in one SQLite database file.
//
// - Absent keys read as 0, 0.0f and "". A key holds one kind at a time: a set of another kind
//   replaces it, and reading it as another kind than it holds gives that kind's absent value
//   (hasKey() is still true).
// - Values never wrap: an integer stored beyond the 32-bit range (by another program) reads as the
//   nearest 32-bit value, a float beyond the float range as the largest float of its sign. A key
//   may be given a narrower integer range (setIntRange): from then on every read and write of it is
//   held inside that range, and addInt() sticks at its ends.
// - Writes are held in memory, and reads see them at once. save() commits every pending write in
//   one transaction: after it returns true they survive the process being killed; writes not yet
//   saved are gone after a crash. The destructor does not save; leaving the game calls save().
// - A file that is not one of our profiles (not SQLite, corrupt, a foreign database, another table
//   layout) is never reset silently: it is moved aside (see DamagedFileMover.h), a fresh profile
//   starts, and openReport() says what happened. When even that fails the store still works for
//   this run, but save() returns false and nothing reaches the disk.
// - A profile that can be read but not written (a read-only file or folder) is found out when it
//   opens, by writing to it once: its values are loaded, openReport() says that this run is played
//   without saving, and save() returns false.
// - While another program holds SQLite's lock on the file, opening and saving wait for it up to
//   the busy timeout (kBusyTimeoutMs unless the constructor is told otherwise) before giving up.
// - One profile should belong to one running game; ProfileLock is how a game claims it.
// - Keys and values are stored literally (any bytes, quotes and all). Main thread only.

#include "engine/platform/Clock.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dr {

enum class SettingKind { Int = 1, Float = 2, String = 3 };

const char* settingKindName(SettingKind kind); // "int", "float", "string"

// One stored value; only the field of its kind is meaningful.
struct SettingEntry {
  std::string key;
  SettingKind kind = SettingKind::Int;
  std::int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

class SettingsStore {
public:
  static constexpr int kBusyTimeoutMs = 2000;

  // `path` is a file path or ":memory:" (nothing persists). `clock` stamps the name of a damaged
  // file that is set aside; it is used only inside the constructor.
  explicit SettingsStore(std::string path);
  SettingsStore(std::string path, const Clock& clock, int busyTimeoutMs = kBusyTimeoutMs);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // $XDG_DATA_HOME/dustriders/profile.db, or $HOME/.local/share/dustriders/profile.db when
  // XDG_DATA_HOME is unset or relative; the directory is created. Never throws.
  static std::string defaultProfilePath();

  std::int32_t getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;
  // True only when the key holds exactly the string "true" (case-sensitive).
  bool getFlag(const std::string& key) const { return getString(key) == "true"; }
  bool hasKey(const std::string& key) const;

  void setInt(const std::string& key, std::int32_t value);
  // Adds `delta` to the stored integer (0 when absent or of another kind), held inside the key's
  // range; returns the new value.
  std::int32_t addInt(const std::string& key, std::int64_t delta);
  // Holds every read and write of the integer `key` inside [lowest, highest] from now on.
  void setIntRange(const std::string& key, std::int32_t lowest, std::int32_t highest);
  // Gives `key` a value for this run only: reads see it and later writes change it, but save()
  // never writes it, so the stored value stays the player's own (a test run's --level).
  void setIntForThisRun(const std::string& key, std::int32_t value);
  // NaN cannot be stored in the database; it is kept as 0.0f.
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, std::string value);

  // Commits all pending writes in one transaction. On failure nothing is committed, the writes stay
  // pending (and readable) for the next attempt, and lastError() says why.
  bool save();
  const std::string& lastError() const { return lastError_; }
  std::size_t pendingWriteCount() const { return pending_.size(); }

  // Every key, sorted (byte order), saved, pending or for this run only.
  std::vector<std::string> keys() const;
  // Every entry with its kind, sorted by key, as the game reads it.
  std::vector<SettingEntry> entries() const;

  const std::string& path() const { return path_; }
  // False for ":memory:" and when the profile file could not be opened or created (see openReport()):
  // the store then lives in memory only.
  bool isPersistent() const { return db_ != nullptr && path_ != ":memory:"; }
  // Empty after a clean open; otherwise a sentence for the player's log: what was wrong with the
  // profile and where it went.
  const std::string& openReport() const { return openReport_; }
  // Where a damaged profile was moved, or "" when none was.
  const std::string& damagedCopyPath() const { return damagedCopyPath_; }

private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  void open(const Clock& clock);
  bool openConnection(std::string& error);
  void closeConnection();
  bool createSchema(std::string& error);
  int loadEntries(); // SQLite result code
  bool prepareUpsert(std::string& error);
  bool probeWrite(std::string& error);
  std::int32_t inRange(const std::string& key, std::int64_t value) const;
  const SettingEntry* find(const std::string& key) const;
  void put(SettingEntry entry);

  std::string path_;
  sqlite3* db_ = nullptr;
  int busyTimeoutMs_ = kBusyTimeoutMs; // how long to wait for another program's lock on the file
  Statement upsert_;
  std::map<std::string, SettingEntry> saved_;
  std::map<std::string, SettingEntry> pending_;
  std::map<std::string, SettingEntry> thisRunOnly_; // never saved; shadows saved and pending values
  std::map<std::string, std::pair<std::int32_t, std::int32_t>> ranges_; // key -> lowest, highest
  std::string lastError_;
  std::string openReport_;
  std::string damagedCopyPath_;
};

} // namespace dr
