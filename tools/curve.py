#!/usr/bin/env python3
"""Draws the progress that `playthrough --curve` wrote as an SVG picture, one line for each run."""

import argparse
import csv
import math
from dataclasses import dataclass
from pathlib import Path

WIDTH, HEIGHT = 900, 590
CHART_WIDTH, CHART_HEIGHT = 370, 190
COLOURS = ("#2477C4", "#E08A1E", "#2E9A4E", "#B0489A")
FIRST_SITTING_HOURS = 1.6


@dataclass(frozen=True)
class Chart:
    title: str
    column: str
    label: str  # of a value on the vertical axis
    first_sitting: bool = False


POWER = '10<tspan dy="-5" font-size="9">{}</tspan>'
CHARTS = (
    Chart("Earnings in the first sitting", "earnings", POWER, first_sitting=True),
    Chart("Earnings", "earnings", POWER),
    Chart("Milestones held, of 625", "milestones", "{}"),
    Chart("Diamonds earned", "diamonds", "{}"),
)


def read_run(path):
    with open(path, newline="") as file:
        return [{name: float(value) for name, value in row.items()} for row in csv.DictReader(file)]


def ticks(highest):
    """Round values from zero to at least `highest`, seven steps at most."""
    magnitude = 10 ** max(0, math.floor(math.log10(max(highest, 1) / 7)))
    step = next(size * magnitude for size in (1, 2, 5, 10) if size * magnitude * 7 >= highest)
    return range(0, step * (max(1, math.ceil(highest / step)) + 1), step)


def points_of(chart, run):
    if chart.first_sitting:
        return [(round(row["hours"] * 60), row[chart.column]) for row in run if row["hours"] < FIRST_SITTING_HOURS]
    return [(row["hours"] / 24, row[chart.column]) for row in run]


def draw_chart(chart, runs):
    lines = [[(0, 0)] + points_of(chart, run) for run in runs]
    across, up = (ticks(max(point[axis] for line in lines for point in line)) for axis in (0, 1))

    def x(value):
        return round(value / across[-1] * CHART_WIDTH, 1)

    def y(value):
        return round((1 - value / up[-1]) * CHART_HEIGHT, 1)

    yield f'<text y="-14" font-size="15" font-weight="bold">{chart.title}</text>'
    for value in up:
        yield f'<path d="M0 {y(value)}H{CHART_WIDTH}" stroke="#ddd"/>'
        yield f'<text x="-8" y="{y(value) + 4}" text-anchor="end">{chart.label.format(value)}</text>'
    for value in across:
        yield f'<text x="{x(value)}" y="{CHART_HEIGHT + 17}" text-anchor="middle">{value}</text>'
    unit = "minutes" if chart.first_sitting else "days"
    yield f'<text x="{CHART_WIDTH / 2}" y="{CHART_HEIGHT + 33}" text-anchor="middle">{unit}</text>'
    for line, colour in zip(lines, COLOURS):
        points = " ".join(f"{x(time)},{y(value)}" for time, value in line)
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2.5" stroke-linejoin="round"/>'


def draw(names, runs):
    yield f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" font-size="12" fill="#333">'
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fff"/>'
    for index, (name, colour) in enumerate(zip(names, COLOURS)):
        yield f'<rect x="{60 + 200 * index}" y="18" width="24" height="4" fill="{colour}"/>'
        yield f'<text x="{92 + 200 * index}" y="25" font-size="14">{name}</text>'
    for index, chart in enumerate(CHARTS):
        yield f'<g transform="translate({60 + index % 2 * 445} {75 + index // 2 * 275})">'
        yield from draw_chart(chart, runs)
        yield "</g>"
    yield "</svg>\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture", type=Path, help="the SVG file to write")
    parser.add_argument("runs", type=Path, nargs="+", help="CSV files; their names make the legend")
    arguments = parser.parse_args()
    names = [path.stem.replace("-", " ") for path in arguments.runs]
    arguments.picture.write_text("\n".join(draw(names, [read_run(path) for path in arguments.runs])))


if __name__ == "__main__":
    main()
