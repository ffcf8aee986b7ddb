#!/usr/bin/python3
"""A whole game played with the keyboard alone while the screen reader that
Debian ships listens: Orca 43 through speech-dispatcher and eSpeak NG, whose
sound goes to a PulseAudio null sink, played in real time. The test reads
what Orca said from its debug log (the "SPEECH OUTPUT" lines) and what was
heard from speech-dispatcher's log (each utterance's text, language, first
samples played and end), and checks it step by step: how to begin, the
German question said once by the program's voice in German, the verdict and
correction of a wrong answer heard within a second of Enter and before the
next question, "Right!" after a right one, the question line and feedback
read by flat review, the help text, the quit question and the summary; no
two utterances of the game overlap. A second run, without a screen reader,
speaks each number through the program's own sound output, not through
speech-dispatcher.

Usage: orca_game.py <program> <spell table program>
Runs inside accessibility_session.sh (private D-Bus session, accessibility
bus, Xvfb) with Qt's bridge left to follow the bus, which Orca switches on.
Prints the whole game as Orca spoke it and as it was heard.
"""

import os
import re
import shutil
import signal
import select
import subprocess
import threading
import sys
import tempfile
import time
from datetime import datetime

HERE = os.path.dirname(os.path.abspath(__file__))
# Every wait is for a condition, bounded generously: a loaded machine can
# take seconds where an idle one takes a fraction of one.
WAIT_SECONDS = 60
GERMAN = 1
# From Enter to the first sound of the verdict.
VERDICT_ONSET_SECONDS = 1.0
# From a key that cuts the verdict short to the next question's first
# sound: the sound already at the sound server plays out first (up to about
# a second), and a loaded machine adds to it; the verdict's rest would take
# longer.
KEY_CUT_SECONDS = 2.0
# Orca set fast, as a practised listener sets it (rate 80 of its 0 to 99),
# and the rate Orca hands speech-dispatcher for it (2 * 80 - 98).
ORCA_FAST = 80
ORCA_FAST_SPEECHD = 62


def wait_until(what, condition, timeout=WAIT_SECONDS, interval=0.1):
    """Polls `condition` until it returns something true, which it returns;
    fails naming what it waited for."""
    deadline = time.monotonic() + timeout
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() >= deadline:
            raise AssertionError(f"waited {timeout} s for {what}")
        time.sleep(interval)


def digits_only(text):
    return text.isdigit()


class Utterance:
    """One message speech-dispatcher handed its synthesiser: its text (marks
    left out), its language, and when its first samples went to the sound
    server and when it ended (wall-clock seconds)."""

    def __init__(self, text, language, sent, rate=None):
        self.text = re.sub(r"<[^>]*>", "", text)
        self.language = language
        self.sent = sent
        # The rate the synthesiser was last set to when the text went to it.
        self.rate = rate
        self.begin = None
        self.end = None
        # The seconds of sound the synthesiser made of it, as played: a
        # length that a loaded machine does not stretch.
        self.sound = 0.0

    def __repr__(self):
        return f"{self.text!r} [{self.language}] {self.begin}-{self.end}"

    def length(self):
        return self.end - self.begin if self.end is not None else None


