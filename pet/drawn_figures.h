#pragma once

// What each figure of the cage picture drew in one tick, so that the next
// tick draws the picture again only where something may look different.

#include <cstdint>
#include <vector>

#include "pet/room_picture.h"

class CFigure;

struct DrawnFigure {
  const CFigure* figure = nullptr;
  int pass = 0;          // the render list it went into, in drawing order
  PictureArea area;      // the pixels it may have written
  std::uint64_t digest = 0;  // of its polygons as the render list took them
  // Its texture may change in place (a hamster's coat), which no digest of
  // its polygons sees: it is drawn again every tick.
  bool alwaysAgain = false;
};

class CDrawnFigures {
 public:
  void Add(const DrawnFigure& drawn) { m_now.push_back(drawn); }
  // The areas where this tick's figures may differ from the last tick's: a
  // figure drawn otherwise than then (matched by figure and by how many times
  // it was drawn before in the tick) adds where it was and where it is, one
  // no longer drawn where it was, a new one where it is. They are merged so
  // that none overlap. This tick then becomes the last one.
  void TakeChangedAreas(std::vector<PictureArea>& areas);
  // Nothing is known of the last tick's picture.
  void Forget();

 private:
  std::vector<DrawnFigure> m_now;
  std::vector<DrawnFigure> m_last;
  std::vector<bool> m_lastMatched;
};

// Replaces overlapping or touching areas by the smallest area holding them,
// until none overlap; empty areas go.
void MergeOverlapping(std::vector<PictureArea>& areas);
