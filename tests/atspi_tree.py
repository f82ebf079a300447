"""What the AT-SPI scripts share: waiting for what the running sf36 shows
through the accessibility bus, finding it, and acting on it."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(find, what, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    fail("no " + what)


def showing(node, role, name_start=""):
    found = []
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if child.getRole() == role and child.name.startswith(name_start) and \
                states.contains(pyatspi.STATE_SHOWING):
            found.append(child)
        found.extend(showing(child, role, name_start))
    return found


def act(node, action_name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == action_name:
            action.doAction(i)
            return
    fail("%r offers no %s" % (node.name, action_name))
