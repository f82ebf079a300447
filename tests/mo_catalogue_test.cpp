// The catalogue's reader that sf36-score.exe looks its messages up with,
// against the translations as po/ru.po holds them, in a catalogue of each
// byte order; damaged catalogues refused whole; and the patterns filled in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "text/message.h"
#include "text/mo_catalogue.h"

namespace {

// Reads the whole file in binary mode, so catalogue bytes come in unaltered.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A quoted line of a .po file, its escapes read.
std::string Unquoted(const std::string& line) {
  std::string text;
  const std::size_t open = line.find('"'), close = line.rfind('"');
  for (std::size_t i = open + 1; i < close; ++i) {
    if (line[i] != '\\') {
      text += line[i];
      continue;
    }
    const char c = line[++i];
    text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return text;
}

// Each msgid of ru.po but the header's, with its msgstr.
std::vector<std::pair<std::string, std::string>> PoEntries() {
  std::ifstream in(SF36_SOURCE_DIR "/po/ru.po");
  std::vector<std::pair<std::string, std::string>> entries;
  std::string line, *into = nullptr;
  while (std::getline(in, line)) {
    if (line.starts_with("msgid ")) {
      entries.emplace_back();
      into = &entries.back().first;
    } else if (line.starts_with("msgstr ")) {
      into = &entries.back().second;
    } else if (!line.starts_with("\"")) {
      into = nullptr;
      continue;
    }
    if (into) *into += Unquoted(line);
  }
  std::erase_if(entries, [](const auto& entry) { return entry.first.empty(); });
  return entries;
}

TEST(MoCatalogue, EveryTranslationInEitherByteOrder) {
  const auto entries = PoEntries();
  // More than 50 entries shows the .po file was found and read, so the loop below cannot pass on
  // nothing.
  ASSERT_GT(entries.size(), 50u);
  const std::string big = testing::TempDir() + "sf36-score-big.mo";
  // msgfmt builds a big-endian copy of the same catalogue, so the reader is tested in both byte
  // orders.
  ASSERT_EQ(std::system(("msgfmt --endianness=big -o " + big + " " SF36_SOURCE_DIR "/po/ru.po").c_str()), 0);
  for (const std::string& path : {std::string(SF36_CATALOGUE), big}) {
    TMoCatalogue catalogue;
    ASSERT_TRUE(catalogue.Read(Bytes(path))) << path;
    for (const auto& [english, russian] : entries) {
      const char* found = catalogue.Find(english);
      ASSERT_NE(found, nullptr) << path << ": " << english;
      EXPECT_EQ(std::string(found), russian) << path;
    }
    EXPECT_EQ(catalogue.Find("a message the catalogue lacks"), nullptr);
    // Lookup is exact: the same message with a trailing blank is not found.
    EXPECT_EQ(catalogue.Find(entries.front().first + " "), nullptr);
  }
}

TEST(MoCatalogue, DamagedCataloguesAreRefusedWhole) {
  const std::string whole = Bytes(SF36_CATALOGUE);
  const std::string english = PoEntries().front().first;
  std::vector<std::pair<std::string, std::string>> damaged;
  for (std::size_t size : {std::size_t{0}, std::size_t{19}, std::size_t{40}, whole.size() / 2, whole.size() - 1})
    damaged.emplace_back("cut to " + std::to_string(size) + " bytes", whole.substr(0, size));
  std::string magic = whole;
  // Flipping the first byte's low bit leaves the right size but a wrong magic number.
  magic[0] ^= 1;
  damaged.emplace_back("another magic number", magic);
  std::string count = whole;
  count[11] = '\x7f';  // a count of strings no file this size holds
  damaged.emplace_back("too many strings", count);
  std::string table = whole;
  table[15] = '\x7f';  // the originals' table past the end
  damaged.emplace_back("a table past the end", table);
  for (const auto& [what, bytes] : damaged) {
    TMoCatalogue catalogue;
    EXPECT_FALSE(catalogue.Read(bytes)) << what;
    // A refused catalogue finds nothing afterwards, so no part of it stays loaded.
    EXPECT_EQ(catalogue.Find(english), nullptr) << what;
  }
}

// %s takes the next argument and %N$s the Nth. %% gives a single %. A %s past the last argument,
// an unknown conversion and a % at the very end are all left as written.
TEST(Message, PatternsFilledIn) {
  const struct {
    const char* Pattern;
    std::vector<std::string> Arguments;
    const char* Text;
  } cases[] = {
      {"%s: %s is not one of 1-%s", {"Q1", "'7'", "5"}, "Q1: '7' is not one of 1-5"},
      {"в столбце «%1$s» есть %2$s-я группа, «%3$s»", {"clinic", "13", "B"},
       "в столбце «clinic» есть 13-я группа, «B»"},
      {"%2$s before %1$s", {"one", "two"}, "two before one"},
      {"100%% of %s", {"them"}, "100% of them"},
      {"an argument %s too few: %s", {"given"}, "an argument given too few: %s"},
      {"%d is no argument's", {"x"}, "%d is no argument's"},
      {"at the end %", {}, "at the end %"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formatted(c.Pattern, c.Arguments), c.Text) << c.Pattern;
  EXPECT_EQ(EnglishText(Message("no item answered")), "no item answered");
  // An empty message gives empty English text.
  EXPECT_EQ(EnglishText({}), "");
}

}  // namespace
