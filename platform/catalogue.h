#pragma once
// The Russian catalogue, as each system reads it: the folder beside the
// program (the build's, the Windows zip's), else the installed one.

inline constexpr const char* CatalogueDomain = "sf36-score";

void OpenCatalogue();
// The translation, or `english` where the catalogue has none.
const char* FromCatalogue(const char* english);
