#!/usr/bin/python3
"""Starts the installed Orca with its debug log written line by line.

Orca 43 opens its --debug-file without line buffering and writes it out only
when it ends; a test that listens to what it says needs each line at once.
This launcher opens the log itself, then runs /usr/bin/orca's own main().

Usage: orca_launcher.py <log file> [orca argument ...]
"""

import importlib.machinery
import importlib.util
import sys


# The process name of the tests' Orca.
TEST_ORCA_NAME = "tavro-orca"


def load_orca_command():
    loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
    module_plan = importlib.util.spec_from_loader("orca_command", loader)
    command = importlib.util.module_from_spec(module_plan)
    loader.exec_module(command)
    return command


def main():
    log_path = sys.argv[1]
    from orca import debug

    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")

    command = load_orca_command()
    # Each test session has a bus of its own: an Orca of another session on
    # this machine is none of this one's business, and must not stop it.
    command.otherOrcas = lambda: []
    # Orca 43 finds a running Orca by its process name ("pgrep -x orca"),
    # refuses to start beside one and, with --replace, kills it. Under a
    # name of its own this one is found by no other: the Orca that a blind
    # contributor runs all day neither refuses to start nor ends it.
    rename = command.setProcessName
    command.setProcessName = lambda name: rename(TEST_ORCA_NAME)
    sys.argv = ["orca"] + sys.argv[2:]
    return command.main()


if __name__ == "__main__":
    sys.exit(main())
