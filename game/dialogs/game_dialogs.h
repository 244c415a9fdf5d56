#pragma once

// The menu panel and the cage dialog in the game's start-up, its shown and
// hidden windows, and its exit.

class CHamsterApp;

// The panel comes before the first cage is shown, since it follows the shown
// cage; the cage dialog after. Each is attached to the room table's hooks.
bool CreateMenuPanel(CHamsterApp& app);
// The naming dialog comes with it: it hands its hamsters to the waiting row.
bool CreateCageDlg(CHamsterApp& app);

// Hamsters wait for a name: the naming dialog opens and the game pauses.
void OpenNamingDlg(CHamsterApp& app);

// Beside the main window: the panel to its left, the cage dialog to its
// right, each kept on the screen.
void PlaceGameDialogs(CHamsterApp& app);

// Shown as g_bMainShow and g_bCageShow say, or hidden. A cage dialog that
// should go while hamsters wait refuses and stays.
void ShowGameDialogs(CHamsterApp& app, bool show);

// Detached from the hooks and deleted; hamsters still waiting have their
// records saved for cages with room, and come back there at the next start.
void DestroyGameDialogs(CHamsterApp& app);
