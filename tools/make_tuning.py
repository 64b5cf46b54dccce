#!/usr/bin/env python3
"""Writes assets/data/DataCharacter.json, the fighter tuning asset the game loads.

The asset is generated because its 103 stats records and six twelve-row decision tables
follow a few rules (stats grow with the roster number, a form is stronger than its normal
member, a difficulty reacts faster and attacks more), which are easier to read and change
here than across thousands of JSON lines. Run it from anywhere after changing a rule:

    python3 tools/make_tuning.py

Effect names are resolved to their values through fight/EffectEnum.h, so the lists stay
right when members are added.
"""

import pathlib
import re

from asset_json import dump

# Every fighter shows the shared fighter skeleton until each has its own idle art.
IDLE_SKELETON = "anim/FighterSkeleton"

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "assets" / "data" / "DataCharacter.json"


def effect_values():
    text = (ROOT / "fight" / "EffectEnum.h").read_text()
    return {name: int(value) for name, value in re.findall(r"^\s*(\w+) = (\d+),", text, re.M)}


EFFECTS = effect_values()

# Shared tuning. The arena is 22 units wide so that a 7.5-unit dash never crosses it;
# walking is speedMove x 0.02 = 6 units a second. Costs fit a 1000-point energy bar that
# a charge fills in 8 s: a shot 2 %, a dash 6 %, the other skill 30 %, the ultimate 40 %.
# The first-run tutorial's bar holds 400, so its ultimate step is paid with a full bar.
GENERAL = {
    "topBound": 4.8,
    "bottomBound": -3.2,
    "leftBound": -11.0,
    "rightBound": 11.0,
    "speedMove": 300.0,
    "speedRotate": 2.0,
    "speedKnockBack": 8.0,
    "speedPushBack": 5.0,
    "maxRangeCombo": 2.0,
    "timeMoveInCombo": 0.15,
    "timeFreezeeKnockBack": 0.5,
    "timeFreezeePush": 0.8,
    "timeFreezeeLock": 0.8,
    "timeTuLuc": 1.0,
    "timeTuLuc2": 1.0,
    "consumerMpShoot": 20.0,
    "consumerMpUltimate": 400.0,
    "consumerMpAnotherSkill": 300.0,
    "consumerMpDash": 60.0,
    # Combo hits 0-4 build up to a heavy finisher; 5 the shot, 6 the ultimate, 7 the other skill.
    "listDmgVariable": [80.0, 85.0, 90.0, 100.0, 140.0, 50.0, 600.0, 400.0],
}

