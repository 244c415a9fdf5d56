#pragma once

// Every asset a definition names, by name: pictures, textures, sounds, tip and
// wallpaper pictures, the body model and its motions, and the plug-in
// libraries found in the asset folder (found only: they are loaded by the
// plug-in host). The tray menu's items outlive a definition: the program keeps
// them (CTrayMenuItems). An asset's name is its file name up to the
// first dot.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/runtime/bmp_image.h"
#include "desktop/runtime/masked_image.h"
#include "desktop/runtime/sound_clip.h"
#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"

struct Definition;

class CResourceLibrary {
public:
    // Frees what an earlier load left (whoever holds its assets lets go
    // first), then loads; a failing step fails the whole load and keeps what
    // came before it.
    bool Load(const Definition& definition);
    void Free();

    const BmpImage* Picture(const std::string& name) const { return Find(m_pictures, name); }
    CTexture* Texture(const std::string& name) const { return Find(m_textures, name); }
    const CSoundClip* Sound(const std::string& name) const { return Find(m_sounds, name); }
    CMotion* Motion(const std::string& name) const { return Find(m_motions, name); }
    const CMaskedImage* Tip(const std::string& name) const { return Find(m_tips, name); }
    const BmpImage* Wallpaper(const std::string& name) const;
    CModel* Body() const { return m_pBody.get(); }
    const BmpImage* DefaultWallpaper() const { return m_pDefaultWallpaper; }
    const std::map<std::string, std::filesystem::path>& PlugIns() const { return m_plugIns; }
    const std::map<std::string, const BmpImage*>& Wallpapers() const { return m_wallpapers; }
    const std::filesystem::path& DefinitionPath() const { return m_definitionPath; }

private:
    template <class Map>
    static typename Map::mapped_type::pointer Find(const Map& map, const std::string& name)
    {
        const auto found = map.find(name);
        return found == map.end() ? nullptr : found->second.get();
    }

    bool LoadPictures(const Definition& definition);
    bool LoadTextures(const Definition& definition);
    bool LoadSounds(const Definition& definition);
    bool PrepareTips(const Definition& definition, const std::vector<std::string>& lines);
    bool PrepareTip(const std::string& name);
    bool PrepareWallpapers(const Definition& definition, const std::vector<std::string>& lines);
    bool LoadBodyAndMotions(const Definition& definition);
    void FindPlugIns(const Definition& definition);

    std::map<std::string, std::unique_ptr<BmpImage>> m_pictures;
    std::unique_ptr<CModel> m_pBody;
    std::map<std::string, std::unique_ptr<CMotion>> m_motions;
    std::map<std::string, std::unique_ptr<CTexture>> m_textures;
    std::map<std::string, std::unique_ptr<CSoundClip>> m_sounds;
    std::map<std::string, std::unique_ptr<CMaskedImage>> m_tips;
    std::map<std::string, const BmpImage*> m_wallpapers;
    const BmpImage* m_pDefaultWallpaper = nullptr;
    std::map<std::string, std::filesystem::path> m_plugIns;
    std::filesystem::path m_definitionPath;
};

// The files a Windows pattern such as "data/*.bmp" matches: entries of the
// pattern's folder whose names start with the text before the star and end
// with the text after it (the ending without regard to case), sorted by name.
std::vector<std::filesystem::path> MatchingFiles(const std::filesystem::path& pattern);
// A file's asset name: its file name up to the first dot.
std::string AssetName(const std::filesystem::path& file);
