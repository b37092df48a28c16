#!/usr/bin/python3
"""A month's work in the real executables, on a private X display, checked by outside readers.

usage: months_work.py FOLDER_OF_EXECUTABLES [unittest options]
       months_work.py --wine BUILD_FOLDER/tiz-windows.zip [unittest options]

The second form unpacks the Windows archive into a folder whose path holds Cyrillic letters and a blank, and
runs its programs under Wine, with the working folders on a drive letter.

The programs are worked through the keyboard, so the key sequences below follow the tab order of the forms.
Every step waits for a fact and never for a set time: a busy machine makes the run slower, not different.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
from pathlib import Path, PureWindowsPath
from urllib.parse import unquote

import dbfread
import openpyxl

PATIENCE = 90  # seconds that a fact may take to come true
MARKER = "—"  # on the clipboard while a field is copied to it
WINDOWS_TOOLS = Path(__file__).resolve().parents[2] / "tools" / "windows"


def wait_for(what, fact, pause=0.05, patience=PATIENCE):
    """Asks `fact` until it gives something true, and returns that."""
    deadline = time.monotonic() + patience
    while not (value := fact()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(pause)
    return value


class Desktop:
    """Xvfb with a window manager. The programs' launcher furnishes it with a stand-in for the office program,
    which only notes what it is given in the file `documents`."""

    def __init__(self, home, at_end):
        self.home = home
        self.at_end = at_end
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(home),
            "XDG_RUNTIME_DIR": str(home),
            "LANG": "C.UTF-8",
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
        }
        self.documents = home / "documents"
        self.documents.touch()

        # Without auto-repeat (-r), a key whose release comes late still counts once.
        server = self.start("Xvfb -displayfd 1 -screen 0 1366x768x24 -r -noreset -nolisten tcp".split(),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        with server.stdout as display_number:
            self.environment["DISPLAY"] = f":{int(display_number.readline())}"
        self.start(["openbox", "--sm-disable", "--startup", "touch managed"], cwd=home,
                   stdout=subprocess.DEVNULL)
        wait_for("the window manager", (home / "managed").exists)

    def start(self, command, **options):
        process = subprocess.Popen(command, env=self.environment, **options)
        self.at_end(self.stop, process)
        return process

    def run(self, command):
        subprocess.run(command, env=self.environment, check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, timeout=PATIENCE)

    def copy(self, text):
        """Puts the text on the clipboard. xclip stays, serving it, until another copy or the display ends."""
        subprocess.run(["xclip", "-selection", "clipboard"], env=self.environment, check=True, input=text.encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=PATIENCE)

    def clipboard(self):
        return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.environment, capture_output=True,
                              encoding="utf-8", errors="replace", timeout=PATIENCE).stdout

    @staticmethod
    def stop(process):
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def xdotool(self, *arguments):
        """What it prints: nothing, if the window in question has just gone."""
        return subprocess.run(["xdotool", *arguments], env=self.environment, capture_output=True,
                              encoding="utf-8", errors="replace", timeout=PATIENCE).stdout

    def opened(self, suffix):
        """The documents of a kind that programs have handed to the office program, as they named them."""
        addresses = self.documents.read_text(encoding="utf-8", errors="replace").splitlines()
        return [address for address in addresses if suffix in address]


class Native:
    """The programs of a Linux build, from the folder that holds them. The office program is xdg-open."""

    homes = None  # the system's folder of temporary files

    def __init__(self, folder):
        self.folder = folder

    def furnish(self, desktop):
        opener = desktop.home / "xdg-open"
        opener.write_text('#!/bin/sh\necho "$1" >>"$HOME/documents"\n')
        opener.chmod(0o755)
        desktop.environment["PATH"] = f"{desktop.home}:{desktop.environment['PATH']}"

    def command(self, name, *arguments):
        return [self.folder / name, *map(str, arguments)]

    @staticmethod
    def local_path(address):
        return Path(unquote(address.removeprefix("file://")))

    @staticmethod
    def ask_to_end(program):
        """As the system asks a program to end: by SIGTERM."""
        program.process.terminate()


class Wine:
    """The programs of the Windows archive, unpacked, under Wine in a prefix of their own, made as the tests
    of the Windows build make theirs. Documents go to the tests' recorder, which the archive's DLLs serve."""

    def __init__(self, archive, scratch):
        self.folder = scratch / "Программы ТИЗ"
        with zipfile.ZipFile(archive) as packed:
            packed.extractall(self.folder)
        (self.programs,) = self.folder.iterdir()
        recorder = self.make_recorder(archive.parent / "bin" / "record_document.exe", scratch / "recorder")
        self.wine_folder = scratch / "wine"
        self.prefix = self.wine_folder / "prefix"
        subprocess.run([WINDOWS_TOOLS / "prefix", "", self.wine_folder, recorder], check=True,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        self.stop_server()  # each desktop starts its own
        # The tests' homes, and so the working folders, lie on a drive of their own, as on an office computer.
        self.homes = scratch / "Рабочие папки"
        self.homes.mkdir()
        (self.prefix / "dosdevices" / "d:").symlink_to(self.homes)

    def make_recorder(self, program, folder):
        folder.mkdir()
        for dll in self.programs.glob("*.dll"):
            (folder / dll.name).hardlink_to(dll)
        (folder / program.name).write_bytes(program.read_bytes())
        return folder / program.name

    def furnish(self, desktop):
        """Starts a server for the desktop: Wine's own windows then come up on its display, and none of its
        processes holds the output of the tests."""
        desktop.environment["TIZ_DOCUMENTS"] = self.windows_path(desktop.documents)
        subprocess.run(["wineserver", "-p"], env={**desktop.environment, "WINEPREFIX": str(self.prefix)},
                       check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        desktop.at_end(self.stop_server)

    def stop_server(self):
        subprocess.run(["wineserver", "-k"], env={**os.environ, "WINEPREFIX": str(self.prefix)})

    def wine(self, *arguments):
        return [WINDOWS_TOOLS / "wine", "", self.wine_folder, *map(str, arguments)]

    def command(self, name, *arguments):
        return self.wine(self.programs / f"{name}.exe", *map(self.windows_path, arguments))

    def windows_path(self, argument):
        """A path in the homes on the drive D:, any other on Z:, which is the whole file system."""
        if not isinstance(argument, Path):
            return argument
        if argument.is_relative_to(self.homes):
            return str(PureWindowsPath("D:/", argument.relative_to(self.homes)))
        return str(PureWindowsPath("Z:/", argument))

    def local_path(self, address):
        path = PureWindowsPath(address)
        return (self.prefix / "dosdevices" / path.drive.lower()).resolve().joinpath(*path.parts[1:])

    def ask_to_end(self, program):
        """As Windows asks a program to end: its windows are told to close."""
        subprocess.run(self.wine("taskkill", "/im", f"{program.name}.exe"), env=program.desktop.environment,
                       check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, timeout=PATIENCE)


class Program:
    """One running copy. Only the main window, message boxes and previews are windows of the desktop."""

    def __init__(self, desktop, name, title, folder):
        self.desktop = desktop
        self.name = name
        self.title = title
        self.process = desktop.start(PROGRAMS.command(name), cwd=folder)

    def press(self, keys):
        self.desktop.xdotool("key", *keys.split())

    def wait_for_window(self, title):
        """Waits until the keyboard belongs to a window of this copy whose title starts so."""
        def has_focus():
            assert self.process.poll() is None, f"the program ended with code {self.process.returncode}"
            focused = self.desktop.xdotool("getwindowfocus", "getwindowpid", "getwindowname")
            return focused.startswith(f"{self.process.pid}\n{title}")
        wait_for(f"the window {title}", has_focus)

    def wait_until_idle(self):
        """A busy program drops keys. So F1, which does no harm, is pressed until the manual opens."""
        self.wait_for_window(self.title)
        before = len(self.desktop.opened(".doc"))
        wait_for("the manual", lambda: len(self.desktop.opened(".doc")) > before or self.press("F1"), pause=0.5)

    def previews(self):
        titles = self.desktop.xdotool("search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                                      "--name", "", "getwindowname", "%@")
        return [title for title in titles.splitlines() if title.startswith("Просмотр")]

    def close_previews(self, last):
        """Waits for the last preview of a calculation, and closes it and those under it."""
        def count_with_last():
            titles = self.previews()
            return any(last in title for title in titles) and len(titles)
        for left in reversed(range(wait_for(f"the preview {last}", count_with_last))):
            self.wait_for_window("Просмотр")
            self.press("Escape")
            wait_for("a preview to close", lambda: len(self.previews()) == left)
        self.wait_until_idle()

    def choose_file(self, title, name):
        """Puts the name into the file dialog, Windows' own under Wine, in place of the one that it suggests."""
        self.wait_for_window(title)
        wait_for(f"the name {name} in the dialog", lambda: self.replace_text(name), pause=0.5)
        self.press("Return")
        wait_for("the dialog to close", lambda: not self.windows_named(title))
        self.take_keyboard_back()

    def replace_text(self, text):
        """Pastes the text over that of the field with the keyboard, and tells whether the field then holds it.
        To type letters that the keyboard lacks, xdotool would map a key anew for each, which Wine notices too
        late for the first few; and Wine takes what is copied in its own time, so the field is copied back."""
        self.desktop.copy(text)
        self.press("End shift+Home ctrl+v")
        self.desktop.copy(MARKER)
        self.press("End shift+Home ctrl+c")
        try:
            copied = wait_for("the field copied", lambda: self.desktop.clipboard().replace(MARKER, ""), patience=5)
        except TimeoutError:
            return False  # an empty field copies nothing
        return copied == text

    def windows_named(self, title):
        """This copy's windows on the screen that bear the title. xdotool's own search by name is not used:
        it matches Cyrillic titles wrongly."""
        windows = self.desktop.xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "")
        return [window for window in windows.split()
                if self.desktop.xdotool("getwindowname", window).rstrip("\n") == title]

    def take_keyboard_back(self):
        """Wine gives the keyboard to no window when its own file dialog closes, where Windows gives it back
        to the program; so the window is activated, as a user would click it."""
        (window, *_) = wait_for("the main window", lambda: self.windows_named(self.title))
        self.desktop.xdotool("windowactivate", "--sync", window)
        self.wait_until_idle()

    def exit_code_after_pressing(self, key):
        """Presses the key until the program has ended: each press may close a window, the main one last."""
        wait_for("the end", lambda: self.process.poll() is not None or self.press(key), pause=0.5)
        return self.process.returncode

    def workbook_after(self, keys):
        """Presses the keys, and reads the workbook that they open."""
        before = len(self.desktop.opened(".xlsx"))
        self.press(keys)
        path = PROGRAMS.local_path(wait_for("a workbook", lambda: self.desktop.opened(".xlsx")[before:])[0])
        self.wait_until_idle()
        sheets = [list(sheet.values) for sheet in openpyxl.load_workbook(path)]
        path.unlink()
        return sheets

    def exit_code_after(self, keys):
        self.press(keys)
        return self.process.wait(PATIENCE)


