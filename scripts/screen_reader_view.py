#!/usr/bin/python3
"""Reads the program as a blind pupil's screen reader meets it.

Started by check-accessibility.sh with the unpacked package's launcher.
Starts a virtual display (Xvfb) and a D-Bus session of its own
(dbus-run-session), and in them the accessibility bus, a window manager,
Orca with its speech going to its log, and the program; drives the windows
by keys alone and checks what arrives on the accessibility bus (read with
python3-pyatspi) and what Orca says. Every process it starts it ends again,
and it waits for each.
"""

import argparse
import ctypes
import datetime
import os
import re
import signal
import subprocess
import sys
import time

APPLICATION = "redox"
# Window titles, by the windows' object names.
TITLES = {
    "RedoxT": "Redox",
    "Redox": "Redoxzahl",
    "frmGleichung": "Redox - Teilgleichung",
    "Uebung": "Übung",
}
START_BUTTONS = {
    "Redox": "Oxidationszahl 2: Oxidationszahl und mögliche Produkte anzeigen",
    "frmGleichung": "Redox-Gleichung aufstellen",
    "Uebung": "Oxidationszahl üben",
}
TYPED_FORMULA = "K2Cr2O7"
TYPED_SENTENCE = "K2Cr2O7, ungeladen; Chrom (Cr) hat die Oxidationszahl +6"
# Rows of the shipped catalogue, chosen in the half-equation window's lists
# by typing their first letters: an educt whose potassium stands by as a
# spectator ion, so that its equation ends with the same equation as ions,
# and a pair whose equation is known.
SALT_EDUCT = "Kaliumdichromat"
EDUCT = "Dichromat-Ion"
PRODUCT = "Chrom(III)-Ion#Cr3+"
EQUATION = "Reduktion: Cr2O7 2- + 6 e- + 14 H3O+ ergibt 2 Cr 3+ + 21 H2O"
MEDIA = {"Medium alkalisch": "Gewählt: alkalische Lösung", "Medium sauer": "Gewählt: saure Lösung"}
QUESTION = "Bitte die Oxidationszahl eingeben!"

# Words a control's name shows when it fell back to an English text.
ENGLISH_WORDS = {
    "Cancel", "Close", "Open", "Save", "Yes", "No", "Apply", "Help",
    "Exit", "Quit", "File", "Edit", "View", "List", "Button", "Window",
    "Menu", "New", "Delete", "Insert", "Load", "Main", "Text", "Unknown",
}

WAIT_SECONDS = 10
# How long a pupil listens after a key before pressing the next one.
LISTENING_SECONDS = 0.7
# Qt 6.4 holds every key event until the screen reader has seen it, for
# 100 ms at most, and hands an answer that comes later to the event after; so
# each press and each release comes on its own, well after the one before.
KEY_EVENT_SECONDS = 0.2

# python3-pyatspi, imported once the accessibility bus is there.
pyatspi = None


class StageFailure(Exception):
    pass


def say(message):
    print(message, flush=True)


def wait_until(condition, what, seconds=WAIT_SECONDS):
    """Polls `condition` until it gives a true value, which it returns."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise StageFailure("waited in vain for " + what)
        time.sleep(0.05)


class Processes:
    """The processes this helper starts, ended in reverse order, and those
    they start in turn: the helper takes in whatever they leave behind
    (a child subreaper), so that each one is ended and waited for."""

    PR_SET_CHILD_SUBREAPER = 36

    def __init__(self):
        self.started = []
        ctypes.CDLL(None, use_errno=True).prctl(self.PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    def start(self, command, **options):
        process = subprocess.Popen(command, **options)
        self.started.append(process)
        return process

    def end_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        deadline = time.monotonic() + 5
        while self.left_behind() and time.monotonic() < deadline:
            for pid in self.left_behind():
                os.kill(pid, signal.SIGTERM)
            time.sleep(0.1)
            self.reap()
        for pid in self.left_behind():
            os.kill(pid, signal.SIGKILL)
        self.reap()

    @staticmethod
    def left_behind():
        """The helper's children still alive: those it took in."""
        own = str(os.getpid())
        pids = []
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    with open("/proc/%s/stat" % entry, encoding="utf-8") as stat:
                        fields = stat.read().rsplit(")", 1)[1].split()
                except OSError:
                    continue
                if fields[1] == own and fields[0] != "Z":
                    pids.append(int(entry))
        return pids

    @staticmethod
    def reap():
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            pass


