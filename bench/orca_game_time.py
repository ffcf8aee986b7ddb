#!/usr/bin/python3
"""How long a practised learner's game takes, blind with Orca and sighted
with the same keys: ten answers in German, six right and four wrong, from
the first question to the summary of scores.

Both players press the same keys: the digits of the answer (a wrong answer
is the asked number plus one), Tab to the button that scores, Enter; after
the tenth, Tab to Exit, Space and Alt+Y. They differ only in when they know what to
type:

- The blind player knows a number once the program's voice has said it to
  its last sound (speech-dispatcher's log, sound on a PulseAudio null sink
  played in real time and recorded from its monitor), with Orca 43 running at
  the given rate (50 is Orca's own default; 80 is Orca set fast). The pause
  of about 0.3 s that the synthesiser adds after every message, before
  speech-dispatcher tells of its end, is silence: nothing is learnt in it. After a right answer the number is the
  first German one after the verdict; after a wrong one the first after the
  score, which follows the right number. What the voice says after the
  number is cut short by the next answer's first key, as a practised
  listener types at once.
- The sighted player, with no screen reader, knows it once the window shows
  it (the question's words, read through Qt's accessibility bridge, which
  changes nothing painted, and no speech service) and has read it, at 240
  words a minute, and the verdict under it too ("Right!", or "Sorry." and
  "The correct answer was N"): both players take in the same news of each
  answer. The time without the verdict read is printed beside it.

Each waits a reaction time of 0.5 s before typing, and types at 150 ms a
key. Measured, not asserted: a benchmark, run by hand. The figure the
goal is set on is the median blind game at Orca's default rate over the
median sighted one.

Usage (inside the accessibility session):
  tests/a11y/accessibility_session.sh 900 /usr/bin/python3 bench/orca_game_time.py \\
      <program> <spell table program> [--runs N] [Orca rate ...]
Prints each run's time, each player's minimum and median, and the ratios.
"""

import os
import re
import statistics
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "a11y"))

from orca_game import (GERMAN, WAIT_SECONDS, Session, digits_only,  # noqa: E402
                       numbers_by_words, print_heard, wait_until)

ANSWERS = 10
WRONG = {2, 4, 7, 9}  # of the ten, counted from 1: six right, four wrong
REACTION_SECONDS = 0.5
READING_SECONDS_PER_WORD = 60 / 240
# The feedback's lines a practised sighted player reads: the verdict and,
# after a wrong answer, the right number.
VERDICT_LINES = ("Right", "Sorry", "The correct answer")
KEY_DELAY_MS = 150


def press(session, *keys):
    subprocess.run(["xdotool", "key", "--delay", str(KEY_DELAY_MS), *keys], env=session.env,
                   check=True, timeout=WAIT_SECONDS)


def answer(session, asked, index):
    """Types the answer to question `index`, Tab, Enter."""
    typed = str(int(asked) + 1) if index in WRONG else asked
    subprocess.run(["xdotool", "type", "--delay", str(KEY_DELAY_MS), typed], env=session.env,
                   check=True, timeout=WAIT_SECONDS)
    press(session, "Tab", "Return")


def settle(known):
    """Waits until the player, who knew at `known`, has reacted."""
    delay = known + REACTION_SECONDS - time.time()
    if delay > 0:
        time.sleep(delay)


