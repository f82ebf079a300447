// Writes a file of generated respondents for timing sf36-score: an id
// column and the 36 items, 5 % of cells empty and 1 % invalid, the same
// respondents for the same count; as CSV, or as a rows-compressed SPSS
// file; or COUNT interviews of PEOPLE respondents (1 to 4 each, the rows
// shuffled) with a visit date column, as CSV.
// Usage: respondents COUNT [sav | visits PEOPLE]
#include <readstat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "scoring/items.h"

namespace {

// Per item: its code, 0 for an empty cell, or one past its last code.
template <class Respondent>
void Generate(long count, Respondent respondent) {
  std::mt19937 random(12);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<int> codes(ItemCount + 1);
  for (long id = 1; id <= count; ++id) {
    for (int item = 1; item <= ItemCount; ++item) {
      const int p = percent(random);
      codes[item] = p < 5 ? 0 : p < 6 ? LastCode(item) + 1
                                      : 1 + std::uniform_int_distribution<int>(0, LastCode(item) - 1)(random);
    }
    respondent(id, codes);
  }
}

ssize_t WriteOut(const void* data, size_t size, void*) {
  return std::fwrite(data, 1, size, stdout) == size ? static_cast<ssize_t>(size) : -1;
}

int WriteSav(long count) {
  readstat_writer_t* writer = readstat_writer_init();
  readstat_set_data_writer(writer, WriteOut);
  readstat_writer_set_compression(writer, READSTAT_COMPRESS_ROWS);
  std::vector<readstat_variable_t*> variables = {readstat_add_variable(writer, "id", READSTAT_TYPE_DOUBLE, 0)};
  readstat_variable_set_format(variables[0], "F8.0");
  for (int item = 1; item <= ItemCount; ++item) {
    std::string name = "Q";
    name += std::to_string(item);
    variables.push_back(readstat_add_variable(writer, name.c_str(), READSTAT_TYPE_DOUBLE, 0));
    readstat_variable_set_format(variables.back(), "F2.0");
  }
  if (readstat_begin_writing_sav(writer, nullptr, count) != READSTAT_OK) return 1;
  Generate(count, [&](long id, const std::vector<int>& codes) {
    readstat_begin_row(writer);
    readstat_insert_double_value(writer, variables[0], static_cast<double>(id));
    for (int item = 1; item <= ItemCount; ++item) {
      if (codes[item] == 0)
        readstat_insert_missing_value(writer, variables[item]);
      else
        readstat_insert_double_value(writer, variables[item], codes[item]);
    }
    readstat_end_row(writer);
  });
  const bool ended = readstat_end_writing(writer) == READSTAT_OK;
  readstat_writer_free(writer);
  return ended ? 0 : 1;
}

std::string CsvHeader(const char* before) {
  std::string line = before;
  for (int item = 1; item <= ItemCount; ++item) {
    line += ",Q";
    line += std::to_string(item);
  }
  return line;
}

void AddCodes(std::string& line, const std::vector<int>& codes) {
  for (int item = 1; item <= ItemCount; ++item) {
    line += ',';
    if (codes[item] != 0) line += std::to_string(codes[item]);
  }
}

void WriteCsv(long count) {
  std::puts(CsvHeader("id").c_str());
  std::string line;
  Generate(count, [&](long id, const std::vector<int>& codes) {
    line = std::to_string(id);
    AddCodes(line, codes);
    std::puts(line.c_str());
  });
}

// Respondent p has 1 + p % 4 visits, 90 days apart, until `count` are made.
void WriteVisitsCsv(long count, long people) {
  std::vector<std::pair<long, int>> visits;
  for (long p = 0; static_cast<long>(visits.size()) < count; p = (p + 1) % people)
    for (int k = 0; k <= p % 4 && static_cast<long>(visits.size()) < count; ++k) visits.emplace_back(p, k);
  std::mt19937 random(13);
  std::shuffle(visits.begin(), visits.end(), random);
  std::puts(CsvHeader("id,visit").c_str());
  std::string line;
  long row = 0;
  Generate(count, [&](long, const std::vector<int>& codes) {
    const auto [person, k] = visits[static_cast<std::size_t>(row++)];
    char start[48];
    std::snprintf(start, sizeof start, "P%ld,%02d.%02d.%d", person, 1 + (k * 3) % 28, 1 + (k * 3) % 12, 2023 + k);
    line = start;
    AddCodes(line, codes);
    std::puts(line.c_str());
  });
}

}  // namespace

int main(int argc, char** argv) {
  const bool visits = argc == 4 && std::strcmp(argv[2], "visits") == 0;
  if (argc < 2 || argc > 4 || (argc == 3 && std::strcmp(argv[2], "sav") != 0) || (argc == 4 && !visits)) {
    std::fprintf(stderr, "usage: respondents COUNT [sav | visits PEOPLE]\n");
    return 2;
  }
  const long count = std::atol(argv[1]);
  if (visits) {
    WriteVisitsCsv(count, std::atol(argv[3]));
    return 0;
  }
  if (argc == 3) return WriteSav(count);
  WriteCsv(count);
  return 0;
}
