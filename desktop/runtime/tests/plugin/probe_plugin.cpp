// A plug-in for the host's tests: at start it calls every host service once
// and keeps what they gave; `probeResult` hands that back by index.

#include <cstring>

#include "plugins/host_service_table.h"

namespace {

// The host's test repeats this list and passes its values to probeResult as indices, so both lists
// must keep the same order. kResultCount stays last because it sizes the array.
enum Result {
    kMenuItemAdded,
    kPathNeeds,
    kPathCutAndEnded,
    kPathCanaryWhole,
    kVersionGives,
    kVersionIs51,
    kX,
    kY,
    kMainWindow,
    kFrameStepBefore,
    kScaleBeforeThousandths,
    kCharacterWindow,
    kIdleCalls,
    kMenuOwner,
    kOffCalls,
    kResultCount
};

// Starts as all zeros, which the two call counters rely on.
int g_results[kResultCount];

}  // namespace

extern "C" {

int on(const HostServiceTable* table)
{
    g_results[kMenuItemAdded] = table->AddMenuItem("probe", 7, "Probe", 0) != nullptr;
    table->SetMenuItem("probe", 7, "Probe checked", kPlugInMenuChecked);
    table->RequestAction("acTR");
    char buffer[16];
    // The fill makes a write past the 8 bytes offered below visible: buffer[8] would no longer be
    // 'x'.
    std::memset(buffer, 'x', sizeof buffer);
    g_results[kPathNeeds] = static_cast<int>(table->GetDataFilePath(buffer, 8));
    // strlen runs only once byte 7 is known to be zero, so it cannot read past the buffer.
    g_results[kPathCutAndEnded] = buffer[7] == '\0' && std::strlen(buffer) == 7;
    g_results[kPathCanaryWhole] = buffer[8] == 'x';
    char version[4];
    g_results[kVersionGives] = static_cast<int>(table->GetDataVersion(version));
    g_results[kVersionIs51] = std::strcmp(version, "5.1") == 0;
    table->GetCharacterPosition(&g_results[kX], &g_results[kY]);
    g_results[kMainWindow] = table->GetMainWindow() != nullptr;
    g_results[kFrameStepBefore] = table->ChangeFrameStep(1);
    // Adding 0.5 rounds to the nearest thousandth, so a 2.8 stored slightly low still gives 2800.
    g_results[kScaleBeforeThousandths] = static_cast<int>(table->ChangeScreenScale(1) * 1000 + 0.5);
    table->SetFollowCursor(0);
    table->SetActive(1);
    g_results[kCharacterWindow] = table->GetCharacterWindow() != nullptr;
    return 1;
}

int off(void) { return ++g_results[kOffCalls]; }
int onIdle(void) { return ++g_results[kIdleCalls]; }
void onMenu(short ownerId) { g_results[kMenuOwner] = ownerId; }

// Consumes Ctrl+P only.
int onPTMsg(const PlugInMessage* message)
{
    // Other modifiers may be held as well, since only the Ctrl bit is tested.
    return message->message == kPlugInKeyDown && message->virtualKey == 'P' && (message->modifiers & kPlugInCtrl);
}

// An index outside the list, such as 999, gives -1.
int probeResult(int index) { return index >= 0 && index < kResultCount ? g_results[index] : -1; }

}  // extern "C"
