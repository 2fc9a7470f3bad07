#!/usr/bin/python3
"""Reads Tessary's accessibility tree over AT-SPI as a screen reader does: the notebook's letter
and card tabs, its page buttons, the notes and the labelled controls of the New Card and Colors
dialogs, each found by role and name; turns pages with the keyboard and sees the selected tabs
follow. Run inside a private D-Bus session on an X display; exits 77 when a tool is missing."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import sampledeck  # noqa: E402

try:
    import pyatspi
except ImportError:
    print("SKIP: python3-pyatspi is not installed")
    sys.exit(SKIP)
if shutil.which("xdotool") is None:
    print("SKIP: xdotool is not installed")
    sys.exit(SKIP)

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def wait_for(find, what, seconds=10):
    deadline = time.time() + seconds
    while True:
        found = find()
        if found or time.time() > deadline:
            return found
        time.sleep(0.2)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find_all(app, role, name=None):
    return [n for n in walk(app) if n.getRole() == role and (name is None or n.name == name)]


def find(app, role, name):
    found = find_all(app, role, name)
    return found[0] if found else None


def tab_row(app, name):
    row = find(app, pyatspi.ROLE_PAGE_TAB_LIST, name)
    if row is None:
        return None, []
    return row, [row.getChildAtIndex(i) for i in range(row.childCount)]


def selected(tabs):
    return [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return node.name


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    time.sleep(0.6)


def selected_card(app):
    return selected(tab_row(app, "Card tabs")[1])


def main(program):
    work = tempfile.mkdtemp()
    deck = os.path.join(work, "deck.tcf")
    sampledeck.write(deck)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_STATE_HOME=os.path.join(work, "state"))
    proc = subprocess.Popen([program, deck], env=env, stdout=subprocess.DEVNULL)
    try:
        app = wait_for(lambda: application(proc.pid), "the program on the accessibility bus", 20)
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return
        main_window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Tessary - "],
                                     capture_output=True, text=True, timeout=20).stdout.split()
        subprocess.run(["xdotool", "windowactivate", "--sync", main_window[0]], check=False)
        wait_for(lambda: tab_row(app, "Card tabs")[1], "the card tabs")

        letters_row, letters = tab_row(app, "Letter tabs")
        cards_row, cards = tab_row(app, "Card tabs")
        check(letters_row is not None, "a page tab list \"Letter tabs\"")
        check([t.name for t in letters] == ["A", "B", "C", "D", "F"],
              "the letter tabs are page tabs A to F without the tilde: %s" %
              [t.name for t in letters])
        check(all(t.getRole() == pyatspi.ROLE_PAGE_TAB for t in letters + cards),
              "every tab is a page tab")
        check([t.name for t in cards] == ["Adams", "Avery"],
              "the card tabs of A are Adams and Avery: %s" % [t.name for t in cards])
        check(selected(letters) == ["A"] and selected(cards) == ["Adams"],
              "A and Adams are selected: %s %s" % (selected(letters), selected(cards)))
        for name in ("Previous page", "Next page"):
            check(find(app, pyatspi.ROLE_PUSH_BUTTON, name) is not None,
                  "a push button \"%s\"" % name)
        notes = [n for n in walk(app)
                 if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                 and n.getState().contains(pyatspi.STATE_EDITABLE)
                 and n.getState().contains(pyatspi.STATE_MULTI_LINE)]
        check(len(notes) == 1 and notes[0].queryText().getText(0, -1).startswith("Ann Adams"),
              "the notes are an editable multi-line text holding Adams's notes")

        key("alt+Next")
        check(wait_for(lambda: selected_card(app) == ["Avery"], "Avery") is True,
              "after a page turn Avery is selected: %s" % selected_card(app))
        key("alt+Next")
        _, letters = tab_row(app, "Letter tabs")
        _, cards = tab_row(app, "Card tabs")
        check(selected(letters) == ["B"] and [t.name for t in cards] == ["Baker", "brown"] and
              selected(cards) == ["Baker"],
              "one turn on, over the divider of B: B and Baker selected, B's cards shown: %s %s %s"
              % (selected(letters), [t.name for t in cards], selected(cards)))
        next_button = find(app, pyatspi.ROLE_PUSH_BUTTON, "Next page")
        if next_button is not None:
            next_button.queryAction().doAction(0)
        check(wait_for(lambda: selected_card(app) == ["brown"], "brown") is True,
              "pressing \"Next page\" turns on to brown: %s" % selected_card(app))

        key("alt+n")
        entry = wait_for(lambda: find(app, pyatspi.ROLE_ENTRY, "Tab text (Lastname)") or
                         find(app, pyatspi.ROLE_TEXT, "Tab text (Lastname)"), "the entry field")
        check(entry is not None, "New Card: an entry named \"Tab text (Lastname)\"")
        named_notes = [n for n in walk(app) if n.name == "Notes (Address)" and
                       n.getState().contains(pyatspi.STATE_EDITABLE)]
        check(len(named_notes) == 1, "New Card: an editable text named \"Notes (Address)\"")
        key("Escape")

        subprocess.run(["xdotool", "windowactivate", "--sync", main_window[0]], check=False)
        key("alt+o", "c")
        combos = wait_for(lambda: find_all(app, pyatspi.ROLE_COMBO_BOX), "the combination boxes")
        # On Linux Qt names a combination box by its value; screen readers take its label from
        # the labelled-by relation.
        labels = [labelled_by(c) for c in combos]
        check(labels == ["Background Deck:", "Foreground Card:", "Background Card:"],
              "Colors: combination boxes labelled by their labels: %s" % labels)
        key("Escape")
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1])
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
