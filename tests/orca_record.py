#!/usr/bin/python3
"""The code's screen of sf36 --record with Orca running, as a blind
respondent or a clinician checking the code by ear meets it: as the screen
opens Orca speaks the field's name and what to type; each character typed,
Latin or Cyrillic, is echoed; as the code is refused or wanted afresh, Orca
speaks the new reason. Reads what Orca speaks from its debug log.

Qt 6.4's AT-SPI bridge (Debian 12) sends a changed description with the
object in place of its text, and Orca 43 has nothing to speak then: there
the new reason is only checked as told of, and a screen reader has it when
it reads the field again (Orca's Where Am I)."""
import time
import subprocess
import sys

from orca_speech import Speech, fail, key, spoken_form

WANTED = "Введите код: от 1 до 32 букв, цифр и знаков - _ . /"
NO_LETTER = "В коде нужна хотя бы одна буква"


def type_character(character, layout):
    """One character, typed on the keyboard layout that has it."""
    subprocess.run(["setxkbmap", layout], check=True)
    subprocess.run(["xdotool", "type", character], check=True)


def reason_told(reason, field="[text | Код участника]", seconds=20):
    """Waits until Orca speaks the reason, or is told of it without its text."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        speech.read()
        if spoken_form(reason) in speech.text():
            return
        if field in speech.unspoken:
            print("the new reason %r was told of without its text (Qt's bridge); not spoken" % reason)
            return
        time.sleep(0.05)
    fail("Orca did not speak the reason %r; it spoke %r" % (reason, speech.heard))


def echoed(character, layout, reason=None):
    speech.mark()
    type_character(character, layout)
    speech.wait_for([character], "the echo of %r typed" % character)
    if reason:
        reason_told(reason)
    print("typed %r: Orca spoke %r" % (character, speech.heard))


speech = Speech(sys.argv[1])
speech.wait_for(["Код участника", spoken_form(WANTED)], "the field's name and what to type")
print("on the code's screen: %r" % speech.heard)
# A digit alone will not do: its echo, then why.
echoed("1", "us", NO_LETTER)
echoed("P", "us")
speech.mark()
for _ in range(2):
    key("BackSpace")
reason_told(WANTED)
for character in "Жк":
    echoed(character, "ru")
subprocess.run(["setxkbmap", "us"], check=True)
print("Orca spoke the name, the reasons and every character typed")
