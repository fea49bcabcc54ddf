"""Reads the bot's logs of tools/balance.sh and writes the balance table and plot."""
import argparse
import re
import statistics
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

COMPLETED = re.compile(r"Autoplay : mission (\d+) completed in ([0-9.]+) s")
LEDGER = re.compile(
    r"Autoplay : mission (\d+) ledger : money (\d+) earned (\d+) upgrades (\d+) stations (\d+) "
    r"idle ([0-9.]+) s speed (\d+) explosives (\d+) garbage (\d+) power (\d+) clean (\d+) "
    r"pieces (\d+)/(\d+) debris (\d+)")
FIELDS = ["money", "earned", "upgrades", "stations", "idle", "speed", "explosives", "garbage", "power",
          "clean", "removed", "pieces", "debris"]
# The curve the missions should follow.
MOST_GROWTH = 1.6
MOST_FALL = 0.8
MOST_IDLE = 30.0


def read_runs(logs, seeds):
    runs = {}
    for seed in seeds:
        text = (logs / f"log-{seed}").read_text(errors="replace")
        code = int((logs / f"code-{seed}").read_text().strip() or 1)
        missions = {}
        for m, seconds in COMPLETED.findall(text):
            missions.setdefault(int(m), {})["time"] = float(seconds)
        for match in LEDGER.finditer(text):
            values = dict(zip(FIELDS, (float(v) for v in match.groups()[1:])))
            missions.setdefault(int(match.group(1)), {}).update(values)
        runs[seed] = {"code": code, "missions": missions}
    return runs


def median(values):
    return statistics.median(values) if values else float("nan")


def column(runs, mission, field):
    return [r["missions"][mission][field] for r in runs.values() if field in r["missions"].get(mission, {})]


def checks(runs, count):
    problems = []
    for seed, run in runs.items():
        done = [m for m in range(1, count + 1) if "time" in run["missions"].get(m, {})]
        if run["code"] != 0 or len(done) != count:
            problems.append(f"seed {seed} completed {len(done)} of {count} missions (exit {run['code']})")
    times = [median(column(runs, m, "time")) for m in range(1, count + 1)]
    for m in range(2, count + 1):
        before, now = times[m - 2], times[m - 1]
        if now > MOST_GROWTH * before:
            problems.append(f"mission {m} takes {now / before:.2f}x mission {m - 1} (most {MOST_GROWTH}x)")
        if now < MOST_FALL * before:
            problems.append(f"mission {m} takes {now / before:.2f}x mission {m - 1} (least {MOST_FALL}x)")
    for m in range(1, count + 1):
        idle = column(runs, m, "idle")
        if idle and max(idle) > MOST_IDLE:
            problems.append(f"mission {m}: the bot stood idle {max(idle):.0f} s (most {MOST_IDLE:.0f} s)")
    return times, problems


def span(values, digits=0):
    if not values:
        return "-"
    fmt = f"{{:.{digits}f}}"
    low, mid, high = min(values), median(values), max(values)
    return fmt.format(mid) if low == high else f"{fmt.format(mid)} ({fmt.format(low)}-{fmt.format(high)})"


def markdown(runs, count, times, problems, seeds):
    lines = ["# Balance", "",
             "The player bot (`--autoplay`) plays every mission in one save for seeds "
             f"{seeds[0]} to {seeds[-1]}, headless; written by `bash tools/balance.sh`. Each cell is the median "
             "over the seeds with the lowest and highest in brackets. Game time is seconds of game time from "
             "one mission change to the next (mission 1 includes the tutorial). Money is what the player holds "
             "when the mission is left; spent is split into upgrades and locked stations; the upgrade levels "
             "are those owned at the end (speed, explosives capacity, collector capacity, explosion power, "
             "collector power); idle is the longest stretch the bot had nothing to do.", "",
             "![Game time and money per mission](balance.png)", "",
             "| mission | game time (s) | earned | spent on upgrades | spent on stations | money at end "
             "| upgrades owned | pieces | debris | idle (s) |",
             "|---:|---:|---:|---:|---:|---:|:--|---:|---:|---:|"]
    for m in range(1, count + 1):
        owned = "/".join(f"{median(column(runs, m, f)):.0f}"
                         for f in ("speed", "explosives", "garbage", "power", "clean"))
        lines.append(
            f"| {m} | {span(column(runs, m, 'time'), 1)} | {span(column(runs, m, 'earned'))} "
            f"| {span(column(runs, m, 'upgrades'))} | {span(column(runs, m, 'stations'))} "
            f"| {span(column(runs, m, 'money'))} | {owned} "
            f"| {span(column(runs, m, 'removed'))} of {span(column(runs, m, 'pieces'))} "
            f"| {span(column(runs, m, 'debris'))} | {span(column(runs, m, 'idle'), 1)} |")
    ratios = ", ".join(f"{times[m] / times[m - 1]:.2f}" for m in range(1, count))
    lines += ["", f"Median game time of each mission over the one before (missions 2 to {count}): {ratios}.", ""]
    lines += ["## Curve", ""]
    lines += [f"- {p}" for p in problems] if problems else ["Every check holds."]
    lines += ["", f"The checks: every mission completes for every seed; no mission's median game time is more "
              f"than {MOST_GROWTH}x the one before nor under {MOST_FALL}x of it; the bot stands idle "
              f"(waiting for money or reach) at most {MOST_IDLE:.0f} s in a mission.", ""]
    return "\n".join(lines)


def plot(runs, count, path):
    figure, (left, right) = plt.subplots(1, 2, figsize=(11, 4.2))
    missions = list(range(1, count + 1))
    for field, axis, title in (("time", left, "Game time per mission (s)"),
                               ("money", right, "Money at the mission's end")):
        for seed, run in runs.items():
            ms = [m for m in missions if field in run["missions"].get(m, {})]
            axis.plot(ms, [run["missions"][m][field] for m in ms], color="tab:blue", alpha=0.35, linewidth=1)
        axis.plot(missions, [median(column(runs, m, field)) for m in missions], color="black", linewidth=2.6,
                  label="median")
        axis.set_title(title)
        axis.set_xlabel("mission")
        axis.set_xticks(missions)
        axis.grid(alpha=0.3)
        axis.legend(loc="upper left")
    figure.tight_layout()
    figure.savefig(path, dpi=90)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--missions", type=int, required=True)
    parser.add_argument("--logs", type=Path, required=True)
    parser.add_argument("--seeds", type=int, nargs="+", required=True)
    parser.add_argument("--markdown", type=Path, required=True)
    parser.add_argument("--plot", type=Path, required=True)
    args = parser.parse_args()
    runs = read_runs(args.logs, args.seeds)
    times, problems = checks(runs, args.missions)
    args.markdown.write_text(markdown(runs, args.missions, times, problems, args.seeds))
    plot(runs, args.missions, args.plot)
    print(args.markdown.read_text())
    return 1 if problems else 0


if __name__ == "__main__":
    raise SystemExit(main())
