#!/usr/bin/python3
"""Reads the running program over AT-SPI as a screen reader does: every
showing push button has a name, the answer box is named by its label, the
window says which keys choose a language and the language buttons give
theirs, a language chosen by its button's action brings a question whose
words can be read, in German, and Exit, then Yes, ends the program.

Usage: screen_reader_tree.py <path of the program>
Runs inside accessibility_session.sh, which provides the buses and display.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 30


def take_events():
    """Lets the AT-SPI library take the bus's events: its cached tree (new
    applications, changed names) follows them."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, find):
    """Polls find() until it gives something, for a bounded time."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        take_events()
        try:
            found = find()
        except Exception:  # objects vanish while a window changes
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"waited {WAIT_SECONDS} s for {what}")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clear_cache()
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def quiz_window(application):
    for window in descendants(application):
        if window.name == "Tavro 2.0 " and window.getRole() in (
                pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
            return window
    return None


def find(window, role, name=None, description=None):
    for node in descendants(window):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        return node
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    for wanted in ("Press", "press", "Toggle", "toggle"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise AssertionError(f"{node.name!r} offers no press: {names}")


def check_names(window):
    buttons = [node for node in descendants(window)
               if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(node)]
    assert len(buttons) >= 4, f"expected Score, Exit, Help and Directions, got {len(buttons)}"
    unnamed = [node for node in buttons if not node.name]
    assert not unnamed, f"{len(unnamed)} showing push buttons have no name"
    names = {node.name for node in buttons}
    assert {"Score", "Exit", "Help", "Directions"} <= names, names
    entry = find(window, pyatspi.ROLE_ENTRY) or find(window, pyatspi.ROLE_TEXT)
    assert entry is not None, "no answer box"
    assert entry.name == "What is the number?", repr(entry.name)
    # How to begin, and each language button's key.
    assert "Alt and a letter choose a language" in window.description, repr(window.description)
    german = find(window, pyatspi.ROLE_RADIO_BUTTON, name="Deutsch")
    action = german.queryAction()
    keys = [action.getKeyBinding(index) for index in range(action.nActions)]
    assert "Alt+D" in keys, keys


def check_question(window):
    press(find(window, pyatspi.ROLE_RADIO_BUTTON, name="Deutsch"))

    def question():
        node = find(window, pyatspi.ROLE_PARAGRAPH, description="Question")
        if node is None:
            return None
        node.clear_cache()
        return node if node.name else None

    node = wait_for("the question's words", question)
    words = node.name
    assert words == " ".join(words.split()), f"blank runs not collapsed: {words!r}"
    assert all(letter.isalpha() or letter in " -" for letter in words), repr(words)
    text = node.queryText()
    assert text.getText(0, -1) == words, (text.getText(0, -1), words)
    attributes, start, end = text.getAttributeRun(0, False)
    assert "language:de" in attributes, attributes
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    assert box.width > 0 and box.height > 0, box
    print(f"question: {words!r} at {box.x},{box.y} {box.width}x{box.height}")


def end_with_exit(application, window, process):
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, name="Exit"))

    def yes():
        for node in descendants(application):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.replace("&", "") == "Yes":
                return node
        return None

    press(wait_for("the Yes button of the quit question", yes))
    return process.wait(timeout=WAIT_SECONDS)


def main():
    # The registry answers first, so that the program finds it when it joins.
    wait_for("the registry", lambda: pyatspi.Registry.getDesktop(0).childCount >= 0)
    process = subprocess.Popen([sys.argv[1]])
    try:
        try:
            application = wait_for("the program on the accessibility bus",
                                   lambda: program(process.pid))
        except AssertionError:
            desktop = pyatspi.Registry.getDesktop(0)
            print("on the bus:", [(desktop.getChildAtIndex(i).name,
                                   desktop.getChildAtIndex(i).get_process_id())
                                  for i in range(desktop.childCount)], "program", process.pid)
            raise
        window = wait_for("the quiz window", lambda: quiz_window(application))
        check_names(window)
        check_question(window)
        status = end_with_exit(application, window, process)
        assert status == 0, f"exit status {status}"
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print("read over AT-SPI: names, the answer box's label, the question, Exit")


if __name__ == "__main__":
    main()
