"""What the player buys or earns besides levels: managers, fame upgrades, counselors, skills and buildings."""

import math
from decimal import Decimal

import tuning
from amounts import pair, price_tag

LINE_COUNT = 10
ALL_LINES = -1
FAME = -2


def round_offers(rounds, number, extras):
    """One round's (type, target, power), cheapest first. `extras` are (type, power, offers per round)."""
    offers = [("ProfitBoost", line, rounds.line_power) for line in range(LINE_COUNT)]
    for kind, power, per_round in extras:
        for turn in range(number * per_round, (number + 1) * per_round):
            line = turn % LINE_COUNT
            offers.insert(offers.index(("ProfitBoost", line, rounds.line_power)) + 1, (kind, line, power))
    offers.append(("ProfitBoost", ALL_LINES, rounds.all_lines_power))
    if (number + 1) % rounds.fame_every == 0:
        offers.append(("FameBoost", FAME, 1))
    return offers


def priced_offers(rounds, extras):
    """(price, type, target, power) of every round, the prices rising evenly within each."""
    start = math.log10(rounds.first_price)
    for number, span in enumerate(rounds.spans):
        offers = round_offers(rounds, number, extras)
        for position, offer in enumerate(offers):
            yield price_tag(start + span * position / len(offers)), *offer
        start += span


def upgrade_rows(offers, write_target):
    for position, (price, kind, target, power) in enumerate(sorted(offers, key=lambda offer: offer[0])):
        number, exponent = pair(price)
        yield {
            "id": position,
            "price": number,
            "priceExp": exponent,
            "buffType": kind,
            "buffTarget": write_target(target),
            "buffPower": power,
        }


def manager_rows(world):
    hires = [(Decimal(line.manager), "AutoCollect", index, 1) for index, line in enumerate(world.lines)]
    extras = [("ReducePrice", tuning.DISCOUNT_PERCENT, tuning.MANAGER_DISCOUNTS_PER_ROUND)]
    # A line's own manager must be the first of its upgrades, so none is offered for less than twice that price.
    boosts = [
        (max(price, 2 * hires[target][0]) if target >= 0 else price, kind, target, power)
        for price, kind, target, power in priced_offers(world.managers, extras)
    ]
    return upgrade_rows(hires + boosts, str)


def fame_upgrade_rows(world):
    extras = [
        ("ReducePrice", tuning.DISCOUNT_PERCENT, tuning.FAME_DISCOUNTS_PER_ROUND),
        ("AddCount", tuning.GIFT_LEVELS, tuning.FAME_GIFTS_PER_ROUND),
    ]
    return upgrade_rows(priced_offers(world.fame_upgrades, extras), int)


def counselor_rows():
    for line in range(LINE_COUNT):
        markup = 1 + line * tuning.COUNSELOR_MARKUP_PER_LINE
        yield [
            {"ID": level, "Power": power, "Price": 10 * round(tickets * markup / 10) if level else tickets}
            for level, (power, tickets) in enumerate(tuning.COUNSELOR_LEVELS)
        ]


def skill_rows():
    owners = [*range(LINE_COUNT), ALL_LINES, FAME]
    for owner, (kind, value, seconds, cooldown) in zip(owners, tuning.SKILLS, strict=True):
        yield {"ID": owner, "Type": kind, "Value": value, "Time": seconds, "CD": cooldown}


def building_rows(world):
    """The buildings that earnings unlock share the career slider evenly, each at the middle of its stretch."""
    earned = [position for position, (kind, _, _) in enumerate(world.buildings) if kind == "Money"]
    stretch = world.career_bar / len(earned)
    for position, (kind, amount, rarity) in enumerate(world.buildings):
        number, exponent = pair(amount) if kind == "Money" else (amount, 0)
        yield {
            "id": position,
            "unlockType": kind,
            "unlockNum": number,
            "unlockEXP": exponent,
            "rare": rarity,
            "bar": round((earned.index(position) + 0.5) * stretch) if kind == "Money" else -1,
        }