class SpeechLog:
    """What speech-dispatcher played, read from its log at level 5: the
    synthesiser gets its settings (the language among them), then the
    text, and hands back its sound; the playback thread sends samples to
    the sound server and gets the end (or stops, when a message of higher
    priority cuts in)."""

    STAMP = re.compile(r"^\[\w+ (\w+ +\d+ [\d:]+ \d+) : (\d+)\] speechd:")
    LANGUAGE = re.compile(r"^language=(\S+)$")
    # A setting handed to the synthesiser: on a line of its own, or the first
    # after the command's "|".
    RATE = re.compile(r"(?:^|\|)rate=(-?\d+)$")
    SENT = re.compile(r"Command sent to output module: \|<speak>(.*)</speak>\|")
    SAMPLES = re.compile(r"speak_queue Sending (\d+) samples to audio")
    SAMPLE_RATE = re.compile(r"Got audio parameter sample_rate (\d+)")
    ENDED = re.compile(r"playback thread (got END from queue|detected stop)")
    SOUND = re.compile(r"Event from output module while speaking: \|705")
    CLEARED = re.compile(r"speak_queue Clearing playback queue")

    def __init__(self, path):
        self.path = path

    @staticmethod
    def stamp(line):
        match = SpeechLog.STAMP.match(line)
        if not match:
            return None
        second = datetime.strptime(match.group(1), "%b %d %H:%M:%S %Y").timestamp()
        return second + int(match.group(2)) / 1e6

    def utterances(self):
        """Every message sent to the synthesiser, with when it sounded. The
        synthesiser runs ahead of the playback, which plays the messages
        whose sound it got in the order it got them: each stretch of samples,
        up to its end or stop, is the next such message's; a stop drops the
        sound of the messages not yet played."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        said = []
        waiting = []  # messages whose sound is synthesised but not yet played
        playing = None
        language = None
        rate = None
        sample_rate = None
        last_stamp = 0.0
        for line in lines:
            found = self.SAMPLE_RATE.search(line)
            if found:
                sample_rate = int(found.group(1))
            found = self.LANGUAGE.match(line)
            if found:
                language = found.group(1)
                continue
            found = self.RATE.search(line)
            if found:
                rate = int(found.group(1))
                continue
            when = self.stamp(line)
            if when is None:
                continue
            # Just after a second begins, speech-dispatcher stamps a few
            # lines with the new second's microseconds but the old second
            # (seen: ":26 : 748485", then ":26 : 5513" for 27.005513), a
            # second early; such a line would seem sent before the key that
            # caused it. The log is written in order: a stamp less than a
            # second behind the last is the next second's.
            if when < last_stamp <= when + 1:
                when += 1
            last_stamp = when
            found = self.SENT.search(line)
            if found:
                said.append(Utterance(found.group(1), language, when, rate))
            elif self.SOUND.search(line) and said and said[-1] not in waiting and \
                    said[-1].begin is None and said[-1] is not playing:
                waiting.append(said[-1])
            elif self.SAMPLES.search(line) and (playing is not None or waiting):
                if playing is None:
                    playing = waiting.pop(0)
                    playing.begin = when
                if sample_rate:
                    playing.sound += int(self.SAMPLES.search(line).group(1)) / sample_rate
            elif self.ENDED.search(line) and playing is not None:
                playing.end = when
                playing = None
            elif self.CLEARED.search(line):
                waiting.clear()
        return said

    def heard(self):
        """The utterances that sounded, in the order they sounded."""
        return sorted((said for said in self.utterances() if said.begin is not None),
                      key=lambda said: said.begin)

    def wait_for(self, what, matches, after=0.0, timeout=WAIT_SECONDS):
        """The first utterance heard from `after` on that `matches`."""
        try:
            return wait_until(
                f"speech-dispatcher to play {what}",
                lambda: next((said for said in self.heard()
                              if said.begin >= after and matches(said)), None),
                timeout)
        except AssertionError as waited:
            sent = [said for said in self.utterances() if said.sent >= after - 1]
            raise AssertionError(f"{waited}; sent since: {sent}") from None


class OrcaLog:
    """What Orca said so far, read from its line-buffered debug log."""

    # The voice is named where it is not the default one.
    SPOKEN = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)'\s?(?:voice=\w+)?\[?\{",
                        re.M | re.S)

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
        def found():
            said = self.utterances()
            for index in range(self.seen, len(said)):
                match = pattern(said[index]) if callable(pattern) else re.search(
                    pattern, said[index], re.S)
                if match:
                    self.seen = index + 1
                    return match
            return None
        try:
            return wait_until(f"Orca to say {what}", found, timeout)
        except AssertionError as waited:
            raise AssertionError(f"{waited} ({pattern!r}); since the mark it said: "
                                 f"{self.utterances()[self.seen:]}") from None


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
        self.socket = os.path.join(runtime, "speechd.sock")
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        SPEECHD_ADDRESS="unix_socket:" + self.socket,
                        PULSE_SERVER="unix:" + os.path.join(runtime, "native"))
        self.log = OrcaLog(os.path.join(self.scratch, "orca.log"))
        self.speech = SpeechLog(os.path.join(self.scratch, "speech-dispatcher.log"))

    def start(self, command, **options):
        options.setdefault("stderr", subprocess.DEVNULL)
        options.setdefault("stdout", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **options)
        self.started.append(process)
        return process

    def speech_dispatcher_config(self):
        """The system's configuration with the sound sent to the session's
        PulseAudio."""
        config = os.path.join(self.scratch, "speechd")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write('\nAudioOutputMethod "pulse"\nDefaultModule espeak-ng\n')
        return config

    def sound_server_up(self):
        return subprocess.run(["pactl", "info"], env=self.env, capture_output=True,
                              timeout=WAIT_SECONDS).returncode == 0

    def start_speech(self):
        """PulseAudio with a null sink, which plays in real time and is the
        default, then speech-dispatcher logging what it plays."""
        self.start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                    "--disable-shm=yes", "--use-pid-file=no",
                    "--load=module-null-sink sink_name=tavro",
                    "--load=module-native-protocol-unix socket=" +
                    self.env["PULSE_SERVER"][len("unix:"):] + " auth-anonymous=1"])
        wait_until("the sound server", self.sound_server_up)
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--config-dir", self.speech_dispatcher_config(),
                    "--socket-path", self.socket, "--log-dir", self.scratch,
                    "--log-level", "5"])
        wait_until("speech-dispatcher's socket", lambda: os.path.exists(self.socket))

    def program_streams(self):
        """The indexes of the sound server's streams that the program itself
        plays."""
        listed = subprocess.run(["pactl", "list", "sink-inputs"], env=self.env,
                                capture_output=True, text=True, timeout=WAIT_SECONDS).stdout
        streams = re.split(r"^Sink Input #", listed, flags=re.M)[1:]
        return [stream.split("\n", 1)[0] for stream in streams
                if 'application.name = "Tavro"' in stream]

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

    def orca_prefs(self):
        """Where Orca keeps its settings, and the program finds them."""
        return os.path.join(self.env["XDG_DATA_HOME"], "orca")

    def set_orca_rate(self, rate):
        """Orca's settings file with its default voice at `rate`, written by
        Orca's own settings manager before Orca starts."""
        subprocess.run(["/usr/bin/python3", os.path.join(HERE, "orca_settings.py"),
                        self.orca_prefs(), str(rate)], env=self.env, check=True,
                       capture_output=True, timeout=WAIT_SECONDS)

    def start_reader(self):
        # The window manager first: without it the program's window would
        # not be activated, and Orca would not follow it.
        self.start_window_manager()
        self.start_speech()
        self.start(["/usr/bin/python3", os.path.join(HERE, "orca_launcher.py"), self.log.path])
        self.log.wait_for("that it is on", r"^Screen reader on\.$")

    def end(self):
        """Prints what Orca said, then ends every process by its id."""
        print("Orca said:")
        for said in self.log.utterances():
            print("  SPEECH OUTPUT:", repr(said))
        for process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in self.started:
            try:
                process.wait(timeout=WAIT_SECONDS / 4)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(timeout=WAIT_SECONDS)
        if os.environ.get("TAVRO_KEEP_ORCA_LOG") and os.path.exists(self.log.path):
            shutil.copy(self.log.path, os.environ["TAVRO_KEEP_ORCA_LOG"])
        if os.environ.get("TAVRO_KEEP_SPEECH_LOG") and os.path.exists(self.speech.path):
            shutil.copy(self.speech.path, os.environ["TAVRO_KEEP_SPEECH_LOG"])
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