def session_bus_has(name):
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
        capture_output=True, text=True, check=False)
    return "boolean true" in reply.stdout


# --- reading the accessibility bus -------------------------------------------

def has_state(accessible, state):
    return accessible.getState().contains(state)


def children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child


def running_applications():
    return list(children(pyatspi.Registry.getDesktop(0)))


def application(name):
    """The application of that name on the bus, read afresh at every call:
    this helper runs no event loop that would keep a cache up to date."""
    for app in running_applications():
        if app.name == name:
            app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
            return app
    return None


def active_window(app):
    for window in children(app):
        if has_state(window, pyatspi.STATE_ACTIVE):
            return window
    return None


def walk(accessible, shown_above=True, path=(), into_lists=True):
    """Every object below `accessible` with the objects above it and whether
    all of them report that they show."""
    for child in children(accessible):
        yield child, shown_above, path
        if into_lists or child.getRole() != pyatspi.ROLE_LIST:
            shows = shown_above and has_state(child, pyatspi.STATE_SHOWING)
            yield from walk(child, shows, path + (child,), into_lists)


def described(accessible, path):
    """Where an object stands, as its role and name and those above it."""
    return " > ".join("%s '%s'" % (each.getRoleName(), each.name)
                      for each in path + (accessible,))


def chosen_row(list_box):
    for row in children(list_box):
        if has_state(row, pyatspi.STATE_SELECTED):
            return row.name
    return None


def current_row(list_box):
    """The row the list's arrow keys start from, which Qt reports focused."""
    for index, row in enumerate(children(list_box)):
        if has_state(row, pyatspi.STATE_FOCUSED):
            return index
    return None


def focused_control(window):
    """The control with the keyboard focus. A list's current row reports
    the focus even while the list has none, so rows are not asked."""
    for accessible, _, _ in walk(window, into_lists=False):
        if has_state(accessible, pyatspi.STATE_FOCUSED):
            return accessible
    return None


def find(window, role_name, name):
    for accessible, _, _ in walk(window):
        if accessible.getRoleName() == role_name and accessible.name == name:
            return accessible
    raise StageFailure("no %s '%s' in %s" % (role_name, name, window.name))


# --- what a screen reader must find -------------------------------------------

CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box",
    "list", "list item", "text", "entry", "password text", "spin button",
    "slider", "page tab", "image", "menu item", "frame", "dialog",
}


def name_fault(accessible, role_name):
    name = accessible.name.strip()
    if not name:
        return "has no name"
    if role_name == "list item":
        return None  # the catalogue's own rows, as the teacher wrote them
    english = ENGLISH_WORDS.intersection(re.findall(r"[A-Za-z]+", name))
    if english:
        return "has an English name"
    return None


def naming_faults(window):
    """Shown controls without a role or without a German name."""
    faults = []
    for accessible, shown_above, path in walk(window):
        if not (shown_above and has_state(accessible, pyatspi.STATE_SHOWING)):
            continue
        role_name = accessible.getRoleName()
        if accessible.getRole() in (pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN):
            faults.append(described(accessible, path) + " has no role")
        elif role_name in CONTROL_ROLES:
            fault = name_fault(accessible, role_name)
            if fault:
                faults.append(described(accessible, path) + " " + fault)
    return faults


def showing_faults(window):
    """Objects that report they show while their window or a part they lie in
    does not."""
    window_shows = has_state(window, pyatspi.STATE_SHOWING)
    faults = []
    for accessible, shown_above, path in walk(window, window_shows):
        if not shown_above and has_state(accessible, pyatspi.STATE_SHOWING):
            faults.append(described(accessible, path))
    return faults


# --- the pupil's keys ---------------------------------------------------------