# Roster number -> (first id, display name of the normal member, display name of the form or
# None, effect prefixes). Ids follow CharacterID: a number with a form takes two ids.
ROSTER = [
    (1, "Talvo", None, ["Talvo1_"]),
    (2, "Talvo Stormborn", None, ["Talvo2_"]),
    (3, "Talvo Ironfist", None, ["Talvo3_"]),
    (4, "Talvo Skybreaker", None, ["Talvo4_"]),
    (5, "Talvo Sunflare", None, ["Talvo5_"]),
    (6, "Drask", None, ["Drask6_"]),
    # Number 7's template borrows a sibling's kit, so it pools both siblings' effects.
    (7, "Drask Nightfang", None, ["Drask6_", "Drask8_"]),
    (8, "Drask Ashen", None, ["Drask8_"]),
    (9, "Drask Voidstep", None, ["Drask9_"]),
    (10, "Pemmo", "Pemmo Unbound", ["Pemmo10_"]),
    (11, "Mekron XVI", "Mekron XVI Overdrive", ["Mekron16_"]),
    (12, "Mekron XVII", "Mekron XVII Overdrive", ["Mekron17_"]),
    (13, "Mekron XVIII", "Mekron XVIII Overdrive", ["Mekron18_"]),
    (14, "Mekron XXI", "Mekron XXI Overdrive", ["Mekron21_"]),
    (15, "Vershal", "Vershal Reborn", ["Vershal_"]),
    (16, "Zyrax", "Zyrax Eclipse", ["Zyrax_"]),
    (17, "Bolgar", "Bolgar Titan", ["Bolgar_"]),
    (18, "Sevrin", None, ["Sevrin18_", "Sevrin_"]),
    (19, "Sevrin Tidecaller", None, ["Sevrin19_", "Sevrin_"]),
    (20, "Tamrel", None, ["Tamrel_"]),
    (21, "Tamrel Frostbane", None, ["Tamrel_"]),
    (22, "Quorrik", None, ["Quorrik_"]),
    (23, "Quorrik Stoneheart", None, ["Quorrik_"]),
    (24, "Pockle", "Pockle Giant", ["Pockle_"]),
    (25, "Grubbin", "Grubbin Rampage", ["Grubbin_"]),
    (26, "Keshin", None, ["Keshin26_"]),
    (27, "Keshin Windblade", None, ["Keshin27_"]),
    (28, "Keshin Thunderpalm", None, ["Keshin28_"]),
    (29, "Keshin Emberveil", None, ["Keshin29_"]),
    (30, "Ravik", None, ["Ravik30_"]),
    (31, "Ravik Hollowsong", None, ["Ravik31_"]),
    (32, "Ravik Bladewind", None, ["Ravik32_"]),
    (33, "Lioren", "Lioren Radiant", ["Lioren_"]),
    (34, "Ombren", "Ombren Umbral", ["Ombren_"]),
    (35, "Corvane", "Corvane Wrath", ["Corvane_"]),
    (36, "Marlo", None, ["Marlo36_"]),
    (37, "Marlo Quickstep", None, ["Marlo37_"]),
    (38, "Marlo Cinder", None, ["Marlo38_"]),
    (39, "Tesken", None, ["Tesken39_"]),
    (40, "Tesken Gale", None, ["Tesken40_"]),
    (41, "Belloc", None, ["Belloc_"]),
    (42, "Belloc Warden", None, ["Belloc_"]),
    (43, "Wisla", "Wisla Bloom", ["Wisla_"]),
    (44, "Cogram", "Cogram Colossus", ["Cogram_"]),
    (45, "Harvok", "Harvok Berserk", ["Harvok_"]),
    (46, "Dunmere", "Dunmere Abyssal", ["Delmak_"]),
    (47, "Urgath", None, ["Urgath47_"]),
    (48, "Urgath Bonecrusher", None, ["Urgath48_"]),
    (49, "Morrek", "Morrek Dread", ["Morrek_"]),
    (50, "Tessaly", None, ["Tessaly50_"]),
    (51, "Tessaly Starlight", None, ["Tessaly51_"]),
    (52, "Arkel", "Arkel Prime", ["Arkel_"]),
    (53, "Caldor", "Caldor Inferno", ["Caldor_"]),
    (54, "Brannoc", "Brannoc Juggernaut", ["Brannoc_"]),
    (55, "Slivver", "Slivver Venom", ["Slivver_"]),
    (56, "Halvard", "Halvard Stormlord", ["Halvard_"]),
    (57, "Gromm", "Gromm Earthshaker", ["Gromm_"]),
    (58, "Avenor", "Avenor Exalted", ["Avenor_"]),
    (59, "Kastor", "Kastor Phantom", ["Kastor_"]),
    (60, "Quellin", "Quellin Tempest", ["Quellin_"]),
    (61, "Telvar", "Telvar Sovereign", ["Telvar_"]),
    (62, "Virrow", "Virrow Nova", ["Virrow_"]),
]

# Custom hero classes: (normal id, effect prefix, atk, maxHp, maxPower, crit of the normal member).
# Their names are the player's own, so strName stays empty.
CUSTOM = [
    (189, "CustomWarriors_", 110, 3900, 1000, 6),  # sturdy
    (191, "CustomNinja_", 115, 3300, 1000, 14),  # quick and critical
    (193, "CustomPirate_", 112, 3600, 1100, 9),  # balanced, a larger bar
    (195, "CustomSuper_", 125, 3500, 1000, 8),  # hard hitting
    (197, "CustomGod_", 120, 3700, 1200, 10),  # the strongest class
]


def effects_of(prefixes):
    values = []
    for prefix in prefixes:
        values += [value for name, value in EFFECTS.items() if name.startswith(prefix) and value not in values]
    assert values, prefixes
    return sorted(values)


def stats(atk, hp, power, crit):
    return {"atk": float(atk), "maxHp": float(hp), "maxPower": float(power), "crit": float(crit)}


