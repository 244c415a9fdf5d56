#pragma once

// The window pictures compiled into the program. The game and its tests call
// this once before the first picture is loaded; more calls do no harm.
void InitGameResources();
