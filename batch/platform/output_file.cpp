#include "batch/platform/output_file.h"

#include "batch/platform/removed_on_signal.h"
#include "batch/platform/system.h"

void DiscardOutputFile(TOutputFile& file) {
  std::fclose(file.Stream);
  file.Stream = nullptr;
  RemoveFile(file.TemporaryPath);
  KeepOnSignal(file.TemporaryPath);
}
