/*
 * Writes stop for good after the first failure; a failure that leaves errno zero is kept as EIO.
 */
#include "batch/output_stream.h"

#include <cerrno>

bool TOutputStream::Write(std::string_view bytes) {
  if (Error_ != 0) return false;
  if (bytes.empty()) return true;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), Stream_) == bytes.size()) return true;
  Error_ = errno != 0 ? errno : EIO;
  return false;
}
