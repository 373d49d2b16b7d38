"""Every number that shapes the economy. Change one, run generate.py, and commit the tables with it.

Amounts are in displayed units (dollars, fame points). A "decade" is a factor of ten.

How the pace comes about: fame grows with the square root of earnings, so each decade of money brings half a decade
of income by itself. Milestones, managers and fame upgrades supply the rest. The closer their slopes (decades of
income per decade of money) add up to one half, the more evenly the game flows; beyond one half it runs away.
"""

from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Line:
    cost: str  # of the first level
    payout: str  # per cycle and level
    growth: str  # of the cost, per level
    cycle: float  # seconds
    manager: str  # price of the manager who runs the line
    per_floor: int  # milestones from one floor plate to the next, 2 to 6


@dataclass(frozen=True)
class Milestones:
    # The game relies on these two: they mirror DBManager's group sizes and start targets.
    counts: tuple  # lines 0 to 9, then all lines
    first_levels: tuple  # likewise
    opening: tuple  # the early levels, as multiples of the first; the rest are spread evenly up to the horizon
    slope: float  # of a line's own milestones
    all_lines_speedups: int  # how many of the first all-lines milestones double speed rather than profit


@dataclass(frozen=True)
class Rounds:
    """A ladder of upgrades. Each round boosts the ten lines one by one and then all of them."""

    first_price: float
    spans: tuple  # decades of price that each round covers; wider rounds make a slower game
    line_power: int
    all_lines_power: int
    fame_every: int  # every this many rounds, fame points become worth one per cent more


@dataclass(frozen=True)
class World:
    lines: tuple
    horizon: int  # the last milestones cost about ten to this power
    milestones: Milestones
    managers: Rounds
    fame_upgrades: Rounds
    buildings: tuple  # (unlock type, lifetime earnings or diamonds, rarity)
    career_bar: int  # length of the fame screen's career slider


MAIN = World(
    lines=(
        Line("3.738", "1", "1.07", 0.6, "1e3", 5),
        Line("65", "60", "1.15", 3, "9e3", 6),
        Line("725", "540", "1.14", 6, "6e4", 5),
        Line("8650", "4320", "1.13", 12, "4e5", 5),
        Line("103680", "51840", "1.12", 24, "2.5e6", 5),
        Line("1244160", "622080", "1.11", 96, "1.8e7", 4),
        Line("14929920", "7464960", "1.10", 384, "1.2e8", 4),
        Line("179159040", "89579520", "1.09", 1536, "9e8", 5),
        Line("2149908480", "1074954240", "1.08", 6144, "8e9", 4),
        Line("25798901760", "29668737024", "1.07", 36864, "7.5e10", 5),
    ),
    horizon=200,
    milestones=Milestones(
        counts=(61, 98, 54, 55, 54, 46, 48, 51, 48, 53, 57),
        first_levels=(25,) * 11,
        opening=(1, 2, 4, 6, 8),
        slope=0.115,
        all_lines_speedups=1,
    ),
    managers=Rounds(2e5, (3.5, 2.5, 3, 8, 9, 9) + (7,) * 23, line_power=3, all_lines_power=3, fame_every=4),
    fame_upgrades=Rounds(200, (5,) + (6,) * 15, line_power=3, all_lines_power=2, fame_every=3),
    buildings=(
        ("Money", 0, 0),
        ("Money", 1e7, 0),
        ("Money", 1e12, 0),
        ("Money", 1e15, 0),
        ("Money", 1e18, 0),
        ("Money", 1e22, 0),
        ("Money", 1e27, 0),
        ("Money", 1e33, 1),
        ("Money", 1e40, 1),
        ("Money", 1e48, 1),
        ("Diamond", 300, 1),
        ("Money", 1e57, 1),
        ("Money", 1e69, 1),
        ("Money", 1e84, 1),
        ("Money", 1e102, 2),
        ("Diamond", 600, 2),
        ("Money", 1e123, 2),
        ("Money", 1e150, 2),
        ("Money", 1e174, 2),
        ("Money", 1e198, 2),
        ("Diamond", 1000, 2),
        ("Diamond", 1500, 2),
    ),
    career_bar=180,
)

UNDERGROUND = World(
    lines=(
        Line("5", "2", "1.08", 1, "600", 2),
        Line("90", "56", "1.12", 4, "7e3", 3),
        Line("1400", "900", "1.11", 9, "8e4", 3),
        Line("24e3", "13e3", "1.10", 18, "9e5", 2),
        Line("42e4", "24e4", "1.13", 40, "1.2e7", 2),
        Line("75e5", "45e5", "1.07", 100, "1.5e8", 2),
        Line("14e7", "9e7", "1.14", 260, "2e9", 2),
        Line("28e8", "19e8", "1.06", 720, "3e10", 2),
        Line("6e10", "45e9", "1.09", 2100, "4.5e11", 3),
        Line("13e11", "13e11", "1.08", 7200, "7e12", 2),
    ),
    horizon=90,
    milestones=Milestones(
        counts=(11, 30, 31, 22, 10, 21, 10, 20, 30, 12, 20),
        first_levels=(15, 30, 10, 25, 20, 50, 8, 80, 25, 50, 25),
        opening=(1, 2, 4),
        slope=0.08,
        all_lines_speedups=2,
    ),
    managers=Rounds(2e4, (3.5, 3.5, 4, 8, 9) + (7,) * 9, line_power=3, all_lines_power=3, fame_every=3),
    fame_upgrades=Rounds(30, (5,) + (6,) * 6, line_power=3, all_lines_power=2, fame_every=3),
    buildings=(
        ("Money", 0, 0),
        ("Money", 1e12, 0),
        ("Money", 1e18, 0),
        ("Money", 1e25, 1),
        ("Money", 1e34, 1),
        ("Money", 1e45, 1),
        ("Money", 1e60, 2),
        ("Money", 1e81, 2),
    ),
    career_bar=80,
)

