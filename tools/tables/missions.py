"""The missions and the score track of an event world, scaled to that world's economy."""

import math

import upgrades

FOLDERS = ("ActivityConfig", "ActivityConfig2", "ActivityConfig3")

# A player in tier t is expected to be earning about ten to the power TIERS[t]. The game never draws from a table's
# last tier, so the one before it repeats for as long as the event lasts.
TIERS = (4, 7, 10, 13, 17, 21, 25, 28, 31, 34, 37)
ENDLESS_TIER = len(TIERS) - 2
MISSIONS_PER_TIER = 8
FAME_FROM = 17
SPECIAL_SECONDS = 1800

# Kind of mission: how many times a Normal one's score and diamonds it pays.
WORTH = {"Normal": 1, "Special": 2, "Pay": 2}

# (score, kind, parameter, count)
SCORE_TRACK = (
    (30, "Crystal", "", 10),
    (80, "timeJump", "TJ-1h", 1),
    (160, "Ticket", "", 20),
    (280, "Crystal", "", 25),
    (450, "timeJump", "TJ-4h", 1),
    (680, "Ticket", "", 50),
    (950, "Crystal", "", 50),
    (1300, "timeJump", "TJ-12h", 1),
    (1700, "Multiple", "3", 1),
    (2150, "Crystal", "", 150),
)


def score_of(tier):
    return 10 + 5 * tier


def threshold_of(tier):
    return MISSIONS_PER_TIER * sum(score_of(earlier) for earlier in range(tier))


def amount(quest, number, decade):
    """Money and fame are counted in thousandths."""
    return quest, 0, number, decade + 3


def reachable_levels(world, decade):
    """(line, level) of the lines of which a tenth of the tier's money buys a few levels, the dearest first."""
    levels = [(index, math.log(10 ** (decade - 1) / float(line.cost), float(line.growth))) for index, line in enumerate(world.lines)]
    return [(index, int(level // 5) * 5) for index, level in reversed(levels) if level >= 5]


def fame_decade(decade):
    return math.floor(math.log10(150) + (decade - 15) / 2)


def counting_goals(decade):
    """Goals that start from nothing whenever they are drawn."""
    goals = [amount(quest, number, decade) for number in (1, 3) for quest in ("claimCash", "spendCash")]
    return goals + ([amount("claimFame", 1, fame_decade(decade))] if decade >= FAME_FROM else [])


def normal_goals(world, tier):
    decade = TIERS[tier]
    if tier >= ENDLESS_TIER:  # a goal that is met already would pay again at every draw
        return counting_goals(decade)
    levels = reachable_levels(world, decade)
    managers = sum(row["price"] * 1000 ** row["priceExp"] <= 10 ** (decade + 2) for row in upgrades.manager_rows(world))
    goals = counting_goals(decade) + [amount("stockCash", 1, decade), ("managerUpgrade", 0, managers, 0)]
    goals += [("productionLevel", line, level, 0) for line, level in (levels * 2)[tier % 2 :][:2]]
    goals.append(("productionUpgrade", levels[-1][0], 10 + 5 * min(tier, 3), 0))
    return goals + ([amount("stockFame", 1, fame_decade(decade))] if decade >= FAME_FROM else [])


def mission_rows(kind, goals_of):
    rows = []
    for tier in range(len(TIERS)):
        for quest, target, number, power in goals_of(tier):
            rows.append({
                "questId": len(rows) + 1,
                "scoreCondition": threshold_of(tier),
                "questType": quest,
                "questTarget": target,
                "finishNum": number,
                "finishIndex": power,
                "score": score_of(tier) * WORTH[kind],
                "rewardType": "crystal",
                "rewardNum": (1 + tier // 3) * WORTH[kind],
                "rewardUnit": 0,
                "timeLimit": SPECIAL_SECONDS if kind == "Special" else 0,
                "missionType": kind,
            })
    return rows


def tables(world):
    """(name, rows) of an event world's four tables."""

    def money_goals(number, extra_decades):
        return lambda tier: [amount(quest, number, TIERS[tier] + extra_decades) for quest in ("claimCash", "spendCash")]

    yield "MissionNormalConfig", mission_rows("Normal", lambda tier: normal_goals(world, tier))
    yield "MissionSpecialConfig", mission_rows("Special", money_goals(5, -1))
    yield "MissionPayConfig", mission_rows("Pay", money_goals(1, 1))
    yield "MissionScoreReward", [
        {"ID": index, "UnlockPoint": score, "RewardType": kind, "RewardPara": parameter, "RewardNum": count, "RewardPower": 0}
        for index, (score, kind, parameter, count) in enumerate(SCORE_TRACK)
    ]
