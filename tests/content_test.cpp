// The survey's texts: their exact wording, lengths and forms.
#include <gtest/gtest.h>

#include <vector>

#include <QRegularExpression>
#include <QString>

#include "questionnaire/content.h"
#include "questionnaire/grouped_questions.h"
#include "toolkit/qt/qt_text.h"

namespace {

// One question's expected shape: its text's length in characters, how it must end, its sub-items'
// lengths and how many answers its list offers.
struct QuestionCase {
  int Question;
  int Length;
  const char* Ending;  // how the text must end
  // Zero past the last sub-item; the count of nonzero entries must equal the question's sub-item
  // count, so question 3's ten fill every place.
  int SubItemLengths[10];
  int Answers;
};

// In question order, 1 to 11; the numbers here are checked against both the slot's stored length
// and the QString's size.
const QuestionCase Questions[] = {
    {1, 54, ":", {}, 5},
    {2, 88, "?", {}, 5},
    {3, 147, "?", {96, 110, 39, 53, 46, 54, 43, 42, 35, 35}, 3},
    {4, 165, "...", {81, 31, 96, 110}, 2},
    {5, 168, "...", {82, 31, 69}, 2},
    {6, 158, "?", {}, 5},
    {7, 72, "?", {}, 6},
    {8, 135, "?", {}, 5},
    {9, 43, "...", {35, 24, 85, 60, 48, 57, 38, 38, 36}, 6},
    {10, 156, "?", {}, 5},
    {11, 106, "?", {58, 56, 39, 27}, 5},
};

// The wording the respondent reads, written out again on purpose: a second copy,
// so that a change of wording in the program fails here.
const char* const ValidatedQuestions[11] = {
    "1.В целом Вы бы оценили состояние Вашего здоровья как:",
    "2.Как бы Вы в целом оценили свое здоровье сейчас по сравнению с тем, что было год назад?",
    "3.Следующие вопросы касаются физических нагрузок в течение обычного дня. Ограничивает ли Вас состояние здоровья сейчас в выполнении таких нагрузок?",
    "4.Бывало ли за последние 4 недели, что Ваше физическое состояние вызывало затруднения в Вашей работе или другой обычной повседневной деятельности, вследствие чего...",
    "5.Бывало ли за последние 4 недели, что Ваше эмоциональное состояние вызывало затруднения в Вашей работе или другой обычной повседневной деятельности, вследствие чего...",
    "6.Насколько Ваше физическое или эмоциональное состояние в течение последних 4 недель мешало Вам проводить время с семьей, друзьями, соседями или в коллективе?",
    "7.Насколько сильную физическую боль Вы испытывали за последние 4 недели?",
    "8.В какой степени боль в течение последних 4 недель мешала Вам заниматься Вашей нормальной работой (включая работу вне дома и по дому)?",
    "9.Как часто в течение последних 4 недель...",
    "10.Как часто за последние 4 недели Ваше физическое или эмоциональное состояние мешало Вам активно общаться с людьми (навещать друзей, родственников и т.п.)?",
    "11.Насколько ВЕРНЫМ или НЕВЕРНЫМ представляется по отношению к Вам каждое из приведенных ниже утверждений?",
};

// The exact wording of one grouped question's sub-items, in order.
struct ValidatedGroup {
  int Question;
  std::vector<const char*> SubItems;
};

// Five groups of 10, 4, 3, 9 and 4 sub-items, 30 in all, which the wording test counts as it goes.
const ValidatedGroup ValidatedSubItems[] = {
    {3,
     {
         "а. Тяжелые физические нагрузки, такие как бег, поднятие тяжестей, занятие силовыми видами спорта",
         "б. Умеренные физические нагрузки, такие как передвинуть стол, поработать с пылесосом, собирать грибы или ягоды",
         "в. Поднять или нести сумку с продуктами",
         "г. Подняться пешком по лестнице на несколько пролетов",
         "д. Подняться пешком по лестнице на один пролет",
         "е. Наклониться, встать на колени, присесть на корточки",
         "ж. Пройти расстояние более одного километра",
         "з. Пройти расстояние в несколько кварталов",
         "и. Пройти расстояние в один квартал",
         "к. Самостоятельно вымыться, одеться",
     }},
    {4,
     {
         "а. Пришлось сократить количество времени затрачиваемого на работу или другие дела",
         "б. Выполнили меньше, чем хотели",
         "в. Вы были ограничены в выполнении какого-либо определенного вида работы или другой деятельности",
         "г. Были трудности при выполнении своей работы или других дел (например, они потребовали дополнительных усилий)",
     }},
    {5,
     {
         "а. Пришлось сократить количество времени, затрачиваемого на работу или другие дела",
         "б. Выполнили меньше, чем хотели",
         "в. Выполняли свою работу или другие дела не так аккуратно, как обычно",
     }},
    {9,
     {
         "а. Вы чувствовали себя бодрым (ой)?",
         "б. Вы сильно нервничали?",
         "в. Вы чувствовали себя таким (ой) подавленным (ой), что ничто не могло Вас взбодрить?",
         "г. Вы чувствовали себя спокойным (ой) и умиротворенным (ой)?",
         "д. Вы чувствовали себя полным(ой) сил и энергии?",
         "е. Вы чувствовали себя упавшим(ей) духом и печальным(ой)?",
         "ж. Вы чувствовали себя измученным(ой)?",
         "з. Вы чувствовали себя счастливым(ой)?",
         "и. Вы чувствовали себя уставшим(ей)?",
     }},
    {11,
     {
         "а. Мне кажется, что я более склонен к болезням, чем другие",
         "б. Мое здоровье не хуже, чем у большинства моих знакомых",
         "в. Я ожидаю, что мое здоровье ухудшится",
         "г. У меня отличное здоровье",
     }},
};

// The sub-items' letters in order, without й, so sub-item k takes the letter at index k - 1; the
// tenth is к.
const QString Letters = QString::fromUtf8("абвгдежзик");

// No leading, trailing or doubled blanks, no line breaks, no ё.
void ExpectClean(const QString& text, const QString& where) {
  EXPECT_FALSE(text.startsWith(' ') || text.endsWith(' ')) << where.toStdString();
  EXPECT_FALSE(text.contains("  ")) << where.toStdString();
  EXPECT_FALSE(text.contains(QString::fromUtf8("ё")) || text.contains(QString::fromUtf8("Ё")))
      << where.toStdString();
  // The whole text must consist of Cyrillic letters, digits, blanks and ( ) , - . : ? alone; an
  // empty text passes.
  EXPECT_TRUE(QRegularExpression(QString::fromUtf8("^[А-Яа-я0-9 (),\\-.:?]*$"))
                  .match(text)
                  .hasMatch())
      << where.toStdString();
}

}  // namespace

