#pragma once
// An output file written whole or not at all: the scores go to a temporary
// file beside it, which takes its name only once everything is written.
#include <cstdio>
#include <string>

struct TOutputFile {
  std::string Path;
  std::string TemporaryPath;
  std::FILE* Stream = nullptr;
  // Linux, where the folder's filesystem allows: the temporary file has no
  // name in the folder till it is placed, TemporaryPath being /proc/self/fd/N.
  bool Unnamed = false;
};

// Creates the temporary file; what stopped it, or nothing. A link is
// followed to the file it names, which then takes the scores, and anything
// but a regular file (a device, a pipe, a folder) is refused: the renaming
// would put a file in its place.
std::string OpenOutputFile(TOutputFile& file, const std::string& path);

// Puts the temporary file's bytes on the disk; false (with errno set) when
// that failed, and the temporary file is gone.
bool FinishOutputFile(TOutputFile& file);

// Renames the finished temporary file to the path, and closes it; false
// (with errno set) when that failed, and the temporary file is gone.
bool PlaceOutputFile(TOutputFile& file);

// Removes the temporary file, open or finished; the path is left as it was.
void DiscardOutputFile(TOutputFile& file);

// Each system's side: the file's bytes on the disk, and the temporary file
// renamed over the path; 0, or the errno of what failed. POSIX closes a
// named temporary file's stream with the first, as closing may yet tell of
// a write that failed; an unnamed one's, and Windows's, with the second, as
// until the file has its name, closing it loses it.
int SyncToDisk(TOutputFile& file);
int MoveIntoPlace(TOutputFile& file);
