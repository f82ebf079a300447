#include "batch/platform/system.h"

#include <unistd.h>

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// POSIX streams carry bytes as they are.
void UseBinaryStandardStreams() {}

std::FILE* OpenToRead(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

void WriteText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }
