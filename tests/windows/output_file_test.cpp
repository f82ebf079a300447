// -o's file and the report's on Windows, where the temporary beside the
// path stays open, marked for deletion, until it is renamed over it: what
// a run that fails before then leaves.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/output_file.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of the test's own, holding the path's file as it was before the run.
struct TFolder {
  fs::path Folder = fs::temp_directory_path() / ("sf36-output-file-" + std::to_string(GetCurrentProcessId()));
  fs::path File = Folder / "scores.csv";
  TFolder() {
    fs::remove_all(Folder);
    fs::create_directory(Folder);
    std::ofstream(File, std::ios::binary) << "as it was\n";
  }
  ~TFolder() { fs::remove_all(Folder); }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files(fs::directory_iterator(Folder), fs::directory_iterator{});
    std::sort(files.begin(), files.end());
    return files;
  }
};

// Opened beside the path and written whole, not yet renamed.
void WriteFinished(TOutputFile& file, const TFolder& folder) {
  ASSERT_EQ(OpenOutputFile(file, folder.File.string()), "");
  ASSERT_GE(std::fputs("the scores\n", file.Stream), 0);
  ASSERT_TRUE(FinishOutputFile(file));
  ASSERT_EQ(folder.Files().size(), 2u);
}

}  // namespace

// As a spreadsheet holds a file it shows: without sharing it for deleting,
// which renaming over it needs. The move's retries run out.
TEST(WindowsOutputFile, AFailedMoveLeavesThePathAsItWasAndNoTemporary) {
  const TFolder folder;
  const HANDLE held = CreateFileW(folder.File.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  TOutputFile file;
  WriteFinished(file, folder);
  errno = 0;
  EXPECT_FALSE(PlaceOutputFile(file));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(file.Stream, nullptr);
  CloseHandle(held);
  EXPECT_EQ(ReadFile(folder.File), "as it was\n");
  EXPECT_EQ(folder.Files(), std::vector<fs::path>{folder.File});
}

// As when the report fails to finish after the scores have.
TEST(WindowsOutputFile, AFinishedFileDiscardedLeavesThePathAsItWasAndNoTemporary) {
  const TFolder folder;
  TOutputFile file;
  WriteFinished(file, folder);
  DiscardOutputFile(file);
  EXPECT_EQ(file.Stream, nullptr);
  EXPECT_EQ(ReadFile(folder.File), "as it was\n");
  EXPECT_EQ(folder.Files(), std::vector<fs::path>{folder.File});
}

TEST(WindowsOutputFile, APlacedFileTakesThePathAndLeavesNoTemporary) {
  const TFolder folder;
  TOutputFile file;
  WriteFinished(file, folder);
  EXPECT_TRUE(PlaceOutputFile(file));
  EXPECT_EQ(file.Stream, nullptr);
  EXPECT_EQ(ReadFile(folder.File), "the scores\n");
  EXPECT_EQ(folder.Files(), std::vector<fs::path>{folder.File});
}
