#!/usr/bin/python3
"""Prints the tree a screen reader sees of a running Quorvin, through AT-SPI: each window and, indented, its
controls with their role and name. Controls a screen reader would read without a name are marked "NO NAME".

Run it inside the program's D-Bus session, with the accessibility bus up before the program starts (Qt's
bridge looks for it only then) and Qt's bridge on:
    dbus-run-session -- sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 2;
                               QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/quorvin & sleep 8;
                               /usr/bin/python3 scripts/dump-accessibility.py'
It needs Debian's python3-pyatspi, so it is run by /usr/bin/python3.
"""
import sys

import pyatspi

NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_IMAGE, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_SPIN_BUTTON,
}


def walk(node, depth, out, counts):
    try:
        role = node.getRole()
        name = node.name or ""
        states = node.getState()
    except Exception:  # a node that went away while it was read
        return
    if not states.contains(pyatspi.STATE_SHOWING) and depth > 1:
        return
    mark = ""
    if role in NAMED_ROLES:
        counts[0] += 1
        if not name.strip():
            counts[1] += 1
            mark = "  <-- NO NAME"
    out.append("%s%s: %s%s" % ("  " * depth, node.getRoleName(), name, mark))
    if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE):
        out.append("%s(%d rows)" % ("  " * (depth + 1), node.childCount))
        return
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out, counts)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "quorvin"
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and (a.name or "").lower() == program]
    if not apps:
        print("no application named %s on the accessibility bus" % program, file=sys.stderr)
        return 1
    out, counts = [], [0, 0]
    for app in apps:
        walk(app, 0, out, counts)
    print("\n".join(out))
    print("\n%d controls, %d without a name" % (counts[0], counts[1]))
    return 1 if counts[1] else 0


if __name__ == "__main__":
    sys.exit(main())
