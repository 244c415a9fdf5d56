#pragma once

// The game's saves land through one write batch (platform/core/write_batch.h)
// whose journal lies in rooms/: a save killed before its journal is whole
// leaves every file as it was, one killed after it is finished at the next
// start. So the day's changes and the time of saving (lt) that counts them
// land together, and a start killed half way never counts a day twice.

#include "platform/core/write_batch.h"

class SaveBatch {
 public:
  // Opens the batch, or joins the one already open.
  SaveBatch();
  // Lands it; a journal that could not be written is reported as a write
  // error (to the WriteErrorsTogether around it, if any).
  void Land();

 private:
  platform::WriteBatch m_batch;
};

// Finishes a save cut short after its journal; start-up calls it before
// anything reads rooms/ or clears its temp files.
void FinishInterruptedSave();
