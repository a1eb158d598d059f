/*
 * Replaces, moves, copies and deletes folders, and turns byte counts into text for display.
 * ReplaceDirectory fills a hidden draft beside the target and lets MoveDirectory put it in place,
 * so a failed fill leaves the old folder as it was. Where the two folders cannot be swapped in one
 * step, the old one waits under a hidden name, and RestoreReplacedDirectory brings it back after
 * an interruption.
 */
#include "framework/services/files/FileUtils.h"

#include <cstdio>

#include <fcntl.h>

#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"

namespace Tolvex::FileUtils {

namespace fs = std::filesystem;

namespace {

// Units are decimal: 1 KB is 1000 bytes, not 1024.
constexpr double BYTES_PER_STEP = 1000;

/// A hidden name in the same folder, and so on the same file system.
fs::path Beside(const fs::path& path, std::string_view suffix) {
    // A path that ends in a separator has no file name, so its parent is used: "a/levels" and
    // "a/levels/" with "old" both give "a/.levels.old".
    const fs::path named = path.has_filename() ? path : path.parent_path();
    return named.parent_path() / fmt::format(".{}.{}", named.filename().string(), suffix);
}

}  // namespace

void ClearDirectory(const fs::path& path) {
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) fs::remove_all(entry);
}

void DeleteDirectory(const fs::path& path, bool deleteContents) {
    if (!fs::is_directory(path)) return;
    if (deleteContents) ClearDirectory(path);
    // Without deleteContents, a folder that still holds something makes this raise, and its
    // contents stay.
    fs::remove(path);
}

void CopyDirectory(const fs::path& source, const fs::path& target, bool overrideExisting) {
    if (!overrideExisting && fs::exists(target))
        throw IOError("Directory in path " + target.string() + " already exists.");
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive);
}

void MoveDirectory(const fs::path& source, const fs::path& target) {
    if (!fs::is_directory(source)) throw IOError("Directory in path " + source.string() + " does not exist.");
    if (!fs::exists(target)) {
        // A rename needs the target's parent folder to exist. The path is made absolute because a
        // bare relative name has an empty parent.
        fs::create_directories(Beside(fs::absolute(target), "old").parent_path());
        fs::rename(source, target);
    } else if (fs::equivalent(source, target)) {
        // Both paths name the same folder. Going on would end in deleting its only copy.
        return;
    } else if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        // After the exchange the source path holds the old target. The target path was never
        // without a folder.
        fs::remove_all(source);
    } else {
        // This file system cannot exchange. The old folder is still kept until the new one is in place.
        const fs::path old = Beside(target, "old");
        // A leftover with contents would make the next rename fail.
        fs::remove_all(old);
        fs::rename(target, old);
        std::error_code error;
        fs::rename(source, target, error);
        if (error) {
            // Puts the old folder back before raising, so the caller still has a target.
            fs::rename(old, target);
            throw fs::filesystem_error("cannot move", source, target, error);
        }
        fs::remove_all(old);
    }
}

void ReplaceDirectory(const fs::path& target, const std::function<void(const fs::path&)>& fill) {
    const fs::path draft = Beside(target, "draft");
    fs::remove_all(draft);  // left by a save that was killed
    fs::create_directories(draft);
    try {
        fill(draft);
        MoveDirectory(draft, target);
    } catch (...) {
        std::error_code ignored;
        // The error code keeps a failed clean-up from replacing the exception that is being passed
        // on.
        fs::remove_all(draft, ignored);
        throw;
    }
}

bool RestoreReplacedDirectory(const fs::path& target) {
    std::error_code error;
    const fs::path old = Beside(target, "old");
    // A target that exists wins over the kept folder, so call this before anything creates the
    // target anew. True means that a folder was brought back.
    if (fs::exists(target, error) || !fs::is_directory(old, error)) return false;
    fs::rename(old, target, error);
    return !error;
}

std::pair<double, FileSizeScale> BytesToScaled(int64_t bytes) {
    for (FileSizeScale scale : {FileSizeScale::KB, FileSizeScale::MB}) {
        // 1,500 bytes give 1.5 KB. 2,500,000 are 2500 KB, above the limit, and so become 2.5 MB.
        // Exactly 1,000,000 stay 1000 KB.
        if (const double value = BytesToScaled(bytes, scale); value <= BYTES_PER_STEP) return {value, scale};
    }
    return {BytesToScaled(bytes, FileSizeScale::GB), FileSizeScale::GB};
}

double BytesToScaled(int64_t bytes, FileSizeScale targetScale) {
    // The enumerator's number is used as an exponent here and as an index into KEYS below, so the
    // order KB, MB, GB must hold in both places.
    return static_cast<double>(bytes) / std::pow(BYTES_PER_STEP, static_cast<int>(targetScale) + 1);
}

std::string LocalizedFileSizeScale(FileSizeScale scale) {
    constexpr std::array KEYS{"KB_key", "MB_key", "GB_key"};
    // A missing translation gives an empty unit, and the number is still shown.
    return App::LocalizationManager().GetString(KEYS.at(static_cast<size_t>(scale))).value_or("");
}

std::string LocalizeScaledBytes(double totalSize, FileSizeScale targetScale) {
    return FormatNumber(totalSize, "F2") + " " + LocalizedFileSizeScale(targetScale);
}

std::string BytesToLocalizedString(int64_t bytes) {
    const auto [value, scale] = BytesToScaled(bytes);
    return LocalizeScaledBytes(value, scale);
}

std::string BytesToLocalizedString(int64_t bytes, FileSizeScale targetScale) {
    return LocalizeScaledBytes(BytesToScaled(bytes, targetScale), targetScale);
}

}  // namespace Tolvex::FileUtils
