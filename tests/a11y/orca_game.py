#!/usr/bin/python3
"""A whole game played with the keyboard alone while the screen reader that
Debian ships listens: Orca 43 through speech-dispatcher and eSpeak NG, whose
sound goes to ALSA's null device. The test reads what Orca said from its
debug log (the "SPEECH OUTPUT" lines) and checks it step by step: how to
begin, the German question, the verdict and correction of a wrong answer,
"Right!" after a right one, the question line and feedback read by flat
review, the help text, the quit question and the summary.

Usage: orca_game.py <program> <spell table program>
Runs inside accessibility_session.sh (private D-Bus session, accessibility
bus, Xvfb) with Qt's bridge left to follow the bus, which Orca switches on.
Prints the whole game as Orca spoke it.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WAIT_SECONDS = 20
GERMAN = 1


class OrcaLog:
    """What Orca said so far, read from its line-buffered debug log."""

    SPOKEN = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)'\s?\[?\{", re.M | re.S)

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def utterances(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        return [match.group(1) for match in self.SPOKEN.finditer(text)]

    def mark(self):
        """Later waits look only at what is said from now on."""
        self.seen = len(self.utterances())

    def wait_for(self, what, pattern, timeout=WAIT_SECONDS):
        """The first utterance since the mark that matches `pattern`, as a
        match; the mark moves past it."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            said = self.utterances()
            for index in range(self.seen, len(said)):
                found = pattern(said[index]) if callable(pattern) else re.search(
                    pattern, said[index], re.S)
                if found:
                    self.seen = index + 1
                    return found
            time.sleep(0.1)
        raise AssertionError(f"Orca never said {what} ({pattern!r}); since the mark it said: "
                             f"{self.utterances()[self.seen:]}")


class Session:
    """The processes of the game, each leading a process group of its own
    and ended by its id."""

    def __init__(self):
        self.scratch = tempfile.mkdtemp(prefix="tavro-orca-")
        self.started = []
        home = os.path.join(self.scratch, "home")
        runtime = os.path.join(self.scratch, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # eSpeak NG's sound goes nowhere: ALSA's null device.
        with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
            asoundrc.write("pcm.!default { type null }\n")
        self.socket = os.path.join(runtime, "speechd.sock")
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        SPEECHD_ADDRESS="unix_socket:" + self.socket)
        self.log = OrcaLog(os.path.join(self.scratch, "orca.log"))

    def start(self, command, **options):
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env, start_new_session=True,
                                   stdout=subprocess.DEVNULL, **options)
        self.started.append(process)
        return process

    def speech_dispatcher_config(self):
        """The system's configuration with the sound sent to ALSA, whose
        default device here is the null one."""
        config = os.path.join(self.scratch, "speechd")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
        return config

    def window_manager_up(self):
        found = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True, timeout=WAIT_SECONDS)
        return "window id" in found.stdout

    def start_window_manager(self):
        """openbox, started again should it end before it is up (seen on a
        loaded machine); what it said is kept for a failure's message."""
        said = os.path.join(self.scratch, "openbox.log")
        deadline = time.monotonic() + WAIT_SECONDS
        with open(said, "ab") as log:
            manager = self.start(["openbox"], stderr=log)
        while not self.window_manager_up():
            if time.monotonic() >= deadline:
                with open(said, encoding="utf-8", errors="replace") as log:
                    raise AssertionError("openbox did not start: " + log.read())
            if manager.poll() is not None:
                with open(said, "ab") as log:
                    manager = self.start(["openbox"], stderr=log)
            time.sleep(0.1)

    def start_reader(self):
        # The window manager first: without it the program's window would
        # not be activated, and Orca would not follow it.
        self.start_window_manager()
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--config-dir", self.speech_dispatcher_config(),
                    "--socket-path", self.socket, "--log-dir", self.scratch])
        self.start(["/usr/bin/python3", os.path.join(HERE, "orca_launcher.py"), self.log.path,
                    "--user-prefs", os.path.join(self.scratch, "orca-prefs")])
        self.log.wait_for("that it is on", r"^Screen reader on\.$", timeout=30)

    def end(self):
        for process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in self.started:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        if os.environ.get("TAVRO_KEEP_ORCA_LOG"):
            shutil.copy(self.log.path, os.environ["TAVRO_KEEP_ORCA_LOG"])
        shutil.rmtree(self.scratch, ignore_errors=True)


def key(session, *keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], env=session.env, check=True,
                   timeout=WAIT_SECONDS)


def type_text(session, text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], env=session.env, check=True,
                   timeout=WAIT_SECONDS)


def numbers_by_words(spell_table, language):
    """The number each spelling stands for, spelled as a reader reads it:
    one blank for each run of blanks."""
    table = subprocess.run([spell_table, str(language)], check=True, capture_output=True,
                           timeout=WAIT_SECONDS).stdout.decode("cp1252")
    numbers = {}
    for line in table.splitlines():
        digits, words = line.split("\t", 1)
        numbers.setdefault(" ".join(words.split()), digits)
    return numbers


