#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A type of file of ours as the desktop's file managers should know it.
struct FileType {
    std::string mimeType;   // "application/x-..."
    std::string comment;    // what the file manager calls it
    std::string glob;       // "*.pip"
    // The comment in other languages: {"zh_TW", "..."}; a desktop in one of
    // them shows that instead.
    std::vector<std::pair<std::string, std::string>> localComments = {};
};

// One size of the type's icon, as PNG bytes of size x size pixels.
struct FileTypeIcon {
    int size = 48;
    std::string png;
};

// Registers the type the freedesktop way under the user's data folder: a
// shared-mime-info package (mime/packages/) and the icons (icons/hicolor/),
// then update-mime-database when it is installed. Files already as they
// should be are not written again, so this can run at every start. Nothing
// here is ever a reason to refuse anything: the result only tells whether
// the files are in place now.
bool RegisterFileType(const FileType& type, const std::vector<FileTypeIcon>& icons);

// The file name of the type's icon: the type with '/' as '-'.
std::string IconNameOf(const FileType& type);

}  // namespace platform
