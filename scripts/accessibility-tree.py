#!/usr/bin/python3
# Debian's python3-pyatspi is built for the system's Python only, whichever python3 comes first on PATH.
"""Prints a running program's windows as a screen reader reads them over AT-SPI.

One line per accessible object, indented by its depth: role, name in quotes, then the description, the states
focusable and focused, and the keyboard shortcut of each action that has one. The program must publish its
accessibility tree (a Qt program does with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on the desktop's accessibility bus.

With --check the exit status is 1, and each fault is named on standard error, when a control a keyboard user can
reach, or one of the kinds of controls a screen reader lets its user operate, has no name: a screen reader would
announce it by its role alone ("push button").

scripts/read-accessibility-tree runs a program on a desktop of its own and reads it with this.
"""

import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
gi.require_version("Gio", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402

POLL_SECONDS = 0.1

# The roles of controls that a user operates; each needs a name of its own, focusable or not (Qt reports no focus for
# a menu item, which the menu takes).
CONTROL_ROLES = {
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE,
}

# Focusable containers pass the focus on to a control inside, which carries the name a screen reader reads.
CONTAINER_ROLES = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL}


def wait_for(find, what, seconds):
    """Returns what find() returns once it is something; exits when `seconds` pass first."""
    end = time.monotonic() + seconds
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() >= end:
            sys.exit(f"accessibility-tree: {what} did not appear within {seconds:g} seconds")
        time.sleep(POLL_SECONDS)


def children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child


def descendants(accessible):
    yield accessible
    for child in children(accessible):
        yield from descendants(child)


def has_state(accessible, state):
    return accessible.getState().contains(state)


# A window is read once it is active, as a screen reader reads it: its focus is in place then.
def is_active(window):
    return has_state(window, pyatspi.STATE_SHOWING) and has_state(window, pyatspi.STATE_ACTIVE)


def find_application(name):
    for application in children(pyatspi.Registry.getDesktop(0)):
        if application.name == name and any(is_active(window) for window in children(application)):
            return application
    return None


def find_window(application, title):
    for window in children(application):
        if window.name == title and is_active(window):
            return window
    return None


def find_pressable(application, name):
    for accessible in descendants(application):
        if accessible.name == name and has_state(accessible, pyatspi.STATE_SHOWING):
            action = accessible.queryAction() if "Action" in pyatspi.listInterfaces(accessible) else None
            names = [action.getName(index).lower() for index in range(action.nActions)] if action else []
            for wanted in ("press", "click", "activate"):
                if wanted in names:
                    return accessible, names.index(wanted)
    return None


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1)
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags)


def press(bus, accessible, index):
    """Does the action and goes on at once. A press that opens a modal window is answered only once the window has
    closed, so waiting for the answer, as pyatspi's doAction does, would wait for ever."""
    message = Gio.DBusMessage.new_method_call(accessible.get_application().app.bus_name, accessible.path,
                                              "org.a11y.atspi.Action", "DoAction")
    message.set_body(GLib.Variant("(i)", (index,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
    bus.flush_sync()


def shortcuts(accessible):
    if "Action" not in pyatspi.listInterfaces(accessible):
        return []
    action = accessible.queryAction()
    return [key for key in (action.getKeyBinding(index) for index in range(action.nActions)) if key]


def describe(accessible):
    parts = [accessible.getRoleName(), quoted(accessible.name)]
    if accessible.description:
        parts.append("description=" + quoted(accessible.description))
    states = [name for name, state in (("focusable", pyatspi.STATE_FOCUSABLE), ("focused", pyatspi.STATE_FOCUSED))
              if has_state(accessible, state)]
    if states:
        parts.append("[" + ", ".join(states) + "]")
    parts += ["shortcut=" + key for key in shortcuts(accessible)]
    return " ".join(parts)


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def print_tree(accessible, depth=0):
    print("  " * depth + describe(accessible))
    for child in children(accessible):
        print_tree(child, depth + 1)


def path_of(accessible, top):
    steps = []
    while accessible is not None and accessible != top:
        steps.append(f"{accessible.getRoleName()} {quoted(accessible.name)}")
        accessible = accessible.parent
    steps.append(f"{top.getRoleName()} {quoted(top.name)}")
    return " > ".join(reversed(steps))


def unnamed_controls(window):
    for accessible in descendants(window):
        role = accessible.getRole()
        reachable = has_state(accessible, pyatspi.STATE_FOCUSABLE) and role not in CONTAINER_ROLES
        if (role in CONTROL_ROLES or reachable) and not accessible.name.strip():
            yield accessible


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("application", help="the program's name on the accessibility bus (a Qt program's file name)")
    parser.add_argument("--timeout", type=float, default=60,
                        help="seconds to wait for each window and control (default 60)")
    parser.add_argument("--press", action="append", default=[], metavar="NAME",
                        help="press the control of this name first, as a screen reader's user does; repeatable")
    parser.add_argument("--window", metavar="TITLE", help="read only the window of this title, once it shows")
    parser.add_argument("--check", action="store_true", help="fail when a control has no name")
    arguments = parser.parse_args()

    seconds = arguments.timeout
    name = arguments.application
    application = wait_for(lambda: find_application(name), f"a window of {name}", seconds)
    if arguments.press:
        bus = accessibility_bus()
        for control in arguments.press:
            press(bus, *wait_for(lambda: find_pressable(application, control), f"a control {quoted(control)}", seconds))
    if arguments.window is not None:
        title = arguments.window
        windows = [wait_for(lambda: find_window(application, title), f"the window {quoted(title)}", seconds)]
    else:
        windows = list(children(application))

    faults = []
    for window in windows:
        print_tree(window)
        if arguments.check:
            faults += [path_of(accessible, window) for accessible in unnamed_controls(window)]
    for fault in faults:
        print(f"accessibility-tree: no name: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
