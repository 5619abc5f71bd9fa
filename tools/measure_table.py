#!/usr/bin/env python3
"""Turns the benchmarks' JSON reports into one table: figure, median, range, aim, and whether the
aim holds. A figure that comes in rounds holds only if its worst round does."""

import json
import sys
from statistics import median

QUIET = "--quiet" in sys.argv
REPORTS = [argument for argument in sys.argv[1:] if argument != "--quiet"]

runs = []
for report in REPORTS:
    with open(report, encoding="utf-8") as file:
        runs += json.load(file)["benchmarks"]


def matching(name):
    """The runs of one benchmark, with or without its arguments and repetition suffixes."""
    return [run for run in runs if run["run_name"] == name or run["run_name"].startswith(name + "/")]


def rounds(name, counter):
    """The values of one figure: one a round, or the single value of a benchmark without rounds."""
    found = [run for run in matching(name) if run["run_type"] == "iteration" and not run.get("error_occurred")]
    return [run[counter] for run in found if counter in run]


def time_of(name, unit):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}
    return [
        run["real_time"] * scale[run["time_unit"]] / scale[unit]
        for run in matching(name)
        if run["run_type"] == "iteration" and not run.get("error_occurred")
    ]


def number(value, digits):
    return f"{value:.{digits}f}"


class Row:
    def __init__(self, figure, values, unit, digits, aim, holds, worst=max):
        self.figure, self.values, self.unit, self.digits = figure, values, unit, digits
        self.aim, self.holds, self.worst = aim, holds, worst

    def cells(self):
        if not self.values:
            return [self.figure, "not measured", "", self.aim, "no"]
        middle = median(self.values)
        spread = ""
        if len(self.values) > 1:
            spread = f"{number(min(self.values), self.digits)} to {number(max(self.values), self.digits)}"
        holds = self.holds(self.worst(self.values))
        return [self.figure, f"{number(middle, self.digits)}{self.unit}", spread, self.aim, "yes" if holds else "no"]


def under(limit):
    return lambda value: value < limit


def within(limit):
    return lambda value: value <= limit


program = "BesideABareWindow"
list_20, list_200 = time_of("RebuildList/20", "ms"), time_of("RebuildList/200", "ms")
vortex_aim = 5 if QUIET else 8
rows = [
    Row("first frame, beside the bare window's", rounds(program, "first_frame_ratio"), " times", 2, "within 3 times", within(3)),
    Row("a returning player's home screen, usable", [v / 1000 for v in rounds(program, "home_usable_ms")], " s", 2, "within 1.5 s", within(1.5)),
    Row("peak memory in a game, beside the bare window's", rounds(program, "peak_memory_ratio"), " times", 2, "within 4 times", within(4)),
    Row("idle on the home screen", rounds(program, "idle_home_percent"), " % of a core", 2, "under 0.3 %", under(0.3)),
    Row("idle on the board", rounds(program, "idle_board_percent"), " % of a core", 2, "under 0.3 %", under(0.3)),
    Row("memory after 50 games, beside that after 5", rounds("FiftyGames", "after_50_ratio"), " times", 2, "within 1.05", within(1.05)),
    Row("frame while dragging a tile, 99th percentile", rounds("Dragging", "p99_frame_ms"), " ms", 1, "under 8 ms", under(8)),
    Row("frame during a vortex move on a full board, 99th percentile", rounds("VortexMove", "p99_frame_ms"), " ms", 1,
        f"under {vortex_aim} ms" + ("" if QUIET else " (5 ms on a quiet machine)"), under(vortex_aim)),
    Row("drawing a whole new state", time_of("DrawWholeState", "ms"), " ms", 1, "under 16 ms", under(16)),
    Row("redraws while the player thinks", rounds("Thinking", "redraws") + rounds("ThinkingOnTheGameScreen", "redraws"), "", 0, "none", within(0)),
    Row("countdowns while the player thinks", rounds("ThinkingOnTheGameScreen", "countdowns"), "", 0, "none", within(0)),
    Row("games list of 20", list_20, " ms", 1, "under 16 ms", under(16)),
    Row("games list of 200, beside that of 20", [a / b for a, b in zip(list_200, list_20)], " times", 2, "within 12 times", within(12)),
    Row("frame while scrolling 200 games, 99th percentile", rounds("ScrollList", "p99_ms"), " ms", 1, "under 8 ms", under(8)),
    Row("decoding a full-board game, beside Protocol Buffers", rounds("FullBoardGame", "ratio"), " times", 2, "below 1 in every round", under(1)),
    Row("decoding 200 games, beside Protocol Buffers", rounds("ListOf200Games", "ratio"), " times", 2, "below 1 in every round", under(1)),
    Row("logging an analytics event", time_of("LogEvent", "us"), " µs", 1, "under 5 µs", under(5)),
    Row("longest save or upload step on the main thread", [v / 1000 for v in rounds("SaveAndSendFrame", "longest_us")], " ms", 2, "under 1 ms", under(1)),
    Row("server: games list on a kept connection, median", rounds("Ask/List", "median_ms"), " ms", 2, "under 5 ms", under(5)),
    Row("server: a game on a kept connection, median", rounds("Ask/Load", "median_ms"), " ms", 2, "under 5 ms", under(5)),
    Row("server: best move on a crowded board, slowest", time_of("FindBestMove", "ms"), " ms", 2, "under 20 ms", under(20)),
    Row("server: the slowest word list ready", time_of("LoadWordList", "ms"), " ms", 0, "under 1 s", under(1000)),
]

# The slowest of several subjects is the figure itself, not a range.
for row in rows:
    if row.figure.startswith("server: best move") or row.figure.startswith("server: the slowest"):
        row.values = [max(row.values)] if row.values else []

table = [["figure", "median", "range", "aim", "holds"]] + [row.cells() for row in rows]
print("| " + " | ".join(table[0]) + " |")
print("|" + "---|" * len(table[0]))
for cells in table[1:]:
    print("| " + " | ".join(cells) + " |")
