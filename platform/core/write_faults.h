#pragma once

// A seam in the file layer for tests of the savers: every whole-file write
// (Files::WriteFileAtomic, and so archives, profiles and copies) counts
// itself here, and a plan may make one of them fail as a crash or a full disk
// would. The plan is program-wide; tests clear it when they are done.

namespace platform {

class WriteFaults {
public:
    // Write n (1 = the next one) dies half way, as if the program were
    // killed: half its bytes stay in the temp file beside the target, which
    // is never renamed, and every later write does nothing. Each gives false.
    static void StopAt(int n);
    // Write n and every later one fail as on a full disk (ENOSPC), their temp
    // files removed; they give false.
    static void NoSpaceFrom(int n);
    // Every write goes through again; the count starts afresh.
    static void Clear();
    // Writes counted since the last plan or Clear.
    static int Count();

    enum class Fault { None, Torn, Stopped, NoSpace };
    // What the next write must do; counts it. For Files alone.
    static Fault Next();
    // A rename of a committed write batch: under a StopAt plan it counts as
    // a write (Torn or Stopped: the program dies before it), so a test can
    // stop the program between the renames; otherwise it is not counted and
    // goes through (a rename needs no space). For WriteBatch alone.
    static Fault NextRename();
};

}  // namespace platform
