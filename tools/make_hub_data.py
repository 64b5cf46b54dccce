#!/usr/bin/env python3
"""Writes the data hub's starting values and the mode and economy data assets.

The files follow a handful of rules (a story of ten chapters that grows harder level by
level, a collection with one record per roster fighter, bosses that grow stronger through
the day, reward tables that grow with difficulty), which are easier to read and change here
than across thousands of JSON lines. Run it from anywhere after changing a rule:

    python3 tools/make_hub_data.py

Fighter names, stats and effect lists come from assets/data/DataCharacter.json, fighter ids
from core/records/CharacterID.h and effect values from fight/EffectEnum.h, so the files stay
in step with the tuning asset and the enumerations.
"""

import json
import pathlib
import re

from asset_json import dump

# Every fighter shows the shared fighter skeleton until each has its own idle art.
IDLE_SKELETON = "anim/FighterSkeleton"

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "assets" / "data"


def enum_values(header):
    text = (ROOT / header).read_text()
    return {name: int(value) for name, value in re.findall(r"^\s*(\w+) = (-?\d+),", text, re.M)}


IDS = enum_values("core/records/CharacterID.h")
EFFECTS = enum_values("fight/EffectEnum.h")
TUNING = {record["name"]: record for record in json.loads((DATA / "DataCharacter.json").read_text())["listDataPrivate"]}

NUMBER_ALL_MAP = 180
CHAPTERS = 10
LEVELS_PER_CHAPTER = 18
LEADER_NODE, BOSS_NODE = 8, 17

# UnlockType, TranformState, RewardType, ModeNpc and IapEnum values.
NONE, COIN, GEMS, ADS, IAP, SPIN, DAILY, CAMPAIGN, COMING_SOON = 0, 1, 2, 3, 4, 5, 6, 7, 8
CAN_NOT, AWAKEN, NEW_MODE = 0, 1, 2
GOLD, GEM, CHARACTER, PACK_CHARACTER, TICKET = 0, 1, 2, 3, 4
EASY, NORMAL, HARD, EXTREME = 0, 1, 2, 3

# --- The collection ----------------------------------------------------------------------

# A fighter with a second form is picked by its form id and begins each fight as its
# normal member; a fighter with one form carries its own id in both places.
ROSTER = []  # (picked id, normal-form id)
for name, value in IDS.items():
    if not 2 <= value <= 92 or name.endswith("Normal"):
        continue
    ROSTER.append((value, IDS[name[: -len("Form")] + "Normal"] if name.endswith("Form") else value))

STARTING_FIGHTERS = [2, 3, 6, 7, 12]  # owned at the first run; 6 is the tutorial's fighter
# Fighter 6 transforms into a fresh object of its own template: the tutorial's last step
# waits for the fighter that a transformation creates.
NEW_OBJECT_SINGLE_FORM = {6}
COMING_SOON_FIGHTERS = [86, 88, 92]
CHAPTER_REWARDS = [10, 20, 30, 40, 47, 56, 66, 74, 84, 90]  # the boss of each chapter
SPIN_PRIZE, SPIN_COUNT_FIGHTER, SPINS_NEEDED = 62, 76, 50.0
DAILY_DAY7, DAILY_DAY14 = 28, 80

# Fighter packs by catalogue position (the IapEnum value) with their currency lines. Amounts
# stay above every fighter id so that a currency line never reads as a fighter of the pack.
PACKS = {
    2: ([16], [(GOLD, 10000), (GEM, 400)]),
    3: ([18, 22], [(GOLD, 15000)]),
    4: ([24, 26], [(GOLD, 20000)]),
    5: ([34, 36], [(GEM, 500)]),
    6: ([45, 49], [(GOLD, 25000)]),
    7: ([58, 60], [(GEM, 600)]),
    8: ([64, 68, 72, 78, 82], [(GOLD, 50000), (GEM, 1000)]),
    9: ([50, 51], [(GOLD, 30000)]),
    10: ([69, 70], [(GEM, 800)]),
}