def words_of(numbers, digits):
    """The German words of the number, as the table spells it."""
    return next(words for words, number in numbers.items() if number == digits)


def press_score(session):
    """Tab to the button that scores, then Enter; when Enter was pressed."""
    tabbed = time.time()
    key(session, "Tab")
    session.log.wait_for("the focus button", r"Score the answer push button")
    # Enter once the button's name has been heard, as a listener would press
    # it: speech-dispatcher cuts off a message it is playing only after the
    # sound it has already handed the sound server (up to about a second).
    session.speech.wait_for("the focus button's name to its end",
                            lambda said: "Score the answer" in said.text and said.end is not None,
                            after=tabbed)
    entered = time.time()
    key(session, "Return")
    return entered


def enter(session):
    """Enter in the answer box, which scores while a reader runs, as a
    practised listener scores; when it was pressed."""
    entered = time.time()
    key(session, "Return")
    return entered


def digit_echo(heard):
    """The reader's echo of a digit typed ("7 ")."""
    return re.match(r"^\d $", heard.text) is not None


def enter_echo_cut(heard, verdict):
    """The reader's echo of Enter ("return "), which it may send before the
    program's verdict on a loaded machine, stopped by the verdict within its
    first tenth of a second: the verdict cut in, as it must (seen once in six
    loaded games: 4 ms of "return")."""
    return (heard.text == "return " and heard.end is not None and
            heard.end <= verdict.begin and heard.end - heard.begin < 0.1)