class SinkRecording:
    """The null sink's sound as played, recorded from its monitor, which
    runs in real time: the time of a sample is the recording's start and
    its count."""

    RATE = 22050
    FRAME = RATE // 100  # 10 ms
    LOUD = 500

    def __init__(self, session):
        self.process = session.start(["parec", "-d", "tavro.monitor", "--raw", "--format=s16le",
                                      "--rate=%d" % self.RATE, "--channels=1",
                                      "--latency-msec=10"], stdout=subprocess.PIPE)
        self.samples = bytearray()
        self.start = None
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()
        wait_until("the sink's monitor", lambda: self.start is not None)

    def read(self):
        while True:
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                return
            with self.lock:
                if self.start is None:
                    self.start = time.time() - len(chunk) / 2 / self.RATE
                self.samples.extend(chunk)

    # A quiet stretch this long ends an utterance's sound: longer than the
    # gaps between the words of a number (at most 40 ms at the default
    # rate), shorter than the synthesiser's pause after a message (about
    # 300 ms at the default rate, next to none when fast).
    QUIET = 0.1

    def sound_ended(self, begin, logged_end):
        """Waits, listening to the sink, until the sound that began at
        `begin` has ended; the end of its last loud 10 ms. Where the next
        message follows with no pause, the end speech-dispatcher logged
        (`logged_end()`, None until then) bounds it."""
        checked = [0.0]

        def ended():
            now = self.start + len(self.samples) / 2 / self.RATE
            last = self.last_sound(begin, now)
            if last is not None and now - last >= self.QUIET:
                return last
            if time.monotonic() - checked[0] >= 0.2:
                checked[0] = time.monotonic()
                end = logged_end()
                if end is not None:
                    return self.last_sound(begin, end) or end
            return None
        return wait_until("the sound to end", ended, interval=0.01)

    def last_sound(self, begin, end):
        """The end of the last loud 10 ms between `begin` and `end`, or
        None."""
        with self.lock:
            first = max(0, int((begin - self.start) * 100))
            last = min(len(self.samples) // (2 * self.FRAME), int((end - self.start) * 100) + 1)
            frames = memoryview(bytes(self.samples[first * 2 * self.FRAME:
                                                   last * 2 * self.FRAME])).cast("h")
        for index in range(last - first - 1, -1, -1):
            frame = frames[index * self.FRAME:(index + 1) * self.FRAME]
            if max(abs(sample) for sample in frame) > self.LOUD:
                return self.start + (first + index + 1) / 100
        return None


class BlindPlayer:
    def __init__(self, session, recording):
        self.session = session
        self.recording = recording

    def heard_end(self, said):
        """When the utterance's last sound was played."""
        return self.recording.last_sound(said.begin, said.end) or said.end

    def question_known(self, after, first=False):
        """The next German number said, once heard to its end; its digits,
        when it was first heard and when its last sound played. After a
        wrong answer it comes after "Next." (or the score "3 of 5."), since
        the right number said before it is German digits too."""
        speech = self.session.speech
        if not first:
            verdict = speech.wait_for("the verdict", lambda said: said.text.startswith(
                ("Right", "Sorry")), after=after)
            after = verdict.begin
            if verdict.text.startswith("Sorry"):
                # What parts the right number from the next: "Next.", or,
                # as the voice said it before, the score.
                parted = speech.wait_for("what parts the numbers", lambda said: re.search(
                    r"^Next\.$|(\d+ of \d+|percent)\.$", said.text), after=after)
                after = parted.begin
        said = speech.wait_for("the question", lambda said: said.language == "de" and
                               digits_only(said.text), after=after)
        # Heard by listening, not by reading speech-dispatcher's log, which
        # takes longer to read the longer the game.
        def logged_end():
            return next((heard.end for heard in speech.heard()
                         if heard.begin == said.begin and heard.text == said.text), None)
        return said.text, said.begin, self.recording.sound_ended(said.begin, logged_end)

    def verdict_known(self, after):
        speech = self.session.speech
        said = speech.wait_for("the verdict", lambda said: said.text.startswith(("Right", "Sorry"))
                               and said.end is not None, after=after)
        return self.heard_end(said)


def play(session, player, first_question):
    """The ten answers, then Escape and Yes; the seconds from the first
    question to the summary."""
    asked, began, known = first_question
    for index in range(1, ANSWERS + 1):
        settle(known)
        entered = time.time()
        answer(session, asked, index)
        if index < ANSWERS:
            asked, _, known = player.question_known(entered)
    known = player.verdict_known(entered)
    settle(known)
    # From the answer box to Exit: the focus button, Help, the arrow, Score.
    press(session, *["Tab"] * 5, "space")
    settle(player.quit_question_shown())
    press(session, "alt+y")
    return player.summary_shown() - began


class HeardGame(BlindPlayer):
    def quit_question_shown(self):
        said = self.session.speech.wait_for(
            "the quit question", lambda said: "Are you sure you want to quit" in said.text and
            said.end is not None)
        return self.heard_end(said)

    def summary_shown(self):
        said = self.session.speech.wait_for(
            "the summary", lambda said: "summary of scores" in said.text)
        return said.begin


def forget_window_manager(session):
    """The games run one after another on one display, where the window
    manager of the game before left its mark on the root window: without
    it, the next game waits for its own."""
    subprocess.run(["xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK"], env=session.env,
                   check=True, timeout=WAIT_SECONDS)


def blind_game(program, rate):
    session = Session()
    try:
        forget_window_manager(session)
        if rate != 50:
            session.set_orca_rate(rate)
        session.start_reader()
        game = session.start([program])
        session.log.wait_for("the answer box", r"What is the number\? text")
        chosen = time.time()
        press(session, "alt+d")
        player = HeardGame(session, SinkRecording(session))
        seconds = play(session, player, player.question_known(chosen, first=True))
        press(session, "Return")
        game.wait(timeout=WAIT_SECONDS)
        print_heard(session.speech.heard())
        return seconds
    finally:
        session.end()


class SightedGame:
    """Reads the window through the accessibility bridge: the question's
    words as painted, the boxes as they open."""

    def __init__(self, session, numbers, game):
        import pyatspi  # the bridge's client, in the accessibility session only
        self.pyatspi = pyatspi
        self.session = session
        self.numbers = numbers
        # The game's process: the bus may still list an earlier game's.
        self.pid = game.pid
        # The seconds spent reading verdicts, which the same game played
        # by a player who reads the questions alone would not take.
        self.verdict_read = 0.0

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == "tavro" and
                     app.get_process_id() == self.pid), None)

    def painted(self, description):
        """The painted text that the window describes so, as read."""
        app = self.application()
        if app is None:
            return None
        found = self.pyatspi.findDescendant(
            app, lambda node: node.getRole() == self.pyatspi.ROLE_PARAGRAPH and
            node.description == description)
        return found.name if found is not None else None

    def question_known(self, after, before=None):
        """The question's digits once shown and read, with the verdict under
        it; a question is new when the feedback under it has changed too (or
        at the first)."""
        feedback = before

        def shown():
            words = self.painted("Question")
            now = self.painted("Feedback")
            if words and " ".join(words.split()) in self.numbers and now != feedback:
                return words, now
            return None
        words, self.feedback = wait_until("the question shown", shown, interval=0.02)
        shown_at = time.time()
        verdict = self.verdict_seconds(self.feedback)
        self.verdict_read += verdict
        read = READING_SECONDS_PER_WORD * len(words.split()) + verdict
        return self.numbers[" ".join(words.split())], shown_at, shown_at + read

    @staticmethod
    def verdict_seconds(feedback):
        lines = (feedback or "").split("\n")
        words = sum(len(line.split()) for line in lines if line.startswith(VERDICT_LINES))
        return READING_SECONDS_PER_WORD * words

    def verdict_known(self, after):
        return time.time() + READING_SECONDS_PER_WORD

    def window(self, name):
        return subprocess.run(["xdotool", "search", "--name", name], env=self.session.env,
                              capture_output=True, timeout=WAIT_SECONDS).returncode == 0

    def quit_question_shown(self):
        wait_until("the quit question", lambda: self.window("^Numbers$"), interval=0.02)
        return time.time() + 6 * READING_SECONDS_PER_WORD

    def summary_shown(self):
        wait_until("the summary", lambda: self.window("^Score$"), interval=0.02)
        return time.time()