class Keyboard:
    """Keys as the pupil presses them, each with the time it was pressed."""

    def __init__(self):
        self.pressed_at = []

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True)
        time.sleep(KEY_EVENT_SECONDS)

    def press(self, *keys):
        """Each key, with its modifiers: "Tab", "shift+Tab"."""
        for key in keys:
            self.pressed_at.append(datetime.datetime.now())
            parts = key.split("+")
            for part in parts:
                self._xdotool("keydown", part)
            for part in reversed(parts):
                self._xdotool("keyup", part)

    def type(self, text):
        """Text into a text box, each letter as the pupil types it."""
        self.pressed_at.append(datetime.datetime.now())
        self._xdotool("type", "--delay", "150", text)

    def next_press_after(self, moment):
        later = [pressed for pressed in self.pressed_at if pressed > moment]
        return min(later) if later else None


# --- what Orca says -------------------------------------------------------------

LOG_ENTRY = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - ", re.MULTILINE)
# The spoken text, then the voice it is spoken with; a text of several lines
# runs over several lines of the log.
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)' ?\{[^{}]*\}\s*$", re.DOTALL)


def spoken_lines(log_path, started):
    """What Orca spoke, with the time it spoke it, in the order spoken. The
    log has the time of day only; the stage started at `started`."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    entries = LOG_ENTRY.split(text)[1:]
    spoken = []
    for index in range(0, len(entries), 5):
        hours, minutes, seconds, micro, entry = entries[index:index + 5]
        speech = SPEECH.match(entry.strip() + "\n")
        if speech:
            moment = datetime.datetime.combine(
                started.date(), datetime.time(int(hours), int(minutes), int(seconds), int(micro)))
            if moment < started - datetime.timedelta(hours=1):
                moment += datetime.timedelta(days=1)  # past midnight
            spoken.append((moment, speech.group(1)))
    return spoken


DESCRIPTION_CHANGE = re.compile(
    r"EVENT MANAGER: object:property-change:accessible-description for (\[.*\]) "
    r"in \[application \| %s\] \(\d+, \d+, (.*)\)$" % APPLICATION, re.MULTILINE)


def description_changes(log_path):
    """The program's changed descriptions as Orca got them: how many, and in
    how many the place of the new text held the changed object itself."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        changes = DESCRIPTION_CHANGE.findall(log.read())
    return len(changes), sum(1 for source, data in changes if data == source)


class Expectations:
    """Sentences Orca must speak after a key, before the next key."""

    def __init__(self, keyboard):
        self.keyboard = keyboard
        self.expected = []

    def after_last_key(self, step, *sentences):
        self.expected.append((step, self.keyboard.pressed_at[-1], sentences))
        time.sleep(LISTENING_SECONDS)

    def faults(self, spoken):
        faults = []
        for step, moment, sentences in self.expected:
            until = self.keyboard.next_press_after(moment)
            heard = [text for spoken_at, text in spoken
                     if spoken_at >= moment and (until is None or spoken_at < until)]
            shown = " | ".join(" / ".join(line.strip() for line in text.splitlines())
                               for text in heard)
            say("== Orca, %s: %s" % (step, shown or "(nothing)"))
            for sentence in sentences:
                if not any(sentence in text for text in heard):
                    faults.append("Orca did not say '%s' %s" % (sentence, step))
        return faults


# --- the stage ------------------------------------------------------------------

