#pragma once
// errno for a Windows error, as the C library would set it.
int ErrnoOf(unsigned long windowsError);