def roster_stats(number):
    # Later roster numbers are stronger; a small fixed pattern keeps neighbours apart.
    progress = (number - 1) / 61
    spread = (number * 37) % 7 - 3
    return stats(round(95 + 40 * progress + spread), round(3000 + 1000 * progress + 40 * spread),
                 1000 + 100 * (number % 3 == 0), round(5 + 8 * progress + (number % 4)))


def form_stats(base):
    return stats(round(base["atk"] * 1.2), round(base["maxHp"] * 1.15), base["maxPower"], base["crit"] + 3)


def record(id_, name, idle, values, effects):
    return {"name": id_, "strName": name, "assetReferenceIdle": idle, **values, "listTagEffect": effects}


def private_records():
    # 0 is the random entry (its idle skeleton shows while an opponent is drawn); 1 is the
    # custom hero's place in the roster, named and drawn as the player's own hero.
    records = [record(0, "Random", IDLE_SKELETON, roster_stats(1), []),
               record(1, "", "", form_stats(stats(*CUSTOM[0][2:])), [])]
    next_id = 2
    for number, name, form_name, prefixes in ROSTER:
        effects = effects_of(prefixes)
        base = roster_stats(number)
        records.append(record(next_id, name, IDLE_SKELETON, base, effects))
        next_id += 1
        if form_name:
            records.append(record(next_id, form_name, IDLE_SKELETON, form_stats(base), effects))
            next_id += 1
    assert next_id == 93, next_id
    return records


def custom_records():
    records = []
    for id_, prefix, *values in CUSTOM:
        base = stats(*values)
        effects = effects_of([prefix])
        records += [record(id_, "", "", base, effects), record(id_ + 1, "", "", form_stats(base), effects)]
    return records


STATE = {"None": -1, "Thinking": 0, "MoveFollow": 1, "MoveDodge": 2, "AttackCombo": 3, "Shoot": 4, "Ultimate": 5,
         "OtherSkill": 6, "PowerUp": 7, "Def": 8, "MoveFarAway": 9, "TranformMode": 10, "Dash": 11}