def question_in(said, numbers):
    """The number whose words end what was said: 'Sieben und zwanzig.'"""
    words = said.rstrip(".").rsplit(". ", 1)[-1]
    assert words in numbers, f"not a German number's words: {words!r} in {said!r}"
    return numbers[words]


def review(session, move, what, pattern):
    """Moves flat review line by line until Orca reads `pattern`: each move
    reads one line, which is awaited before the next move."""
    for _ in range(12):
        key(session, move)
        line = session.log.wait_for("a line of flat review", r"^(?!\w+ $).+").string
        if re.search(pattern, line, re.S):
            return line
    raise AssertionError(f"flat review never reached {what}")


# What Orca says of a control the focus comes to, after its key echo.
FOCUS_STOP = r"(push button|image|separator|text|radio button)\.$"


def tab_to(session, spoken):
    """Tabs until Orca names the control it was looking for; each stop's
    name is awaited before the next Tab. A stop counts only after Orca has
    echoed the Tab key: what it says of the window coming back (after a
    message box) may name the control that has the focus already."""
    for _ in range(12):
        key(session, "Tab")
        session.log.wait_for("the Tab key's echo", r"^tab $")
        stop = session.log.wait_for("the next focus stop", FOCUS_STOP).string
        if stop.startswith(spoken):
            return stop
    raise AssertionError(f"Tab never reached {spoken}")


def play(session, program, numbers):
    log = session.log
    game = session.start([program])

    # Starting: the title, how to begin, and the answer box.
    log.wait_for("how to begin", r"Tavro 2\.0.*Alt\+E English, Alt\+D Deutsch, Alt\+A Español")
    log.wait_for("the answer box", r"What is the number\? text")

    # Alt+D: German is chosen and its first question said.
    key(session, "alt+d")
    said = log.wait_for("the German question", r"^Deutsch selected\. .+\.$").group(0)
    asked = question_in(said, numbers)

    # A wrong answer, Tab, Enter: the verdict, the correction, the score and
    # the next question.
    wrong = str(int(asked) + 1)
    type_text(session, wrong)
    key(session, "Tab")
    log.wait_for("the focus button", r"Score the answer push button")
    key(session, "Return")
    said = log.wait_for("the correction",
                        r"^Sorry\. .+\. The correct answer was " + asked +
                        r"\. 0 right out of 1; overall 0 percent\. .+\.$").group(0)
    asked = question_in(said, numbers)

    # A right answer: "Right!", the score and the next question.
    type_text(session, asked)
    key(session, "Tab")
    log.wait_for("the focus button", r"Score the answer push button")
    key(session, "Return")
    said = log.wait_for("the praise",
                        r"^Right! 1 right out of 2; overall 50 percent\. .+\.$").group(0)
    asked_words = said.rstrip(".").rsplit(". ", 1)[-1]
    asked = question_in(said, numbers)

    # Flat review from the answer box: up, line by line, to the question;
    # down to the feedback, and its next line, the score.
    review(session, "KP_Home", "the question line", re.escape(asked_words))
    review(session, "KP_Page_Up", "the feedback", r"^Right!\s")
    key(session, "KP_Page_Up")
    log.wait_for("the score line in flat review", r"^1 right out of 2; overall 50 percent$")

    # Help: Tab from the answer box to the Help button, Space; Enter closes
    # the help, and the window, painted anew, asks a new question.
    tab_to(session, "Help push button.")
    key(session, "space")
    log.wait_for("the help text", r"This program is intended to help users learn numbers")
    key(session, "Return")
    log.wait_for("the question after the help",
                 lambda said: said.endswith(".") and said[:-1] in numbers)

    # Exit, Yes: the summary of scores, then the program ends.
    tab_to(session, "Exit push button.")
    key(session, "space")
    log.wait_for("the quit question", r"Are you sure you want to quit\?")
    key(session, "alt+y")
    log.wait_for("the summary", r"Detailed summary of scores:")
    key(session, "Return")
    status = game.wait(timeout=WAIT_SECONDS)
    assert status == 0, f"exit status {status}"
    return game


def main():
    program, spell_table = sys.argv[1], sys.argv[2]
    numbers = numbers_by_words(spell_table, GERMAN)
    session = Session()
    try:
        session.start_reader()
        play(session, program, numbers)
    except BaseException:
        # What Orca heard last, to see why it did not say what was awaited.
        if os.path.exists(session.log.path):
            with open(session.log.path, encoding="utf-8", errors="replace") as log:
                events = [line.rstrip() for line in log if "EVENT MANAGER: " in line]
            print("\n".join(events[-40:]))
        raise
    finally:
        print("Orca said:")
        for said in session.log.utterances():
            print("  SPEECH OUTPUT:", repr(said))
        session.end()


if __name__ == "__main__":
    main()
