#!/usr/bin/python3
"""Does the interview by digits, arrows and Enter, as xdotool types them
into the running sf36, while Orca runs; reads from Orca's debug log what it
speaks. On arrival at each screen Orca must speak the question and any
sub-item, then the focused answer; choosing another answer, by its digit or
by the arrow keys, speaks that answer without the question again. On the
results each score line is spoken as the arrow keys move down through them.
Texts are compared with blanks collapsed."""
import sys

from interview import ANSWERS, EXPECTED, screens
from orca_speech import Speech, collapsed, fail, key, spoken_form


def choose(name, screen, code, number):
    """Chooses by a key, which must speak the answer without the question."""
    speech.mark()
    key(name)
    speech.wait_for([spoken_form(screen.answers[code - 1])],
                    "answer %d chosen by %s on screen %d" % (code, name, number))
    if spoken_form(screen.question) in speech.text():
        fail("the question again with answer %d on screen %d: %r" % (code, number, speech.heard))


speech = Speech(sys.argv[1])
texts = screens(sys.argv[2])
if len(texts) != len(ANSWERS):
    fail("%d screens for %d answers" % (len(texts), len(ANSWERS)))
for number, (screen, code) in enumerate(zip(texts, ANSWERS), start=1):
    question = [spoken_form(t) for t in (screen.question, screen.item) if t]
    speech.wait_for(question + [spoken_form(screen.answers[0])],
                    "screen %d's question, sub-item and first answer" % number)
    # The focus is on the first answer already: choosing it moves nothing.
    if code == 1:
        key("1")
    else:
        choose(str(code), screen, code, number)
        # The arrows move the choice and back, where there is a next answer.
        if code < len(screen.answers):
            choose("Down", screen, code + 1, number)
            choose("Up", screen, code, number)
    speech.mark()
    key("Return")

speech.wait_for(["text"], "the results")
print("Orca on the results: %r" % speech.heard)
for line in EXPECTED:
    speech.mark()
    key("Down")
    speech.wait_for([collapsed(line)], "the score line %r" % line)
print("Orca spoke every question, sub-item and score")
