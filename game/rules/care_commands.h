#pragma once

// The menu panel's care commands on the cage it shows: food refill, clean,
// walk and return. Each decides and changes the cage; the panel plays the
// sounds and scenes and sets its buttons by the outcome.

#include <cstdint>

class ButtonEventTable;
class CRoom;

enum class RefillOutcome { NoHamster, NoTray, NothingEmpty, NoSeeds, Refilled };

// Fills every empty food tray from the stock of sunflower seeds, all or
// nothing, and applies the refill event to each hamster of the cage (each
// adds its sanitation delta). Tells the player when the cage has no tray or
// the stock is too small.
RefillOutcome RefillFoodTrays(CRoom& room, const ButtonEventTable& events);

// Applies the clean event to every hamster of the cage; the cage's
// sanitation changes once however many hamsters live in it. False for an
// empty cage, which stays as it is.
bool CleanRoom(CRoom& room, const ButtonEventTable& events);

enum class WalkOutcome { NoHamster, AnotherOut, Refused, Started };

// Sends the hamster of the slot out onto the desktop and applies the walk
// event to it. Refused with message 2252 while another hamster is out.
WalkOutcome StartWalk(CRoom& room, int slot, const ButtonEventTable& events);

enum class ReturnOutcome { NoneOut, AlreadyPending, ModelFailed, BackNow, Pending };

// Brings the hamster out walking from this cage home: at once into an empty
// cage, otherwise as soon as the running motion of the cage's hamster ends.
// Either way the desktop program is asked to close and the default coat goes
// back to it. A hamster whose model cannot be loaded
// for the cage's scene stays out, and the desktop program keeps running.
ReturnOutcome ReturnWalkingHamster(CRoom& room);

// The end of a walk on the desktop's side: the desktop program is asked to
// close and its coat is the default one again. A game about to end first
// gives the program closeWaitMs to settle and, once it has heard the request,
// as long again to go before its coat is replaced.
void EndDesktopWalk(std::uint32_t closeWaitMs = 0);
