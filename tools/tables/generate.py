#!/usr/bin/env python3
"""Writes the tables under resources/Configs that follow from the parameters in tuning.py, props.py and missions.py."""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import amounts
import lines
import milestones
import missions
import props
import rivals
import tuning
import upgrades

CONFIGS = Path(__file__).resolve().parents[2] / "resources" / "Configs"

WORLD_TABLES = {
    "ProductionData": lines.line_rows,
    "ProductionNewMathf": lines.cost_factor_rows,
    "AddtionMathfEquation": lines.block_cost_rows,
    "MilestoneData": milestones.milestone_rows,
    "VipUpgradeData": upgrades.manager_rows,
    "FameUpgradeData": upgrades.fame_upgrade_rows,
    "TowerUnlockData": upgrades.building_rows,
}


def tables():
    """(name, rows) of every table."""
    units = amounts.unit_names(lines.units_needed(tuning.WORLDS))
    yield "BigIntergaeIndexLongUnit", [{"company": name} for name in units]
    yield "productSpeedMulit", [{"mulitFloat": tuning.SPEED_CONVERSION}] * upgrades.LINE_COUNT
    yield "CounselorCostData", upgrades.counselor_rows()
    yield "VipSkillData", upgrades.skill_rows()
    for index, world in enumerate(tuning.WORLDS):
        for name, rows in WORLD_TABLES.items():
            yield f"World_{index}/{name}", rows(world)
    yield "AllPropsConfigs", props.prop_rows()
    yield "ChestRewardItem", props.chest_rows()
    for folder, world in zip(missions.FOLDERS, tuning.WORLDS[2:]):
        for name, rows in missions.tables(world):
            yield f"{folder}/{name}", {"data": rows}
    yield from rivals.tables()


def render(rows):
    """One row per line, so that tables diff and merge. A dictionary holds several tables."""
    if isinstance(rows, dict):
        return "{\n" + ",\n".join(f'"{name}": {render(part).rstrip()}' for name, part in rows.items()) + "\n}\n"
    return "[\n" + ",\n".join(json.dumps(row) for row in rows) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing, and fail if a table is stale")
    check = parser.parse_args().check
    if hasattr(sys, "set_int_max_str_digits"):
        sys.set_int_max_str_digits(0)

    stale = 0
    for name, rows in tables():
        path, text = CONFIGS / f"{name}.json", render(rows)
        if path.exists() and path.read_text() == text:
            continue
        stale += 1
        if check:
            print(f"{name} is stale: run tools/tables/generate.py", file=sys.stderr)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
            print(f"wrote {name}")
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
