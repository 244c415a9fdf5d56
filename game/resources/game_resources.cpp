#include "game/resources/game_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitBundle() { Q_INIT_RESOURCE(game_resources); }

void InitGameResources() {
  static const bool done = (InitBundle(), true);
  (void)done;
}
