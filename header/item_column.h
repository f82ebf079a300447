#pragma once
// What a column of the input holds for the scoring, once its header is read.
#include <vector>

#include "header/header.h"
#include "scoring/responses.h"

struct TItemColumn {
  Code* Slot = nullptr;   // where its code goes in the record; none for a column passed through
  int Item = 0;
  int LastCode = 0;
  bool Declared = false;  // an SPSS or Stata variable that declares missing values
};

// Per column of `header`, where its item's code goes in `record`.
std::vector<TItemColumn> ItemColumns(const THeader& header, TResponses& record);
