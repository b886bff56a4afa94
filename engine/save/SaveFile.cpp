#include "engine/save/SaveFile.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr int kFormat = 1;

std::string ErrnoText(const std::string& what, const fs::path& p) {
  return what + " " + p.string() + ": " + std::strerror(errno);
}

fs::path WithSuffix(const fs::path& p, const std::string& suffix) { return fs::path(p.string() + suffix); }

bool ValidValue(const std::string& tag, const SaveJson& v) {
  if (tag == "string") return v.is_string();
  if (tag == "int") {
    int32_t i;
    try {
      v.get_to(i);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }
  if (tag == "float") {
    float f;
    try {
      v.get_to(f);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }
  return true;  // "object", or a kind from a newer build: kept as it is
}

enum class Read { Missing, Good, Bad };

// The envelope's checksum: FNV-1a over the whole text without the checksum's own digits.
// Any one changed byte changes it.
constexpr std::string_view kSumMember = "\"checksum\":\"";
constexpr size_t kSumDigits = 16;

uint64_t Fnv1a(std::string_view bytes, uint64_t h = 14695981039346656037ull) {
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string SumDigits(uint64_t h) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(kSumDigits, '0');
  for (size_t i = kSumDigits; i-- > 0; h >>= 4) out[i] = kHex[h & 15];
  return out;
}

// True when the digits after the first checksum member match the rest of the text.
bool SumMatches(std::string_view text) {
  const size_t at = text.find(kSumMember);
  if (at == std::string_view::npos) return false;
  const size_t digits = at + kSumMember.size();
  if (text.size() < digits + kSumDigits + 1 || text[digits + kSumDigits] != '"') return false;
  const uint64_t h = Fnv1a(text.substr(digits + kSumDigits), Fnv1a(text.substr(0, digits)));
  return text.substr(digits, kSumDigits) == SumDigits(h);
}

std::mutex& ChecksMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, SaveFile::EntryCheck>& Checks() {
  static std::map<std::string, SaveFile::EntryCheck> checks;
  return checks;
}

// What a read learns about a file besides its entries.
struct FileFacts {
  std::optional<int64_t> savedAt;  // the latest save time the entry checks give
  std::optional<int64_t> writes;   // the envelope's write count
  int64_t format = 0;
  std::string text;  // as read, for a file of a newer format
};

// Reads and checks one save file; on Bad, `error` says why.
Read ReadFile(const fs::path& p, std::map<std::string, std::string>& tags,
              std::map<std::string, std::string>& values, std::string& error, FileFacts& facts) {
  facts = {};
  std::error_code ec;
  if (!fs::exists(p, ec)) return Read::Missing;
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    error = "cannot open it";
    return Read::Bad;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    error = "cannot read it";
    return Read::Bad;
  }
  const std::string text = ss.str();
  if (text.empty()) {
    error = "it is empty";
    return Read::Bad;
  }
  try {
    SaveJson doc = ParseSaveJson(text);
    if (!doc.is_object()) throw SaveError("the document is not an object");
    auto format = doc.find("format");
    if (format != doc.end() && format->is_number_integer()) facts.format = format->get<int64_t>();
    if (facts.format > kFormat) {
      Log::Warning("SaveFile: " + p.string() + " comes from a newer format; reading what this build knows");
      facts.text = text;
    }
    if (doc.find("checksum") != doc.end()) {
      if (!SumMatches(text)) throw SaveError("its checksum does not match its text");
      auto writes = doc.find("writes");
      if (writes != doc.end()) {
        if (!writes->is_number_integer() || writes->get<int64_t>() < 0)
          throw SaveError("\"writes\" is not a count");
        facts.writes = writes->get<int64_t>();
      }
    } else {
      // A file from before the checksum holds only these two; anything else is a damaged name.
      for (const auto& [name, member] : doc.items())
        if (name != "format" && name != "entries") throw SaveError("unknown member \"" + name + "\"");
    }
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) throw SaveError("no \"entries\" object");
    std::lock_guard lock(ChecksMutex());
    for (const auto& [key, entry] : entries->items()) {
      if (!entry.is_object()) throw SaveError("entry \"" + key + "\" is not an object");
      auto t = entry.find("t");
      auto v = entry.find("v");
      if (t == entry.end() || !t->is_string() || v == entry.end())
        throw SaveError("entry \"" + key + "\" lacks its kind or value");
      const std::string& tag = t->get_ref<const std::string&>();
      if (!ValidValue(tag, *v)) throw SaveError("entry \"" + key + "\" does not hold a valid " + tag);
      if (auto check = Checks().find(key); check != Checks().end()) {
        const std::string problem = check->second.problem(*v);
        if (!problem.empty()) throw SaveError("entry \"" + key + "\": " + problem);
        if (check->second.savedAt) {
          const int64_t at = check->second.savedAt(*v);
          if (!facts.savedAt || at > *facts.savedAt) facts.savedAt = at;
        }
      }
      tags[key] = tag;
      values[key] = DumpSaveJson(*v);
    }
  } catch (const SaveError& e) {
    tags.clear();
    values.clear();
    error = e.what();
    return Read::Bad;
  }
  return Read::Good;
}

