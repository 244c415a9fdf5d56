/*
 * Reads motion files on first request and hands out pointers the cache keeps owning. Clear, or a
 * Find after the program folder has changed, destroys the motions and leaves earlier pointers
 * dangling.
 */
#include "pet/motion_cache.h"

#include "engine/motion.h"
#include "pet/hamster_figure.h"
#include "platform/core/game_path.h"

const CMotion* MotionCache::Find(std::string_view gamePath) {
    const std::string& folder = platform::GamePath::ProgramFolder().native();
    if (folder != m_folder) {
        m_motions.clear();
        m_folder = folder;
    }
    auto found = m_motions.find(gamePath);
    if (found == m_motions.end()) {
        auto motion = std::make_unique<CMotion>();
        // A failed read is stored as null, so the file is not tried again until the cache is
        // emptied.
        if (read_tra_file(*motion, platform::GamePath::Resolve(gamePath).string()) != 0) motion.reset();
        found = m_motions.emplace(std::string(gamePath), std::move(motion)).first;
    }
    return found->second.get();
}

const CMotion* MotionCache::FindAction(std::string_view action) {
    m_actionPath.clear();
    AppendActionMotionPath(m_actionPath, action);
    return Find(m_actionPath);
}

void MotionCache::Clear() { m_motions.clear(); }

MotionCache& GameMotions() {
    static MotionCache cache;
    return cache;
}