# Decision rows of the standard rules, weights by difficulty: Easy, Normal, Hard, Extreme,
# Training. Harder opponents attack and guard more and pause less; the training partner
# mostly pauses. Rows 9 to 11 serve only the PVP rules; they are filled the same way.
STANDARD_ROWS = [
    ("Idle, in range, low energy", [
        ("AttackCombo", 35, 45, 55, 60, 20), ("Def", 5, 10, 10, 10, 10), ("MoveDodge", 10, 10, 10, 10, 10),
        ("MoveFarAway", 10, 10, 10, 10, 10), ("Thinking", 40, 25, 15, 10, 50)]),
    ("Idle, in range, medium energy", [
        ("AttackCombo", 35, 40, 45, 45, 20), ("Shoot", 5, 10, 10, 10, 5), ("OtherSkill", 0, 5, 10, 15, 0),
        ("Dash", 5, 5, 5, 5, 0), ("Def", 5, 10, 10, 10, 10), ("MoveDodge", 10, 10, 10, 10, 10),
        ("Thinking", 40, 20, 10, 5, 55)]),
    ("Idle, in range, high energy", [
        ("AttackCombo", 30, 35, 35, 35, 20), ("Ultimate", 5, 10, 15, 20, 0), ("OtherSkill", 5, 10, 10, 10, 5),
        ("TranformMode", 0, 5, 5, 5, 0), ("Shoot", 5, 5, 5, 5, 5), ("Def", 5, 5, 10, 10, 10),
        ("MoveDodge", 10, 10, 10, 10, 10), ("Thinking", 40, 20, 10, 5, 50)]),
    ("Idle, out of range, low energy", [
        ("MoveFollow", 40, 45, 45, 45, 30), ("PowerUp", 15, 20, 25, 25, 10), ("MoveDodge", 10, 10, 10, 10, 10),
        ("Shoot", 5, 5, 10, 15, 0), ("Thinking", 30, 20, 10, 5, 50)]),
    ("Idle, out of range, medium energy", [
        ("MoveFollow", 40, 40, 35, 35, 30), ("Shoot", 10, 15, 15, 15, 5), ("Dash", 5, 5, 10, 10, 0),
        ("PowerUp", 10, 10, 10, 10, 10), ("OtherSkill", 0, 5, 10, 10, 0), ("MoveDodge", 10, 10, 10, 10, 10),
        ("Thinking", 25, 15, 10, 10, 45)]),
    ("Idle, out of range, high energy; a failed transformation", [
        ("MoveFollow", 40, 35, 30, 25, 30), ("Ultimate", 5, 10, 15, 20, 0), ("OtherSkill", 5, 10, 10, 10, 5),
        ("TranformMode", 0, 5, 10, 10, 0), ("Shoot", 10, 10, 10, 10, 5), ("Dash", 5, 5, 5, 10, 0),
        ("PowerUp", 5, 5, 5, 5, 10), ("Thinking", 30, 20, 15, 10, 50)]),
    ("A player shot is near", [
        ("Def", 20, 30, 40, 45, 10), ("MoveDodge", 20, 25, 25, 25, 10), ("Dash", 0, 5, 10, 15, 0),
        ("Shoot", 5, 5, 5, 5, 0), ("Thinking", 55, 35, 20, 10, 80)]),
    ("A player skill is near", [
        ("Def", 25, 35, 45, 50, 15), ("MoveDodge", 15, 20, 20, 20, 10), ("MoveFarAway", 10, 10, 10, 10, 5),
        ("Dash", 0, 5, 10, 15, 0), ("Thinking", 50, 30, 15, 5, 70)]),
    ("The player's attack is near", [
        ("Def", 25, 35, 45, 50, 15), ("AttackCombo", 10, 15, 15, 15, 5), ("MoveFarAway", 15, 15, 15, 15, 10),
        ("Dash", 0, 5, 10, 15, 0), ("Thinking", 50, 30, 15, 5, 70)]),
    ("Player knocked back, out of range, low energy", [
        ("PowerUp", 30, 35, 35, 35, 30), ("MoveFollow", 30, 35, 40, 40, 20), ("Shoot", 5, 10, 15, 20, 0),
        ("Thinking", 35, 20, 10, 5, 50)]),
    ("Player knocked back, in range, energy not low", [
        ("AttackCombo", 40, 45, 45, 45, 30), ("OtherSkill", 5, 10, 15, 15, 0), ("Ultimate", 0, 5, 10, 15, 0),
        ("Shoot", 10, 10, 10, 10, 10), ("Thinking", 45, 30, 20, 15, 60)]),
    ("Player knocked back, out of range, energy not low", [
        ("Shoot", 15, 20, 20, 20, 10), ("Ultimate", 0, 5, 10, 15, 0), ("OtherSkill", 5, 10, 10, 10, 0),
        ("Dash", 5, 5, 10, 10, 0), ("MoveFollow", 35, 35, 35, 35, 30), ("Thinking", 40, 25, 15, 10, 60)]),
]

# The PVP opponent reads the player's state; its rows answer it. Row 1 is never drawn by
# the PVP rules and keeps the hard standard row.
REAL_ROWS = [
    ("Player guarding, in range, answer not exact, energy low or medium", [
        ("AttackCombo", 30), ("Shoot", 10), ("MoveDodge", 15), ("MoveFarAway", 15), ("Dash", 10),
        ("Thinking", 20)]),
    ("Idle, in range, medium energy", [(state, weights[2]) for state, *weights in STANDARD_ROWS[1][1]]),
    ("Player guarding, in range, answer not exact, energy high", [
        ("AttackCombo", 25), ("Ultimate", 20), ("OtherSkill", 20), ("TranformMode", 5), ("Shoot", 10),
        ("MoveFarAway", 10), ("Thinking", 10)]),
    ("Player guarding, out of range, energy high", [
        ("MoveFollow", 30), ("Shoot", 20), ("Ultimate", 15), ("OtherSkill", 15), ("TranformMode", 5),
        ("Thinking", 15)]),
    ("Player shooting or using a skill, in range, answer not exact", [
        ("Def", 30), ("MoveDodge", 20), ("Dash", 15), ("AttackCombo", 20), ("Thinking", 15)]),
    ("Player shooting or using a skill, out of range, answer not exact; a failed transformation", [
        ("MoveDodge", 25), ("Def", 20), ("Dash", 10), ("Shoot", 15), ("MoveFollow", 15), ("Thinking", 15)]),
    ("Player idle or charging, in range", [
        ("AttackCombo", 45), ("Shoot", 10), ("OtherSkill", 10), ("Ultimate", 10), ("Dash", 5), ("Thinking", 20)]),
    ("Player idle or charging, out of range", [
        ("MoveFollow", 40), ("Shoot", 20), ("PowerUp", 15), ("Ultimate", 5), ("OtherSkill", 5), ("Dash", 5),
        ("Thinking", 10)]),
    ("Player attacking and close, answer not exact; player knocked back, in range, low energy", [
        ("AttackCombo", 30), ("Def", 25), ("MoveFarAway", 20), ("Dash", 5), ("Thinking", 20)]),
    ("Player knocked back, out of range, low energy", [
        ("PowerUp", 40), ("MoveFollow", 35), ("Shoot", 10), ("Thinking", 15)]),
    ("Player knocked back, in range, energy not low", [
        ("AttackCombo", 45), ("OtherSkill", 15), ("Ultimate", 15), ("Shoot", 10), ("Thinking", 15)]),
    ("Player knocked back, out of range, energy not low", [
        ("Shoot", 25), ("Ultimate", 15), ("OtherSkill", 15), ("Dash", 10), ("MoveFollow", 25), ("Thinking", 10)]),
]


