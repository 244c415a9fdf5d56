/*
 * Does the program's file work with POSIX calls. A whole-file write goes to a temp file beside the
 * target, is flushed, and is then handed to WriteBatch or renamed into place, so the target
 * changes in one step. Deleting a folder tree works on open descriptors instead of paths, stays
 * below an allowed root and refuses links on the way down. Listing and deleting share NamesIn, and
 * Copy joins ReadFile with WriteFileAtomic.
 */
#include "platform/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/core/write_batch.h"
#include "platform/core/write_faults.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // Takes ownership. A negative number stands for none, so the result of a failed open can be
    // passed in and tested with Valid.
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same number twice, perhaps after the system had given it to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    void Reset(int fd)
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes)
{
    // write may take fewer bytes than asked, so the loop goes on with the rest. A call interrupted
    // by a signal is repeated.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The names in an open folder, without "." and "..".
std::vector<std::string> NamesIn(int folderFd)
{
    std::vector<std::string> names;
    // closedir also closes the descriptor it reads from, so the listing runs on a duplicate and
    // the caller's stays open. Both share one read position, so listing the same descriptor again
    // would start at the end.
    int listFd = ::dup(folderFd);
    if (listFd < 0) return names;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return names;
    }
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

bool IsRealFolderAt(int parentFd, const char* name)
{
    // A link to a folder does not count as a folder here, so DeleteContents unlinks it and List
    // reports it as no folder.
    struct stat info {};
    return ::fstatat(parentFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

// Removes what an open folder holds; links are removed, never followed.
void DeleteContents(int folderFd, DotEntries dotEntries)
{
    for (const std::string& name : NamesIn(folderFd)) {
        // Applies at every depth. A subfolder that keeps a dot entry stays too, because a folder
        // that is not empty cannot be removed.
        if (dotEntries == DotEntries::Keep && name[0] == '.') continue;
        if (IsRealFolderAt(folderFd, name.c_str())) {
            // O_NOFOLLOW tests again at the open, in case the name became a link after the check.
            Descriptor sub(::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (sub.Valid()) DeleteContents(sub.Get(), dotEntries);
            ::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(folderFd, name.c_str(), 0);
        }
    }
}

// The path with its trailing separators dropped ("a/b/" -> "a/b").
fs::path WithoutTrailingSeparator(fs::path path)
{
    while (!path.empty() && !path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

}  // namespace

bool Files::Exists(const fs::path& path)
{
    struct stat info {};
    // lstat looks at the link itself, so a link whose target is gone still exists here; IsFolder
    // follows links.
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool Files::IsFolder(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Files::CreateFolders(const fs::path& path)
{
    fs::path sofar;
    for (const fs::path& part : WithoutTrailingSeparator(path)) {
        sofar /= part;
        if (part == sofar.root_path()) continue;
        struct stat info {};
        if (::stat(sofar.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return false;
            continue;
        }
        // EEXIST means that someone made the entry after the stat above, which is fine if it is a
        // folder.
        if (::mkdir(sofar.c_str(), 0755) != 0 && !(errno == EEXIST && IsFolder(sofar))) return false;
    }
    return true;
}

bool Files::DeleteFolderTree(const fs::path& folder, const fs::path& allowedRoot, DotEntries dotEntries)
{
    if (folder.empty() || allowedRoot.empty()) return false;
    // Both paths are compared as normalized text. With root /d, the folder /d/a/../b gives b,
    // /d/../e gives ../e and is refused, and /d itself gives "." and is refused.
    const fs::path root = WithoutTrailingSeparator(fs::absolute(allowedRoot).lexically_normal());
    const fs::path target = WithoutTrailingSeparator(fs::absolute(folder).lexically_normal());
    const fs::path inside = target.lexically_relative(root);
    if (inside.empty() || inside == "." || *inside.begin() == "..") return false;

    // Walk down from the root one name at a time, refusing any link.
    Descriptor current(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!current.Valid()) return false;
    std::vector<std::string> names;
    for (const fs::path& part : inside) names.push_back(part.string());
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        int next = ::openat(current.Get(), names[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // A missing folder on the way means there is nothing to delete, which counts as success. A
        // link makes the open fail with another error and gives false.
        if (next < 0) return errno == ENOENT;
        current.Reset(next);
    }
    const char* last = names.back().c_str();
    struct stat info {};
    if (::fstatat(current.Get(), last, &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(info.st_mode)) return false;
    Descriptor targetFd(::openat(current.Get(), last, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!targetFd.Valid()) return false;
    // If entries remain, such as kept dot entries, the folder itself stays as well, and the result
    // is still true.
    DeleteContents(targetFd.Get(), dotEntries);
    ::unlinkat(current.Get(), last, AT_REMOVEDIR);
    return true;
}

bool Files::RemoveFile(const fs::path& path) { return ::unlink(path.c_str()) == 0; }

bool Files::Rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

bool Files::RenameDurably(const fs::path& from, const fs::path& to)
{
    if (!Rename(from, to)) return false;
    // A failure to flush the folder loses nothing already written.
    fs::path parent = to.parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    Descriptor folderFd(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Valid()) ::fsync(folderFd.Get());
    return true;
}

bool Files::Copy(const fs::path& from, const fs::path& to)
{
    // Holds the whole file in memory. The copy gets the mode that WriteFileAtomic sets, not that
    // of the source.
    std::optional<std::string> bytes = ReadFile(from);
    return bytes && WriteFileAtomic(to, *bytes);
}

std::optional<std::vector<FolderEntry>> Files::List(const fs::path& folder)
{
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return std::nullopt;
    std::vector<FolderEntry> entries;
    for (std::string& name : NamesIn(fd.Get())) {
        // Must come before the next line, which moves the name away.
        bool isFolder = IsRealFolderAt(fd.Get(), name.c_str());
        entries.push_back({std::move(name), isFolder});
    }
    // readdir promises no order. Names compare by bytes, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::uint64_t> Files::FreeSpace(const fs::path& path)
{
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) return std::nullopt;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize.
    return static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
}

bool Files::IsWritable(const fs::path& folder)
{
    std::string name = (folder / ".write-probe-XXXXXX").string();
    // Creating a file also catches what permission bits do not show, such as a read-only mount.
    // mkstemp replaces the Xs in the string itself.
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

std::optional<std::string> Files::ReadFile(const fs::path& path, std::uintmax_t maxBytes)
{
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return std::nullopt;
    struct stat info {};
    // Asks about the opened file and not the path, so the answer belongs to what is read below.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) return std::nullopt;  // it grew while read
    }
    return bytes;
}

bool Files::WriteFileAtomic(const fs::path& path, std::string_view bytes)
{
    const WriteFaults::Fault fault = WriteFaults::Next();
    if (fault == WriteFaults::Fault::Stopped) return false;
    const fs::path target = WithoutTrailingSeparator(path);
    if (!target.has_filename()) return false;
    // Kept in the target's folder because rename cannot cross file systems.
    std::string temp = target.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    if (fault == WriteFaults::Fault::Torn) {
        // Leaves a temp file with the first half, 5 of 11 bytes, and does not touch the target.
        WriteAll(fd, bytes.substr(0, bytes.size() / 2));
        ::close(fd);
        return false;
    }
    if (fault == WriteFaults::Fault::NoSpace) {
        ::close(fd);
        ::unlink(temp.c_str());
        errno = ENOSPC;
        return false;
    }
    // mkstemp creates the file readable by its owner alone, hence the fchmod. The flush must come
    // before the rename, or a power cut could leave the target's name on incomplete data.
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // close comes first in the expression, so it runs after a failed write too, and its own error
    // counts.
    ok = ::close(fd) == 0 && ok;
    // Once the batch has taken the pair, the temp file must stay, so this returns before the
    // rename and the cleanup.
    if (ok && WriteBatch::Take(temp, target)) return true;
    ok = ok && RenameDurably(temp, target);
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
