#!/usr/bin/python3
"""Presses keys through mutter's remote-desktop interface, the way a remote
desktop client does, so that they reach gnome-shell itself (its overview),
not only an X client. Each argument is a chord of X keysyms joined by '+'
(0xff1b is Escape). Usage: mutter_keys.py KEYSYM[+KEYSYM...] ..."""
import sys
import time

import dbus

SERVICE = "org.gnome.Mutter.RemoteDesktop"


def main(chords):
    bus = dbus.SessionBus()
    desktop = dbus.Interface(bus.get_object(SERVICE, "/org/gnome/Mutter/RemoteDesktop"), SERVICE)
    # The session lives as long as this connection.
    session = dbus.Interface(bus.get_object(SERVICE, desktop.CreateSession()),
                             SERVICE + ".Session")
    session.Start()
    try:
        for chord in chords:
            keys = [dbus.UInt32(int(key, 0)) for key in chord.split("+")]
            for key in keys:
                session.NotifyKeyboardKeysym(key, True)
            for key in reversed(keys):
                session.NotifyKeyboardKeysym(key, False)
            time.sleep(0.1)
    finally:
        session.Stop()


if __name__ == "__main__":
    main(sys.argv[1:])
