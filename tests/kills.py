#!/usr/bin/env python3
"""Kills the real game around its save, again and again, and checks that each restart finds one whole save.

The game is asked to quit, which saves. Every other time it is killed as soon as it begins to write. Otherwise it is
killed after a delay that grows when the old save is found and shrinks when the new one is.

Besides, a game that keeps its focus is left to play for more than a minute and killed without a word: the play up to
its last minute must survive. And a game in which the player has just bought diamonds is killed a moment later, with
the shop's pop-up still up: the purchase must survive.
"""

import argparse
import calendar
import concurrent.futures
import contextlib
import datetime
import json
import os
import pathlib
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", LANG="C.UTF-8")
# These move while the shops work, so each differs from one save to the next.
MOVING_KEYS = ("UserData0", "m_TotalMoney", "GatherImdex0", "ActivityData")
# In the host's log once the game has been paid for its absence.
STARTED = "loading_login_success"
START_SECONDS = 120
# A game that keeps its focus saves once a minute.
SAVE_SECONDS = 60
# For the start-up, a frame and the clock's whole seconds.
SLACK_SECONDS = 5
# The first offer of the diamond shop is bought; then a moment on the pop-up that shows the goods, and the kill.
PURCHASE = "home\ntap DiamondShopButon\nwait 1\ntap btnBuy\nwait 1\ntext UI_GetDiamondPanel\nwait 1\ntop\n"
PURCHASE_POPUP = "UI_GetDiamondPanel"
HOME = "UI_MenuNavigation"


class Failure(Exception):
    pass


def stored(data):
    """Reads a copy, so that the recovery of the real database is left to the game."""
    with tempfile.TemporaryDirectory() as copy:
        for file in data.glob("preferences.db*"):
            shutil.copy(file, copy)
        database = sqlite3.connect(pathlib.Path(copy) / "preferences.db")
        try:
            if database.execute("PRAGMA integrity_check").fetchone() != ("ok",):
                raise Failure("the database is damaged")
            return dict(database.execute("SELECT key, value FROM preferences"))
        finally:
            database.close()


def earnings(save):
    """Two totals that rise together and are kept under different keys."""
    return int(json.loads(save["UserData0"])["m_LifetimeEarnings"]), int(save["m_TotalMoney"])


def is_new_save(before, after):
    changed = [key for key in MOVING_KEYS if before[key] != after.get(key)]
    if not changed:
        return False
    if len(changed) < len(MOVING_KEYS):
        raise Failure(f"half a save: only {', '.join(changed)} changed")
    gain, other_gain = (new - old for old, new in zip(earnings(before), earnings(after)))
    if gain <= 0 or gain != other_gain:
        raise Failure(f"the new save does not follow from the old: its totals rose by {gain} and {other_gain}")
    return True


def wait_for_write(data):
    journal = data / "preferences.db-wal"
    deadline = time.monotonic() + 5
    with contextlib.suppress(FileNotFoundError):
        size = journal.stat().st_size
        while journal.stat().st_size == size and time.monotonic() < deadline:
            pass


def local_time_index():
    """The game's running time at this moment: whole seconds since 1970 on the local clock."""
    return calendar.timegm(time.localtime())


def play_and_kill(game, data, wait, ask_to_quit=True):
    host_log = data / "host.log"
    host_log.unlink(missing_ok=True)
    with tempfile.TemporaryFile("w+") as log:
        process = subprocess.Popen([game, "--data", data, "--height", "320"], env=ENVIRONMENT, stdout=log, stderr=log)
        try:
            deadline = time.monotonic() + START_SECONDS
            while not (started := host_log.exists() and STARTED in host_log.read_text()):
                if process.poll() is not None or time.monotonic() > deadline:
                    break
                time.sleep(0.1)
            if ask_to_quit:
                process.terminate()
            wait()
        finally:
            process.kill()
            process.wait()
        log.seek(0)
        said = log.read()
    if not started or any(word in said for word in (" critical ", "could not be read", "damaged", "Sanitizer")):
        raise Failure(f"the game did not start cleanly:\n{said}")


def fill(build, data, seconds_ago, script="home\n", check=True):
    """Plays a late save with drive, so that it ends that long ago, and gives what drive said."""
    earlier = datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(seconds=seconds_ago)
    return subprocess.run([build / "drive", "--data", data, "--from", "late", "--now", f"{earlier:%Y-%m-%dT%H:%M:%SZ}"],
                          input=script, text=True, capture_output=True, check=check).stdout


def first_that_ends_home(build, data, seconds_ago, scripts, fresh):
    for script in scripts:
        if fresh:
            shutil.rmtree(data, ignore_errors=True)
            data.mkdir()
        said = fill(build, data, seconds_ago, f"home\n{script}top\n", check=False).split()
        if said == ["UI_MenuNavigation"]:
            return
    raise Failure(f"the home screen of the late save does not stay free of panels: {said}")


