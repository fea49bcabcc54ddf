#!/usr/bin/env python3
"""Splits a window run's resident memory at its peak into the graphics driver's and the game's.

    python3 bench/game/memory_split.py WINDOW.smaps HEADLESS.smaps

Both files are /proc/PID/smaps of the same play, taken at each run's highest resident memory
(bench/game/peak_memory.sh). Libraries only the window run maps are the driver's (Mesa, LLVM, X);
libraries both map are the game's (its binary, the C++ runtime, SDL). Heap and anonymous memory
beyond the headless run's are the window's: nearly all of it the driver's working memory and the
copies it holds for the game (frame target, shadow map, window buffers, textures, vertex buffers,
compiled programs), with the little the game keeps for a window run alone (the black box's input,
the interface's draw lists).
"""
import re
import sys

MAPPING = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")
ANONYMOUS = ("[heap]", "[anonymous]", "[stack]")


def resident_by_mapping(path):
    resident = {}
    name = None
    with open(path) as smaps:
        for line in smaps:
            mapping = MAPPING.match(line)
            if mapping:
                name = mapping.group(1).strip() or "[anonymous]"
                if name.startswith("/SYSV"):  # shared memory the X server shows the window from
                    name = "[anonymous]"
            elif line.startswith("Rss:"):
                resident[name] = resident.get(name, 0) + int(line.split()[1])
    return resident


def megabytes(kilobytes):
    return f"{kilobytes / 1024:6.1f} MB"


def main(window_file, headless_file):
    window = resident_by_mapping(window_file)
    headless = resident_by_mapping(headless_file)
    if not window or not headless:
        print("  no memory split: a run ended before it was sampled")
        return
    data = lambda run: sum(kb for name, kb in run.items() if name in ANONYMOUS)
    libraries = {name: kb for name, kb in window.items() if name not in ANONYMOUS}
    driver_code = {name: kb for name, kb in libraries.items() if name not in headless}
    game_code = sum(kb for name, kb in libraries.items() if name in headless)
    game_data = min(data(headless), data(window))
    driver_data = data(window) - game_data
    largest = sorted(driver_code.items(), key=lambda item: -item[1])[:2]
    rest = sum(driver_code.values()) - sum(kb for _, kb in largest)
    named = ", ".join(f"{name.rsplit('/', 1)[-1]} {kb / 1024:.1f}" for name, kb in largest)
    print(f"  at the window run's peak: {megabytes(sum(window.values()))}")
    print(f"    the driver's code   {megabytes(sum(driver_code.values()))}  ({named}, "
          f"{len(driver_code) - len(largest)} other libraries {rest / 1024:.1f})")
    print(f"    the driver's data   {megabytes(driver_data)}  (heap and anonymous memory beyond the headless run's:"
          " the driver's, and the game's window-only data)")
    print(f"    the game's code     {megabytes(game_code)}  (its binary and the libraries a headless run loads too)")
    print(f"    the game's data     {megabytes(game_data)}  (the headless run's heap and anonymous memory at its peak)")


if __name__ == "__main__":
    main(*sys.argv[1:3])
