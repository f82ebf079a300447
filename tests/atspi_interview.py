#!/usr/bin/python3
"""Completes an interview of the running sf36 through AT-SPI alone: finds
each answer and the Next button by their accessible names, chooses and
presses them through their actions, and reads the results back. On each
screen the answers are held by a list named by the question and sub-item,
a new one for every screen: a screen reader speaks a list's name when the
focus comes into it."""
import sys

import pyatspi

from atspi_tree import act, fail, showing, wait_for
from interview import ANSWERS, EXPECTED, screens


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in desktop if a is not None and a.name == "sf36"), None)


texts = screens(sys.argv[1])
app = wait_for(application, "sf36 on the accessibility bus", 30)
window = app[0]
previous_list = None
for screen, code in enumerate(ANSWERS, start=1):
    answer = wait_for(lambda: showing(window, pyatspi.ROLE_RADIO_BUTTON, " (%d) " % code),
                      "answer %d on screen %d" % (code, screen))[0]
    answers = answer.parent
    said = " ".join(t for t in (texts[screen - 1].question, texts[screen - 1].item) if t)
    if answers.getRole() != pyatspi.ROLE_LIST or answers.name != said:
        fail("answers of screen %d held by %s %r" % (screen, answers.getRoleName(), answers.name))
    if answers == previous_list:
        fail("screen %d keeps the list of the screen before" % screen)
    previous_list = answers
    if showing(window, pyatspi.ROLE_PUSH_BUTTON, "Далее"):
        fail("Next shown before an answer on screen %d" % screen)
    act(answer, "Toggle")
    nexts = wait_for(lambda: showing(window, pyatspi.ROLE_PUSH_BUTTON, "Далее"),
                     "Next after the answer on screen %d" % screen)
    if len(nexts) != 1:
        fail("%d Next buttons on screen %d" % (len(nexts), screen))
    if not answer.getState().contains(pyatspi.STATE_CHECKED):
        fail("answer not checked on screen %d" % screen)
    act(nexts[0], "Press")
    # The next screen: the chosen answer no longer checked, or the results.
    wait_for(lambda: not showing(window, pyatspi.ROLE_PUSH_BUTTON, "Далее"),
             "new screen after %d" % screen)

title = wait_for(lambda: window.name if window.name.endswith(" - Результаты") else None,
                 "results title")
memo = wait_for(lambda: showing(window, pyatspi.ROLE_TEXT), "results memo")[0]
text = memo.queryText()
lines = text.getText(0, text.characterCount).split("\n")
if lines != [""] + EXPECTED:
    fail("results read %r" % lines)
print("interview completed through AT-SPI: " + title)