def bands(weights):
    """Consecutive bands over 0 to 100 in list order; bands of weight 0 are left out."""
    assert sum(weight for _, weight in weights) == 100, weights
    conditions, start = [], 0
    for state, weight in weights:
        if weight == 0:
            continue
        conditions.append({"npcState": STATE[state], "percent": float(weight), "minPercent": float(start),
                           "maxPercent": float(start + weight)})
        start += weight
    return conditions


def decision_table(rows):
    assert len(rows) == 12
    return {"listMakeDecision": [{"Description": label, "listCondition": bands(weights)} for label, weights in rows]}


def standard_table(column):
    return decision_table([(label, [(state, weights[column]) for state, *weights in cells])
                           for label, cells in STANDARD_ROWS])


# Per difficulty (ModeNpc 0 to 5): thinking pauses shorten and danger radii grow with the
# difficulty, so a harder opponent sees shots and skills coming earlier. In range (2.5) is
# where a 2-unit combo lunge reaches; close (1.2 to 2.0) ends a walk before the fighters meet.
PARAMS = [
    # mode, table, follow, dodge, far away, thinking, power up, shot, skill, combo, next shoot/ult/skill/def
    (0, standard_table(0), 2.5, 1.2, 1.2, 1.4, 1.5, 2.0, 3.0, 1.4, (20, 10, 10, 20)),
    (1, standard_table(1), 2.0, 1.0, 1.0, 0.9, 2.0, 2.5, 3.5, 1.6, (30, 20, 20, 30)),
    (2, standard_table(2), 1.6, 0.9, 0.8, 0.6, 2.5, 3.0, 4.0, 1.8, (40, 30, 30, 40)),
    (3, standard_table(3), 1.2, 0.8, 0.6, 0.35, 3.0, 3.5, 4.5, 2.0, (50, 40, 40, 50)),
    (4, standard_table(4), 3.0, 1.5, 1.5, 2.0, 1.0, 1.5, 2.5, 1.2, (10, 0, 0, 10)),
    (5, decision_table(REAL_ROWS), 1.5, 0.9, 0.8, 0.5, 2.5, 3.0, 4.0, 1.8, (40, 30, 30, 40)),
]


def params():
    result = []
    for mode, table, follow, dodge, far, think, power, shot, skill, combo, percents in PARAMS:
        result.append({
            "modeNpc": mode, "decisionData": table, "rangeAttack": 2.5, "maxTimeMoveFollow": follow,
            "maxTimeMoveDodge": dodge, "maxTimeMoveFarAway": far, "maxTimeThinking": think,
            "maxTimePowerUp": power, "rangeDangerShoot": shot, "rangeDangerSkill": skill,
            "rangeDangerComboAtk": combo, "startMana": 0.5, "percentCanNextShoot": float(percents[0]),
            "percentCanNextUltimate": float(percents[1]), "percenCanNextAnotherSkill": float(percents[2]),
            "percentCanNextDef": float(percents[3])})
    return result


def main():
    asset = {"dataGeneral": GENERAL, "listDataPrivate": private_records(), "listDataCustom": custom_records(),
             "listDataModeNpc": params()}
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(dump(asset) + "\n")


if __name__ == "__main__":
    main()
