#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/json/json_nesting.h"
#include "platform/log/log.h"
#include "platform/storage/posix_file.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Save files are small; anything larger is not one of ours.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

std::string Quote(const fs::path& path) {
  std::string quoted(1, '\'');
  quoted.append(path.string()).push_back('\'');
  return quoted;
}
std::string Reason() {
  return std::strerror(errno);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

bool PathExists(const fs::path& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

struct ReadResult {
  enum class State { Missing, Usable, Damaged } state;
  nlohmann::json document;
  std::string problem;
  bool unreadable = false;  // Damaged because it could not be opened, whatever it holds
};

// "is damaged (why)", or "cannot be read (why)" for a file that could not be opened.
std::string Trouble(const ReadResult& result) {
  return (result.unreadable ? " cannot be read (" : " is damaged (") + result.problem + ")";
}

ReadResult Damaged(std::string problem, nlohmann::json parsed = {}) {
  return {ReadResult::State::Damaged, std::move(parsed), std::move(problem)};
}

// Strips nlohmann's "[json.exception.parse_error.101] " prefix.
std::string ParseProblem(const nlohmann::json::exception& e) {
  std::string text = e.what();
  size_t end = text.find("] ");
  return end == std::string::npos ? text : text.substr(end + 2);
}

ReadResult ReadDocument(const fs::path& path, const DurableFile::Validator& validate) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A part of the path that is not a folder: the file cannot be there.
    if (errno == ENOENT || errno == ENOTDIR) return {ReadResult::State::Missing, {}, {}};
    ReadResult unreadable = Damaged(Reason());
    unreadable.unreadable = true;
    return unreadable;
  }
  std::string bytes;
  struct stat info;
  if (fstat(fd, &info) != 0) {
    std::string problem = "cannot inspect it: " + Reason();
    close(fd);
    return Damaged(problem);
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    return Damaged("it is not a regular file");
  }
  if (info.st_size > kMaxFileBytes) {
    close(fd);
    return Damaged("it is larger than " + std::to_string(kMaxFileBytes) + " bytes");
  }
  char buffer[16384];
  while (true) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string problem = "cannot read it: " + Reason();
      close(fd);
      return Damaged(problem);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    if (bytes.size() > static_cast<size_t>(kMaxFileBytes)) {
      close(fd);
      return Damaged("it is larger than " + std::to_string(kMaxFileBytes) + " bytes");
    }
  }
  close(fd);
  if (bytes.empty()) return Damaged("it is empty");
  if (JsonNestingTooDeepAt(bytes)) {
    return Damaged("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  }
  ReadResult result{ReadResult::State::Usable, {}, {}};
  try {
    result.document = nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::exception& e) {
    return Damaged("not valid JSON: " + ParseProblem(e));
  }
  // A document that parses but fails validation is kept, for salvaging.
  if (auto problem = validate(result.document)) return Damaged(*problem, std::move(result.document));
  return result;
}

fs::path FreeAsideName(const fs::path& path) {
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = WithSuffix(path, ".corrupt-" + std::to_string(n));
    if (!PathExists(aside)) return aside;
  }
  return {};
}

// Renames a damaged file to the first free "<name>.corrupt-<n>". Returns the new path, or an
// empty path when it could not be moved.
fs::path KeepAside(const fs::path& path) {
  fs::path aside = FreeAsideName(path);
  if (aside.empty()) {
    Log::Error("cannot keep the damaged save file " + Quote(path) + " aside: no free name");
    return {};
  }
  if (rename(path.c_str(), aside.c_str()) == 0) return aside;
  Log::Error("cannot keep the damaged save file " + Quote(path) + " aside: " + Reason());
  return {};
}

DurableFile::WriteStepObserver writeStepObserver = nullptr;

void Reached(DurableFile::WriteStep step, const fs::path& file) {
  if (writeStepObserver) writeStepObserver(step, file);
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

}  // namespace

void DurableFile::SetWriteStepObserver(WriteStepObserver observer) {
  writeStepObserver = observer;
}

DurableFile::DurableFile(fs::path path) : path_(std::move(path)) {}

fs::path DurableFile::BackupPath() const {
  return WithSuffix(path_, ".bak");
}

std::optional<nlohmann::json> DurableFile::Read(const Validator& validate,
                                                const Salvager& salvage) {
  ReadResult main = ReadDocument(path_, validate);
  if (main.state == ReadResult::State::Usable) return std::move(main.document);
  salvagedFrom_.clear();
  fs::path mainAside, backupAside;
  if (main.state == ReadResult::State::Damaged) {
    fs::path aside = mainAside = writesDisabled_ ? fs::path() : KeepAside(path_);
    damagedInPlace_ = aside.empty();
    Log::Error("save file " + Quote(path_) + Trouble(main) +
               (aside.empty() ? std::string() : "; kept aside as " + Quote(aside)));
  }
  fs::path backupPath = BackupPath();
  ReadResult backup = ReadDocument(backupPath, validate);
  if (backup.state == ReadResult::State::Usable) {
    Log::Warning("save file " + Quote(path_) +
                 (main.state == ReadResult::State::Missing ? " was left half-replaced" : "") +
                 ": read its previous copy " + Quote(backupPath));
    return std::move(backup.document);
  }
  if (backup.state == ReadResult::State::Damaged) {
    fs::path aside = backupAside = writesDisabled_ ? fs::path() : KeepAside(backupPath);
    Log::Error("save file " + Quote(backupPath) + Trouble(backup) +
               (aside.empty() ? std::string() : "; kept aside as " + Quote(aside)));
  }
  if (main.state == ReadResult::State::Missing && backup.state == ReadResult::State::Missing) {
    return std::nullopt;
  }
  // The newer copy first: what can be read of it is closer to the last state.
  for (auto [damaged, aside] : {std::pair{&main, &mainAside}, std::pair{&backup, &backupAside}}) {
    if (damaged->state == ReadResult::State::Damaged && salvage && !damaged->document.is_null() &&
        salvage(damaged->document)) {
      Log::Error("save file " + Quote(path_) + ": read the values of the damaged copy that " +
                 "could be read; the others read as defaults");
      salvagedFrom_ = *aside;
      return std::move(damaged->document);
    }
  }
  Log::Error("save file " + Quote(path_) +
             (backup.state == ReadResult::State::Missing ? " has no previous copy" : "") +
             "; reading defaults");
  return std::nullopt;
}

