#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class CMotion;

// The game's motion files, each read and parsed once: the room's hamsters and
// objects bind them to their models and the brain's length query reads their
// frame counts, without touching the disk again. A file that cannot be read
// is remembered as such. Found again by the same path, a motion costs no
// allocation.
class MotionCache {
public:
    // The parsed motion of a game path (".\3d\..."); null when it cannot be read.
    const CMotion* Find(std::string_view gamePath);
    // The same for the motion of an action, by the action's name.
    const CMotion* FindAction(std::string_view action);
    // Forgets every motion, for a game folder whose files have changed.
    void Clear();

private:
    std::map<std::string, std::unique_ptr<CMotion>, std::less<>> m_motions;
    // The program folder the motions were read from: another one starts afresh.
    std::string m_folder;
    std::string m_actionPath;  // reused for every action's path
};

// The program's one cache.
MotionCache& GameMotions();