def verdict_heard(session, entered, verdict):
    """The utterances heard from Enter up to the next question, which
    begin with the verdict, within a second of Enter: nothing is heard
    before it, not even the reader's echo of the key. After a wrong answer
    they end with "Next.", which keeps the right number (German digits too)
    apart from the next; after a right one the next question follows the
    verdict at once. The next question and what was heard before it."""
    speech = session.speech
    said = speech.wait_for("the verdict", lambda said: re.search(verdict, said.text),
                           after=entered)
    # What was sent before Enter may still sound after it, and so may the
    # reader's echo of the last digit typed ("7 "), which it can send late;
    # nothing else sent after Enter sounds before the verdict.
    early = [heard for heard in speech.heard()
             if heard.sent >= entered and heard.begin < said.begin and not digit_echo(heard) and
             not enter_echo_cut(heard, said)]
    assert not early, f"heard before the verdict: {early}"
    onset = said.begin - entered
    print(f"verdict {said.text!r} heard {onset:.2f} s after Enter")
    assert onset <= VERDICT_ONSET_SECONDS, f"the verdict began {onset:.2f} s after Enter"
    before = said
    if said.text.startswith("Sorry"):
        before = speech.wait_for("what parts the numbers", lambda said: said.text == "Next.",
                                 after=said.begin)
    question = speech.wait_for("the next question",
                               lambda said: said.language == "de" and digits_only(said.text),
                               after=before.begin)
    between = [heard for heard in speech.heard()
               if heard.sent >= entered and heard.begin < question.begin and
               not digit_echo(heard) and not enter_echo_cut(heard, said)]
    assert between and between[0].text == said.text, (
        f"something was heard before the verdict: {between}")
    return question, between


def score_wrong(session, asked, right, attempts):
    """A wrong answer: "Sorry.", the right number from its digits in the
    German voice (never the table's words, which the voice mispronounces),
    "Next.", then the next question and the score in its shortest form. Its
    digits."""
    entered = enter(session)
    question, between = verdict_heard(session, entered, r"^Sorry\.$")
    texts = [(heard.text, heard.language) for heard in between]
    assert texts == [("Sorry.", "en-us"), (asked, "de"), ("Next.", "en-us")], (
        f"not the short verdict of a wrong answer: {texts}")
    score = session.speech.wait_for("the score after the question",
                                    lambda said: re.search(r"\d+ of \d+\.$", said.text),
                                    after=question.begin)
    assert score.text == f"{right} of {attempts}.", f"not the short score: {score.text}"
    return question.text


def score_right(session, right, attempts):
    """A right answer: "Right.", the next question at once, then the score
    in its shortest form, which a key would cut short. Its digits."""
    entered = enter(session)
    question, between = verdict_heard(session, entered, r"^Right\.")
    texts = [heard.text for heard in between]
    assert texts == ["Right."], f"not the short praise: {texts}"
    score = session.speech.wait_for("the score after the question",
                                    lambda said: re.search(r"\d+ of \d+\.$", said.text),
                                    after=question.begin)
    assert score.text == f"{right} of {attempts}.", f"not the short score: {score.text}"
    return question.text


def cut_short(session, asked, numbers):
    """A wrong answer, and a key as soon as the verdict sounds: the verdict
    stops before its "Next.", and the next question, sent again after the
    key, follows at once. The key is a digit, the next answer begun; it is
    taken back with BackSpace. The next question's digits."""
    speech = session.speech
    entered = enter(session)
    sorry = speech.wait_for("the verdict", lambda said: said.text == "Sorry.", after=entered)
    pressed = time.time()
    key(session, "1")
    question = speech.wait_for("the question after the key",
                               lambda said: said.language == "de" and digits_only(said.text) and
                               said.sent >= pressed, after=sorry.begin)
    gap = question.begin - pressed
    print(f"the next question heard {gap:.2f} s after the key")
    # The sound already handed to the sound server still plays out (see
    # press_score); the verdict's rest would take some seconds.
    assert gap <= KEY_CUT_SECONDS, f"the question came {gap:.2f} s after the key"
    rest = [said.text for said in speech.heard()
            if sorry.begin < said.begin < question.begin and
            (said.text == "Next." or " of " in said.text)]
    assert not rest, f"the verdict went on after the key: {rest}"
    key(session, "BackSpace")
    return question.text


