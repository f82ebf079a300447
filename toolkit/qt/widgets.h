#pragma once
// The Qt widgets behind the toolkit's controls: for the Qt backend itself
// and for the tests and benches that drive them.
#include <QAbstractButton>
#include <QFont>
#include <QWidget>

#include "toolkit/controls.h"

inline QWidget* WidgetOf(const TControl* control) { return static_cast<QWidget*>(control->Handle()); }

// Answer `index` (from 0) of the list on screen.
QAbstractButton* AnswerButtonOf(const TRadioGroup* group, int index);

// After a label's text or a control's visibility has changed: tells a screen
// reader what the labels now name or describe, where it has changed.
void LabelsMayHaveChanged();
// Its two sides: each list's name, its question; each text field's name and
// description.
void RenameAnswerLists();
void RetellEdits();

// The Qt font a control gets for a design font.
QFont ToQFont(const TFont& font);