// The write count at the head of a file's envelope, read from the head alone.
std::optional<int64_t> HeadWrites(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  char buf[128];
  in.read(buf, sizeof buf);
  const std::string_view head(buf, static_cast<size_t>(in.gcount()));
  constexpr std::string_view kMember = "\"writes\":";
  const size_t at = head.find(kMember);
  if (at == std::string_view::npos) return std::nullopt;
  int64_t n = 0;
  const char* from = head.data() + at + kMember.size();
  if (std::from_chars(from, head.data() + head.size(), n).ec != std::errc()) return std::nullopt;
  return n;
}

// Of two good copies, true when the backup holds the later state: by write count where both
// have one, else by the entry checks' save times.
bool BackupIsLater(const FileFacts& main, const FileFacts& backup) {
  if (main.writes && backup.writes) return *backup.writes > *main.writes;
  return main.savedAt && backup.savedAt && *backup.savedAt > *main.savedAt;
}

// A checked key that must stay, held by the backup but missing from the current file.
std::string DroppedKey(const std::map<std::string, std::string>& main,
                       const std::map<std::string, std::string>& backup) {
  std::lock_guard lock(ChecksMutex());
  for (const auto& [key, check] : Checks())
    if (check.stays && backup.count(key) && !main.count(key)) return key;
  return {};
}

// Keeps an untouched copy of a copy of `store` in a newer format, once per content.
fs::path KeepNewerFormat(const fs::path& store, const FileFacts& facts) {
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    const fs::path target =
        WithSuffix(store, ".format" + std::to_string(facts.format) + (n ? "-" + std::to_string(n) : ""));
    if (fs::exists(target, ec)) {
      std::ifstream in(target, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      if (ss.str() == facts.text) return {};
      continue;
    }
    try {
      WriteFileDurably(target, facts.text, false);
    } catch (const SaveError& e) {
      Log::Error(std::string("SaveFile: cannot keep a copy of the newer file: ") + e.what());
      return {};
    }
    Log::Warning("SaveFile: kept a copy of the newer file as " + target.string());
    return target;
  }
  return {};
}

// Moves an unreadable file out of the way under a name that is not taken yet.
fs::path MoveAside(const fs::path& p) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::error_code ec;
  for (int n = 0; n < 10000; ++n) {
    fs::path target = WithSuffix(p, ".corrupt-" + std::string(stamp) + (n ? "-" + std::to_string(n) : ""));
    if (fs::exists(target, ec)) continue;
    fs::rename(p, target, ec);
    if (ec) {
      Log::Error("SaveFile: cannot move " + p.string() + " aside: " + ec.message());
      return {};
    }
    return target;
  }
  return {};
}

