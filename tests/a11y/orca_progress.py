#!/usr/bin/python3
"""My progress with the keyboard alone while Orca listens, as in the quiz's
game (orca_game.py, whose session this test shares): the window opens on
its glance line, which Orca says; Ctrl+Tab shows the next language and Orca
says that language's line; Tab reaches what to practise next, the table of
the numbers most often missed and the patterns' table beside it, and leaves
it for the Export button; Escape closes the window.

The progress file is a real one, written before the program starts by the
store's own writer, with French and German answers of today.

Usage: orca_progress.py <program> <progress writer>
Runs inside accessibility_session.sh, like orca_game.py.
"""

import os
import re
import subprocess
import sys

from orca_game import WAIT_SECONDS, Session, key

# German is stored under code 1; the writer stores French ones (code 3).
GERMAN_ANSWER = ("INSERT INTO answers(language, number, typed, right, answered_at_ms,"
                 " local_day, seconds, up_to, steady, review)"
                 " VALUES (1, 21, '21', 1, 0, date('now', 'localtime'), 2.0, 0, 0, 0)")
GERMAN_GLANCE = r"Today: 1 answer, 100% right\. This week: 1 answer, 100% right"
TODAY = "UPDATE answers SET local_day = date('now', 'localtime')"


def keep_progress(session, writer):
    """Six French answers (two of them wrong: 0 and 3) and one German, all
    of today, in the file the program reads."""
    path = os.path.join(session.env["XDG_DATA_HOME"], "tavro", "progress.sqlite")
    for command in ([writer, path, "write", "6"], [writer, path, "sql", TODAY, GERMAN_ANSWER]):
        subprocess.run(command, env=session.env, check=True, capture_output=True,
                       timeout=WAIT_SECONDS)


def tab_until(session, what, pattern):
    """Tabs until Orca says `pattern`, each stop awaited after the key's echo."""
    for _ in range(8):
        key(session, "Tab")
        session.log.wait_for("the Tab key's echo", r"^tab $")
        said = session.log.wait_for("the next focus stop", r".+").string
        if re.search(pattern, said, re.S):
            return said
    raise AssertionError(f"Tab never reached {what}")


def browse(session, program):
    log = session.log
    quiz = session.start([program])
    log.wait_for("the answer box", r"What is the number\? text")

    # The window menu, Practice, My progress.
    # The menu is said as it opens; Down, then its mnemonics.
    key(session, "shift+F10")
    log.wait_for("the key's echo", r"^F10 $")
    log.wait_for("the window menu opened", r"^Tavro 2\.0 popup menu\.$")
    key(session, "Down")
    log.wait_for("an item of the window menu", r"^\w.*\.$")
    key(session, "p")
    log.wait_for("the Practice submenu's first item", r"^Numbers up to popup menu\.$")
    key(session, "r")

    # It opens on the first language's glance line, said once: the window is
    # named, then the line the focus is on, with nothing said of what holds it.
    opened = log.seen
    log.wait_for("the window", r"My progress")
    log.wait_for("German's glance line", GERMAN_GLANCE)
    said = log.utterances()[opened:log.seen]
    window = next(at for at, words in enumerate(said) if "My progress" in words)
    assert said[window:] == [said[window], said[-1]], f"said on opening: {said[window:]}"
    assert len([words for words in said if re.search(GERMAN_GLANCE, words)]) == 1, (
        f"the glance line said more than once: {said[window:]}")

    # Ctrl+Tab: the next language, and its glance line.
    key(session, "ctrl+Tab")
    log.wait_for("French's glance line",
                 r"Today: 6 answers, 67% right\. This week: 6 answers, 67% right")

    # Tab to what to practise next, the missed numbers and the patterns
    # beside them, then out of them to the Export button.
    tab_until(session, "what to practise next", r"Practise next: ")
    tab_until(session, "the missed numbers' table", r"Numbers most often missed")
    key(session, "Tab")
    log.wait_for("the patterns' table", r"Patterns remembered today")
    key(session, "Tab")
    log.wait_for("the Export button", r"Export CSV.*push button")

    # Escape: back to the quiz.
    key(session, "Escape")
    log.wait_for("the quiz again", r"What is the number\?")
    quiz.terminate()
    quiz.wait(timeout=WAIT_SECONDS)


def main():
    program, writer = sys.argv[1], sys.argv[2]
    session = Session()
    try:
        keep_progress(session, writer)
        session.start_reader()
        browse(session, program)
    finally:
        session.end()


if __name__ == "__main__":
    main()
