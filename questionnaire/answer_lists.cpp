/*
 * Defines the eleven answer lists, one per question, as six compile-time label slots each, and the
 * table that finds question k's list by its number. Each label goes through Label, which converts
 * and checks it when compiled, so a character outside the survey's allowed set fails the build
 * instead of reaching the window. Unused positions hold Empty, and FillAnswerList skips any slot
 * of length 0, so a list shows only its filled labels, numbered by their slot.
 */
#include "questionnaire/content.h"

namespace {
// A default-constructed slot of length 0. It fills the positions a list does not use, and it must
// come after the filled ones.
constexpr LabelSlot Empty{};
}

constexpr AnswerList AnswerList1 = {{{
    Label(u8"Отличное"), Label(u8"Очень хорошее"), Label(u8"Хорошее"),
    Label(u8"Посредственное"), Label(u8"Плохое"), Empty,
}}};

constexpr AnswerList AnswerList2 = {{{
    Label(u8"Значительно лучше, чем год назад"), Label(u8"Несколько лучше, чем год назад"),
    Label(u8"Примерно такое же, как год назад"), Label(u8"Несколько хуже, чем год назад"),
    Label(u8"Гораздо хуже, чем год назад"), Empty,
}}};

constexpr AnswerList AnswerList3 = {{{
    Label(u8"Да, значительно ограничивает"), Label(u8"Да, немного ограничивает"),
    Label(u8"Нет, совсем не ограничивает"), Empty, Empty, Empty,
}}};

constexpr AnswerList AnswerList4 = {{{
    Label(u8"Да"), Label(u8"Нет"), Empty, Empty, Empty, Empty,
}}};

constexpr AnswerList AnswerList5 = {{{
    Label(u8"Да"), Label(u8"Нет"), Empty, Empty, Empty, Empty,
}}};

constexpr AnswerList AnswerList6 = {{{
    Label(u8"Совсем не мешало"), Label(u8"Немного"), Label(u8"Умеренно"),
    Label(u8"Сильно"), Label(u8"Очень сильно"), Empty,
}}};

// Lists 7 and 9 fill all six slots. Every other list leaves one or more trailing slots empty.
constexpr AnswerList AnswerList7 = {{{
    Label(u8"Совсем не испытывал(а)"), Label(u8"Очень слабую"), Label(u8"Слабую"),
    Label(u8"Умеренную"), Label(u8"Сильную"), Label(u8"Очень сильную"),
}}};

constexpr AnswerList AnswerList8 = {{{
    Label(u8"Совсем не мешала"), Label(u8"Немного"), Label(u8"Умеренно"),
    Label(u8"Сильно"), Label(u8"Очень сильно"), Empty,
}}};

constexpr AnswerList AnswerList9 = {{{
    Label(u8"Все время"), Label(u8"Большую часть времени"), Label(u8"Часто"),
    Label(u8"Иногда"), Label(u8"Редко"), Label(u8"Ни разу"),
}}};

constexpr AnswerList AnswerList10 = {{{
    Label(u8"Все время"), Label(u8"Большую часть времени"), Label(u8"Иногда"),
    Label(u8"Редко"), Label(u8"Ни разу"), Empty,
}}};

constexpr AnswerList AnswerList11 = {{{
    Label(u8"Определенно верно"), Label(u8"В основном верно"), Label(u8"Не знаю"),
    Label(u8"В основном неверно"), Label(u8"Определенно неверно"), Empty,
}}};

// Entry k is question k's list, so AnswerListOf[3] is &AnswerList3. The order must follow
// QuestionText's numbering, because NextQuestion looks up both by Step.
constexpr IndexedFromOne<const AnswerList*, 11> AnswerListOf = {{
    &AnswerList1, &AnswerList2, &AnswerList3, &AnswerList4, &AnswerList5, &AnswerList6,
    &AnswerList7, &AnswerList8, &AnswerList9, &AnswerList10, &AnswerList11,
}};
