#!/usr/bin/python3
"""Reads a running program through the accessibility bus as a screen reader does (pyatspi,
the library Orca is built on), for tst_accessbus.

    accessbus_read.py PID TITLE [--events NAME...]

Waits (at most 60 s) for the program with process id PID to show a window or dialog whose
name is TITLE, then writes one JSON line: every object a screen reader can see in the
program, with its role, name, description, states and labels.

With --events, PID is a file the program's process id will be written to, and the reader
first listens for changes of names, as a screen reader does from its start, and writes
"listening" (a program started after that knows it is listened to); after the JSON line
it waits (at most 20 s) for a name change to each NAME and writes a second JSON line with
the names it heard change.
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib


def find_app(pid, title, deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                if any(w is not None and w.name == title for w in app):
                    return app
            except Exception:  # an application leaving the bus as we ask
                pass
        # Polled, with a bound: the program registers on the bus in its own time.
        time.sleep(0.05)
    return None


def walk(obj, out, depth=0):
    if obj is None or depth > 40:
        return
    states = obj.getState()
    labels = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    out.append({
        "role": obj.getRoleName(),
        "name": obj.name,
        "description": obj.description,
        "visible": states.contains(pyatspi.STATE_VISIBLE),
        "showing": states.contains(pyatspi.STATE_SHOWING),
        "focusable": states.contains(pyatspi.STATE_FOCUSABLE),
        "labels": labels,
        "depth": depth,
    })
    for child in obj:
        walk(child, out, depth + 1)


def read_pid(argument, deadline):
    if "--events" not in sys.argv:
        return int(argument)
    while time.monotonic() < deadline:
        try:
            with open(argument) as f:
                return int(f.read())
        except (OSError, ValueError):
            time.sleep(0.05)  # polled, with a bound: the program is being started
    return -1


def main():
    title = sys.argv[2]
    awaited = sys.argv[sys.argv.index("--events") + 1:] if "--events" in sys.argv else []
    heard = []
    loop = GLib.MainLoop()
    pid = None

    def changed(event):
        try:
            if pid is not None and event.source.get_process_id() == pid:
                heard.append(event.source.name)
        except Exception:  # an object leaving the bus as we ask
            pass
        if all(name in heard for name in awaited):
            loop.quit()

    if awaited:
        pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
        print("listening", flush=True)

    deadline = time.monotonic() + 60
    pid = read_pid(sys.argv[1], deadline)
    app = find_app(pid, title, deadline)
    if app is None:
        print(json.dumps({"error": "no window named %r from process %d on the bus" % (title, pid)}))
        return 1
    objects = []
    for window in app:
        walk(window, objects)
    print(json.dumps({"objects": objects}), flush=True)
    if not awaited:
        return 0
    GLib.timeout_add(20000, loop.quit)
    if not all(name in heard for name in awaited):
        loop.run()
    print(json.dumps({"heard": heard}), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
