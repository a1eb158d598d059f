#pragma once

/// Folders by absolute path, and sizes for the player to read. Failures raise the file system's errors.
namespace Tolvex::FileUtils {

/// Empties a folder, which stays.
void ClearDirectory(const std::filesystem::path& path);
void DeleteDirectory(const std::filesystem::path& path, bool deleteContents);
/// `overrideExisting` allows the target folder to exist, not its files.
void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& target, bool overrideExisting);
/// Takes the place of whatever is at the target, in one step where the file system can.
void MoveDirectory(const std::filesystem::path& source, const std::filesystem::path& target);
/// Has `fill` write a new folder beside the target, which it then replaces. If `fill` throws, the target is untouched.
void ReplaceDirectory(const std::filesystem::path& target,
                      const std::function<void(const std::filesystem::path&)>& fill);
/// Where a file system cannot exchange two folders, a replacement moves the old one aside before the new one comes
/// in: a process killed between the two leaves no folder at the target. This puts the old one back. Whether anything
/// was put back.
bool RestoreReplacedDirectory(const std::filesystem::path& target);

enum class FileSizeScale { KB, MB, GB };

/// In the smallest scale, of 1000 each, in which the value is at most 1000.
std::pair<double, FileSizeScale> BytesToScaled(int64_t bytes);
double BytesToScaled(int64_t bytes, FileSizeScale targetScale);

std::string LocalizedFileSizeScale(FileSizeScale scale);
/// As in "12.34 MB".
std::string LocalizeScaledBytes(double totalSize, FileSizeScale targetScale);
std::string BytesToLocalizedString(int64_t bytes);
std::string BytesToLocalizedString(int64_t bytes, FileSizeScale targetScale);

}  // namespace Tolvex::FileUtils
