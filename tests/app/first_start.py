#!/usr/bin/env python3
"""A first start of the executable where SDL finds no display (the offscreen driver): it says so
in one line, runs headless for its seconds, writes the screenshot relative to the folder it was
started in, and the shipped settings log no error on the way. With no display named at all, the
terminal's first line is that notice, saying how to play the first start unattended, and no
library's start-up complaint comes before it."""
import os
import subprocess
import sys
import tempfile


def main() -> int:
    game = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   MANTIS_DATA_DIR=os.path.join(work, "save"))
        run = subprocess.run([game, "--seconds", "6", "--auto-enter", "--screenshot", "shot.png"], cwd=work,
                             env=env, capture_output=True, text=True, timeout=100)
        faults = []
        if run.returncode != 0:
            faults.append(f"exit code {run.returncode}")
        if "no display found: running headless; pass --headless to silence this\n" not in run.stderr:
            faults.append("no fallback line")
        if "headless" not in run.stdout:
            faults.append("did not run headless")
        if not os.path.isfile(os.path.join(work, "shot.png")):
            faults.append("no screenshot in the folder it was started in")
        errors = [line for line in run.stderr.splitlines() if line.startswith(("[error]", "[exception]"))]
        if errors:
            faults.append("error lines: " + "; ".join(errors))
        bare = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                                          "XDG_RUNTIME_DIR")}
        plain = subprocess.run([game, "--seconds", "1"], cwd=work, env=bare, capture_output=True, text=True,
                               timeout=100)
        first = plain.stderr.splitlines()[0] if plain.stderr else ""
        if not first.startswith("no display found: running headless") or "--auto-enter" not in first:
            faults.append("without a display the first line is not the notice naming --auto-enter: " + repr(first))
        if "XDG_RUNTIME_DIR" in plain.stderr:
            faults.append("a library's start-up complaint reached the terminal")
        if faults:
            print("stdout:\n" + run.stdout + "\nstderr:\n" + run.stderr + "\nwithout a display:\n" + plain.stderr)
            print("FAILED: " + ", ".join(faults))
            return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