class EitherProgram:
    """The fixture, and what holds for both programs."""

    name = title = manual = None

    def setUp(self):
        home = tempfile.TemporaryDirectory(dir=PROGRAMS.homes, ignore_cleanup_errors=True)
        home = Path(self.enterContext(home))
        self.desktop = Desktop(home, self.addCleanup)
        PROGRAMS.furnish(self.desktop)
        self.folder = home / "Потери района"
        self.folder.mkdir()

    def make_demo_folder(self):
        self.desktop.run(PROGRAMS.command("make_folder", self.name, self.folder, "--demo"))
        (self.folder / self.manual).touch()  # F1 needs something to open

    def launch(self):
        return Program(self.desktop, self.name, self.title, self.folder)

    def start(self):
        program = self.launch()
        program.wait_until_idle()
        return program

    def table(self, name):
        return rows_of(self.folder / f"{name}.dbf")

    def empty(self, name):
        """Cuts a table down to its header, so that rows in it prove that a step has been done."""
        path = self.folder / f"{name}.dbf"
        table = path.read_bytes()
        header_length = int.from_bytes(table[8:10], "little")
        path.write_bytes(table[:4] + bytes(4) + table[8:header_length])

    def wait_for_rows(self, name):
        """Reads only the record count in the header, since the table may be half written."""
        wait_for(f"rows in {name}", lambda: any((self.folder / f"{name}.dbf").read_bytes()[4:8]))

    def files(self):
        return {path.name: path.read_bytes() for path in self.folder.iterdir()}

    def test_an_empty_folder_is_refused(self):
        program = self.launch()
        program.wait_for_window(self.title)
        self.assertEqual(program.exit_code_after_pressing("Return"), 1)
        self.assertEqual(self.files(), {})

    def test_a_second_copy_is_kept_out(self):
        self.make_demo_folder()
        first = self.start()
        before = self.files()

        second = self.launch()
        second.wait_for_window("Ошибка доступа")
        self.assertEqual(second.exit_code_after("Return"), 1)
        self.assertTrue(self.files() == before, "the second copy has changed the folder")

        first.wait_until_idle()
        self.assertEqual(first.exit_code_after("Escape"), 0)

    def test_the_system_ends_the_program_in_good_order(self):
        self.make_demo_folder()
        program = self.start()
        PROGRAMS.ask_to_end(program)
        self.assertEqual(program.process.wait(PATIENCE), 0)
        self.assertNotIn("folder.lock", self.files())