def sighted_game(program, numbers):
    session = Session()
    try:
        forget_window_manager(session)
        session.start_window_manager()
        env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        session.env = env
        game = session.start([program])
        player = SightedGame(session, numbers, game)
        wait_until("the quiz window", lambda: player.painted("Question") is not None)
        # Keys go to the active window: the quiz's, once the window manager
        # has activated it.
        wait_until("the quiz window active", lambda: subprocess.run(
            ["xdotool", "getactivewindow", "getwindowname"], env=session.env,
            capture_output=True, text=True, timeout=WAIT_SECONDS).stdout.startswith("Tavro"))
        press(session, "alt+d")
        player.feedback = player.painted("Feedback")
        first = player.question_known(time.time(), None)

        original = player.question_known

        def next_question(after):
            return original(after, player.feedback)
        player.question_known = next_question
        seconds = play(session, player, first)
        press(session, "Return")
        game.wait(timeout=WAIT_SECONDS)
        return seconds, seconds - player.verdict_read
    finally:
        session.end()


def summary(what, runs):
    print(f"{what}: " + ", ".join(f"{run:.1f}" for run in runs) +
          f" s; min {min(runs):.1f} s, median {statistics.median(runs):.1f} s")
    return statistics.median(runs)


def main():
    program, spell_table = sys.argv[1], sys.argv[2]
    arguments = sys.argv[3:]
    runs = 1
    if arguments[:1] == ["--runs"]:
        runs, arguments = int(arguments[1]), arguments[2:]
    rates = [int(rate) for rate in arguments] or [50, 80]
    numbers = numbers_by_words(spell_table, GERMAN)
    sighted_games = [sighted_game(program, numbers) for _ in range(runs)]
    sighted = summary("sighted", [seconds for seconds, _ in sighted_games])
    unread = summary("sighted, the verdicts not read", [plain for _, plain in sighted_games])
    blind = {}
    for rate in rates:
        blind[rate] = summary(f"blind, Orca at rate {rate}",
                              [blind_game(program, rate) for _ in range(runs)])
        print(f"  median {blind[rate] / sighted:.2f} times the sighted "
              f"({blind[rate] / unread:.2f} times the sighted who does not read the verdicts)")
    if 50 in blind:
        ratio = blind[50] / sighted
        print(f"goal: blind at Orca's default rate / sighted = {ratio:.2f} (at most 1.5: "
              f"{'met' if ratio <= 1.5 else 'not met'})")


if __name__ == "__main__":
    main()