def collection_record(name, normal, transform, unlock, value=0.0):
    return {"name": name, "normalFormName": normal, "tranformState": transform, "unlockType": unlock,
            "valueUnlock": float(value), "numberWatchedAds": 0.0, "numberUsedSpin": 0.0, "isUsedTrial": False}


def fixed_unlocks():
    unlocks = {id_: (NONE, 0) for id_ in STARTING_FIGHTERS}
    unlocks.update({id_: (COMING_SOON, 0) for id_ in COMING_SOON_FIGHTERS})
    unlocks.update({id_: (CAMPAIGN, 0) for id_ in CHAPTER_REWARDS})
    unlocks.update({SPIN_PRIZE: (SPIN, 1), SPIN_COUNT_FIGHTER: (SPIN, SPINS_NEEDED)})
    unlocks.update({DAILY_DAY7: (DAILY, 0), DAILY_DAY14: (DAILY, 0)})
    for fighters, _ in PACKS.values():
        unlocks.update({id_: (IAP, 0) for id_ in fighters})
    return unlocks


def bought_unlock(order, id_):
    # The others are bought or watched for, in a repeating pattern; prices grow with the id.
    kind = [COIN, COIN, ADS, GEMS][order % 4]
    if kind == COIN:
        return COIN, 5000 + 500 * (id_ // 5) * 5
    if kind == GEMS:
        return GEMS, 100 + 50 * (id_ // 10)
    return ADS, 3 + id_ // 20


def collection_template():
    unlocks = fixed_unlocks()
    # 0 is the random entry; 1 is the custom hero's place, revealed by story progress.
    records = [collection_record(0, 0, CAN_NOT, NONE), collection_record(1, 1, CAN_NOT, CAMPAIGN)]
    order = 0
    for id_, normal in ROSTER:
        if id_ in unlocks:
            unlock, value = unlocks[id_]
        else:
            unlock, value = bought_unlock(order, id_)
            order += 1
        transform = NEW_MODE if id_ != normal or id_ in NEW_OBJECT_SINGLE_FORM else AWAKEN
        records.append(collection_record(id_, normal, transform, unlock, value))
    return records


# Custom classes k = 0 to 4: (unlock type, value). The first class is the player's from the start.
CLASS_UNLOCKS = [(NONE, 0), (COIN, 30000), (ADS, 5), (GEMS, 300), (GEMS, 600)]


def custom_list():
    records = []
    for k, (unlock, value) in enumerate(CLASS_UNLOCKS):
        normal, form = 189 + 2 * k, 190 + 2 * k
        records.append(collection_record(normal, normal, CAN_NOT, unlock, value))
        records.append(collection_record(form, normal, NEW_MODE, unlock, value))
    return records


# --- Campaign opponents -------------------------------------------------------------------

THEMES = ["Dust", "Mire", "Frost", "Cinder", "Thorn", "Storm", "Bone", "Tide", "Rune", "Void"]
CREEP_ROLES = ["Scout", "Raider", "Brute", "Archer", "Lancer", "Shaman", "Sentry", "Stalker", "Bruiser", "Marauder",
               "Warden", "Reaver"]
ELITE_TITLES = ["Captain", "Warlock", "Champion", "Overlord"]


def campaign_ids(campaign):
    prefix = f"Cam{campaign}"
    creeps = [IDS[f"{prefix}C{n}"] for n in range(1, 13)]
    elites = [IDS[f"{prefix}E{n}"] for n in range(1, 5)]
    return creeps, elites


def creep_name(id_):
    campaign = (id_ - 199) // 16 + 1
    creeps, elites = campaign_ids(campaign)
    theme = THEMES[campaign - 1]
    if id_ in elites:
        return f"{theme} {ELITE_TITLES[elites.index(id_)]}"
    return f"{theme} {CREEP_ROLES[creeps.index(id_)]}"


def elite_effects(campaign):
    return sorted(value for name, value in EFFECTS.items() if name.startswith(f"EliteCam{campaign}_"))


def creep_data():
    return {"listCreep": [{"creepEnum": id_, "creepName": creep_name(id_), "sprCreep": f"Creep/{id_}"}
                          for id_ in range(199, 359)]}


# --- Story --------------------------------------------------------------------------------


def stats_record(id_, name, atk, hp, power, crit, effects):
    return {"name": id_, "strName": name, "assetReferenceIdle": IDLE_SKELETON, "atk": float(round(atk)),
            "maxHp": float(round(hp)), "maxPower": float(power), "crit": float(round(crit)),
            "listTagEffect": effects}


# Leaders of chapters 0 to 9 (node 8); the bosses (node 17) are the chapter reward fighters.
CHAPTER_LEADERS = [4, 8, 14, 27, 41, 52, 54, 65, 78, 82]
# Nodes 0 to 17 of a chapter: creep ("C", index), elite ("E", index), leader or boss.
CHAPTER_NODES = [("C", 0), ("C", 1), ("E", 0), ("C", 2), ("C", 3), ("C", 4), ("C", 5), ("E", 1), ("L", 0),
                 ("C", 6), ("C", 7), ("E", 2), ("C", 8), ("C", 9), ("C", 10), ("C", 11), ("E", 3), ("B", 0)]
# Difficulty by chapter; leader and boss levels play one step harder.
CHAPTER_MODES = [EASY, EASY, NORMAL, NORMAL, NORMAL, HARD, HARD, HARD, EXTREME, EXTREME]


def conversation(level, kind, speakers):
    return [{"idTold": speaker, "stringConversation": f"STORY_{level + 1}_{kind}_{line + 1}"}
            for line, speaker in enumerate(speakers)]


def dialogue(level, node):
    # Every level of the first chapter talks; later, the first fight of a chapter, its leader
    # and its boss; the other levels fight at once.
    if level >= LEVELS_PER_CHAPTER and node not in (0, LEADER_NODE, BOSS_NODE):
        return [], [], []
    player, npc = 0, 1
    return (conversation(level, "START", [npc, player, npc]), conversation(level, "WIN", [npc, player]),
            conversation(level, "LOSE", [npc]))


def story_level(level):
    chapter, node = divmod(level, LEVELS_PER_CHAPTER)
    progress = level / (NUMBER_ALL_MAP - 1)
    kind, index = CHAPTER_NODES[node]
    creeps, elites = campaign_ids(chapter + 1)
    mode = CHAPTER_MODES[chapter]
    if kind == "C":
        id_ = creeps[index]
        opponent = stats_record(id_, creep_name(id_), 70 + 90 * progress, 2000 + 3000 * progress, 1000,
                                5 + 10 * progress, [])
    elif kind == "E":
        id_ = elites[index]
        opponent = stats_record(id_, creep_name(id_), 85 + 105 * progress, 2600 + 3900 * progress, 1000,
                                7 + 12 * progress, elite_effects(chapter + 1))
    else:
        id_ = CHAPTER_LEADERS[chapter] if kind == "L" else CHAPTER_REWARDS[chapter]
        tuning = TUNING[id_]
        scale = 1.0 + 0.35 * progress + (0.1 if kind == "B" else 0.0)
        opponent = stats_record(id_, tuning["strName"], tuning["atk"] * scale, tuning["maxHp"] * scale,
                                tuning["maxPower"], tuning["crit"] + 5 * progress, list(tuning["listTagEffect"]))
        mode = min(mode + 1, EXTREME)
    weight = {"C": 1, "E": 2, "L": 3, "B": 5}[kind]
    gold = (200 + 10 * level) * weight
    gems = (2 + level // 20) * weight
    start, win, lose = dialogue(level, node)
    return {"characterStoryData": opponent, "modeNPC": mode, "rewardGoldStory": gold, "rewardGemsStory": gems,
            "rewardGoldStorySecond": gold // 4, "rewardGemsStorySecond": 0, "listConversationStart": start,
            "listConversationEndWin": win, "listConversationEndLose": lose}


def story_data():
    return {"elementStoryData": [story_level(level) for level in range(NUMBER_ALL_MAP)]}


def star_milestones(chapter):
    # At 18, 36 and 54 stars of a chapter.
    steps = [(GOLD, 2000 + 1000 * chapter), (GEM, 20 + 10 * chapter), (GOLD, 6000 + 3000 * chapter)]
    return {"totalStarsCollected": 0.0, "rewardSteps": [{"typeReward": t, "valueReward": v} for t, v in steps],
            "isClaimeds": [False] * 3, "isCanClaims": [False] * 3}


def story_save():
    return {"characterSelect": 0, "maxIndexOpen": 0, "currentMapOpen": 0, "listStars": [0] * NUMBER_ALL_MAP,
            "isFirstWins": [False] * NUMBER_ALL_MAP,
            "listRewardCollectionStarInStoryMode": [star_milestones(chapter) for chapter in range(CHAPTERS)]}


def tourament_save():
    lists = ["listCharacterWave1_16", "listWinCharacterWave2_8", "listLoseCharacterWave2_8",
             "listWinCharacterWave3_4", "listLoseCharacterWave3_4", "listWinCharacterWave4_2",
             "listLoseCharacterWave4_2", "listLoseCharacterWave5_1"]
    return {"wave": 0, "currentDifficult": EASY, "characterSelect": 0, **{name: [] for name in lists},
            "isWaveWin": [False] * 5, "isRecieveReward": [False] * 5, "isFirtClickGoTourament": False,
            "isStateTourament": 0}


# --- The player's records -------------------------------------------------------------------


def user_empty():
    return {
        "golds": 1000.0, "gems": 50.0, "dateTimeTrial": None, "dateTimeFreeSpin": None, "characterSelect": 6,
        "versusMode": EASY, "scoreVersus": 0.0, "isGetRotateSpin": False, "removeAds": False, "numberShowRate": 0,
        "indexCollectGoldDeals": 0, "indexCollectGemDeals": 0, "isUnlockAllCharacter": False, "indexClass": 0,
        # Parts are numbered from 1.
        "indexHair": 1, "indexWeapon": 1, "indexArmor": 1, "strCustomName": None, "indexBossWeak": 0,
        # The first boss stands at full health with no box paid; a few tickets to begin the hunt.
        "indexBossHunting": 0, "yourTicket": 5, "dateTimeEndHunting": None, "dateTimeFreeTicket": None,
        "percentHpBossHunting": 1.0, "indexRewardBossRecieve": -1, "characterIdBossHun": 0,
        "characterIdSurvival": 0, "valueIncreaseAttack": 0.0, "valueIncreaseMaxHP": 0.0, "valueIncreaseCrit": 0.0,
        "valueIncreaseMaxMP": 0.0, "valueLifeSteal": 0.0, "valueNumberTheFury": 0, "roundSurvival": 0,
        "isFirstPurchaseConvernient": False, "isFirstPurchaseGold": False, "isFirstPurchaseGem": False,
        "totalFinishVersusMatch": 0, "wonMatchVersus": 0, "totalFinishTournament": 0, "totalChampionTournament": 0,
        "totalBossDefeated": 0, "totalBossSkip": 0, "listTimeShoterFightBoss": [0] * 6, "bestScoreSurvival": 0,
        "bestGoldCollectSurvival": 0, "bestGemCollectSurvival": 0}


def data_pvp():
    return {"LPoint": 0, "isPrevMatchWin": False, "currentAI": 0, "totalNumFight": 0, "totalNumWin": 0,
            "indexRanking": 0, "userName": None, "locationCountry": 0, "avatar": 2}


def goal(id_, term, target, rewards):
    return {"questAchievementEnum": id_, "missionState": 0, "strContent": term, "targetMission": float(target),
            "numberMissionComplete": 0.0, "numberRewardReceived": 0.0,
            "listReward": [{"rewardType": t, "valueReward": float(v)} for t, v in rewards]}


def quest_data():
    return {"listQuestAchievementElement": [
        goal(0, "QUEST_LOGIN_GAME", 1, [(GOLD, 200)]),
        goal(1, "QUEST_SPIN_1_TIME", 1, [(GOLD, 300)]),
        goal(2, "QUEST_STORY_1_TIME", 1, [(GOLD, 300)]),
        goal(3, "QUEST_SURVIVAL_1_TIME", 1, [(GOLD, 300)]),
        goal(4, "QUEST_BOSSHUNT_1_TIME", 1, [(GEM, 5)]),
        goal(5, "QUEST_VERSUS_1_TIME", 1, [(GOLD, 300)]),
        goal(6, "QUEST_JOIN_TOURNAMENT", 1, [(GEM, 5)]),
        # Every quest claim counts, its own included: the other seven claimed make it claimable.
        goal(7, "QUEST_COMPLETE_ALL", 7, [(GOLD, 1000), (GEM, 10)])]}


def achievement_data():
    return {"listQuestAchievementElement": [
        goal(8, "ACHIE_LOGIN_7_DAY", 7, [(GEM, 20)]),
        goal(9, "ACHIE_VERSUS_10_TIME", 10, [(GOLD, 1500)]),
        goal(10, "ACHIE_SURVIVAL_10_TIME", 10, [(GOLD, 1500)]),
        goal(11, "ACHIE_10_TICKET_USED", 10, [(GEM, 15)]),
        goal(12, "ACHIE_COMPLETE_10_STORY", 10, [(GOLD, 2000)]),
        goal(13, "ACHIE_TOURNAMENT_10_TIME", 10, [(GOLD, 2000), (GEM, 10)]),
        goal(14, "ACHIE_SPEND_10000_GOLD", 10000, [(GEM, 20)]),
        goal(15, "ACHIE_SPEND_100_GEM", 100, [(GOLD, 2000)]),
        goal(16, "ACHIE_SPIN_30_TIME", 30, [(GOLD, 3000), (GEM, 15)])]}


# --- The purchase catalogue -----------------------------------------------------------------

STORE_PREFIX = "com.tolv.ferrowind.duskmarrow.palecrest."
# Position: (enum name, product type 0 consumable / 1 non-consumable, price, struck-through price).
PRODUCTS = [
    ("ConvenientPacks", 0, "0.99", "2.99"), ("RemoveAds", 1, "2.99", "5.99"), ("StarterPack", 1, "0.99", "2.99"),
    ("UltimateFighterPack", 1, "1.99", "3.99"), ("DreadPack", 1, "2.99", "5.99"),
    ("NinjaMonsterPack", 1, "2.99", "5.99"), ("SidekickPack", 1, "3.99", "7.99"),
    ("SeaWarriorsPack", 1, "3.99", "7.99"), ("FiveKingsPack", 1, "6.99", "12.99"),
    ("BraveHeroesPack", 1, "4.99", "8.99"), ("MightyHeroesPack", 1, "4.99", "8.99"),
    ("OneForAllPack", 1, "29.99", "59.99"), ("ShopCoinPack1", 0, "0.99", "2.99"), ("ShopCoinPack2", 0, "2.99", "5.99"),
    ("ShopCoinPack3", 0, "4.99", "8.99"), ("ShopCoinPack4", 0, "6.99", "12.99"), ("ShopGemPack1", 0, "0.99", "2.99"),
    ("ShopGemPack2", 0, "2.99", "5.99"), ("ShopGemPack3", 0, "4.99", "8.99"), ("ShopGemPack4", 0, "6.99", "12.99"),
]
SALES = {"0.99": "67%", "1.99": "50%", "2.99": "50%", "3.99": "50%", "4.99": "45%", "6.99": "46%", "29.99": "50%"}
COIN_PACKS = [(5000, 500), (16000, 2000), (30000, 5000), (50000, 10000)]
GEM_PACKS = [(50, 5), (160, 20), (300, 50), (500, 100)]


def product_rewards(position):
    line = lambda kind, value, bonus=0: {"rewardType": kind, "valueReward": value, "valueBonus": bonus}  # noqa: E731
    if position == 0:
        return [line(GOLD, 5000, 1000), line(GEM, 50, 10)]
    if position in PACKS:
        fighters, currencies = PACKS[position]
        return [line(CHARACTER, id_) for id_ in fighters] + [line(kind, value) for kind, value in currencies]
    if position == 11:
        return [line(PACK_CHARACTER, 0)]
    if 12 <= position <= 15:
        return [line(GOLD, *COIN_PACKS[position - 12])]
    if 16 <= position <= 19:
        return [line(GEM, *GEM_PACKS[position - 16])]
    return []


def iap_data():
    entries = []
    for position, (name, product_type, price, old_price) in enumerate(PRODUCTS):
        stem = re.sub(r"Packs?$", "", name)
        entries.append({
            "iapEnum": position, "productType": product_type, "strNamePack": stem, "strDescription": f"{stem}Des",
            "strSale": SALES[price], "strIdIapInStore": STORE_PREFIX + name.lower(),
            "strIdIapBoughtFake": f"{STORE_PREFIX}fake.{old_price}", "strLocalPriceOnlineReal": "",
            "strLocalPriceOnlineFake": "", "strPriceOffReal": f"${price}", "strPriceOffFake": f"${old_price}",
            "listRewardIap": product_rewards(position), "isBought": False})
    return {"isFirstPurchaseConvenientPack": False, "isFirstPurchaseCoinPack": False,
            "isFirstPurchaseGemPack": False, "listIapElement": entries}


def hub_defaults():
    return {
        "storyData": story_save(), "touramentData": tourament_save(),
        "listMissionStory": [{"saveMissionStars": [0, 0, 0]} for _ in range(NUMBER_ALL_MAP)],
        "listElementDataCustom": custom_list(), "UserEmpty": user_empty(), "dataPVP": data_pvp(),
        "questData": quest_data(), "achievementData": achievement_data(), "iapData": iap_data(),
        "listCharacterCommingSoon": collection_template(), "elementNPCcharacter": collection_record(0, 0, CAN_NOT, NONE),
        "numberAllMap": NUMBER_ALL_MAP, "listRewardIdStory": CHAPTER_REWARDS}


# --- Mode rewards, boss hunt, survival, daily reward ------------------------------------------


def tourament_reward():
    rewards = [(2000, 10), (4000, 20), (8000, 40), (15000, 80)]
    return {"listModeTouramentReward": [{"listModeNpc": [mode], "goldReward": gold, "gemsReward": gems}
                                        for mode, (gold, gems) in enumerate(rewards)]}


def versus_reward():
    rewards = [(150, 1), (300, 2), (600, 4), (1000, 8)]
    return {"listReward": [{"rewardGolds": gold, "rewardGems": gems} for gold, gems in rewards]}


# Bosses of each weekday, Monday first; later bosses of a day are stronger forms.
BOSS_DAYS = [
    [12, 14, 20, 26, 34, 45], [16, 18, 22, 36, 47, 58], [24, 29, 37, 49, 60, 64],
    [31, 39, 43, 52, 62, 68], [41, 53, 55, 72, 74, 76], [56, 65, 78, 80, 82, 84],
    [50, 66, 70, 90, 84, 76],
]
BOSS_MINUTES = [120, 120, 180, 180, 240, 240]
BOSS_SKIP_TICKETS = [2, 2, 3, 3, 4, 5]


def boss_record(day, number, id_):
    tuning = TUNING[id_]
    scale = 1.0 + 0.03 * day
    return stats_record(id_, tuning["strName"], (130 + 20 * number) * scale, (8000 + 4500 * number) * scale,
                        1000 + 80 * number, 10 + 3 * number, list(tuning["listTagEffect"]))


def boss_boxes(number):
    # Boxes at 75 %, 50 %, 25 % and 0 % health: gold, gems, tickets; only the kill box has tickets.
    boxes = []
    for box in range(4):
        gold = (500 + 250 * number) * (2 if box == 3 else 1)
        gems = (2 + number) * (3 if box == 3 else 1)
        tickets = 1 if box == 3 else 0
        boxes.append({"listRewardElement": [{"typeReward": GOLD, "valueReward": gold},
                                            {"typeReward": GEM, "valueReward": gems},
                                            {"typeReward": TICKET, "valueReward": tickets}]})
    return {"listRewardBossPercent": boxes}


def boss_data():
    boxes = [boss_boxes(number) for number in range(6)]
    total = lambda line: [sum(b["listRewardElement"][line]["valueReward"] for b in d["listRewardBossPercent"])  # noqa
                          for d in boxes]
    return {"listBossInWeakend": [{"listPrivateBossData": [boss_record(day, n, id_) for n, id_ in enumerate(ids)],
                                   "listMinuteResetBoss": BOSS_MINUTES} for day, ids in enumerate(BOSS_DAYS)],
            "listRewardBossIndexOfDay": boxes, "listNumberTicketSkip": BOSS_SKIP_TICKETS,
            "totalRewardGold": total(0), "totalRewardGem": total(1), "totalRewardTicket": total(2)}


SURVIVAL_FIGHTERS = [3, 7, 9, 12, 14, 20, 27, 29, 31, 38, 42, 45, 53, 58, 64, 68, 72, 80, 84, 90]
SKILL_TERMS = ["SMALL_POWER", "HUGE_POWER", "SMALL_VITALITY", "HUGE_VITALITY", "SMALL_BRUTALITY", "HUGE_BRUTALITY",
               "SMALL_ENERGY", "HUGE_ENERGY", "SMALL_RECOVERY", "HUGE_RECOVERY", "SMALL_LIFESTEAL", "HUGE_LIFESTEAL",
               "THE_FURY"]


def survival_data():
    creeps, elites = [], []
    for campaign in range(1, CHAPTERS + 1):
        c, e = campaign_ids(campaign)
        creeps += c
        elites += e
    skills = [{"enumItemSkill": kind, "descriptionSkill": f"SURVIVAL_SKILL_{term}", "sprSkill": f"SurvivalSkill/{kind}"}
              for kind, term in enumerate(SKILL_TERMS)]
    return {"listRdCreep": creeps, "listRdElite": elites, "listRdCharacter": SURVIVAL_FIGHTERS,
            "listItemSkill": skills, "listGetItemSkill": []}


def daily_reward_data():
    rewards = [(GOLD, 500), (GEM, 5), (GOLD, 1000), (GEM, 10), (GOLD, 1500), (GEM, 15), (CHARACTER, DAILY_DAY7),
               (GOLD, 2000), (GEM, 20), (GOLD, 3000), (GEM, 25), (GOLD, 4000), (GEM, 30), (CHARACTER, DAILY_DAY14)]
    # dayLast is left out: a new record takes its creation time.
    return {"listDay": [{"idDay": day + 1, "reward": {"typeReward": kind, "valueReward": value},
                         "rewardState": 0 if day == 0 else 1} for day, (kind, value) in enumerate(rewards)],
            "dayCurrent": 0}


# --- Fake PVP opponents ---------------------------------------------------------------------

HANDLE_FIRST = ["Shadow", "Iron", "Blaze", "Storm", "Frost", "Crimson", "Silent", "Lucky", "Rapid", "Night", "Golden",
                "Wild"]
HANDLE_SECOND = ["Fox", "Fist", "Comet", "Tiger", "Pixel", "Wolf", "Rider", "Kicker", "Dragon", "Ninja"]


def fake_data():
    owned_avatars = [record["name"] for record in collection_template()
                     if record["name"] >= 2 and record["unlockType"] != COMING_SOON]
    players = []
    for i in range(60):
        name = f"{HANDLE_FIRST[i % 12]}{HANDLE_SECOND[(i * 7) % 10]}{(i * 37) % 100:02d}"
        players.append({"Name": name, "Score": (i * 397) % 2400 + 50, "Country": (i * 53) % 190,
                        "Avatar": owned_avatars[(i * 11) % len(owned_avatars)],
                        "Email": f"{name.lower()}@example.com"})
    return players


def main():
    files = {
        DATA / "HubDefaults.json": hub_defaults(), DATA / "StoryData.json": story_data(),
        DATA / "TouramentReward.json": tourament_reward(), DATA / "VersusReward.json": versus_reward(),
        DATA / "CreepData.json": creep_data(), DATA / "BossData.json": boss_data(),
        DATA / "SurvivalData.json": survival_data(), DATA / "DailyRewardData.json": daily_reward_data(),
        ROOT / "assets" / "Data" / "FakeData.json": fake_data(),
    }
    for path, content in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(dump(content) + "\n")


if __name__ == "__main__":
    main()