// Checks each question's text, then its sub-items, then its answer labels, all reported under the
// question's number.
TEST(Content, EveryTextHasItsLengthAndForm) {
  for (const QuestionCase& c : Questions) {
    const QString where = QString("question %1").arg(c.Question);
    const TextSlot& slot = QuestionText[c.Question];
    const QString text = ToQString(slot.View());
    EXPECT_EQ(slot.Length, c.Length) << where.toStdString();
    EXPECT_EQ(text.size(), c.Length) << where.toStdString();
    // The text opens with its number and a dot and no blank after it: for question 10 the
    // character at index 3, just past "10.", must not be a blank.
    EXPECT_TRUE(text.startsWith(QString("%1.").arg(c.Question))) << where.toStdString();
    EXPECT_NE(text.at(QString::number(c.Question).size() + 1), ' ') << where.toStdString();
    EXPECT_TRUE(text.endsWith(c.Ending)) << where.toStdString();
    ExpectClean(text, where);

    // A question with no group counts as having no sub-items, which its all-zero SubItemLengths
    // then matches.
    const GroupedQuestion* group = GroupOf(c.Question);
    const int subItems = group ? static_cast<int>(group->Texts.size()) : 0;
    EXPECT_EQ(subItems, std::count_if(std::begin(c.SubItemLengths), std::end(c.SubItemLengths),
                                      [](int n) { return n > 0; }))
        << where.toStdString();
    // k counts from 1 to match the lettering, while Texts is indexed from 0.
    for (int k = 1; k <= subItems; ++k) {
      const QString item = ToQString(group->Texts[k - 1].View());
      const QString at = where + QString(" sub-item %1").arg(k);
      EXPECT_EQ(group->Texts[k - 1].Length, c.SubItemLengths[k - 1]) << at.toStdString();
      // Sub-item k opens with its letter, a dot and a blank, as "к. " for the tenth.
      EXPECT_TRUE(item.startsWith(Letters.mid(k - 1, 1) + ". ")) << at.toStdString();
      const bool endsAsQuestion = item.endsWith('?');
      // Only question 9's sub-items end in a question mark; every other group's must not.
      EXPECT_EQ(endsAsQuestion, c.Question == 9) << at.toStdString();
      // No sub-item ends in a full stop, question 9's included.
      EXPECT_FALSE(item.endsWith('.')) << at.toStdString();
      ExpectClean(item, at);
    }

    // Slots are read from 1 to 6, and a slot of length 0 is empty.
    const AnswerList& list = *AnswerListOf[c.Question];
    int filled = 0;
    for (int slotNumber = 1; slotNumber <= 6; ++slotNumber) {
      const LabelSlot& label = list.Slots[slotNumber];
      if (label.Length == 0) continue;
      // Filled slots must run unbroken from slot 1: once a slot is skipped, filled + 1 lags
      // slotNumber for every later filled slot and the check fails.
      EXPECT_EQ(filled + 1, slotNumber) << where.toStdString() << ": filled slots come first";
      ++filled;
      ExpectClean(ToQString(label.View()), where + " label");
    }
    // The filled slots must number exactly the answers the case gives, as 6 for question 7.
    EXPECT_EQ(filled, c.Answers) << where.toStdString();
  }
}