// The temporary name, freed of a folder, pipe or the like there (a folder of that name would
// stop every write): such an obstacle is moved aside, not deleted. A link is written through.
fs::path FreeTempPath(const fs::path& path) {
  const fs::path tmp = WithSuffix(path, ".tmp");
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(tmp, ec);
  if (!ec && fs::exists(st) && !fs::is_regular_file(st) && !fs::is_symlink(st) && MoveAside(tmp).empty())
    throw SaveError("SaveFile: " + tmp.string() + " is taken and cannot be moved aside");
  return tmp;
}

void WriteAllAndSync(const fs::path& p, std::string_view data) {
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw SaveError(ErrnoText("SaveFile: cannot create", p));
  // A failed write (a full disk) removes what it wrote: a partial file only takes more space.
  auto fail = [&p, fd](const char* what, bool open) {
    const std::string msg = ErrnoText(what, p);
    if (open) ::close(fd);
    ::unlink(p.c_str());
    throw SaveError(msg);
  };
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("SaveFile: cannot write", true);
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) fail("SaveFile: cannot sync", true);
  if (::close(fd) != 0) fail("SaveFile: cannot close", false);
  // Only a file that reads back as written may later become the backup. Compared a block at a
  // time as it is read; one byte past the end is asked for, so a longer file does not pass.
  const int rfd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (rfd < 0) fail("SaveFile: cannot read back", false);
  char block[16 * 1024];
  size_t seen = 0;
  bool same = true;
  for (;;) {
    const ssize_t n = ::read(rfd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(rfd);
      errno = err;
      fail("SaveFile: cannot read back", false);
    }
    if (n == 0) break;
    const size_t got = static_cast<size_t>(n);
    if (got > data.size() - seen || std::memcmp(block, data.data() + seen, got) != 0) {
      same = false;
      break;
    }
    seen += got;
  }
  ::close(rfd);
  if (!same || seen != data.size()) {
    ::unlink(p.c_str());
    throw SaveError("SaveFile: " + p.string() + " does not read back as written");
  }
}

void SyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::unique_ptr<SaveFile>& DefaultSlot() {
  static std::unique_ptr<SaveFile> slot;
  return slot;
}

}  // namespace

void WriteFileDurably(const fs::path& path, std::string_view contents, bool keepCurrentAsBackup) {
  const fs::path dir = path.parent_path();
  std::error_code ec;
  if (!dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec) throw SaveError("SaveFile: cannot create " + dir.string() + ": " + ec.message());
  }
  const fs::path tmp = FreeTempPath(path);
  WriteAllAndSync(tmp, contents);

  // Keep the current file as the backup. A hard link keeps the current name in place, so
  // there is no moment without a current file; where links are refused, move it instead.
  if (keepCurrentAsBackup && fs::exists(path, ec)) {
    const fs::path bak = WithSuffix(path, ".bak"), bakTmp = WithSuffix(path, ".bak.tmp");
    fs::remove(bakTmp, ec);
    if (::link(path.c_str(), bakTmp.c_str()) == 0) {
      if (::rename(bakTmp.c_str(), bak.c_str()) != 0) Log::Warning(ErrnoText("SaveFile: cannot keep backup", bak));
    } else if (::rename(path.c_str(), bak.c_str()) != 0) {
      Log::Warning(ErrnoText("SaveFile: cannot keep backup", bak));
    }
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const std::string msg = ErrnoText("SaveFile: cannot replace", path);
    fs::remove(tmp, ec);
    throw SaveError(msg);
  }
  SyncFolder(dir);
}

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {
  // Only a writer holds the lock, from its first write on; one held now means another process
  // writes this file.
  TakeLock();
  if (lockFd_ >= 0) {
    ::close(lockFd_);
    lockFd_ = -1;
  }
  Load();
}