def play(session, program, numbers):
    log = session.log
    # Speak each number on, as a learner who listens would have it: while the
    # reader runs, its words go through speech-dispatcher too, and the
    # program's own output, which opens, stays silent.
    game = session.start([program, "--speak"])
    stream = wait_until("the program's own sound stream", session.program_streams)[0]
    own = StreamRecording(session, stream)

    # Starting: the title, how to begin, and the answer box.
    log.wait_for("how to begin", r"Tavro 2\.0.*Alt and a letter choose a language")
    log.wait_for("the answer box", r"What is the number\? text")

    # Alt+D: German is chosen and its first question said once, by the
    # program's voice in German, never in Orca's English.
    chosen = time.time()
    key(session, "alt+d")
    speech = session.speech
    speech.wait_for("that German was chosen", lambda said: said.text == "Deutsch selected.",
                    after=chosen)
    question = speech.wait_for("the German question",
                               lambda said: said.language == "de" and digits_only(said.text),
                               after=chosen)
    asked = question.text
    words = words_of(numbers, asked)
    heard = [said.text for said in speech.heard() if said.begin >= chosen]
    assert heard.count(asked) == 1 and not any(words in text for text in heard), (
        f"the question {asked} ({words}) was not heard exactly once: {heard}")

    # A wrong answer scored by Tab and Enter on the focus button, once its
    # name is heard: the verdict at once, then the next question.
    type_text(session, str(int(asked) + 1))
    entered = press_score(session)
    question, between = verdict_heard(session, entered, r"^Sorry\.$")
    texts = [(heard.text, heard.language) for heard in between]
    assert texts == [("Sorry.", "en-us"), (asked, "de"), ("Next.", "en-us")], texts
    score = speech.wait_for("the score after the question",
                            lambda said: re.search(r"\d+ of \d+\.$", said.text),
                            after=question.begin)
    assert score.text == "0 of 1.", f"not the short score: {score.text}"
    asked = question.text

    # A right answer, Enter in the answer box: "Right.", the next question,
    # then "1 of 2.".
    type_text(session, asked)
    asked = score_right(session, 1, 2)
    asked_words = words_of(numbers, asked)

    # Flat review from the answer box: up, line by line, to the question;
    # down to the feedback, and its next line, the score.
    review(session, "KP_Home", "the question line", re.escape(asked_words))
    review(session, "KP_Page_Up", "the feedback", r"^Right!\s")
    key(session, "KP_Page_Up")
    log.wait_for("the score line in flat review", r"^1 right out of 2, overall 50 percent$")
    doubled = [said for said in log.utterances() if "number? What is the number?" in said]
    assert not doubled, f"flat review read the answer box's label twice: {doubled}"

    # Right again, then F2: the full figures in words, 66.67 percent said
    # with its point in words, which speech-dispatcher leaves whole.
    type_text(session, asked)
    asked = score_right(session, 2, 3)
    asked_pressed = time.time()
    key(session, "F2")
    speech.wait_for("the full score",
                    lambda said: said.text == "2 right out of 3, overall 66 point 67 percent.",
                    after=asked_pressed)

    # Wrong, cut short by the next key.
    type_text(session, str(int(asked) + 1))
    asked = cut_short(session, asked, numbers)

    # Help: Tab from the answer box to the Help button, Space; Enter closes
    # the help, and the window, painted anew, asks a new question, which the
    # program's voice says.
    tab_to(session, "Help push button.")
    key(session, "space")
    log.wait_for("the help text", r"This program is intended to help users learn numbers")
    closed = time.time()
    key(session, "Return")
    session.speech.wait_for("the question after the help",
                            lambda said: said.language == "de" and digits_only(said.text),
                            after=closed)

    # Exit, Yes: the summary of scores, then the program ends.
    tab_to(session, "Exit push button.")
    key(session, "space")
    log.wait_for("the quit question", r"Are you sure you want to quit\?")
    quit_at = time.time()
    key(session, "alt+y")
    log.wait_for("the summary", r"Detailed summary of scores:")
    # The window painted again behind the summary asks a question, which is
    # not said: the summary comes next.
    summary = speech.wait_for("the summary heard", lambda said: "summary of scores" in said.text,
                              after=quit_at)
    asked_after = [said.text for said in speech.heard()
                   if quit_at <= said.begin < summary.begin and said.language == "de"]
    assert not asked_after, f"a question was said after Yes, before the summary: {asked_after}"
    key(session, "Return")
    status = game.wait(timeout=WAIT_SECONDS)
    assert status == 0, f"exit status {status}"
    return own


