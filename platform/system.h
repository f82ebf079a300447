#pragma once
// What sf36-score needs of the operating system beyond the C library, in
// UTF-8 on every system: its arguments, its files and its messages.
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The arguments after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard input and output as bytes, without line-break translation.
void UseBinaryStandardStreams();

std::FILE* OpenToRead(const std::string& path);
void RemoveFile(const std::string& path);

bool IsTerminal(std::FILE* stream);

// Whether two paths name one existing file, by whatever links or names.
bool SameFile(const std::string& a, const std::string& b);

// The system's device that takes any output and keeps none (/dev/null, NUL).
bool IsNullDevice(const std::string& path);

// Whether the path names an existing folder.
bool IsFolder(const std::string& path);

// The user's documents folder (on POSIX XDG's, else ~/Documents where it
// is there, else the home folder); empty where none is known.
std::string DocumentsFolder();

// The time in the local time zone.
std::tm LocalTime(std::time_t time);

// Whether the user's language is Russian: on POSIX the first of LC_ALL,
// LC_MESSAGES and LANG that is set, on Windows the user's interface language.
bool UserLanguageIsRussian();

// UTF-8 text to a stream as it is, but to a console as the characters it spells.
void WriteText(std::FILE* stream, std::string_view text);
