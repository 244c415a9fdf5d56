/*
 * Numbers the writes from 1 and compares each number with the plan's g_at to choose its fault;
 * setting a plan restarts the numbering.
 */
#include "platform/core/write_faults.h"

namespace platform {
namespace {

enum class Plan { None, Stop, NoSpace };

Plan g_plan = Plan::None;
int g_at = 0;
int g_count = 0;

}  // namespace

void WriteFaults::StopAt(int n)
{
    g_plan = Plan::Stop;
    g_at = n;
    g_count = 0;
}

void WriteFaults::NoSpaceFrom(int n)
{
    g_plan = Plan::NoSpace;
    g_at = n;
    g_count = 0;
}

void WriteFaults::Clear()
{
    g_plan = Plan::None;
    g_count = 0;
}

int WriteFaults::Count() { return g_count; }

WriteFaults::Fault WriteFaults::Next()
{
    const int n = ++g_count;
    if (g_plan == Plan::None || n < g_at) return Fault::None;
    if (g_plan == Plan::NoSpace) return Fault::NoSpace;
    // After StopAt(2), write 1 gives None, write 2 Torn and write 3 Stopped.
    return n == g_at ? Fault::Torn : Fault::Stopped;
}

WriteFaults::Fault WriteFaults::NextRename()
{
    return g_plan == Plan::Stop ? Next() : Fault::None;
}

}  // namespace platform