def figures_whole(said):
    """No utterance that speech-dispatcher handed its synthesiser holds a
    figure with a dot, which it would read "sixty six dot six seven"."""
    split = [heard.text for heard in said if re.search(r"\d\.\d", heard.text)]
    assert not split, f"figures with a dot were said: {split}"


def at_the_readers_rate(said):
    """Every message of the program's voice went to the synthesiser at the
    rate Orca set for its own ("Screen reader on.")."""
    reader = next(heard for heard in said if heard.text == "Screen reader on.")
    assert reader.rate == ORCA_FAST_SPEECHD, f"Orca spoke at {reader.rate}, not {ORCA_FAST_SPEECHD}"
    program = [heard for heard in said if heard.language == "de" or
               re.match(r"^(Right\.|Sorry\.|\d+ of \d+\.|\d+ right out of)", heard.text)]
    assert program, "nothing of the program's voice was sent"
    off = [(heard.text, heard.rate) for heard in program if heard.rate != reader.rate]
    assert not off, f"the program's voice spoke at another rate than the reader's: {off}"


class StreamRecording:
    """What one stream of the sound server plays, recorded from the stream
    alone as it arrives: the stretches in which it sounded, as utterances."""

    RATE = 22050
    FRAME = RATE // 100  # 10 ms
    LOUD = 1000
    # Quieter gaps shorter than this are pauses inside one utterance.
    PAUSE = 0.3

    def __init__(self, session, stream):
        self.process = session.start(["parec", "--monitor-stream=" + stream, "--raw",
                                      "--format=s16le", "--rate=%d" % self.RATE,
                                      "--channels=1", "--latency-msec=20"],
                                     stdout=subprocess.PIPE)
        self.loud = []  # wall-clock times of loud frames
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        pending = b""
        while True:
            chunk = os.read(self.process.stdout.fileno(), 4096)
            if not chunk:
                return
            arrived = time.time()
            pending += chunk
            whole = len(pending) // (2 * self.FRAME) * 2 * self.FRAME
            frames = memoryview(pending[:whole]).cast("h")
            count = len(frames) // self.FRAME
            for index in range(count):
                frame = frames[index * self.FRAME:(index + 1) * self.FRAME]
                if max(abs(sample) for sample in frame) > self.LOUD:
                    self.loud.append(arrived - (count - index) / 100)
            pending = pending[whole:]

    def utterances(self):
        said = []
        for when in self.loud:
            if said and when - said[-1].end <= self.PAUSE:
                said[-1].end = when + 0.01
            else:
                utterance = Utterance("(the program's own sound output)", None, when)
                utterance.begin, utterance.end = when, when + 0.01
                said.append(utterance)
        return said


def overlaps(heard):
    """Each stretch of time in which two utterances of different sources
    sounded at once. speech-dispatcher plays one message at a time, on one
    playback thread, so what can sound together is a second source beside
    it: the program's own sound output (its utterances have no language).
    Within speech-dispatcher's own log, a message cut off by the next may be
    logged as ending after it began, which is no overlap to a listener."""
    found = []
    def end(said):
        return said.end if said.end is not None else float("inf")
    for index, said in enumerate(heard):
        for other in heard[index + 1:]:
            if (said.language is None) == (other.language is None):
                continue
            if other.begin < end(said) and said.begin < end(other):
                found.append((said, other, min(end(said), end(other)) - max(said.begin,
                                                                             other.begin)))
    return found


def print_heard(heard):
    if not heard:
        return
    start = heard[0].begin
    print("Heard (seconds from the first sound):")
    for said in heard:
        end = f"{said.end - start:7.2f}" if said.end is not None else "    ..."
        print(f"  {said.begin - start:7.2f} {end}  [{said.language}] {said.text!r}")


