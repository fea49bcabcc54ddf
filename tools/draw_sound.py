#!/usr/bin/python3
"""Draws a captured sound (--audio-capture FILE.wav) as a waveform with the run's events marked.

    /usr/bin/python3 tools/draw_sound.py FILE.wav OUT.png [--title TEXT]

Reads FILE.wav (16-bit PCM) and FILE.wav.events (seconds, frame, log line); marks the charges
going off, the detonator, the bot's decisions and mission changes, and shades full scale.
"""
import argparse
import wave

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

# Log lines worth a mark, by what they start with: (label, colour).
MARKS = [
    ("ExplosiveItem : Explode", "charge", "#d62728"),
    ("UseDetonator", "detonator", "#ff7f0e"),
    ("Autoplay : mission", "mission done", "#2ca02c"),
    ("Autoplay : TakeExplosives", "take explosives", "#9467bd"),
    ("Autoplay : Plant", "plant", "#8c564b"),
    ("Autoplay : TakeCollector", "take collector", "#17becf"),
    ("Autoplay : Sell", "sell", "#bcbd22"),
    ("Autoplay : BuyUpgrade", "upgrade", "#e377c2"),
]


def read_wav(path):
    with wave.open(path, "rb") as wav:
        if wav.getsampwidth() != 2:
            raise SystemExit(f"{path}: not 16-bit PCM")
        rate, channels = wav.getframerate(), wav.getnchannels()
        samples = np.frombuffer(wav.readframes(wav.getnframes()), dtype="<i2")
    return rate, samples.reshape(-1, channels)


def read_events(path):
    events = []
    try:
        with open(path, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                if line.startswith("#"):
                    continue
                parts = line.rstrip("\n").split("\t", 2)
                if len(parts) == 3:
                    events.append((float(parts[0]), parts[2]))
    except FileNotFoundError:
        pass
    return events


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("wav")
    parser.add_argument("png")
    parser.add_argument("--title", default="")
    args = parser.parse_args()

    rate, samples = read_wav(args.wav)
    mono = samples.astype(np.float32).max(axis=1) / 32768.0
    low = samples.astype(np.float32).min(axis=1) / 32768.0
    # One column of the picture per 10 ms: its highest and lowest sample.
    step = max(1, rate // 100)
    columns = len(mono) // step
    highs = mono[: columns * step].reshape(columns, step).max(axis=1)
    lows = low[: columns * step].reshape(columns, step).min(axis=1)
    times = np.arange(columns) * step / rate

    figure, axes = plt.subplots(figsize=(14, 4.5), dpi=100)
    axes.fill_between(times, lows, highs, color="#1f77b4", linewidth=0)
    axes.axhspan(0.999, 1.05, color="#d62728", alpha=0.15)
    axes.axhspan(-1.05, -0.999, color="#d62728", alpha=0.15)
    axes.set_ylim(-1.05, 1.05)
    axes.set_xlim(0, max(times[-1] if columns else 1, 1))
    axes.set_xlabel("seconds of game time")
    axes.set_ylabel("master bus (full scale = 1)")
    seen = set()
    for seconds, text in read_events(args.wav + ".events"):
        for prefix, label, colour in MARKS:
            if text.startswith(prefix):
                axes.axvline(seconds, color=colour, linewidth=0.9, alpha=0.8,
                             label=label if label not in seen else None)
                seen.add(label)
                break
    peak = float(np.abs(samples).max()) / 32768.0 if samples.size else 0.0
    axes.set_title(f"{args.title}  (peak {peak:.2f} of full scale)".strip())
    if seen:
        axes.legend(loc="upper right", fontsize=8, ncol=4)
    figure.tight_layout()
    figure.savefig(args.png)
    print(f"{args.png}: {columns * step / rate:.1f} s drawn, peak {peak:.3f}")


if __name__ == "__main__":
    main()