fs::path DurableFile::KeepCopyAside() {
  if (!salvagedFrom_.empty()) return salvagedFrom_;
  // Values read from the backup (the file itself damaged or half-replaced) are in the backup.
  fs::path source = PathExists(path_) ? path_ : BackupPath();
  fs::path aside = FreeAsideName(path_);
  std::error_code error;
  if (aside.empty() || !fs::copy_file(source, aside, error)) {
    Log::Error("cannot keep a copy of the save file " + Quote(path_) + ": " +
               (aside.empty() ? std::string("no free name") : error.message()));
    return {};
  }
  SyncFolder(FolderOf(path_));
  return aside;
}

bool DurableFile::Write(std::string_view bytes) {
  if (writesDisabled_) return false;
  if (damagedInPlace_) {
    damagedInPlace_ = KeepAside(path_).empty() && PathExists(path_);
    if (damagedInPlace_) {
      Log::Error("save file " + Quote(path_) + " not written: its damaged content is still there");
      return false;
    }
  }
  fs::path folder = FolderOf(path_);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    Log::Error("cannot create the save folder " + Quote(folder) + ": " + error.message());
    return false;
  }
  fs::path temp = WithSuffix(path_, ".tmp");
  auto fail = [&](std::string what) {
    Log::Error("cannot write save file " + Quote(path_) + ": " + what + ": " + Reason());
    unlink(temp.c_str());
    return false;
  };
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("cannot create " + Quote(temp));
  Reached(WriteStep::TempOpened, path_);
  if (!WriteAllBytes(fd, bytes)) {
    int saved = errno;
    close(fd);
    errno = saved;
    return fail("writing " + Quote(temp) + " failed");
  }
  Reached(WriteStep::TempWritten, path_);
  if (fsync(fd) != 0) {
    int saved = errno;
    close(fd);
    errno = saved;
    return fail("syncing " + Quote(temp) + " failed");
  }
  Reached(WriteStep::TempSynced, path_);
  if (close(fd) != 0) return fail("closing " + Quote(temp) + " failed");
  Reached(WriteStep::TempClosed, path_);
  if (PathExists(path_) && !KeepBackup()) return fail("keeping the previous copy failed");
  if (rename(temp.c_str(), path_.c_str()) != 0) {
    int saved = errno;
    if (!PathExists(path_)) rename(BackupPath().c_str(), path_.c_str());
    errno = saved;
    return fail("renaming " + Quote(temp) + " failed");
  }
  Reached(WriteStep::Renamed, path_);
  if (!SyncFolder(folder)) return false;
  Reached(WriteStep::FolderSynced, path_);
  return true;
}

bool DurableFile::KeepBackup() {
  // A hard link keeps the file in place while the backup is replaced. File systems without
  // hard links move the file instead; a crash before the new file is renamed in then leaves
  // only the backup, which Read() falls back to.
  fs::path backup = BackupPath();
  fs::path link = WithSuffix(backup, ".tmp");
  unlink(link.c_str());
  if (::link(path_.c_str(), link.c_str()) == 0) {
    Reached(WriteStep::BackupLinked, path_);
    if (rename(link.c_str(), backup.c_str()) == 0) {
      Reached(WriteStep::BackupKept, path_);
      return true;
    }
    unlink(link.c_str());
    return false;
  }
  if (rename(path_.c_str(), backup.c_str()) != 0) return false;
  Reached(WriteStep::BackupKept, path_);
  return true;
}

bool DurableFile::Exists() const {
  return PathExists(path_) || PathExists(BackupPath());
}

bool DurableFile::Remove() {
  if (writesDisabled_) return false;
  // The backup goes first: a crash in between must not leave a backup that reads as the file.
  bool ok = true;
  for (const fs::path& p :
       {BackupPath(), path_, WithSuffix(path_, ".tmp"), WithSuffix(BackupPath(), ".tmp")}) {
    if (unlink(p.c_str()) != 0 && errno != ENOENT) {
      Log::Error("cannot delete save file " + Quote(p) + ": " + Reason());
      ok = false;
    }
  }
  damagedInPlace_ = false;
  salvagedFrom_.clear();
  if (PathExists(FolderOf(path_))) ok = SyncFolder(FolderOf(path_)) && ok;
  return ok;
}

}  // namespace platform
