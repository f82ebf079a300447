#pragma once
// iconv for ReadStat on Windows, which has none: the encodings SPSS and
// Stata files name, through Windows' own code pages, as glibc converts them.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TIconv* iconv_t;

// (iconv_t)-1 with errno EINVAL for an encoding it does not know.
iconv_t iconv_open(const char* to, const char* from);
// Whole characters only: (size_t)-1 with errno EILSEQ at an invalid or
// unrepresentable one, EINVAL at one cut off at the end of the input, E2BIG
// where the output has no room for the next; the pointers and counts past
// what was converted.
size_t iconv(iconv_t converter, char** in, size_t* inLeft, char** out, size_t* outLeft);
int iconv_close(iconv_t converter);

#ifdef __cplusplus
}
#endif