SaveFile::~SaveFile() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing drops the lock
}

void SaveFile::TakeLock() {
  // A folder that cannot hold the lock file cannot hold the save either: its writes fail alone.
  const fs::path lockPath = WithSuffix(path_, ".lock");
  std::error_code ec;
  if (!path_.parent_path().empty()) fs::create_directories(path_.parent_path(), ec);
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return;
  while (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      lockedOut_ = true;
      Log::Error("SaveFile: " + path_.string() + " is in use by another copy of the game; this one will not save");
    }
    ::close(lockFd_);
    lockFd_ = -1;
    return;
  }
}

void SaveFile::LockForWriting() {
  if (lockFd_ >= 0 || lockedOut_) return;
  TakeLock();
  if (lockFd_ < 0 || lockedOut_) return;
  // Another process that wrote since this one loaded (and has quit) left a later state.
  const int64_t onDisk = std::max(HeadWrites(path_).value_or(0), HeadWrites(backupPath()).value_or(0));
  if (onDisk > writes_) {
    lockedOut_ = true;
    ::close(lockFd_);
    lockFd_ = -1;
    Log::Error("SaveFile: " + path_.string() + " was written by another copy of the game; this one will not save");
  }
}

namespace {
SaveFile& OpenSlot(std::unique_ptr<SaveFile>& slot, const char* fileName) {
  fs::path want = fs::path(Application::persistentDataPath()) / fileName;
  if (!slot || slot->path() != want) slot = std::make_unique<SaveFile>(want);
  return *slot;
}
std::unique_ptr<SaveFile>& PreferencesSlot() {
  static std::unique_ptr<SaveFile> slot;
  return slot;
}
}  // namespace

SaveFile& SaveFile::Default() { return OpenSlot(DefaultSlot(), kDefaultFileName); }

SaveFile& SaveFile::Preferences() { return OpenSlot(PreferencesSlot(), kPreferencesFileName); }

void SaveFile::CloseDefault() {
  DefaultSlot().reset();
  PreferencesSlot().reset();
}

fs::path SaveFile::backupPath() const { return WithSuffix(path_, ".bak"); }

void SaveFile::Load() {
  std::error_code ec;
  // Leftovers of an interrupted write; the current file or its backup holds the last good state.
  // Another process's are its own.
  if (!lockedOut_) {
    fs::remove(WithSuffix(path_, ".tmp"), ec);
    fs::remove(WithSuffix(path_, ".bak.tmp"), ec);
  }

  std::map<std::string, std::string> tags, values;
  std::string error;
  FileFacts mainFacts, backupFacts;
  const fs::path bak = backupPath();
  auto setAside = [&](const fs::path& p, const std::string& what) {
    if (lockedOut_) {
      Log::Error("SaveFile: " + p.string() + " cannot be read (" + what + ")");
      return;
    }
    fs::path aside = MoveAside(p);
    Log::Error("SaveFile: " + p.string() + " cannot be read (" + what + "); moved to " + aside.string());
    if (!aside.empty()) report_.movedAside.push_back(aside);
  };
  auto keepNewer = [&](const FileFacts& facts) {
    if (facts.format <= kFormat || lockedOut_) return;
    fs::path kept = KeepNewerFormat(path_, facts);
    if (!kept.empty()) report_.newerFormatKept.push_back(kept);
  };
  Read main = ReadFile(path_, tags, values, error, mainFacts);
  std::map<std::string, std::string> bakTags, bakValues;
  std::string bakError;
  Read backup = ReadFile(bak, bakTags, bakValues, bakError, backupFacts);
  if (main == Read::Good && backup == Read::Good) {
    const std::string dropped = DroppedKey(tags, bakTags);
    if (!dropped.empty()) {
      main = Read::Bad;
      error = "it lacks \"" + dropped + "\", which its backup holds";
      tags.clear();
      values.clear();
    }
  }
  if (main == Read::Bad) setAside(path_, error);
  if (main == Read::Good) keepNewer(mainFacts);
  if (backup == Read::Good) keepNewer(backupFacts);
  if (main != Read::Good) {
    if (backup == Read::Good) {
      tags = std::move(bakTags);
      values = std::move(bakValues);
      report_.fromBackup = true;
      Log::Warning("SaveFile: loaded the backup " + bak.string());
    } else if (backup == Read::Bad) {
      setAside(bak, bakError);
    }
  } else if (backup == Read::Good && BackupIsLater(mainFacts, backupFacts)) {
    // Two good copies: the one written later holds the player's latest state.
    tags = std::move(bakTags);
    values = std::move(bakValues);
    report_.fromBackup = true;
    Log::Warning("SaveFile: the backup " + bak.string() + " was saved after " + path_.string() +
                 "; loaded the backup");
  }
  // The current file may replace the backup only when it is what was loaded.
  currentGood_ = main == Read::Good && !report_.fromBackup;
  loadedFrom_ = report_.fromBackup ? bak : main == Read::Good ? path_ : fs::path();
  if (main == Read::Good) writes_ = std::max(writes_, mainFacts.writes.value_or(0));
  if (backup == Read::Good) writes_ = std::max(writes_, backupFacts.writes.value_or(0));
  for (auto& [key, tag] : tags) entries_[key] = Entry{tag, std::move(values[key])};
}

