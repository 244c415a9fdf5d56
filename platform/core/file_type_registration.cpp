/*
 * Puts a file type's icons and its MIME package into the user's data folder and has the MIME
 * database rebuilt. The icon files and the package's icon entry both take their name from
 * IconNameOf, which is how they find each other. PutFile tells whether the package changed, and
 * just then the database tool is started. A failed icon lets the work go on, while a failed
 * package ends it.
 */
#include "platform/core/file_type_registration.h"

#include <algorithm>
#include <optional>

#include "platform/core/files.h"
#include "platform/core/processes.h"
#include "platform/core/user_data_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Replaces in one pass, so the ampersand of an inserted entity is not escaped again. Quotes are
// covered because results also go inside double-quoted attributes.
std::string EscapedForXml(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string MimePackage(const FileType& type)
{
    std::string localComments;
    for (const auto& [language, comment] : type.localComments)
        localComments += "    <comment xml:lang=\"" + EscapedForXml(language) + "\">" + EscapedForXml(comment) +
                         "</comment>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + EscapedForXml(type.mimeType) + "\">\n"
           "    <comment>" + EscapedForXml(type.comment) + "</comment>\n" + localComments +
           "    <icon name=\"" + EscapedForXml(IconNameOf(type)) + "\"/>\n"
           "    <glob pattern=\"" + EscapedForXml(type.glob) + "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// Writes the file unless it already holds these bytes. Nothing when it
// could not be written; otherwise whether it changed.
std::optional<bool> PutFile(const fs::path& path, std::string_view bytes)
{
    // A file that cannot be read compares as different, so a missing one goes on to be written.
    if (Files::ReadFile(path) == bytes) return false;
    if (!Files::CreateFolders(path.parent_path()) || !Files::WriteFileAtomic(path, bytes)) return std::nullopt;
    return true;
}

}  // namespace

std::string IconNameOf(const FileType& type)
{
    std::string name = type.mimeType;
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

bool RegisterFileType(const FileType& type, const std::vector<FileTypeIcon>& icons)
{
    std::optional<fs::path> data = UserDataFolder();
    if (!data || type.mimeType.find('/') == std::string::npos) return false;
    const std::string iconName = IconNameOf(type);

    bool inPlace = true;
    for (const FileTypeIcon& icon : icons) {
        const std::string size = std::to_string(icon.size);
        // For application/x-a at size 48 this is
        // icons/hicolor/48x48/mimetypes/application-x-a.png.
        const fs::path file = *data / "icons" / "hicolor" / (size + "x" + size) / "mimetypes" / (iconName + ".png");
        // PutFile stands before the &&, so the remaining icons are still written after one has
        // failed.
        inPlace = PutFile(file, icon.png).has_value() && inPlace;
    }
    const fs::path mime = *data / "mime";
    std::optional<bool> changed = PutFile(mime / "packages" / (iconName + ".xml"), MimePackage(type));
    if (!changed) return false;
    if (*changed) {
        if (std::optional<fs::path> update = FindProgramOnPath("update-mime-database"))
            ProgramProcesses().StartDetached(*update, {mime.string()}, "");
    }
    return inPlace;
}

}  // namespace platform
