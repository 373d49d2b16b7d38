"""The production lines and what their levels cost."""

import math
from fractions import Fraction

from amounts import pair

MILLION = 10**6
HIGHEST_LEVEL = 49_999
BLOCK_SIZES = (1, 10, 100, 1000, 5000)
FACTOR_LEVELS = [digit * 10**place for place in range(4) for digit in range(1, 10)] + [10_000, 20_000]


def cost_decade(line, level):
    """The power of ten that the line's given level costs."""
    return math.log10(float(line.cost)) + level * math.log10(float(line.growth))


def level_costing(line, decade):
    return (decade - cost_decade(line, 0)) / math.log10(float(line.growth))


def line_rows(world):
    for index, line in enumerate(world.lines):
        profit, profit_unit = pair(line.payout)
        price, price_unit = pair(line.cost)
        yield {
            "id": index,
            "milestone": line.per_floor,
            "interval": line.cycle,
            "profit": profit,
            "profit_unit": profit_unit,
            "price": price,
            "price_unit": price_unit,
        }


def cost_factor_rows(world):
    """growth^k in millionths, for the k from which the game composes every level."""
    for line in world.lines:
        growth = Fraction(line.growth)
        yield {f"Power_{k}": str(int(growth**k * MILLION)) for k in FACTOR_LEVELS}


def block_cost_rows(world):
    """growth + growth^2 + ... + growth^n in millionths, for each block of n levels."""
    for line in world.lines:
        growth = Fraction(line.growth)
        sums = (growth * (growth**n - 1) / (growth - 1) for n in BLOCK_SIZES)
        yield {f"Addtion_{index}": str(int(total * MILLION)) for index, total in enumerate(sums)}


def units_needed(worlds):
    """Enough units for the largest block bought at the highest level."""
    level = HIGHEST_LEVEL + BLOCK_SIZES[-1]
    return max(int(cost_decade(line, level)) for world in worlds for line in world.lines) // 3 + 2