def rows_of(table):
    return list(dbfread.DBF(table, lowernames=True, ignore_missing_memofile=True))


def row_of(sheet, label):
    return next(row for row in sheet if label in str(row[0]))


class Tiz10(EitherProgram, unittest.TestCase):
    name, title, manual = "tiz10", "ТИЗ-10 Нортан", "Руководство ТИЗ-10.doc"

    def enter_first_centre(self):
        program = self.start()
        program.press("Right Down Right Down")  # enterprise, district, centre
        program.press("shift+Tab space")  # Вход
        return program

    def test_a_centre_is_calculated_and_its_results_outlive_a_restart(self):
        self.make_demo_folder()
        program = self.enter_first_centre()
        program.press("shift+Tab " * 8 + "space")  # Расчет потерь
        program.close_previews("Потери")
        workbook = program.workbook_after("Tab " * 7 + "space")  # Вывод в Excel
        self.assertEqual(program.exit_code_after("Escape Escape"), 0)

        centre = self.table("zentr")[0]
        feeders = [row for row in self.table("fider") if (row["nres"], row["nzp"]) == (1, 1)]
        self.assertEqual(len(feeders), 3)
        for feeder in feeders:
            self.assertTrue(0.01 < feeder["dwps"] / feeder["enerp"] < 0.2, feeder)
            self.assertAlmostEqual(row_of(workbook[1], feeder["name"])[8], feeder["dwps"])
        self.assertAlmostEqual(centre["dwps"], sum(feeder["dwps"] for feeder in feeders))

        program = self.enter_first_centre()
        again = program.workbook_after("shift+Tab space")
        self.assertEqual(row_of(again[1], "Всего"), row_of(workbook[1], "Всего"))
        self.assertEqual(program.exit_code_after("Escape Escape"), 0)
        self.assertEqual(self.table("save_err"), [])


