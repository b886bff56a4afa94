#!/usr/bin/env python3
"""The balance of the new player's road: the headless play-through (the e2e test
PlayThroughE2ETest) played once per seed, and per chapter level the seeds that reached it, the
fights won and lost there, the fight-power margin (the fielded lineup's power over the level's
shown power) and the simulated play time from the first start to the level's first win.

    tools/balance_report.py [--seeds 20] [--jobs 2] [--binary build/test/tests/e2e/e2e_tests]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHAPTER_THREE = 21  # the first level of chapter 3


def play(binary, seed, folder):
    """One play-through; its per-level lines as (level, won, power, enemy, seconds)."""
    report = os.path.join(folder, "seed%d.txt" % seed)
    env = dict(os.environ, MANTIS_PLAYTHROUGH_SEED=str(seed), MANTIS_PLAYTHROUGH_REPORT=report,
               MANTIS_PLAYTHROUGH_ONCE="1", MANTIS_PLAYTHROUGH_SHOTS="0",
               MANTIS_ASSET_ROOT=os.path.join(ROOT, "assets"), SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    run = subprocess.run([binary, "--gtest_filter=PlayThroughE2ETest.ANewPlayersRoad*"], cwd=folder, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    lines = []
    if os.path.exists(report):
        for row in open(report, encoding="utf-8"):
            level, won, power, enemy, seconds = row.split()
            lines.append((int(level), won == "1", float(power), float(enemy), float(seconds)))
    return seed, run.returncode, lines


def table(results):
    levels = sorted({l[0] for _, _, lines in results for l in lines})
    out = ["%5s %8s %5s %6s %15s %22s" % ("level", "reached", "wins", "losses", "margin min/med", "time to win min/med/max")]
    for level in levels:
        rows = [(seed, l) for seed, _, lines in results for l in lines if l[0] == level]
        reached = len({seed for seed, _ in rows})
        wins = sum(1 for _, l in rows if l[1])
        margins = [l[2] / l[3] for _, l in rows if l[3] > 0]
        first_win = {}
        for seed, l in rows:
            if l[1] and seed not in first_win:
                first_win[seed] = l[4]
        times = sorted(first_win.values())
        time_text = "%6.0fs %6.0fs %6.0fs" % (times[0], statistics.median(times), times[-1]) if times else "%22s" % "never won"
        out.append("%5d %8d %5d %6d %7.2f %7.2f %22s" % (level, reached, wins, len(rows) - wins, min(margins),
                                                        statistics.median(margins), time_text))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=2, help="play-throughs at once (the machine is shared)")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "test", "tests", "e2e", "e2e_tests"))
    args = parser.parse_args()
    if not os.path.exists(args.binary):
        sys.exit("no play-through binary at %s (build the e2e_tests target)" % args.binary)
    with tempfile.TemporaryDirectory(prefix="balance-") as folder:
        with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            results = list(pool.map(lambda s: play(args.binary, s, folder), range(1, args.seeds + 1)))
    for line in table(results):
        print(line)
    furthest = {seed: max((l[0] + (1 if l[1] else 0) for l in lines), default=0) for seed, _, lines in results}
    through = sum(1 for v in furthest.values() if v >= CHAPTER_THREE)
    print("\nseeds reaching chapter 3: %d of %d" % (through, len(results)))
    print("furthest level per seed: " + " ".join("%d:%d" % (s, furthest[s]) for s in sorted(furthest)))
    # The simulated play time from the first start to the win that opens chapter 3.
    to_three = sorted(min(l[4] for l in lines if l[1] and l[0] == CHAPTER_THREE - 1)
                      for _, _, lines in results if any(l[1] and l[0] == CHAPTER_THREE - 1 for l in lines))
    if to_three:
        print("simulated play time to chapter 3: min %.0fs median %.0fs max %.0fs (%d seeds)" %
              (to_three[0], statistics.median(to_three), to_three[-1], len(to_three)))
    # The simulated play time at each seed's last fight: where the road ends, reached or stopped.
    ends = sorted(lines[-1][4] for _, _, lines in results if lines)
    if ends:
        print("simulated play time to the last fight: min %.0fs median %.0fs max %.0fs" %
              (ends[0], statistics.median(ends), ends[-1]))
    failed = [seed for seed, code, lines in results if not lines]
    if failed:
        print("play-throughs that reported nothing: " + " ".join(map(str, failed)))
    # A road that got through but failed a check on the way (a screen that did not answer) counts too.
    broken = [seed for seed, code, lines in results if lines and code != 0]
    if broken:
        print("play-throughs that failed a check (run the test with MANTIS_PLAYTHROUGH_SEED=N): " +
              " ".join(map(str, broken)))
    return 0 if through == len(results) and not broken else 1


if __name__ == "__main__":
    sys.exit(main())
