#pragma once
// Files without a name (Linux's O_TMPFILE): none is left in its folder,
// whatever ends the run.
#include <sys/types.h>

#include <string>

// A new file in `folder`, open for `access` (O_WRONLY or O_RDWR), its mode
// as open(2) gives `mode`; the descriptor, or -1 with errno set.
int OpenUnnamedFile(const std::string& folder, int access, mode_t mode);

// Whether that failed only because the folder's filesystem, or the kernel,
// makes no such file: a named one will do instead.
bool UnnamedRefused(int error);
