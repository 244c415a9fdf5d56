#pragma once

// Sample cages, furnished by the caller, left to live on their own for a long
// run, the way the main frame shows them: one cage at a time steps, and every
// so often the shown cage changes (its scene released, the next one's
// loaded). A keeper tops empty trays up now and then. What the soak test and
// the soak tool run.

#include <cstdint>
#include <functional>
#include <string>

class SampleCage;

struct SoakFigures {
  std::int64_t ticks = 0;
  int cageSwitches = 0;
  int messages = 0;        // boxes shown
  int closeRequests = 0;   // main-frame close requests (a motion that could not be read, ...)
  int failedScenes = 0;    // cage switches whose scene did not load
  int outOfLimits = 0;     // parameter readings outside the max_min limits
  int outsideGrid = 0;     // hamster positions outside the grid
  int standstills = 0;     // ticks a hamster was not drawn on to its next frame
  std::int64_t actionChanges = 0;
  std::int64_t longestAction = 0;  // most ticks any hamster kept one action
  std::int64_t longestMotion = 0;  // most ticks any hamster's motion ran without ending
  int eaten = 0;
  int refills = 0;
  bool climbed = false;
  bool reachedTop = false;
  bool cameDown = false;  // from the top level
  bool met = false;
  bool played = false;
  std::string firstProblem;  // what went wrong first, and when

  bool Sound() const { return firstProblem.empty(); }
};

// Runs `ticks` ticks over the cages of `cages` (their scenes not yet
// created), switching the shown cage every `switchEvery` ticks; `sample`,
// when given, is called after every `sampleEvery` ticks with the tick count.
// Installs its own message recorder and main-window hook for the run.
SoakFigures SoakSampleCages(SampleCage& cages, std::int64_t ticks, int switchEvery, int sampleEvery = 0,
                            const std::function<void(std::int64_t)>& sample = {});
