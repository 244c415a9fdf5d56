/*
 * Answers with the screen given to SetProgramScreen, or with a fixed plain one until then.
 */
#include "platform/core/screen.h"

#include "platform/core/installed_backend.h"

namespace platform {

Screen& ProgramScreen()
{
    static FixedScreen plain(1024, 768, 24);
    return InstalledBackend<Screen>::Get(plain);
}

void SetProgramScreen(Screen* screen) { InstalledBackend<Screen>::Set(screen); }

}  // namespace platform
