// Writes a CSV file of generated respondents for timing sf36-score: an id
// column and the 36 items, 5 % of cells empty and 1 % invalid, the same
// file for the same count. Usage: respondents COUNT
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "scoring/items.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: respondents COUNT\n");
    return 2;
  }
  const long count = std::atol(argv[1]);
  std::mt19937 random(12);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string line = "id";
  for (int item = 1; item <= ItemCount; ++item) line += ",Q" + std::to_string(item);
  std::puts(line.c_str());
  for (long id = 1; id <= count; ++id) {
    line = std::to_string(id);
    for (int item = 1; item <= ItemCount; ++item) {
      line += ',';
      const int p = percent(random);
      if (p < 5) continue;
      if (p < 6) {
        line += std::to_string(LastCode(item) + 1);
        continue;
      }
      line += static_cast<char>('1' + std::uniform_int_distribution<int>(0, LastCode(item) - 1)(random));
    }
    std::puts(line.c_str());
  }
  return 0;
}
