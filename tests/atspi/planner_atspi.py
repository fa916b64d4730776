#!/usr/bin/python3
"""The Movement Planner through the accessibility bus, as a screen reader
hears it: the window's role and title, the answers and the message line by
their own text, the message line's changes as events, and Tab leaving the
Seasons table. Keys go to the program through the X server (xdotool), the
way a user's keyboard does.

    planner_atspi.py FOLDER   (FOLDER holds tarvello and its species files)

Run inside a D-Bus session with DISPLAY set (run_atspi.sh does both).
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 30
# The answers below the results table, each heard as its caption followed by
# the answer itself.
ANSWER_CAPTIONS = ["Seasonal swing: ", "Panel in a groove: ", "Breadboard end: ", "Fit an opening: "]
HUMIDITY_START = "Wood stays at "
MESSAGE_CAPTION = "Message line"
# A length as the planner gives it: millimetres, or a decimal inch.
LENGTH = re.compile(r"\d+\.\d+ ?(mm|\")")
# Inside these a walk for the window's controls does not descend: their
# items are no controls of their own, and some hold hundreds.
LEAF_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
              pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU}
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG}


class Failure(Exception):
    pass


class Events:
    """What the program sends to the bus, kept in order of arrival."""

    TYPES = ["object:property-change:accessible-name", "object:text-changed", "object:announcement",
             "object:state-changed:focused"]

    def __init__(self):
        self.seen = []
        self.focused = None
        pyatspi.Registry.registerEventListener(self.heard, *self.TYPES)

    def heard(self, event):
        if event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                self.focused = event.source
            return
        data = event.any_data if isinstance(event.any_data, str) else ""
        if event.type.startswith("object:property-change:accessible-name"):
            # Qt sends the object, not its new name: a screen reader asks
            # for the name when the event arrives, and so does this.
            try:
                data = name(event.source)
            except GLib.Error:  # gone again already
                data = ""
        self.seen.append((event.type, event.source, data))

    def mark(self):
        return len(self.seen)

    def since(self, mark, source):
        return [(kind, data) for kind, origin, data in self.seen[mark:] if origin == source]


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, check, seconds=WAIT_SECONDS):
    """check()'s first true value, the bus's events handled meanwhile."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = check()
        except GLib.Error:  # an object gone while it was asked
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds} s waiting for {what}")
        time.sleep(0.05)


def name(node):
    node.clear_cache()
    return node.name or ""


def role(node):
    return node.getRole()


def children(node):
    return [child for child in (node.getChildAtIndex(i) for i in range(node.childCount)) if child is not None]


def controls(window):
    """Every object of the window, not descending into lists and tables."""
    stack = [window]
    while stack:
        node = stack.pop()
        yield node
        if node is window or role(node) not in LEAF_ROLES:
            stack.extend(reversed(children(node)))


def find(window, what, test):
    return wait_for(what, lambda: next((node for node in controls(window) if test(node)), None))


def within(node, ancestor):
    while node is not None:
        if node == ancestor:
            return True
        node = node.parent
    return False


def described(node):
    return f"{node.getRoleName()} \"{name(node)}\"" if node is not None else "nothing"


def xdotool(*args, seconds=10):
    subprocess.run(["xdotool", *args], check=True, timeout=seconds, stdout=subprocess.DEVNULL)


def x_window(title):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True, timeout=WAIT_SECONDS)
    ids = found.stdout.split()
    if not ids:
        raise Failure(f"no visible X window titled \"{title}\"")
    return ids[0]


def activate(title, frame):
    """Gives the window titled `title` the keyboard and waits until the
    accessibility bus says it is active."""
    window = x_window(title)
    try:
        xdotool("windowfocus", "--sync", window, seconds=5)
    except subprocess.TimeoutExpired:
        xdotool("windowfocus", window)
    wait_for(f"\"{title}\" to be active", lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))


def keys(*names):
    xdotool("key", "--delay", "40", *names)


def type_text(text):
    xdotool("type", "--delay", "40", text)


def focus(node, events):
    if not node.queryComponent().grabFocus():
        raise Failure(f"{described(node)} does not take the focus")
    wait_for(f"{described(node)} to have the focus", lambda: events.focused == node)


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def answer_names(planner):
    """The answers' accessible names, by caption."""
    found = {}
    for node in controls(planner):
        if role(node) != pyatspi.ROLE_LABEL:
            continue
        text = name(node)
        for caption in ANSWER_CAPTIONS:
            if text.startswith(caption) or text == caption.rstrip(": "):
                found[caption] = (node, text)
    return found


def answers_given(planner):
    """Every answer's name, once each carries a length after its caption."""
    found = answer_names(planner)
    if len(found) == len(ANSWER_CAPTIONS) and all(LENGTH.search(text[len(caption):])
                                                  for caption, (_, text) in found.items()):
        return found
    return None


def run(folder):
    events = Events()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    log = open(os.path.join(folder, "program.log"), "w")
    program = subprocess.Popen([os.path.join(folder, "tarvello")], cwd=folder, env=environment,
                               stdout=log, stderr=subprocess.STDOUT)
    try:
        check_planner(program, events)
    finally:
        status = stop(program)
        log.close()
    # SIGTERM ends the program as File > Exit does, the accessibility bridge
    # and its listeners still there.
    check(status == 0, f"the program ended cleanly (status {status})")


def stop(program):
    if program.poll() is None:
        program.terminate()
        try:
            program.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    return program.returncode


