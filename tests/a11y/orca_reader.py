#!/usr/bin/python3
"""What the real Orca 43 says of the window's states, heard as a blind learner
hears them, keyboard only: the directions once, when the window first
appears; the window menu's check boxes checked or not, its greyed items and
its submenus; a choice confirmed; Enter in the answer box scoring; the score
and the summary in words.

Each check is a function of its own, run in one game in this order. The
test reads Orca's debug log ("SPEECH OUTPUT" lines), in the session of
orca_game.py (openbox, speech-dispatcher into a PulseAudio null sink, Orca);
what the program's own voice says is read from speech-dispatcher's log.

Usage: orca_reader.py <program>
Runs inside accessibility_session.sh with Qt's bridge left to follow the bus.
"""

import re
import sys
import time

from orca_game import WAIT_SECONDS, Session, digits_only, key, tab_to, type_text

DIRECTIONS = r"Alt and a letter choose a language"
# How long the directions may take at the reader's default rate, the title
# said before them included: what a learner hears before the first question
# can be asked.
DIRECTIONS_SECONDS = 8.0
# A menu item as Orca says it when the arrow keys reach it.
MENU_STOP = r"\.$"


def directions_when_the_window_appears(session):
    """The title, then the directions in plain words, with the keys that
    choose a language, the key that scores while a reader runs and the one
    that says the whole score, then the answer box. Heard in under eight
    seconds at the reader's default rate, with no sign read out."""
    said = session.log.wait_for("how to begin", r"^Tavro 2\.0\s+dialog " + DIRECTIONS).string
    assert said.endswith("F1 lists them. Enter scores, F2 says the score."), said
    session.log.wait_for("the answer box", r"^What is the number\? text\.$")
    heard = session.speech.wait_for(
        "the directions to their end",
        lambda heard: re.search(DIRECTIONS, heard.text) and heard.end is not None)
    # The sound's own length: the time from its first to its last sample
    # played is stretched by a loaded machine, the sound is not.
    length = heard.sound
    print(f"the directions took {length:.2f} s ({heard.end - heard.begin:.2f} s as played): "
          f"{heard.text!r}")
    assert 0 < length < DIRECTIONS_SECONDS, f"the directions took {length:.2f} s"
    signs = re.findall(r"\b(colon|paren|plus|quote|semi|dot|bracket)\b", heard.text)
    assert not signs, f"signs read out in the directions: {signs}"


def language_keys_on_f1(session):
    """F1: the keys that choose each language, said by the program's voice."""
    pressed = time.time()
    key(session, "F1")
    session.speech.wait_for(
        "the language keys",
        lambda said: said.text == "Alt and E English, D Deutsch, A Español, F Français, "
        "I Italiano, V Svenska, U Dutch, P Português.", after=pressed)


def menu_to(session, what, pattern, move="Down"):
    """Moves through the open menu until Orca says `pattern`; each stop is
    awaited before the next move."""
    for _ in range(20):
        key(session, move)
        said = session.log.wait_for("a menu item", MENU_STOP).string
        if re.search(pattern, said):
            return said
    raise AssertionError(f"the menu never reached {what}")


# The window menu as Orca says it when it opens, before any item is chosen:
# named after its window.
WINDOW_MENU = r"^Tavro 2\.0 popup menu\.$"


def open_window_menu(session):
    """The window menu, said to be open as soon as it opens."""
    key(session, "shift+F10")
    session.log.wait_for("the F10 key's echo", r"^F10 $")
    session.log.wait_for("the window menu opened", WINDOW_MENU)


def menu_states_are_said(session):
    """The menu is said when it opens; unchecked options say "not
    checked", greyed items are reached and said to be greyed, submenus are
    said to be menus."""
    open_window_menu(session)
    menu_to(session, "Speak each number",
            r"^Speak each number check box not checked\.$")
    menu_to(session, "the greyed Say it again", r"^Say it again grayed\.$")
    menu_to(session, "the Practice submenu", r"^Practice popup menu\.$")
    key(session, "Right")
    session.log.wait_for("the first item of Practice", r"^Numbers up to popup menu\.$")
    menu_to(session, "Keep my progress", r"^Keep my progress check box not checked\.$")


