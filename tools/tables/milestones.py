"""The level targets of each line and of all lines, and what reaching them brings."""

import math

import tuning
from lines import cost_decade, level_costing

ALL_LINES = -1


def ladder(first, count, last, opening):
    """`count` rising levels: the opening ones, then even steps of a round size up to about `last`."""
    levels = [first] + [5 * round(first * multiple / 5) for multiple in opening[1:count]]
    start, steps = levels[-1], count - len(levels)
    for step in range(1, steps + 1):
        gap = (last - start) / steps
        grid = max(size for size in (1, 5, 10, 25, 50, 100) if size <= gap)
        levels.append(grid * round((start + step * gap) / grid))
    return levels


def income_decade(line):
    return math.log10(float(line.payout) / line.cycle)


def wanted_decades(world, line, level):
    """How many decades of income the line's milestones should have brought by this level."""
    climbed = cost_decade(line, level) - cost_decade(line, 0)
    behind = max(map(income_decade, world.lines)) - income_decade(line)
    return world.milestones.slope * climbed + behind * min(1, climbed / (tuning.CATCH_UP * world.horizon))


def line_bonuses(world, line, levels):
    """(type, power) per level. Speed comes first and then takes turns with profit, while the cycle can bear it."""
    plan = world.milestones
    cycle = line.cycle / 2**plan.all_lines_speedups
    gained = 0
    for position, level in enumerate(levels):
        speed_turn = position < len(plan.opening) or position % 2 == 0
        if speed_turn and cycle / 2 >= tuning.FASTEST_CYCLE:
            kind, power = "ProfitSpeed", 2
            cycle /= power
        else:
            missing = wanted_decades(world, line, level) - gained
            kind, power = "ProfitBoost", min(tuning.MILESTONE_POWERS, key=lambda p: abs(math.log10(p) - missing))
        gained += math.log10(power)
        yield kind, power


def line_milestones(world, index):
    plan, line = world.milestones, world.lines[index]
    levels = ladder(plan.first_levels[index], plan.counts[index], level_costing(line, world.horizon), plan.opening)
    for position, (level, bonus) in enumerate(zip(levels, line_bonuses(world, line, levels))):
        yield index, level, *bonus, f"Milestone_{(position + index) % tuning.LINE_CHEERS}"


def all_lines_milestones(world):
    plan = world.milestones
    last = min(level_costing(line, world.horizon) for line in world.lines)
    for position, level in enumerate(ladder(plan.first_levels[-1], plan.counts[-1], last, plan.opening)):
        kind = "ProfitSpeed" if position < plan.all_lines_speedups else "ProfitBoost"
        yield ALL_LINES, level, kind, 2, f"MilestoneAll_{position % tuning.ALL_LINES_CHEERS}"


def milestone_rows(world):
    milestones = [milestone for index in range(len(world.lines)) for milestone in line_milestones(world, index)]
    milestones += all_lines_milestones(world)
    for position, (target, level, kind, power, text) in enumerate(milestones):
        yield {
            "id": position,
            "unlockID": target,
            "unlockCount": level,
            "buffType": kind,
            "buffTarget": target,
            "buffPower": str(power),
            "LanguageKey": text,
        }