class Tizoc(EitherProgram, unittest.TestCase):
    name, title, manual = "tizoc", "ТИЗ-ОС-нр", "Руководство ТИЗ-ОС.doc"

    def test_a_month_is_calculated_and_archived_and_outlives_a_restart(self):
        self.make_demo_folder()
        self.empty("potoki")
        self.empty("arx_pot")

        program = self.start()
        program.press("shift+Tab Right Tab space")  # Расчеты, Расчет установившегося режима
        self.wait_for_rows("potoki")
        program.wait_until_idle()
        self.assertEqual(len(self.table("potoki")), 2 * len(self.table("vtv")))
        program.press("Tab " * 4 + "space Tab space")  # Метод средних нагрузок, Выполнить расчет
        program.close_previews("Потери")
        program.press("Tab " * 4 + "Right")  # Результаты
        program.press("shift+Tab shift+Tab space")  # Запись результатов расчета в архив
        self.wait_for_rows("arx_pot")
        program.wait_until_idle()
        workbook = program.workbook_after("shift+Tab space")  # Вывод в Excel
        self.assertEqual(program.exit_code_after("Escape"), 0)

        total = next(row for row in self.table("arx_pot") if row["n_unom"] == "Всего по сети")
        self.assertEqual((total["mec_god"], total["nom_ras"]), (" 1/2025", 2))
        self.assertTrue(0.005 < total["pot_sum"] / total["sum_pl"] < 0.05, total)
        self.assertAlmostEqual(row_of(workbook[1], "Всего по сети")[6], total["pot_sum"], places=2)

        program = self.start()
        program.press("shift+Tab Right Right")  # Результаты
        again = program.workbook_after("shift+Tab " * 3 + "space")
        self.assertEqual(row_of(again[1], "Всего по сети"), row_of(workbook[1], "Всего по сети"))
        self.assertEqual(program.exit_code_after("Escape"), 0)
        self.assertIn(total, self.table("arx_pot"))
        self.assertEqual(self.table("save_err"), [])

    def test_a_data_set_goes_out_and_comes_back_under_a_name_given_in_the_dialogs(self):
        self.make_demo_folder()
        nodes = self.table("uzl")
        program = self.start()
        program.press("Tab " * 7 + "space")  # Сохранить данные
        program.choose_file("Схема сети:", "Набор за январь")
        self.assertEqual(rows_of(self.folder / "Набор за январь.U"), nodes)
        self.assertEqual(program.exit_code_after_pressing("Escape"), 0)

        uzl = self.folder / "uzl.dbf"
        renamed = "Заводская".encode("cp1251"), "Фабричная".encode("cp1251")
        uzl.write_bytes(uzl.read_bytes().replace(*renamed))
        self.assertNotEqual(self.table("uzl"), nodes)
        program = self.start()
        program.press("Tab " * 5 + "space")  # Загрузить новые данные
        program.wait_for_window("Предупреждение")
        program.press("Tab space")  # ОК
        program.choose_file("Схема сети:", "Набор за январь.U")
        self.assertEqual(program.exit_code_after_pressing("Escape"), 0)
        self.assertEqual(self.table("uzl"), nodes)
        self.assertEqual(self.table("save_err"), [])


def main():
    global PROGRAMS
    if len(sys.argv) < 2 or sys.argv[1] == "--wine" and len(sys.argv) < 3:
        sys.exit(__doc__)
    if sys.argv[1] != "--wine":
        PROGRAMS = Native(Path(sys.argv.pop(1)).resolve())
        return unittest.main(verbosity=2)
    archive = Path(sys.argv.pop(2)).resolve()
    sys.argv.pop(1)
    with tempfile.TemporaryDirectory() as scratch:
        PROGRAMS = Wine(archive, Path(scratch))
        try:
            result = unittest.main(verbosity=2, exit=False).result
        finally:
            PROGRAMS.stop_server()
    sys.exit(not result.wasSuccessful())


if __name__ == "__main__":
    main()