// Compares every question and sub-item with the copy written out above, character for character.
TEST(Content, EveryTextIsTheValidatedWording) {
  for (int q = 1; q <= 11; ++q)
    EXPECT_EQ(ToQString(QuestionText[q].View()), QString::fromUtf8(ValidatedQuestions[q - 1]))
        << "question " << q;
  int subItems = 0;
  for (const ValidatedGroup& expected : ValidatedSubItems) {
    const GroupedQuestion* group = GroupOf(expected.Question);
    // Stops at the first missing group or wrong sub-item count, because the loop below indexes
    // both lists together.
    ASSERT_NE(group, nullptr) << "question " << expected.Question;
    ASSERT_EQ(group->Texts.size(), expected.SubItems.size()) << "question " << expected.Question;
    for (std::size_t k = 0; k < expected.SubItems.size(); ++k, ++subItems)
      EXPECT_EQ(ToQString(group->Texts[k].View()), QString::fromUtf8(expected.SubItems[k]))
          << "question " << expected.Question << " sub-item " << k + 1;
  }
  // Confirms the loop compared every one of the 30 sub-items.
  EXPECT_EQ(subItems, 30);
}

TEST(Content, FirstSubItemsOfQuestionsFourAndFiveDifferByOneComma) {
  // QString::remove changes the string it is called on, so four has no commas after the comparison
  // below, while five is copied before its commas go.
  QString four = ToQString(ItemText4[1].View());
  const QString five = ToQString(ItemText5[1].View());
  EXPECT_NE(four, five);
  // With the commas removed the two sub-items match, so the texts differ in commas alone.
  EXPECT_EQ(four.remove(','), QString(five).remove(','));
  EXPECT_EQ(five.count(',') - four.count(','), 1);
  // The second sub-items of questions 4 and 5 are the same text.
  EXPECT_EQ(ToQString(ItemText4[2].View()), ToQString(ItemText5[2].View()));
}

TEST(Content, AnswerListsRelateAsDesigned) {
  // 10 is 9 without "Часто"; 6 and 8 differ in one letter; 4 and 5 are twins.
  std::vector<QString> nine, ten;
  for (int slot = 1; slot <= 6; ++slot) {
    nine.push_back(ToQString(AnswerList9.Slots[slot].View()));
    ten.push_back(ToQString(AnswerList10.Slots[slot].View()));
  }
  // Dropping "Часто", slot 3, from list 9 and the last slot from list 10 leaves two five-item
  // lists that must be equal.
  nine.erase(nine.begin() + 2);
  ten.pop_back();
  EXPECT_EQ(nine, ten);
  EXPECT_EQ(ToQString(AnswerList9.Slots[3].View()), QString::fromUtf8("Часто"));

  // The first labels of lists 6 and 8 have the same length and differ in exactly one character.
  const QString six = ToQString(AnswerList6.Slots[1].View());
  const QString eight = ToQString(AnswerList8.Slots[1].View());
  ASSERT_EQ(six.size(), eight.size());
  int differences = 0;
  for (int i = 0; i < six.size(); ++i) differences += six[i] != eight[i];
  EXPECT_EQ(differences, 1);
  // Lists 4 and 5 are separate objects even though they read alike.
  EXPECT_NE(&AnswerList4, &AnswerList5);
  EXPECT_EQ(ToQString(AnswerList7.Slots[1].View()), QString::fromUtf8("Совсем не испытывал(а)"));

  // No answer label of any question is longer than 32 characters, and at least one is exactly 32.
  int longest = 0;
  for (int q = 1; q <= 11; ++q)
    for (int slot = 1; slot <= 6; ++slot)
      longest = std::max<int>(longest, AnswerListOf[q]->Slots[slot].Length);
  EXPECT_EQ(longest, 32);
}
