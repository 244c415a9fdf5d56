/*
 * Holds one pointer to the installed sanitation without owning it, initially null.
 */
#include "pet/cage_sanitation.h"

namespace {

CageSanitation* g_pCageSanitation = nullptr;

}  // namespace

CageSanitation* ProgramCageSanitation() { return g_pCageSanitation; }

void SetProgramCageSanitation(CageSanitation* sanitation) { g_pCageSanitation = sanitation; }