def a_choice_is_confirmed(session):
    """Enter on Keep my progress turns it on and says so; the menu opened
    again says it is checked; Escape out of its submenu says the item that
    opened it, and out of the menu the answer box."""
    key(session, "Return")
    session.log.wait_for("the confirmation", r"^Keep my progress: on\.?$")
    open_window_menu(session)
    menu_to(session, "Practice", r"^Practice popup menu\.$")
    key(session, "Right")
    session.log.wait_for("the first item of Practice", r"^Numbers up to popup menu\.$")
    menu_to(session, "Keep my progress", r"^Keep my progress check box checked\.$")
    # Escape out of the submenu: the focus back on the item that opened it,
    # said, not only the key's echo.
    key(session, "Escape")
    session.log.wait_for("the Escape key's echo", r"^escape $")
    said = session.log.wait_for("where the focus went", MENU_STOP).string
    assert said == "Practice popup menu.", f"Escape out of Practice said {said!r}"
    # Escape out of the window menu: back in the answer box, the directions
    # not said again (directions_said_once).
    key(session, "Escape")
    session.log.wait_for("the Escape key's echo", r"^escape $")
    session.log.wait_for("the answer box again", r"^What is the number\? text\.$")


def enter_in_the_answer_box_scores(session):
    """With Orca running, Enter right in the answer box scores: the program's
    voice says the verdict, then the next question in German, then the score
    in its shortest form."""
    chosen = time.time()
    key(session, "alt+d")
    speech = session.speech
    asked = speech.wait_for("the German question",
                            lambda said: said.language == "de" and digits_only(said.text),
                            after=chosen).text
    type_text(session, asked)
    entered = time.time()
    key(session, "Return")
    praise = speech.wait_for("the praise in words", lambda said: said.text == "Right.",
                             after=entered)
    question = speech.wait_for("the next German question",
                               lambda said: said.language == "de" and digits_only(said.text),
                               after=praise.begin)
    speech.wait_for("the score after it", lambda said: said.text == "1 of 1.",
                    after=question.begin)


def help_and_back_without_directions(session):
    """The help box and back: the window is named again, without the
    directions, which were said once."""
    tab_to(session, "Help push button.")
    key(session, "space")
    session.log.wait_for("the help text", r"This program is intended to help users learn numbers")
    key(session, "Return")
    said = session.log.wait_for("the window after the help", r"^Tavro 2\.0\s+dialog").string
    assert "Directions" not in said, said


def summary_in_words(session, game):
    """Exit, Yes: the summary per language in words; Enter ends the
    program."""
    tab_to(session, "Exit push button.")
    key(session, "space")
    session.log.wait_for("the quit question", r"Are you sure you want to quit\?")
    key(session, "alt+y")
    session.log.wait_for(
        "the summary in words",
        r"^Detailed summary of scores: German: 1 right, 0 wrong, 100 percent\. "
        r"Overall: 1 right out of 1, 100 percent\.$")
    key(session, "Return")
    status = game.wait(timeout=WAIT_SECONDS)
    assert status == 0, f"exit status {status}"


def directions_said_once(session):
    said = [words for words in session.log.utterances() if re.search(DIRECTIONS, words)]
    assert len(said) == 1, f"the directions were said {len(said)} times"


def main():
    program = sys.argv[1]
    session = Session()
    try:
        session.start_reader()
        game = session.start([program])
        directions_when_the_window_appears(session)
        language_keys_on_f1(session)
        menu_states_are_said(session)
        a_choice_is_confirmed(session)
        enter_in_the_answer_box_scores(session)
        help_and_back_without_directions(session)
        summary_in_words(session, game)
        directions_said_once(session)
    finally:
        session.end()


if __name__ == "__main__":
    main()
