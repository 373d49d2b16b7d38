"""The props, the equipment, and what the chests hold."""

LINES = range(1, 11)

# Rarity: card colour, and (id, effect, power, seconds) for each line. The game knows only these powers of profit and
# discount. Extra levels last until the next rebirth.
PROPS = {
    "Common": (2, (("Profit2", "ProfitBoost", 2, 900), ("Discount30", "ReducePrice", 30, 300), ("Levels5", "AddCount", 5, 0))),
    "Rare": (1, (("Profit3", "ProfitBoost", 3, 1800), ("Discount50", "ReducePrice", 50, 600), ("Levels15", "AddCount", 15, 0))),
}

TIME_JUMPS = {
    "TJ-30Min": 1800,
    **{f"TJ-{hours}h": hours * 3600 for hours in (1, 2, 3, 4, 6, 8, 12)},
    **{f"TJ-{days}d": days * 86400 for days in (1, 2, 3, 5, 7)},
}

# (effect, power at level 1, growth with each level). A speed must stay whole, and a discount below 100 per cent.
EQUIPMENT = (("ReducePrice", 25, 1.08), ("ProfitBoost", 3, 1.5), ("ProfitSpeed", 2, 2))
# Each level takes twice the pieces of the last, so this one is beyond any player's reach.
LAST_LEVEL = 18


def effect(name, kind, power, seconds, line):
    return {"id": name, "buffType": kind, "buffPower": power, "buffDuration": seconds, "buffTarget": line}


def line_props():
    for rarity, (colour, kinds) in PROPS.items():
        for name, kind, power, seconds in kinds:
            for line in LINES:
                yield rarity, colour, effect(f"{name}_{line}", kind, power, seconds, line)


def equipment():
    for line in LINES:
        for number, (kind, power, growth) in enumerate(EQUIPMENT, 1):
            yield growth, effect(f"Asset_{line}_{number}", kind, power, 0, line)


def prop_rows():
    jumps = [effect(name, "timeJump", seconds, 0, 0) | {"color": 0} for name, seconds in TIME_JUMPS.items()]
    return {
        "ConsumableProps": jumps + [row | {"color": colour} for _, colour, row in line_props()],
        "PermanentProps": [row | {"maxLevel": LAST_LEVEL, "buffPowerIndex": growth} for growth, row in equipment()],
    }


def chest_rows():
    def item(row, rarity, kind, last_level):
        return row | {"rarity": rarity, "type": kind, "maxLevel": str(last_level), "buffTargetWorld": "0"}

    usable = [item(row, rarity, "Usable", 0) for rarity, _, row in line_props()]
    return usable + [item(row, "Epic", "Special", LAST_LEVEL) for _, row in equipment()]
