// What a click on a button or a label does on every system.
#include "toolkit/controls.h"

// Assistive technologies can press a control the window has hidden; a
// hidden control takes nothing, whoever asks.
void TButton::Clicked() {
  if (Showing() && onClick_) onClick_(this);
}

void TLabel::Clicked() {
  if (Showing() && onClick_) onClick_(this);
}