class Stage:
    def __init__(self, arguments):
        self.arguments = arguments
        self.orca_log = os.path.join(arguments.work, "orca.log")
        self.program_log = os.path.join(arguments.work, "program.log")
        self.processes = Processes()
        self.keyboard = Keyboard()
        self.expectations = Expectations(self.keyboard)
        self.faults = []
        self.started = datetime.datetime.now()
        self.app = None
        self.program = None
        self.orca = None

    def run(self):
        try:
            self.start_the_desktop()
            self.start_orca()
            self.start_the_program()
            self.walk_the_windows()
            self.stop_orca()
            self.end_the_program()
        except StageFailure as failure:
            self.faults.append(str(failure))
        finally:
            self.stop_orca()
            self.processes.end_all()
        if os.path.exists(self.orca_log):
            self.check_what_orca_said()

    # The desktop: the accessibility bus and a window manager, so that
    # windows become active as on a pupil's computer.
    def start_the_desktop(self):
        self.processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                             stderr=subprocess.DEVNULL)
        wait_until(lambda: session_bus_has("org.a11y.Bus"), "the accessibility bus")
        self.processes.start(["icewm"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        global pyatspi
        import pyatspi

    # Orca refuses to start beside any other Orca of the same user, even one
    # on another display and bus; this one is alone on its own bus, so a
    # `pgrep` that finds nothing is put before the real one.
    def start_orca(self):
        shim = os.path.join(self.arguments.work, "orca-bin")
        os.makedirs(shim, exist_ok=True)
        with open(os.path.join(shim, "pgrep"), "w", encoding="utf-8") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(shim, "pgrep"), 0o755)
        environment = dict(os.environ, PATH=shim + os.pathsep + os.environ["PATH"])
        prefs = os.path.join(self.arguments.work, "orca-prefs")
        self.orca = self.processes.start(
            ["orca", "-d", "speech", "-d", "braille", "-u", prefs,
             "--debug-file", self.orca_log],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: application("orca"), "Orca on the accessibility bus")
        time.sleep(LISTENING_SECONDS)

    def start_the_program(self):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb")
        # Qt's complaints about late answers to keys are kept for a failure.
        with open(self.program_log, "w", encoding="utf-8") as program_log:
            self.program = self.processes.start([self.arguments.launcher], env=environment,
                                                stdout=program_log, stderr=subprocess.STDOUT)
        self.app = wait_until(lambda: application(APPLICATION), "the program on the bus")
        start = self.wait_for_window("RedoxT")
        self.check_window(start)
        self.fault_if(showing_faults(start), "reports it shows, but is hidden")

    def stop_orca(self):
        """Orca writes the rest of its log when it ends, and an interrupt ends
        it cleanly while the program still runs (without it, Orca's farewell
        fails and it ends without its log). Its handler runs only once Orca
        has an event to handle, so a key no window cares for follows."""
        if self.orca is None or self.orca.returncode is not None:
            return
        if self.orca.poll() is not None:
            self.faults.append("Orca ended by itself, with %d" % self.orca.returncode)
            return
        self.orca.send_signal(signal.SIGINT)
        deadline = time.monotonic() + WAIT_SECONDS
        while self.orca.poll() is None and time.monotonic() < deadline:
            subprocess.run(["xdotool", "key", "shift"], check=False)
            time.sleep(0.5)
        if self.orca.poll() is None:
            self.faults.append("Orca did not end on an interrupt; its log may lack its last lines")

    def fault_if(self, faults, what):
        self.faults.extend(fault + " " + what for fault in faults)

    def active(self, title):
        window = active_window(self.app)
        return window if window is not None and window.name == title else None

    def focus_is(self, window, name):
        control = focused_control(window)
        return control if control is not None and control.name == name else None

    def wait_for_focus(self, window, name):
        return wait_until(lambda: self.focus_is(window, name),
                          "the focus on '%s' in %s" % (name, window.name))

    def wait_for_window(self, name):
        """The window, once active; the pupil hears it out before going on."""
        window = wait_until(lambda: self.active(TITLES[name]), "the window " + TITLES[name])
        time.sleep(LISTENING_SECONDS)
        return window

    def check_window(self, window):
        self.fault_if(naming_faults(window), "in " + window.name)

    def heard_after(self, key, control, step):
        """The control's new description after the key, which the pupil hears
        before the next key."""
        old = control.description
        self.keyboard.press(key)
        sentence = self.wait_for_new_description(control, old)
        self.expectations.after_last_key(step, sentence)
        return sentence

    def wait_for_new_description(self, control, old):
        return wait_until(lambda: control.description != old and control.description,
                          "a new description of " + control.name)

    def choose_row(self, list_box, row):
        """Chooses a row as a pupil finds it in a long list: its first letter
        jumps near it, the arrow keys go the rest of the way, and Space
        chooses the row the list starts on."""
        target = [accessible.name for accessible in children(list_box)].index(row)
        current = current_row(list_box) or 0
        if abs(target - current) > 3:
            self.keyboard.press(row[0].lower())
            start = current
            current = wait_until(lambda: current_row(list_box) != start and current_row(list_box),
                                 "the first letter to move the current row in " + list_box.name)
        while current != target:
            self.keyboard.press("Down" if target > current else "Up")
            current += 1 if target > current else -1
        if chosen_row(list_box) != row:
            self.keyboard.press("space")
        wait_until(lambda: chosen_row(list_box) == row, "the row '%s' chosen" % row)

    # From the start window into each working window and back, by keys alone.
    def walk_the_windows(self):
        for name, walk_through in (("Redox", self.oxidation_number_window),
                                   ("frmGleichung", self.half_equation_window),
                                   ("Uebung", self.exercise_window)):
            window = self.open_working_window(name)
            walk_through(window)
            self.back_to_the_start_window(name)
        for window in children(self.app):
            self.fault_if(showing_faults(window), "reports it shows, but is hidden")

    def end_the_program(self):
        self.wait_for_window("RedoxT")
        self.keyboard.press("alt", "Right", "Return")  # Ende
        wait_until(lambda: self.program.poll() is not None, "the program to end")

    def open_working_window(self, name):
        start = self.wait_for_window("RedoxT")
        button = START_BUTTONS[name]
        for _ in range(6):
            if self.focus_is(start, button):
                break
            self.keyboard.press("Tab")
        self.wait_for_focus(start, button)
        self.keyboard.press("space")
        window = self.wait_for_window(name)
        say("== %s reached by keys" % window.name)
        return window

    def back_to_the_start_window(self, name):
        menu_keys = {"Redox": ["Right"], "frmGleichung": [], "Uebung": ["Right", "Right"]}
        self.keyboard.press("alt", *menu_keys[name], "Return")  # Hauptfenster, Hauptmenü
        self.wait_for_window("RedoxT")

    def oxidation_number_window(self, window):
        formula_box = self.wait_for_focus(window, "Formel eingeben, dann Eingabetaste")
        self.check_window(window)
        self.keyboard.type(TYPED_FORMULA)
        self.keyboard.press("Return")
        wait_until(lambda: formula_box.description == TYPED_SENTENCE,
                   "the description '%s' of the formula box" % TYPED_SENTENCE)
        self.expectations.after_last_key("after Enter on " + TYPED_FORMULA, TYPED_SENTENCE)

        self.keyboard.press("Tab", "Tab")
        products = self.wait_for_focus(window, "Produkt")
        self.heard_after("space", products, "after a product was chosen")

        self.keyboard.press("shift+Tab")
        compounds = self.wait_for_focus(window, "Edukt")
        self.heard_after("Down", compounds, "after a compound was chosen")

    def half_equation_window(self, window):
        educts = self.wait_for_focus(window, "Edukt")
        self.check_window(window)
        self.choose_row(educts, SALT_EDUCT)
        self.keyboard.press("Tab")
        products = self.wait_for_focus(window, "Produkt")
        sentence = self.heard_after("space", products, "after a product was chosen, with its ions")
        if "als Ionen:" not in sentence:
            self.faults.append("the equation of a salt says nothing of its ions: " + sentence)

        self.keyboard.press("Tab")
        keep = self.wait_for_focus(window, "Teilgleichung merken")
        self.heard_after("space", keep, "after the step was kept")

        self.keyboard.press("Tab", "Tab", "Tab")  # neue Gleichung, sauer, alkalisch
        for medium, key in (("Medium alkalisch", None), ("Medium sauer", "shift+Tab")):
            if key:
                self.keyboard.press(key)
            button = self.wait_for_focus(window, medium)
            self.keyboard.press("space")
            wait_until(lambda: button.description == MEDIA[medium],
                       "the description '%s' of %s" % (MEDIA[medium], medium))
            self.expectations.after_last_key("after %s was pressed" % medium, MEDIA[medium])
        self.keyboard.press("shift+Tab", "shift+Tab", "shift+Tab")  # neue Gleichung, merken, Produkt

        self.keyboard.press("shift+Tab")
        self.wait_for_focus(window, "Edukt")
        self.choose_row(educts, EDUCT)
        self.keyboard.press("Tab")
        self.wait_for_focus(window, "Produkt")
        self.choose_row(products, PRODUCT)
        wait_until(lambda: products.description == EQUATION,
                   "the description '%s' of the product list" % EQUATION)
        self.expectations.after_last_key("after a product was chosen", EQUATION)

    def exercise_window(self, window):
        self.wait_for_focus(window, "Formel")
        self.check_window(window)
        self.keyboard.press("alt", "Return")  # Aufgaben
        question = wait_until(lambda: self.dialog("Oxidationszahl"), "the question box")
        self.check_window(question)
        task = find(window, "label", "Formel").description
        if "gesucht ist die Oxidationszahl von" not in task:
            self.faults.append("the task's sentence asks for nothing: " + task)
        self.expectations.after_last_key("when the task was set", task, QUESTION)
        self.keyboard.press("Escape")
        self.wait_for_window("Uebung")

    def dialog(self, title):
        window = active_window(self.app)
        if window is not None and window.getRole() == pyatspi.ROLE_DIALOG \
                and window.name == title:
            return window
        return None

    def alert(self):
        window = active_window(self.app)
        if window is not None and window.getRole() == pyatspi.ROLE_ALERT:
            return window
        return None

    def check_what_orca_said(self):
        log = self.orca_log
        self.faults.extend(self.expectations.faults(spoken_lines(log, self.started)))
        changes, objects = description_changes(log)
        say("== Orca got %d changed descriptions from the program, %d of them with the object "
            "itself where the new text belongs" % (changes, objects))


def start_a_display(processes, work):
    """A virtual display of its own; its number, once Xvfb has chosen it."""
    number_file = os.path.join(work, "display")
    with open(number_file, "w", encoding="utf-8") as numbers:
        processes.start(["Xvfb", "-displayfd", str(numbers.fileno()), "-screen", "0",
                         "1280x1024x24", "-nolisten", "tcp"],
                        pass_fds=(numbers.fileno(),), stderr=subprocess.DEVNULL)
    return wait_until(lambda: open(number_file, encoding="utf-8").read().strip(), "Xvfb")


def run_in_a_session_of_its_own(arguments):
    """Starts the stage again inside a display and a D-Bus session of its
    own, with a home and runtime folder of its own, and ends what is left."""
    os.makedirs(arguments.work, exist_ok=True)
    processes = Processes()
    try:
        display = start_a_display(processes, arguments.work)
        home = os.path.join(arguments.work, "home")
        runtime = os.path.join(arguments.work, "runtime")
        os.makedirs(runtime, mode=0o700)
        environment = dict(os.environ, DISPLAY=":" + display, HOME=home,
                           XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(arguments.work, "data"))
        say("== on display :%s" % display)
        session = processes.start(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--in-session",
             "--launcher", arguments.launcher, "--work", arguments.work],
            env=environment)
        return session.wait()
    finally:
        processes.end_all()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--launcher", required=True, help="the command the menu entry starts")
    parser.add_argument("--work", required=True, help="an empty folder for the stage's files")
    parser.add_argument("--in-session", action="store_true", help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if not arguments.in_session:
        return run_in_a_session_of_its_own(arguments)
    stage = Stage(arguments)
    stage.run()
    if stage.faults and os.path.exists(stage.program_log):
        with open(stage.program_log, encoding="utf-8", errors="replace") as program_log:
            say("== the program's last words:\n" + "".join(program_log.readlines()[-15:]))
    for fault in stage.faults:
        print("check-accessibility: " + fault, file=sys.stderr)
    if stage.faults:
        return 1
    say("== what a screen reader reads: checked in %.0f s" %
        (datetime.datetime.now() - stage.started).total_seconds())
    return 0


if __name__ == "__main__":
    sys.exit(main())
