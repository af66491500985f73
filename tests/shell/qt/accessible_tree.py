#!/usr/bin/python3
"""Walks the program's accessible tree on the AT-SPI bus, as a screen reader
sees it: the main window, the logo and the dialogs opened from the menu by
keyboard. Every control must have a name without a mnemonic mark, list rows
no tab, the painted parts their elements, and Tab must report the focus.

Run inside a D-Bus session on an X display: accessible_tree.py PROGRAM."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_LIST,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_IMAGE,
}

# Menu keys, the caption the dialog opens with, and what its painted parts
# must include (role, a part of the name, how many at least).
DIALOGS = [
    (["alt+s", "a"], "Information und Übersicht über alle Spiele der WM", None),
    (["alt+s", "r"], "Finalrunden", (pyatspi.ROLE_LABEL, " - ", 16)),
    (["alt+s", "c"], "Information und Übersicht über alle Achtelfinalspiele", None),
    (["alt+g", "a"], "Information und Übersicht über alle Spiele einer Gruppe", None),
    (["alt+g", "g"], "Mögliche drittplazierte Mannschaften", None),
    (["alt+m"], "Mannschaften", None),
    (["alt+u", "a"], "Zeitanzeige", (pyatspi.ROLE_LABEL, "Dallas: ", 1)),
    (["alt+u", "z"], "Einstellen der Zeitzone", None),
    (["alt+u", "u"], "Umrechnen zwischen Zeitzonen", (pyatspi.ROLE_LABEL, ": ", 2)),
    (["alt+h", "i"], "Info", None),
]

failures = []
focus_events = []


def fail(text):
    failures.append(text)
    print("FAIL: " + text, flush=True)


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "turnierwart":
            return a
    return None


def shown_dialogs():
    a = app()
    if a is None:
        return []
    return [c for c in a if c is not None and c.getRole() == pyatspi.ROLE_DIALOG
            and c.getState().contains(pyatspi.STATE_SHOWING)]


def wait_dialog(caption, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        for d in shown_dialogs():
            if caption is None or d.name == caption:
                return d
        pump(0.1)
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)
    pump(0.6)


def walk(node):
    yield node
    for c in node:
        if c is not None:
            yield from walk(c)


def check_names(where, root):
    for n in walk(root):
        role = n.getRole()
        if role not in NAMED_ROLES:
            continue
        name = n.name or ""
        if not name.strip():
            fail(f"{where}: a {n.getRoleName()} without a name")
        if "\t" in name:
            fail(f"{where}: {n.getRoleName()} {name!r} is read with a tab")
        if "&" in name.replace("&&", ""):
            fail(f"{where}: {n.getRoleName()} {name!r} keeps its mnemonic mark")


def check_painted(where, root, expect):
    role, part, count = expect
    found = [n.name for n in walk(root) if n.getRole() == role and part in (n.name or "")
             and n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width > 0]
    if len(found) < count:
        fail(f"{where}: {count} painted parts with {part!r} expected, found {found}")


def on_focus(event):
    if event.detail1 == 1:
        focus_events.append(event.source.name)


def check_tab(where, root):
    focusable = [n for n in walk(root) if n.getState().contains(pyatspi.STATE_FOCUSABLE)
                 and n.getRole() != pyatspi.ROLE_LIST_ITEM]
    if len(focusable) < 2:
        return  # nowhere to move
    del focus_events[:]
    key("Tab")
    if not focus_events:
        fail(f"{where}: Tab reported no focus")
    elif not any(focus_events):
        fail(f"{where}: Tab reported the focus on an unnamed control")


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([PROGRAM], env=env)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        logo = wait_dialog("Turnierwart  von  Velmora Software", 20)
        if logo is None:
            fail("the logo dialog did not appear on the bus")
            return
        pump(0.5)
        check_names("logo", logo)
        check_painted("logo", logo, (pyatspi.ROLE_IMAGE, "Fußball-WM 1994", 1))
        check_tab("logo", logo)
        key("Escape")
        a = app()
        frames = [c for c in a if c is not None and c.getRole() == pyatspi.ROLE_FRAME]
        if not frames or "Turnierwart" not in frames[0].name:
            fail(f"main window: named {[f.name for f in frames]}")
        for frame in frames:
            check_names("main window", frame)
        for keys, caption, painted in DIALOGS:
            key(*keys)
            dialog = wait_dialog(caption)
            if dialog is None:
                fail(f"{' '.join(keys)}: no dialog {caption!r}, shown {[d.name for d in shown_dialogs()]}")
                key("Escape")
                continue
            check_names(caption, dialog)
            if painted is not None:
                check_painted(caption, dialog, painted)
            if caption == "Information und Übersicht über alle Spiele der WM":
                check_match_info()
            check_tab(caption, dialog)
            key("Escape")
            if wait_dialog(caption, 0.5) is not None:
                fail(f"{caption}: Escape did not close it")
    finally:
        program.terminate()
        program.wait(10)


# The first match's information, opened from the list by Return on its row.
def check_match_info():
    key("Down", "Return")
    dialog = wait_dialog("Spielinformationen", 5)
    if dialog is None:
        fail(f"match list: Return opened no match information, shown {[d.name for d in shown_dialogs()]}")
        return
    check_names("match information", dialog)
    check_painted("match information", dialog, (pyatspi.ROLE_IMAGE, " - ", 1))
    key("Escape")


main()
if failures:
    print(f"{len(failures)} failures", flush=True)
    sys.exit(1)
print("accessible tree: all names as expected", flush=True)
