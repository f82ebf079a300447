"""What Orca speaks, read from its debug log as it is written, for the
drivers that type into the running sf36 while Orca runs."""
import re
import subprocess
import sys
import time

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\{")
# What Orca was handed to speak that was no text: an object in place of it.
UNSPOKEN = re.compile(r" - SPEECH: bad content sent to speak\(\): '(.*)'")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def collapsed(text):
    return " ".join(text.split())


class Speech:
    """What Orca has spoken since the last mark."""

    def __init__(self, path):
        self.log = open(path, encoding="utf-8", errors="replace")
        self.pending = ""
        self.heard = []
        self.unspoken = []

    def mark(self):
        self.read()
        self.heard = []
        self.unspoken = []

    def read(self):
        self.pending += self.log.read()
        lines = self.pending.split("\n")
        self.pending = lines.pop()
        for line in lines:
            found = SPOKEN.search(line)
            if found:
                self.heard.append(collapsed(found.group(1)))
            found = UNSPOKEN.search(line)
            if found:
                self.unspoken.append(found.group(1))

    def text(self):
        return " ".join(self.heard)

    def wait_for(self, phrases, what, seconds=20):
        """Waits until every phrase has been spoken, in that order."""
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            if in_order(self.text(), phrases):
                return
            if time.monotonic() > deadline:
                fail("Orca did not speak %s; it spoke %r" % (what, self.heard))
            time.sleep(0.05)


def in_order(text, phrases):
    at = 0
    for phrase in phrases:
        at = text.find(phrase, at)
        if at == -1:
            return False
        at += len(phrase)
    return True


def spoken_form(text):
    # Orca drops a full stop that ends a name before what follows it.
    return collapsed(text).rstrip(".")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
