#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One JSON document kept in a file that a crash or power loss never leaves torn.
//
// A write goes to "<name>.tmp" in the same folder (every write and the close checked, then
// fsync), the current file is kept as "<name>.bak" (hard-linked, or renamed where the file
// system has no hard links), the temporary file is renamed over "<name>" and the folder is
// fsynced. A read that finds "<name>" damaged, or missing while "<name>.bak" exists (a write
// interrupted between the two renames), falls back to "<name>.bak". A damaged file is never
// overwritten or deleted: it is renamed to "<name>.corrupt-<n>" with the first free n, and the
// error names it.
class DurableFile {
 public:
  // Returns why a parsed document is unusable, or std::nullopt when it is fine.
  using Validator = std::function<std::optional<std::string>(const nlohmann::json&)>;

  // The steps of Write(), in order; the backup steps happen only when the file exists.
  enum class WriteStep {
    TempOpened,    // "<name>.tmp" created, nothing written yet
    TempWritten,   // every byte written, not yet synced
    TempSynced,    // fsync done, not yet closed
    TempClosed,    // closed, the current file untouched
    BackupLinked,  // the current file hard-linked as "<name>.bak.tmp"
    BackupKept,    // the current file kept as "<name>.bak"
    Renamed,       // "<name>.tmp" renamed over "<name>", the folder not yet synced
    FolderSynced,  // done
  };
  // Called after each step of every write; crash tests stop the process there to check that a
  // crash at any step leaves the old or the new document. None by default.
  using WriteStepObserver = void (*)(WriteStep step, const std::filesystem::path& file);
  static void SetWriteStepObserver(WriteStepObserver observer);

  explicit DurableFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path BackupPath() const;

  // Drops the unusable parts of a damaged document in place; true when what is left is usable.
  using Salvager = std::function<bool(nlohmann::json&)>;

  // The document of the file, else of its backup; std::nullopt when neither exists or holds a
  // usable document (damage is logged as an error, a fallback to the backup as a warning).
  // With `salvage`, a damaged file that parses and has no usable backup yields what `salvage`
  // keeps of it (the file itself is still kept aside whole).
  std::optional<nlohmann::json> Read(const Validator& validate, const Salvager& salvage = {});
  // Copies the file as it is on disk (its backup when only that is there) to the first free
  // "<name>.corrupt-<n>", for a file that reads but holds a value its reader cannot use; the
  // path of the copy, or an empty path (with an error) when it could not be made. After a
  // salvaging read, the damaged copy read from is already aside: its path is returned.
  std::filesystem::path KeepCopyAside();
  // Replaces the file with `bytes` as described above; false (with an error logged) when any
  // step failed, in which case the previous file is still in place and a later write starts
  // again from scratch.
  bool Write(std::string_view bytes);
  // Keeps the file as it is from now on: Write() and Remove() do nothing and return false, without
  // an error (the save folder cannot be used, and that was said once), and a damaged file is left
  // in place.
  void DisableWrites() { writesDisabled_ = true; }
  // True when the file or its backup exists.
  bool Exists() const;
  // Deletes the file, its backup and a left-over temporary file; damaged copies kept aside stay.
  bool Remove();

 private:
  // Makes the current file the backup; false (errno set) on failure.
  bool KeepBackup();

  std::filesystem::path path_;
  // Set when a damaged file could not be renamed aside: writing would overwrite it.
  bool damagedInPlace_ = false;
  bool writesDisabled_ = false;
  // The damaged copy kept aside that the last Read() salvaged its document from.
  std::filesystem::path salvagedFrom_;
};

}  // namespace platform