# An event lasts days, not months: short cycles, cheap managers and a near horizon.
HARVEST = World(
    lines=(
        Line("4", "2", "1.09", 1, "250", 2),
        Line("80", "45", "1.12", 3, "3e3", 2),
        Line("1500", "800", "1.12", 6, "4e4", 2),
        Line("3e4", "14e3", "1.13", 12, "6e5", 2),
        Line("65e4", "27e4", "1.13", 24, "1e7", 2),
        Line("15e6", "56e5", "1.12", 48, "2e8", 2),
        Line("4e8", "13e7", "1.10", 90, "4e9", 2),
        Line("12e9", "35e8", "1.14", 180, "1e11", 2),
        Line("4e11", "1e11", "1.13", 360, "3e12", 2),
        Line("15e12", "36e11", "1.15", 720, "9e13", 2),
    ),
    horizon=36,
    milestones=Milestones(
        counts=(7, 4, 4, 4, 4, 4, 5, 4, 4, 4, 7),
        first_levels=(15, 15, 15, 10, 10, 10, 20, 9, 10, 7, 10),
        opening=(1, 4),
        slope=0.08,
        all_lines_speedups=2,
    ),
    managers=Rounds(5e3, (3, 4, 9, 12), line_power=3, all_lines_power=3, fame_every=2),
    fame_upgrades=Rounds(20, (5, 6), line_power=2, all_lines_power=2, fame_every=1),
    buildings=(("Money", 0, 0),),
    career_bar=80,
)

# In the two later festivals the middle floors, with their many milestones, overtake the top two.
FROST = replace(
    HARVEST,
    lines=tuple(
        replace(line, growth=growth, per_floor=per_floor)
        for line, growth, per_floor in zip(
            HARVEST.lines,
            ("1.08", "1.11", "1.12", "1.12", "1.11", "1.07", "1.09", "1.08", "1.15", "1.15"),
            (2, 2, 2, 2, 2, 3, 2, 2, 2, 2),
        )
    ),
    horizon=48,
    milestones=replace(HARVEST.milestones, counts=(10, 10, 10, 10, 11, 29, 17, 19, 1, 1, 2)),
    managers=replace(HARVEST.managers, spans=(3, 4, 7, 8, 9, 10)),
    fame_upgrades=replace(HARVEST.fame_upgrades, spans=(5, 6, 6)),
)

# Slower cycles that pay more each: a festival for those who look in now and then.
LANTERN = replace(
    FROST,
    lines=tuple(replace(line, cycle=line.cycle * 1.5, payout=repr(float(line.payout) * 1.5)) for line in FROST.lines),
)

WORLDS = (MAIN, UNDERGROUND, HARVEST, FROST, LANTERN)

# Milestones.
MILESTONE_POWERS = (2, 3, 4, 5, 7, 10, 15, 25, 50)
FASTEST_CYCLE = 0.1  # milestones stop here, leaving room above the 0.02 s floor for equipment and skills
CATCH_UP = 0.5  # share of the way to the horizon after which the cheap lines earn as much as the dear ones
SPEED_CONVERSION = 1.25  # bonus on the first speed-up that a line at the floor turns into profit
LINE_CHEERS = 10  # texts "Milestone_<n>"
ALL_LINES_CHEERS = 3  # texts "MilestoneAll_<n>"

# Upgrades that are not profit boosts. Each round offers them for a few lines, taking the lines in turn.
MANAGER_DISCOUNTS_PER_ROUND = 1
FAME_DISCOUNTS_PER_ROUND = 1
FAME_GIFTS_PER_ROUND = 2
DISCOUNT_PERCENT = 75
GIFT_LEVELS = 25

# Counselors: (profit multiple, gold tickets) per level; each floor up makes the levels after the first dearer.
COUNSELOR_LEVELS = ((3, 50), (7, 90), (15, 160), (40, 300))
COUNSELOR_MARKUP_PER_LINE = 0.1

# Skills of the underground's managers: (type, value, seconds active, seconds of cooldown). Lines 0 to 9, then the roof.
SKILLS = (
    ("Speed", 3, 60, 300),
    ("Boost", 5, 60, 420),
    ("Discount", 0.5, 30, 600),
    ("Speed", 3, 120, 600),
    ("Boost", 7, 90, 900),
    ("Discount", 0.75, 30, 1200),
    ("Boost", 5, 300, 1800),
    ("Speed", 4, 600, 2700),
    ("Discount", 0.75, 60, 2700),
    ("Boost", 4, 1800, 7200),
    ("UFObonus", 3, 600, 3600),
    ("Famebonus", 2, 600, 5400),
)