bool SaveFile::SetAsideLoaded(const std::string& why) {
  std::lock_guard lock(mutex_);
  if (loadedFrom_.empty()) return false;
  const fs::path from = loadedFrom_, other = from == path_ ? backupPath() : path_;
  if (!lockedOut_) {
    fs::path aside = MoveAside(from);
    Log::Error("SaveFile: " + from.string() + " cannot be used (" + why + "); moved to " + aside.string());
    if (!aside.empty()) report_.movedAside.push_back(aside);
  }
  entries_.clear();
  loadedFrom_.clear();
  report_.fromBackup = false;
  currentGood_ = false;
  std::map<std::string, std::string> tags, values;
  std::string error;
  FileFacts facts;
  rejected_.push_back(from);
  // A copy set aside is gone from its place; under another process's lock it stays, so the
  // copies refused are remembered.
  if (std::find(rejected_.begin(), rejected_.end(), other) == rejected_.end() &&
      ReadFile(other, tags, values, error, facts) == Read::Good) {
    loadedFrom_ = other;
    report_.fromBackup = other != path_;
    currentGood_ = other == path_;
    Log::Warning("SaveFile: loaded " + other.string() + " instead");
    for (auto& [key, tag] : tags) entries_[key] = Entry{tag, std::move(values[key])};
  }
  return true;
}

void SaveFile::WriteFile() {
  LockForWriting();
  if (lockedOut_)
    throw SaveError("SaveFile: " + path_.string() + " is in use by another copy of the game; not saved");
  const int64_t writes = writes_ + 1;
  const std::string head = "{\"format\":" + std::to_string(kFormat) + "," + std::string(kSumMember);
  std::string doc = "\",\"writes\":" + std::to_string(writes) + ",\"entries\":{";
  bool first = true;
  for (const auto& [key, e] : entries_) {
    if (!first) doc += ',';
    first = false;
    doc += '\n';
    doc += DumpSaveJson(SaveJson(key));
    doc += ":{\"t\":";
    doc += DumpSaveJson(SaveJson(e.tag));
    doc += ",\"v\":";
    doc += e.json;
    doc += '}';
  }
  doc += "\n}}\n";
  doc = head + SumDigits(Fnv1a(doc, Fnv1a(head))) + doc;

  WriteFileDurably(path_, doc, currentGood_);
  currentGood_ = true;
  loadedFrom_ = path_;
  writes_ = writes;
}

