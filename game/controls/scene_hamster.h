#pragma once

// A scene picture shows its hamster in the coat it is asked to wear (see
// SceneHamster): each pixel gains mask x (worn - painted), which is exact at
// the hamster's soft edge and where something in front covers part of it.

#include "game/controls/dib.h"
#include "pet/life_hooks.h"

// False, with the scene unchanged, when a layer is not the scene's size.
bool WearCoat(Dib& scene, const Dib& mask, const Dib& painted, const Dib& worn);

// The layers from the picture folder; a layer missing, unreadable or of
// another size leaves the scene as painted, without a word (the scene is
// still right, only in the painted coat).
void DressSceneHamster(Dib& scene, const SceneHamster& hamster);
