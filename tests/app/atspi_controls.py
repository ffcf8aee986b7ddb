#!/usr/bin/python3
"""Works the running program's controls over AT-SPI, where no keyboard can
be sent to it (a native Wayland client under a compositor without a test
input): presses a button by its name, puts an answer in the answer box, and
reads a painted text ("Question" or "Feedback"). Each waits a bounded time
for what it needs.

Usage: atspi_controls.py <pid> press <button name>
       atspi_controls.py <pid> choose <radio button name>
       atspi_controls.py <pid> answer <text>
       atspi_controls.py <pid> read Question|Feedback
       atspi_controls.py <pid> list all
"""

import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 30


def take_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, find):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        take_events()
        try:
            found = find()
        except Exception:  # objects vanish while a window opens or closes
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit(f"waited {WAIT_SECONDS} s for {what}")


def descendants(node):
    node.clear_cache()  # a box opened since the tree was cached is among its children
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clear_cache()
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(application, roles, test):
    for node in descendants(application):
        if node.getRole() in roles and showing(node) and test(node):
            return node
    return None


def act(node, wanted):
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    for name in wanted:
        if name in names:
            action.doAction(names.index(name))
            return
    raise SystemExit(f"{node.name!r} offers none of {wanted}: {names}")


def named(name):
    return lambda node: node.name.replace("&", "") == name


def main():
    pid, command, argument = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    application = wait_for(f"the program {pid} on the accessibility bus", lambda: program(pid))
    if command == "press":
        button = wait_for(f"a button {argument!r}",
                          lambda: find(application, (pyatspi.ROLE_PUSH_BUTTON,), named(argument)))
        act(button, ("Press", "press"))
    elif command == "choose":
        button = wait_for(f"a radio button {argument!r}",
                          lambda: find(application, (pyatspi.ROLE_RADIO_BUTTON,), named(argument)))
        act(button, ("Press", "press", "Toggle", "toggle"))
    elif command == "answer":
        box = wait_for("the answer box", lambda: find(
            application, (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT),
            lambda node: node.name == "What is the number?"))
        box.queryEditableText().setTextContents(argument)
        typed = wait_for("the answer in its box", lambda: box.queryText().getText(0, -1) == argument or None)
        assert typed
    elif command == "read":
        def painted():
            node = find(application, (pyatspi.ROLE_PARAGRAPH, pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC),
                        lambda node: node.description == argument)
            if node is not None:
                node.clear_cache()
            return node
        print(wait_for(f"the painted text {argument!r}", painted).name)
    elif command == "list":
        # What the program shows, for a failure's report.
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            print("application", app.name, app.get_process_id(), app.childCount,
                  [app.getChildAtIndex(i).name for i in range(app.childCount)])
        for node in descendants(application):
            print(node.getRoleName(), repr(node.name), repr(node.description),
                  "showing" if showing(node) else "hidden")
    else:
        raise SystemExit(f"unknown command {command!r}")


if __name__ == "__main__":
    main()