void SaveFile::SetEntryCheck(const std::string& key, EntryCheck check) {
  std::lock_guard lock(ChecksMutex());
  if (check.problem) Checks()[key] = std::move(check);
  else Checks().erase(key);
}

void SaveFile::Store(const std::string& key, const char* tag, std::string json) {
  std::lock_guard lock(mutex_);
  std::optional<Entry> old;
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Writing what is already stored changes nothing on disk.
    if (it->second.tag == tag && it->second.json == json) return;
    old = std::move(it->second);
  }
  entries_[key] = Entry{tag, std::move(json)};
  try {
    WriteFile();
  } catch (...) {
    if (old) entries_[key] = std::move(*old);
    else entries_.erase(key);
    throw;
  }
}

std::optional<std::string> SaveFile::RawValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second.json;
}

const SaveFile::Entry* SaveFile::FindKind(const std::string& key, const char* tag) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  if (it->second.tag != tag) {
    Log::Warning("SaveFile: key \"" + key + "\" holds " + it->second.tag + ", not " + tag);
    return nullptr;
  }
  return &it->second;
}

bool SaveFile::HasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return entries_.count(key) != 0;
}

std::vector<std::string> SaveFile::Keys() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& kv : entries_) keys.push_back(kv.first);
  return keys;
}

std::optional<SaveFile::Kind> SaveFile::KindOf(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  const std::string& t = it->second.tag;
  if (t == "string") return Kind::String;
  if (t == "int") return Kind::Int;
  if (t == "float") return Kind::Float;
  return Kind::Object;
}

std::string SaveFile::GetString(const std::string& key, const std::string& fallback) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  const Entry& e = it->second;
  if (e.tag == "string" || e.tag == "object") {
    SaveJson v = ParseSaveJson(e.json);
    if (v.is_string()) return v.get<std::string>();
  }
  Log::Warning("SaveFile: key \"" + key + "\" holds " + e.tag + ", not string");
  return fallback;
}

int32_t SaveFile::GetInt(const std::string& key, int32_t fallback) const {
  std::lock_guard lock(mutex_);
  const Entry* e = FindKind(key, "int");
  return e ? ParseSaveJson(e->json).get<int32_t>() : fallback;
}

float SaveFile::GetFloat(const std::string& key, float fallback) const {
  std::lock_guard lock(mutex_);
  const Entry* e = FindKind(key, "float");
  return e ? ParseSaveJson(e->json).get<float>() : fallback;
}

void SaveFile::SetString(const std::string& key, const std::string& value) {
  Store(key, "string", DumpSaveJson(SaveJson(value)));
}
void SaveFile::SetInt(const std::string& key, int32_t value) { Store(key, "int", DumpSaveJson(SaveJson(value))); }
void SaveFile::SetFloat(const std::string& key, float value) { Store(key, "float", DumpSaveJson(SaveJson(value))); }

void SaveFile::DeleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  Entry old = std::move(it->second);
  entries_.erase(it);
  try {
    WriteFile();
  } catch (...) {
    entries_[key] = std::move(old);
    throw;
  }
}

void SaveFile::DeleteFile() {
  std::lock_guard lock(mutex_);
  LockForWriting();
  if (lockedOut_)
    throw SaveError("SaveFile: " + path_.string() + " is in use by another copy of the game; not deleted");
  for (const fs::path& p : {path_, backupPath(), WithSuffix(path_, ".tmp"), WithSuffix(path_, ".bak.tmp")}) {
    std::error_code ec;
    fs::remove(p, ec);
    if (ec) throw SaveError("SaveFile: cannot delete " + p.string() + ": " + ec.message());
  }
  SyncFolder(path_.parent_path());
  entries_.clear();
  currentGood_ = false;
  loadedFrom_.clear();
}

bool SaveFile::FileExists() const {
  std::error_code ec;
  return fs::exists(path_, ec);
}

}  // namespace engine
