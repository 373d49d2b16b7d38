#!/usr/bin/env python3
"""Kills the real game around its save, again and again, and checks that each restart finds one whole save.

The game is asked to quit, which saves. Every other time it is killed as soon as it begins to write. Otherwise it is
killed after a delay that grows when the old save is found and shrinks when the new one is.
"""

import argparse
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


def play_and_kill(game, data, wait):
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
            process.terminate()
            wait()
        finally:
            process.kill()
            process.wait()
        log.seek(0)
        said = log.read()
    if not started or any(word in said for word in (" critical ", "could not be read", "damaged", "Sanitizer")):
        raise Failure(f"the game did not start cleanly:\n{said}")


def run_kills(build, count):
    """Gives, for each kill, whether the new save was found."""
    with tempfile.TemporaryDirectory() as folder:
        data = pathlib.Path(folder)
        earlier = datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(minutes=5)
        subprocess.run([build / "drive", "--data", data, "--from", "late", "--now", f"{earlier:%Y-%m-%dT%H:%M:%SZ}"],
                       input=b"home\n", check=True)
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
    options = parser.parse_args()

    shares = [len(range(job, options.kills, options.jobs)) for job in range(options.jobs)]
    try:
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            outcomes = sum(pool.map(lambda count: run_kills(options.build.resolve(), count), shares), [])
    except Failure as failure:
        sys.exit(f"kills: {failure}")
    print(f"kills: {len(outcomes)} passed; {outcomes.count(False)} left the old save and {outcomes.count(True)} the new")


if __name__ == "__main__":
    main()