def sounds(recording, what):
    """Reads the null sink's monitor until a loud sample arrives."""
    def loud():
        ready, _, _ = select.select([recording.stdout], [], [], 0.5)
        if not ready:
            return False
        chunk = os.read(recording.stdout.fileno(), 4096)
        samples = memoryview(chunk[:len(chunk) // 2 * 2]).cast("h")
        return any(abs(sample) > 1000 for sample in samples)
    wait_until(what, loud, interval=0)


def play_without_reader(program):
    """No screen reader: Speak each number plays through the program's own
    sound output; speech-dispatcher, though running, is not even reached."""
    session = Session()
    try:
        # Orca, ended, may leave the desktop's flags saying that a reader runs.
        for flag in ("ScreenReaderEnabled", "IsEnabled"):
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                            "string:org.a11y.Status", "string:" + flag, "variant:boolean:false"],
                           env=session.env, check=True, capture_output=True, timeout=WAIT_SECONDS)
        session.start_window_manager()
        session.start_speech()
        game = session.start([program, "--speak"])
        wait_until("the quiz window", lambda: subprocess.run(
            ["xdotool", "search", "--name", "^Tavro"], env=session.env, capture_output=True,
            timeout=WAIT_SECONDS).returncode == 0)
        wait_until("the program's own sound stream", session.program_streams)
        recording = session.start(["parec", "-d", "tavro.monitor", "--raw", "--format=s16le",
                                   "--rate=22050", "--channels=1"], stdout=subprocess.PIPE)
        key(session, "alt+d")
        sounds(recording, "the German question from the program's own sound output")
        os.killpg(game.pid, signal.SIGTERM)
        game.wait(timeout=WAIT_SECONDS)
        with open(session.speech.path, encoding="utf-8", errors="replace") as log:
            clients = re.findall(r"Adding client on fd", log.read())
        assert not clients, "without a reader the program spoke through speech-dispatcher"
    finally:
        session.end()


def orcas_found(session):
    """The processes Orca 43 takes for a running Orca of this user, found as
    it finds them (/usr/bin/orca: otherOrcas)."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], env=session.env,
                           capture_output=True, text=True, timeout=WAIT_SECONDS)
    return {int(pid) for pid in found.stdout.split()}


def start_other_orca(session):
    """A process named as the Orca a contributor runs all day, elsewhere on
    the machine: the tests' Orca must start beside it, leave it running, and
    not be found by it."""
    named = os.path.join(session.scratch, "orca")
    shutil.copy("/bin/sleep", named)
    other = session.start([named, "infinity"])
    wait_until("the other Orca to be found", lambda: other.pid in orcas_found(session))
    return other


def beside_other_orca(session, other):
    """The other Orca still runs, and none of this test's processes is found
    as an Orca (other Orcas of the machine may be)."""
    assert other.poll() is None, "the tests' Orca ended the other Orca"
    found = orcas_found(session)
    assert other.pid in found, f"the other Orca is no longer found: {found}"
    ours = {process.pid for process in session.started} - {other.pid}
    assert not found & ours, f"the tests' Orca is found as a running Orca: {found & ours}"


def main():
    program, spell_table = sys.argv[1], sys.argv[2]
    numbers = numbers_by_words(spell_table, GERMAN)
    session = Session()
    try:
        other = start_other_orca(session)
        session.set_orca_rate(ORCA_FAST)
        session.start_reader()
        beside_other_orca(session, other)
        own = play(session, program, numbers)
        said = session.speech.utterances()
        figures_whole(said)
        at_the_readers_rate(said)
        beside_other_orca(session, other)
        heard = sorted(session.speech.heard() + own.utterances(), key=lambda said: said.begin)
        print_heard(heard)
        together = overlaps(heard)
        total = sum(seconds for _, _, seconds in together)
        print(f"overlap: {len(together)} times, {total:.2f} s")
        assert not together, f"utterances overlapped: {together}"
    except BaseException:
        # What Orca heard last, to see why it did not say what was awaited.
        if os.path.exists(session.log.path):
            with open(session.log.path, encoding="utf-8", errors="replace") as log:
                events = [line.rstrip() for line in log if "EVENT MANAGER: " in line]
            print("\n".join(events[-40:]))
        raise
    finally:
        session.end()
    play_without_reader(program)


if __name__ == "__main__":
    main()
