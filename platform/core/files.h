#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

// What a folder deletion does with entries whose names begin with a point.
enum class DotEntries { Keep, Delete };

// Files and folders. Every writer of the player's data goes through
// WriteFileAtomic (or Copy), so a failed write never leaves a half file.
class Files {
public:
    // A file, folder or link of that name exists (no wildcards).
    static bool Exists(const std::filesystem::path& path);
    static bool IsFolder(const std::filesystem::path& path);

    // Creates every missing folder along the path. True when the whole path
    // now is a folder (also for an empty path); false when a component is a
    // file or a folder cannot be created (the folders made before stay).
    static bool CreateFolders(const std::filesystem::path& path);

    // Deletes a folder with everything in it, never following a symbolic
    // link (a link inside is removed as a link). Refused (false) unless the
    // folder lies strictly below allowedRoot with no link on the way, and
    // unless it is a folder. A folder that does not exist gives true. Entries
    // that cannot be deleted stay and do not change the result.
    static bool DeleteFolderTree(const std::filesystem::path& folder,
                                 const std::filesystem::path& allowedRoot, DotEntries dotEntries);

    static bool RemoveFile(const std::filesystem::path& path);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // The same, with the rename itself made durable (its folder flushed).
    static bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

    // Copies a file over the target through a temp file and a rename.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);

    // The entries of a folder without "." and "..", sorted by name; nothing
    // when the folder cannot be listed.
    static std::optional<std::vector<FolderEntry>> List(const std::filesystem::path& folder);

    // Bytes the user may still write on the file system holding the path.
    static std::optional<std::uint64_t> FreeSpace(const std::filesystem::path& path);

    // True when a file can be created in the folder (tried, then removed).
    static bool IsWritable(const std::filesystem::path& folder);

    // The whole file; nothing when it cannot be read or holds more than
    // maxBytes (so a reader never takes in more than it could hold).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                               std::uintmax_t maxBytes = UINTMAX_MAX);

    // Writes a temp file beside the target, flushes it and renames it over
    // the target (inside an open WriteBatch, leaves the rename to the
    // batch). False on any failure; the old file then stays whole.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace platform
