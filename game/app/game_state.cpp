/*
 * Gives the shared game state its values before start-up changes them.
 */
#include "game/app/game_state.h"

bool g_bModalOpen = false;
bool g_bSmallScreen = false;
int g_nCurrentCage = 0;
bool g_bMainShow = true;
bool g_bCageShow = false;
std::string g_strProgramDir;
