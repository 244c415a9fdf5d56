/*
 * Finds asset files by pattern in a definition's folder and fills one map per kind, keyed by asset
 * name. Load runs its stages in order of dependence: pictures come before the tips and wallpapers
 * that look them up, and the body before the motions tied to it. Wallpapers are plain pointers
 * into the picture map, so a picture has to stay loaded as long as they are in use. Textures,
 * motions and the motor file are required, while a folder without sounds or plug-ins still loads.
 */
#include "desktop/runtime/resource_library.h"

#include <algorithm>
#include <cctype>

#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/motor_file_text.h"
#include "desktop/runtime/texture_file.h"
#include "platform/core/files.h"

namespace {

bool EndsWithNoCase(const std::string& text, const std::string& ending)
{
    if (text.size() < ending.size()) return false;
    // The casts matter: std::tolower is undefined for the negative values a plain char can hold,
    // such as the bytes of a non-ASCII name.
    return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::vector<std::filesystem::path> MatchingFiles(const std::filesystem::path& pattern)
{
    const std::string name = pattern.filename().string();
    const std::size_t star = name.find('*');
    // Without a star, npos makes the prefix the whole name and leaves the suffix empty, so longer
    // names that begin with it match too.
    const std::string prefix = name.substr(0, star);
    const std::string suffix = star == std::string::npos ? std::string() : name.substr(star + 1);
    std::vector<std::filesystem::path> files;
    const auto entries = platform::Files::List(pattern.parent_path());
    // A folder that cannot be listed looks the same as one without a match; LoadTextures and
    // LoadBodyAndMotions turn the empty result into a failure.
    if (!entries) return files;
    for (const platform::FolderEntry& entry : *entries) {
        // The length test keeps prefix and suffix from sharing characters: for "ab*ba" the name
        // "aba" has 3 characters, fewer than the 4 needed, and is passed over.
        if (entry.isFolder || entry.name.size() < prefix.size() + suffix.size()) continue;
        if (entry.name.compare(0, prefix.size(), prefix) != 0 || !EndsWithNoCase(entry.name, suffix)) continue;
        files.push_back(pattern.parent_path() / entry.name);
    }
    return files;
}

std::string AssetName(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    return name.substr(0, name.find('.'));
}

const BmpImage* CResourceLibrary::Wallpaper(const std::string& name) const
{
    const auto found = m_wallpapers.find(name);
    return found == m_wallpapers.end() ? nullptr : found->second;
}

bool CResourceLibrary::Load(const Definition& definition)
{
    Free();
    // Free leaves this path alone, so it still names the last definition tried after a failed
    // load.
    m_definitionPath = definition.file;
    if (!LoadPictures(definition) || !LoadTextures(definition) || !LoadSounds(definition)) return false;
    const auto lines = ReadMotorFileLines(definition.Asset(definition.motorFile));
    if (!lines || definition.motorFile.empty()) return false;
    if (!PrepareTips(definition, *lines) || !PrepareWallpapers(definition, *lines)) return false;
    if (!LoadBodyAndMotions(definition)) return false;
    FindPlugIns(definition);
    return true;
}

bool CResourceLibrary::LoadPictures(const Definition& definition)
{
    for (const auto& file : MatchingFiles(definition.Asset("*.bmp"))) {
        std::unique_ptr<BmpImage> picture = LoadBmpFile(file);
        if (!picture) return false;
        // Files that differ only after the first dot share a key: of "heart.a.bmp" and
        // "heart.b.bmp" the later one replaces the earlier. No tip or wallpaper points at a
        // picture yet at this stage.
        m_pictures[AssetName(file)] = std::move(picture);
    }
    return true;
}

bool CResourceLibrary::LoadTextures(const Definition& definition)
{
    const auto files = MatchingFiles(definition.Asset("*.t"));
    if (files.empty()) return false;
    for (const auto& file : files) {
        auto texture = std::make_unique<CTexture>();
        if (!LoadTextureFile(*texture, file)) return false;
        m_textures[AssetName(file)] = std::move(texture);
    }
    return true;
}

bool CResourceLibrary::LoadSounds(const Definition& definition)
{
    for (const auto& file : MatchingFiles(definition.Asset("*.wav"))) {
        auto clip = std::make_unique<CSoundClip>();
        if (!clip->Load(file)) return false;
        m_sounds[AssetName(file)] = std::move(clip);
    }
    return true;
}

bool CResourceLibrary::PrepareTip(const std::string& name)
{
    // A picture named twice, or both in the section and as the permanent tip, is converted once.
    if (m_tips.count(name)) return true;
    const BmpImage* picture = Picture(name);
    if (!picture) return false;
    auto tip = std::make_unique<CMaskedImage>();
    if (!tip->SetImage(picture) || !tip->Convert(kTipKeyWhite)) return false;
    m_tips[name] = std::move(tip);
    return true;
}

bool CResourceLibrary::PrepareTips(const Definition& definition, const std::vector<std::string>& lines)
{
    std::vector<std::string> names;
    if (!SectionPictures(lines, "[tip]", 6, names)) return false;
    for (const std::string& name : names)
        if (!PrepareTip(name)) return false;
    // The permanent tip of the definition: "picture x y".
    constexpr std::size_t kTipValueLimit = 31;
    // The cut comes before the split, so a long picture name can cost the coordinates: 28
    // characters followed by " 10 20" end after " 10", which leaves two words and fails the load.
    const std::string tip = definition.tip.substr(0, kTipValueLimit);
    if (tip.empty()) return true;
    const std::vector<std::string> words = WordsOf(tip);
    int x = 0, y = 0;
    // The position is only checked here; x and y are not kept.
    if (words.size() < 3 || !WordInt(words[1], x) || !WordInt(words[2], y)) return false;
    return PrepareTip(words[0]);
}

bool CResourceLibrary::PrepareWallpapers(const Definition& definition, const std::vector<std::string>& lines)
{
    std::vector<std::string> names;
    if (!SectionPictures(lines, "[wallpaper]", 4, names)) return false;
    const bool hasDefault = definition.wallPaper != kNoData;
    // The default joins the section's names, so it passes the same picture check and can also be
    // found through Wallpaper.
    if (hasDefault) names.push_back(definition.wallPaper);
    for (const std::string& name : names) {
        const BmpImage* picture = Picture(name);
        if (!picture) return false;
        // emplace ignores a name already present, so a default that the section lists too is
        // harmless.
        m_wallpapers.emplace(name, picture);
    }
    if (hasDefault) m_pDefaultWallpaper = Wallpaper(definition.wallPaper);
    return true;
}

bool CResourceLibrary::LoadBodyAndMotions(const Definition& definition)
{
    auto body = std::make_unique<CModel>();
    if (definition.body.empty() || body->Load(definition.Asset(definition.body).string(), ModelVariant::Desktop) != 0)
        return false;
    // The body has to be in place first, because each motion below is refreshed against m_pBody.
    m_pBody = std::move(body);
    const auto files = MatchingFiles(definition.Asset("*.tra"));
    if (files.empty()) return false;
    for (const auto& file : files) {
        auto motion = std::make_unique<CMotion>();
        if (read_tra_file(*motion, file.string()) != 0) return false;
        refresh(*motion, m_pBody.get());
        m_motions[AssetName(file)] = std::move(motion);
    }
    return true;
}

void CResourceLibrary::FindPlugIns(const Definition& definition)
{
    for (const auto& file : MatchingFiles(definition.Asset("*.so"))) m_plugIns[AssetName(file)] = file;
}

void CResourceLibrary::Free()
{
    // Motions point at the body, tips and wallpapers at pictures: they go first.
    m_tips.clear();
    m_wallpapers.clear();
    m_pDefaultWallpaper = nullptr;
    m_motions.clear();
    m_pBody.reset();
    m_pictures.clear();
    m_sounds.clear();
    m_textures.clear();
    m_plugIns.clear();
}
