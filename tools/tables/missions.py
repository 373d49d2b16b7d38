"""The missions and the score track of an event world, scaled to that world's economy."""

import math

import upgrades

FOLDERS = ("ActivityConfig", "ActivityConfig2", "ActivityConfig3")

# Tier t asks for money between ten to the powers TIERS[t] and TIERS[t + 1]. The tiers are narrowest where most players
# end, so that every visit finishes something. They run on far beyond what boosters reach, because a player who outgrew
# the last one could claim its diamonds without end. tests/events/MissionBalanceTest.cpp plays the tables.
TIERS = (*range(3, 27, 2), *range(27, 36), *range(36, 73, 3))
# Six visits a day, with no boosters, get through this tier's missions in the slowest world.
PAR_TIER = TIERS.index(31)
MISSIONS_PER_TIER = 7
FAME_FROM = 17
SPECIAL_SECONDS = 1800

# Kind of mission: how many times a Normal one's score and diamonds it pays.
WORTH = {"Normal": 1, "Special": 2, "Pay": 2}

# (score, kind, parameter, count). The panel has ten steps. The multiplier holds in the event's world, so it comes early.
SCORE_TRACK = (
    (30, "Crystal", "", 10),
    (90, "timeJump", "TJ-1h", 1),
    (180, "Ticket", "", 20),
    (300, "Multiple", "3", 1),
    (480, "Crystal", "", 25),
    (700, "timeJump", "TJ-4h", 1),
    (950, "Ticket", "", 50),
    (1250, "Crystal", "", 50),
    (1600, "timeJump", "TJ-12h", 1),
    (2000, "Crystal", "", 150),
)


def score_of(tier):
    return 10 + 5 * (tier // 4)


def diamonds_of(tier):
    return 1 if tier < 12 else 2


def threshold_of(tier):
    return MISSIONS_PER_TIER * sum(score_of(earlier) for earlier in range(tier))


def decade_at(tier, depth):
    """The power of ten at a depth, from 0 to 1, into a tier."""
    return TIERS[tier] + depth * (TIERS[min(tier + 1, len(TIERS) - 1)] - TIERS[tier])


def amount(quest, decade):
    """A round goal of about ten to the power `decade`. Money and fame are counted in thousandths."""
    number = min((1, 2, 3, 5, 8), key=lambda digit: abs(math.log10(digit) - decade % 1))
    return quest, 0, number, math.floor(decade) + 3


def fame_decade(decade):
    return math.log10(150) + (decade - 15) / 2


def level_goal(world, decade, turn):
    """A level that costs about ten to the power `decade` in all. `turn` picks among the lines that get that far."""
    levels = [math.log(10 ** (decade - 1) / float(line.cost), float(line.growth)) for line in world.lines]
    goals = [("productionLevel", line, int(level // 5) * 5, 0) for line, level in enumerate(levels) if level >= 5]
    return goals[turn % len(goals)]


def upgrade_goal(world, tier, turn, count):
    _, line, _, _ = level_goal(world, TIERS[tier], turn)
    return "productionUpgrade", line, count, 0


def manager_goals(world, decade):
    """None for the whole list: once that is sold out, the game counts no managers."""
    prices = [row["price"] * 1000 ** row["priceExp"] / 1000 for row in upgrades.manager_rows(world)]
    affordable = sum(price <= 10**decade for price in prices)
    return [("managerUpgrade", 0, affordable, 0)] if affordable < len(prices) else []


def normal_goals(world, tier):
    goals = [
        amount("spendCash", decade_at(tier, 0.15)),
        level_goal(world, decade_at(tier, 0), tier),
        amount("stockCash", decade_at(tier, 0.3)),
        *manager_goals(world, decade_at(tier, 0.2)),
        level_goal(world, decade_at(tier, 0.5), tier + 5),
        amount("claimCash", decade_at(tier, 0.7)),
        upgrade_goal(world, tier, tier + 3, 15 if tier < 2 else 25),
    ]
    if TIERS[tier] >= FAME_FROM:
        goals.append(amount(("claimFame", "stockFame")[tier % 2], fame_decade(TIERS[tier] - 1)))
    return goals


def special_goals(world, tier):
    """Within reach of one visit."""
    return [amount("claimCash", TIERS[tier]), amount("spendCash", TIERS[tier]), upgrade_goal(world, tier, tier + 7, 10)]


def pay_goals(world, tier):
    decade = decade_at(tier, 0.9)
    return [amount("claimCash", decade), amount("spendCash", decade), level_goal(world, decade, tier + 2)]


def mission_rows(world, kind, goals_of):
    rows = []
    for tier in range(len(TIERS)):
        for quest, target, number, power in goals_of(world, tier):
            rows.append({
                "questId": len(rows) + 1,
                "scoreCondition": threshold_of(tier),
                "questType": quest,
                "questTarget": target,
                "finishNum": number,
                "finishIndex": power,
                "score": score_of(tier) * WORTH[kind],
                "rewardType": "crystal",
                "rewardNum": diamonds_of(tier) * WORTH[kind],
                "rewardUnit": 0,
                "timeLimit": SPECIAL_SECONDS if kind == "Special" else 0,
                "missionType": kind,
            })
    return rows


def tables(world):
    """(name, rows) of an event world's four tables."""
    for kind, goals_of in (("Normal", normal_goals), ("Special", special_goals), ("Pay", pay_goals)):
        yield f"Mission{kind}Config", mission_rows(world, kind, goals_of)
    yield "MissionScoreReward", [
        {"ID": index, "UnlockPoint": score, "RewardType": kind, "RewardPara": parameter, "RewardNum": count, "RewardPower": 0}
        for index, (score, kind, parameter, count) in enumerate(SCORE_TRACK)
    ]
