#!/usr/bin/python3
"""Looks at the running sf36 --record through AT-SPI, as a screen reader
does, for record_window_test.sh:
  atspi_record.py code            the code's screen: its label, and the
                                  focused field named by it, editable and
                                  empty, its description what to type
  atspi_record.py field TEXT WHY  the focused field's text is TEXT, read
                                  as a screen reader reads it, and its
                                  description WHY (empty: none)
  atspi_record.py next yes|no     whether "Далее" is shown
  atspi_record.py saved TEXT      the results' line begins with TEXT
  atspi_record.py dismiss TEXT    the message as the window closes holds
                                  TEXT; its OK pressed"""
import sys

import pyatspi

from atspi_tree import act, fail, showing, wait_for


def window():
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "sf36" and app.childCount:
                return app
        return None
    return wait_for(find, "sf36 on the accessibility bus", 30)[0]


def focused(node):
    for child in node:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            return child
        found = focused(child)
        if found:
            return found
    return None


def labels(node):
    return [label.name for label in showing(node, pyatspi.ROLE_LABEL)]


def field_text(field):
    """The field's text through its Text interface, as Orca reads it back."""
    try:
        text = field.queryText()
    except NotImplementedError:
        fail("the field %r has no Text interface" % field.name)
    return text.getText(0, text.characterCount)


def check_field(field, want_text, want_description):
    if not field.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the field %r is not editable to a screen reader" % field.name)
    wait_for(lambda: (field_text(field), field.description) == (want_text, want_description) or None,
             "field text %r described %r; it has %r described %r"
             % (want_text, want_description, field_text(field), field.description))


WANTED = "Введите код: от 1 до 32 букв, цифр и знаков - _ . /"
mode, argument = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else "")
if mode == "code":
    top = window()
    wait_for(lambda: "Код участника" in labels(top), "label 'Код участника' on the code's screen")
    field = wait_for(lambda: focused(top), "focused control")
    if field.getRole() not in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT) or field.name != "Код участника":
        fail("the focus is on %s %r, not the code's field" % (field.getRoleName(), field.name))
    if showing(top, pyatspi.ROLE_RADIO_BUTTON):
        fail("answers on the code's screen")
    check_field(field, "", WANTED)
    print("code's screen: label 'Код участника', focused %s named %r, described %r"
          % (field.getRoleName(), field.name, field.description))
elif mode == "field":
    field = wait_for(lambda: focused(window()), "focused control")
    check_field(field, argument, sys.argv[3])
    print("field: %r, described %r" % (argument, sys.argv[3]))
elif mode == "next":
    top = window()
    want = argument == "yes"
    wait_for(lambda: bool(showing(top, pyatspi.ROLE_PUSH_BUTTON, "Далее")) == want or None,
             "Next %s" % ("shown" if want else "hidden"))
elif mode == "saved":
    top = window()
    line = wait_for(lambda: next((t for t in labels(top) if t.startswith(argument)), None),
                    "a line beginning %r on the results; labels: %r" % (argument, labels(window())))
    print("results: " + line)
elif mode == "dismiss":
    def box():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "sf36":
                continue
            for top in app:
                if top is not None and top.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                    return top
        return None
    dialog = wait_for(box, "the message as the window closes", 20)
    text = " ".join(labels(dialog)).replace("\n", " ")
    if argument not in text:
        fail("the message says %r, not %r" % (text, argument))
    act(wait_for(lambda: showing(dialog, pyatspi.ROLE_PUSH_BUTTON), "its button")[0], "Press")
    print("as it closed: " + text)
else:
    fail("no mode " + mode)
