// Backups of a file before a text overwrites it, as the user's backup setting asks: beside the
// file with ".bak", or in a backup folder under the file's own name or a dated name.
#pragma once

#include <cstdint>
#include <string>

#include "core/text.h"
#include "os/ticks.h"

namespace qx {

// The backup setting: the low 4 bits of BACKUP (0 none; bit 0: the backup folder) and BAKDIR
// (the backup folder; relative to the file's folder unless absolute; "" for the subfolder "bak").
struct BackupSetting {
  int value = 0;
  std::string folder;
};

// The setting as the system settings record holds it (see textio_init).
BackupSetting backup_setting();

// Where the backup of file (a full path in the internal encoding) goes under the setting, for a
// file whose recorded last-write time is write_time (a file time; dated names use it in local
// time). Creates the backup folder when it is missing. Empty when no backup is to be made or no
// name can be had (999 dated backups of the same second).
std::string backup_path(const std::string& file, const BackupSetting& setting, uint64_t write_time);

// The dated name of a file for a local time, without the "~n" suffix: "a.txt" becomes
// "a_20261207_090503.txt".
std::string dated_name(const std::string& file, const os::SystemTime& local);

// A path split before the extension's dot; the extension keeps its dot ("" when none).
struct NameParts {
  std::string stem, extension;
};
NameParts split_extension(const std::string& path);

// A file time as local calendar time, with the machine's current time-zone bias.
os::SystemTime local_time_of(uint64_t file_time);

// Deletes the oldest dated backups of file in folder (both in the internal encoding, folder
// ending in a separator) until at most keep remain. Returns how many were deleted.
int prune_dated_backups(const std::string& folder, const std::string& file_name, int keep);

// How many earlier dated backups of a file are kept.
inline constexpr int kDatedBackupsKept = 101;

// Copies the text's file to its backup, as the setting asks; no dated backup is made of a
// segment of a larger file. Returns 1 when a backup was made; 0 when none was made (no setting,
// no file on disk, or the copy failed).
int make_backup(Text* text);

}  // namespace qx
