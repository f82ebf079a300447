/*
 * Drops an unfinished output: it closes it, deletes its temporary file and stops watching it for
 * signals.
 */
#include "batch/output_file.h"

#include "batch/removed_on_signal.h"
#include "batch/system.h"

void DiscardOutputFile(TOutputFile& file) {
  std::fclose(file.Stream);
  file.Stream = nullptr;
  RemoveFile(file.TemporaryPath);
  KeepOnSignal(file.TemporaryPath);
}