def check_planner(program, events):
    desktop = pyatspi.Registry.getDesktop(0)
    # The first start may wait for a busy machine.
    app = wait_for("the program on the accessibility bus",
                   lambda: next((a for a in children(desktop) if a.get_process_id() == program.pid), None),
                   seconds=2 * WAIT_SECONDS)
    main = wait_for("the main window \"Tarvello\"",
                    lambda: next((w for w in children(app) if role(w) == pyatspi.ROLE_FRAME
                                  and name(w) == "Tarvello"), None))
    print("ok: the main window is a frame named \"Tarvello\"")

    # Tools > Movement Planner...
    activate("Tarvello", main)
    keys("ctrl+m")
    planner = wait_for("a window named \"Movement Planner\"",
                       lambda: next((w for w in children(app) if name(w) == "Movement Planner"), None))
    check(role(planner) in WINDOW_ROLES,
          f"the planner is a frame, window or dialog named \"Movement Planner\" (it is a {planner.getRoleName()})")
    activate("Movement Planner", planner)

    # A fresh start has no species: the message line says so by its name.
    message = find(planner, "the message line", lambda n: role(n) == pyatspi.ROLE_LABEL and (
        name(n) == MESSAGE_CAPTION or name(n).startswith("Check: ")))
    check(name(message).startswith("Check: ") and "species" in name(message),
          f"the message line is heard with its text: \"{name(message)}\"")

    # A species as a user picks it: filter the list, then the arrow key.
    mark = events.mark()
    focus(find(planner, "the species filter", lambda n: name(n) == "Species filter"), events)
    type_text("cherry")
    keys("Tab", "Down")
    first = wait_for("the four answers with their lengths", lambda: answers_given(planner))
    for caption, (_, text) in first.items():
        print(f"ok: the answer is heard with its text: \"{text}\"")
    check(name(message) == MESSAGE_CAPTION,
          "with every field good the message line is empty and heard by its caption")
    check(any(kind.startswith("object:property-change:accessible-name") for kind, _ in events.since(mark, message)),
          "clearing the message line was told as a change of its name")
    humidity = find(planner, "the humidity answer",
                    lambda n: role(n) == pyatspi.ROLE_LABEL and name(n).startswith(HUMIDITY_START))
    check(re.search(r"\d+\.\d+ % RH", name(humidity)),
          f"the humidity answer is heard with its text: \"{name(humidity)}\"")

    # A bad width: the message line's new text reaches the listener.
    width = find(planner, "the board width field", lambda n: name(n) == "Board width")
    focus(width, events)
    mark = events.mark()
    keys("ctrl+a")
    type_text("8x")
    bad = wait_for("the message line to name the board width",
                   lambda: name(message) if name(message).startswith("Check: ") and "width" in name(message) else None)
    print(f"ok: the message line is heard as \"{bad}\"")
    told = wait_for("an event with the message line's new text",
                    lambda: [kind for kind, data in events.since(mark, message) if data == bad]
                    or [kind for kind, data in events.since(mark, message)
                        if kind.startswith(("object:text-changed", "object:announcement")) and data and data in bad])
    check(told, f"the new message reached the listener as {', '.join(sorted(set(told)))}")
    check(not answers_given(planner), "no answer is left standing beside a bad field")

    # A good width again: the message line clears and the answers change.
    mark = events.mark()
    keys("ctrl+a")
    type_text("9")
    second = wait_for("the answers for the new width", lambda: answers_given(planner))
    wait_for("the message line to clear", lambda: name(message) == MESSAGE_CAPTION)
    check(second[ANSWER_CAPTIONS[0]][1] != first[ANSWER_CAPTIONS[0]][1],
          f"the seasonal swing changed with the width: \"{second[ANSWER_CAPTIONS[0]][1]}\"")
    # Cleared by the bad width, every answer is given anew.
    for caption in ANSWER_CAPTIONS:
        node, text = second[caption]
        check(any(data == text for _, data in events.since(mark, node)),
              f"the answer reached the listener as an event: \"{text}\"")

    # Tab leaves the Seasons table, both ways; the arrow keys stay inside.
    table = find(planner, "the Seasons table", lambda n: role(n) == pyatspi.ROLE_TABLE and name(n) == "Seasons")
    add = find(planner, "the Add season button", lambda n: name(n) == "Add season")
    focus(add, events)
    keys("shift+Tab")
    wait_for("Shift+Tab from \"Add season\" to enter the Seasons table",
             lambda: events.focused is not None and within(events.focused, table))
    entered = events.focused
    keys("Down")
    inside = wait_for("the Down key to move to another cell of the table",
                      lambda: events.focused if events.focused != entered and within(events.focused, table)
                      else None)
    keys("Tab")
    left = wait_for("Tab to leave the Seasons table",
                    lambda: events.focused if events.focused != inside and not within(events.focused, table)
                    else None)
    check(within(left, planner), f"Tab left the Seasons table for {described(left)}")
    keys("shift+Tab")
    wait_for("Shift+Tab to enter the Seasons table again",
             lambda: events.focused is not None and within(events.focused, table))
    keys("shift+Tab")
    left = wait_for("Shift+Tab to leave the Seasons table",
                    lambda: events.focused if not within(events.focused, table) else None)
    check(within(left, planner), f"Shift+Tab left the Seasons table for {described(left)}")

    if program.poll() is not None:
        raise Failure(f"the program ended early with status {program.returncode}")


def main():
    folder = sys.argv[1]
    try:
        run(folder)
    except Failure as failure:
        print("FAIL:", failure)
        with open(os.path.join(folder, "program.log")) as log:
            output = log.read()
        if output:
            print("--- program output\n" + output, end="")
        return 1
    print("the planner speaks its answers and lets Tab out of the seasons")
    return 0


if __name__ == "__main__":
    sys.exit(main())
