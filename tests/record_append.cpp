// Appends COUNT interviews' rows to FILE through the window's own recording
// code, as many windows finishing at once do: record_append FILE NAME COUNT.
// The codes are NAME-1 ... NAME-COUNT; exit status 1 where a row failed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "record/record_file.h"
#include "scoring/items.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: record_append FILE NAME COUNT\n");
    return 2;
  }
  TInterviewRecord record;
  record.Started = "2026-12-17T10:00:00+03:00";
  record.Finished = "2026-12-17T10:09:30+03:00";
  for (int item = 1; item <= ItemCount; ++item) ItemCode(record.Answers, item) = static_cast<Code>(1 + item % 2);
  const int count = std::atoi(argv[3]);
  for (int k = 1; k <= count; ++k) {
    record.Code = std::string(argv[2]) + "-" + std::to_string(k);
    const TRecordOutcome outcome = AppendRecord(argv[1], record);
    if (outcome.Failure != TRecordFailure::None) {
      std::fprintf(stderr, "row %d: failure %d: %s\n", k, static_cast<int>(outcome.Failure), outcome.Detail.c_str());
      return 1;
    }
  }
  return 0;
}