def fill_quietly(build, data, seconds):
    """A late save on whose home screen nothing waits for a tap for that long, left a moment ago: too short an
    absence for the dialog of offline earnings. The prize of a festival that has ended is claimed, and the earnings of
    the months since the save was made are collected."""
    claim = "until btn_GetReward 60\ntap btn_GetReward\nwait 2\n"
    collect = "until BG_offline/Close 10\ntap BG_offline/Close\nwait 2\n"
    first = [claim + collect, collect, ""]
    first_that_ends_home(build, data, 5 * 60, [taps + f"wait {seconds}\n" for taps in first], fresh=True)
    # Collects what was earned since, and ends a few seconds ago.
    first_that_ends_home(build, data, 20, [collect, ""], fresh=False)


def run_unwarned_kill(build, seconds):
    """Plays that long without losing the focus, kills the game, and gives how old the save that it left is."""
    with tempfile.TemporaryDirectory() as folder:
        data = pathlib.Path(folder) / "data"
        fill_quietly(build, data, seconds)
        before = stored(data)
        killed_at = []
        play_and_kill(build / "tillhold", data, lambda: (time.sleep(seconds), killed_at.append(local_time_index())),
                      ask_to_quit=False)
        after = stored(data)
        if not is_new_save(before, after):
            raise Failure(f"{seconds} s of play were lost to a kill")
        age = killed_at[0] - int(after["GatherImdex0"])
        if age > SAVE_SECONDS + SLACK_SECONDS:
            raise Failure(f"a kill after {seconds} s of play lost the last {age} s")
        return age


def run_purchase_kill(build):
    """Buys diamonds in the headless game, kills it without a word two seconds later while the shop's pop-up is still
    up, and gives how many were kept."""
    with tempfile.TemporaryDirectory() as folder:
        data = pathlib.Path(folder) / "data"
        fill_quietly(build, data, 1)
        before = int(stored(data)["m_CurrentDiamondNum"])
        now = datetime.datetime.now(datetime.timezone.utc)
        process = subprocess.Popen([build / "drive", "--data", data, "--now", f"{now:%Y-%m-%dT%H:%M:%SZ}"],
                                   env=ENVIRONMENT, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
        said = []
        try:
            process.stdin.write(PURCHASE)
            process.stdin.flush()
            # The input stays open, so that the game waits for more rather than quitting.
            while (line := process.stdout.readline()) and line.strip() != PURCHASE_POPUP:
                said.append(line.strip())
        finally:
            process.kill()
            process.wait()
        if line.strip() != PURCHASE_POPUP or not said:
            raise Failure(f"the purchase did not end on its pop-up: {said}")
        bought = int(said[-1].split(" | ")[1])
        kept = int(stored(data)["m_CurrentDiamondNum"]) - before
        if kept != bought:
            raise Failure(f"a kill two seconds after a purchase of {bought} diamonds, on its pop-up, kept {kept}")
        return bought


def run_kills(build, count):
    """Gives, for each kill, whether the new save was found."""
    with tempfile.TemporaryDirectory() as folder:
        data = pathlib.Path(folder)
        fill(build, data, 5 * 60)
        outcomes = []
        delay = 0.05
        for kill in range(count):
            timed = kill % 2 == 1
            before = stored(data)
            play_and_kill(build / "tillhold", data, lambda: time.sleep(delay) if timed else wait_for_write(data))
            outcomes.append(is_new_save(before, stored(data)))
            if timed:
                delay *= random.uniform(0.5, 0.9) if outcomes[-1] else random.uniform(1.1, 2)
        return outcomes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=pathlib.Path, help="the folder that holds tillhold and drive")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=2, help="games at a time, each in a data folder of its own")
    parser.add_argument("--play", type=int, default=SAVE_SECONDS + 30,
                        help="the seconds of play before the kill without a warning; 0 leaves it out")
    options = parser.parse_args()
    build = options.build.resolve()

    shares = [len(range(job, options.kills, options.jobs)) for job in range(options.jobs)]
    try:
        with concurrent.futures.ThreadPoolExecutor(options.jobs + 2) as pool:
            unwarned = pool.submit(run_unwarned_kill, build, options.play) if options.play else None
            purchase = pool.submit(run_purchase_kill, build)
            outcomes = sum(pool.map(lambda count: run_kills(build, count), shares), [])
            age = unwarned.result() if unwarned else None
            bought = purchase.result()
    except Failure as failure:
        sys.exit(f"kills: {failure}")
    print(f"kills: {len(outcomes)} passed; {outcomes.count(False)} left the old save and {outcomes.count(True)} the new")
    if age is not None:
        print(f"kills: {options.play} s of play with the focus, then a kill, lost the last {age} s")
    print(f"kills: a purchase of {bought} diamonds, then a kill two seconds later on its pop-up, kept them")


if __name__ == "__main__":
    main()
