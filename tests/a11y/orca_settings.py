#!/usr/bin/python3
"""Writes Orca's settings file as Orca itself writes it, through Orca 43's
own settings manager: its default voice at the given rate (0 to 99; Orca's
own default, 50, leaves the rate to speech-dispatcher). Orca set fast, as a
practised listener sets it, is rate 80, which Orca hands speech-dispatcher
as 2 * 80 - 98 = 62.

Usage: orca_settings.py <prefs folder> <rate>
Runs inside accessibility_session.sh: the settings manager needs the
accessibility bus.
"""

import sys


def main():
    prefs, rate = sys.argv[1], int(sys.argv[2])
    sys.argv = ["orca"]
    from orca import acss, settings_manager

    manager = settings_manager.getManager()
    manager.activate(prefs)
    general = manager.getGeneralSettings()
    voices = dict(general.get("voices", {}))
    voices["default"] = acss.ACSS({"rate": rate, "established": True})
    general["voices"] = voices

    class DefaultScript:
        app = None

    manager.saveSettings(DefaultScript(), general, manager.getPronunciations(),
                         manager.getKeybindings())


if __name__ == "__main__":
    main()
