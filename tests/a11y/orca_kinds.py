#!/usr/bin/python3
"""A kind of number with the real Orca listening, in the session of the
quiz's game (orca_game.py): started with --kind ordinal and --speak, German
chosen with Alt+D, the question is said once in German from its words (a
German ordinal's words, never digits); flat review reads the question line
and, under it, how to type the answer; the ordinal typed as the German
write it ("21.") scores right, and the next question is an ordinal again.

The words each ordinal stands for come from the program's own --spell, the
words the window shows.

Usage: orca_kinds.py <program>
Runs inside accessibility_session.sh, like orca_game.py.
"""

import re
import subprocess
import sys
import time

from orca_game import WAIT_SECONDS, Session, key, press_score, review, type_text

GERMAN = "de"
HINT = "Type the number: 21 or 21."


def ordinals_by_words(program):
    """Each German ordinal's words as the program shows them, and its value."""
    ordinals = {}
    for value in range(1, 101):
        words = subprocess.run([program, "--spell", GERMAN, "--kind", "ordinal", str(value)],
                               check=True, capture_output=True, timeout=WAIT_SECONDS,
                               env={"PATH": "/usr/bin:/bin"}).stdout.decode("utf-8").strip()
        ordinals[words] = value
    return ordinals


def ordinal_said(session, ordinals, after):
    """The next German utterance of the program's voice that is an ordinal's
    words; its value."""
    said = session.speech.wait_for(
        "a German ordinal's words",
        lambda said: said.language == GERMAN and said.text.rstrip(".") in ordinals,
        after=after)
    assert not re.search(r"\d", said.text), f"digits were said: {said.text!r}"
    return ordinals[said.text.rstrip(".")]


def score_right(session):
    """Tab, Enter: "Right." is said. When Enter was pressed."""
    entered = press_score(session)
    session.speech.wait_for("the verdict", lambda said: said.text == "Right.", after=entered)
    return entered


def play(session, program, ordinals):
    log = session.log
    game = session.start([program, "--speak", "--kind", "ordinal"])
    log.wait_for("the answer box", r"What is the number\? text")

    chosen = time.time()
    key(session, "alt+d")
    asked = ordinal_said(session, ordinals, chosen)
    words = next(words for words, value in ordinals.items() if value == asked)
    heard = [said.text for said in session.speech.heard() if said.begin >= chosen]
    assert not any(text.strip(".") == str(asked) for text in heard), (
        f"the ordinal {asked} was said as its digits: {heard}")

    # Flat review: up to the question's words, and the hint under them.
    review(session, "KP_Home", "the question line", re.escape(words))
    review(session, "KP_Page_Up", "the typing hint", re.escape(HINT))

    # The German written ordinal scores right, and an ordinal comes next.
    type_text(session, f"{asked}.")
    entered = score_right(session)
    ordinal_said(session, ordinals, entered)

    game.terminate()
    game.wait(timeout=WAIT_SECONDS)


def main():
    program = sys.argv[1]
    ordinals = ordinals_by_words(program)
    session = Session()
    try:
        session.start_reader()
        play(session, program, ordinals)
    finally:
        session.end()


if __name__ == "__main__":
    main()
