#pragma once
// Where a radio group's answers go: one column, the rows sharing the height
// below the caption evenly, in the group's own pixels.
struct TAnswerRow {
  int Left, Top, Width, Height;
};

inline TAnswerRow AnswerRow(int index, int count, int groupWidth, int groupHeight, int textHeight) {
  const int space = groupHeight - textHeight - 5;
  const int rowHeight = space / count;
  const int topMargin = textHeight + 1 + (space % count) / 2;
  return {4, topMargin + index * rowHeight, groupWidth - 10 > 0 ? groupWidth - 10 : 0, rowHeight};
}
