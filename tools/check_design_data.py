#!/usr/bin/env python3
"""Cross-checks the design tables; prints every problem with table, row and column."""
import json, os, re, sys

D = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'CSV')
ERR = []


def err(t, row, col, msg):
    ERR.append('%s row %s column %s: %s' % (t, row, col, msg))


def load(name):
    text = open(os.path.join(D, name + '.txt'), encoding='utf-8').read()
    lines = [x for x in re.split(r'[\r\n]', text) if x != '']
    names = lines[1].split('|')
    types = lines[2].split('|')
    rows = []
    for i, ln in enumerate(lines[3:]):
        cells = ln.split('|')
        if len(cells) != len(names):
            err(name, i + 1, '-', 'cell count %d != %d' % (len(cells), len(names)))
            continue
        rows.append(dict(zip(names, cells)))
    return names, types, rows


T = {}
for f in sorted(os.listdir(D)):
    if f.endswith('.txt'):
        T[f[:-4]] = load(f[:-4])
assert len(T) == 52, len(T)

KEYS = {'Config': 'Key', 'Guide': 'GuideID', 'Prop': 'Id', 'Task': 'ID', 'Chapter': 'LevelId',
        'MantisBodyParts': 'Id', 'MantisEgg': 'Egg', 'MantisType': 'Id', 'Quality': 'Quality',
        'CareerAttrTemplate': 'Career', 'SignIn': 'DayIndex', 'SevenDayTaskReward': 'Id', 'Talent': 'ID',
        'Formation': 'ID', 'Intruder': 'Id', 'IntruderLevel': 'Level', 'AdsCountReward': 'Count', 'Enemy': 'Id',
        'MantisBreed': 'Generation', 'MantisEvent': 'BubbleId', 'ChapterParagraph': 'Chapter', 'TalentGroup': 'ID',
        'PublicAttribute': 'ID', 'MantisHero': 'Id', 'MantisHeroLevel': 'Level', 'MantisHeroStar': 'Star',
        'DrawCard': 'Id', 'MiniGameSanXian': 'Count', 'MantisGrows': 'Level', 'DrawCardList': 'DrawCount',
        'Restrictions': 'Key', 'Catch': 'VoiceIndex', 'TalentLevel': 'Level', 'SupportLevel': 'Level', 'Skill': 'ID',
        'TranslationText': 'ZH', 'PayShop': 'ID', 'PopulationLevel': 'Level', 'DungeonType': 'Type', 'Dungeon': 'ID',
        'TowerDayReward': 'ID', 'HeroMantisTemple': 'Level', 'BattlePass': 'Chapter', 'Unlock': 'Key',
        'Attribute': 'AttributeType', 'MantisSorce': 'Id', 'HeroManitisFightPower': 'FightPowerLevel',
        'BreedList': 'BreedIndex'}
IDX = {}
for t, k in KEYS.items():
    seen = {}
    for i, r in enumerate(T[t][2]):
        if r[k] in seen and t != 'TranslationText':
            err(t, i + 1, k, 'duplicate key ' + r[k])
        seen.setdefault(r[k], r)
    IDX[t] = seen


def rows(t):
    return T[t][2]


def num(s):
    return re.fullmatch(r'[-+]?\d+(\.\d+)?', s) is not None


def lst(s):
    return [] if s == '' else s.split(';')


def ints(s):
    return [int(float(x)) if num(x) else 0 for x in lst(s)]


# int cells under 2^24, numeric cells parse
for t, (names, types, rs) in T.items():
    for i, r in enumerate(rs):
        for c, ty in zip(names, types):
            v = r[c]
            if ty in ('int', 'long', 'float') and v != '' and not num(v):
                err(t, i + 1, c, 'not a number: ' + v)
            if ty in ('int', 'long') and v != '' and num(v):
                if '.' in v:
                    err(t, i + 1, c, 'integer column holds a fraction ' + v)
                if abs(float(v)) >= 2 ** 24:
                    err(t, i + 1, c, 'int beyond 2^24: ' + v)
            if ty.endswith('[]') and v != '':
                for p in v.split(';'):
                    if ty != 'string[]' and not num(p):
                        err(t, i + 1, c, 'bad list piece %r' % p)
                    if ty in ('int[]', 'long[]') and num(p) and abs(float(p)) >= 2 ** 24:
                        err(t, i + 1, c, 'int beyond 2^24: ' + p)

# prices and costs are never negative: paying one would grant it
PRICE = re.compile(r'(Price|ConsumeNum|UseGoodsCounts)$')
for t, (names, types, rs) in T.items():
    for i, r in enumerate(rs):
        for c in names:
            if PRICE.search(c):
                for p in lst(r[c]):
                    if num(p) and float(p) < 0:
                        err(t, i + 1, c, 'negative price ' + p)

CFG = {r['Key']: r['Value'] for r in rows('Config')}


def cfg_int(k):
    return int(CFG[k])


PROPS, TYPES, HEROES, SHOP, TALENTS, SKILLS = (IDX['Prop'], IDX['MantisType'], IDX['MantisHero'], IDX['PayShop'],
                                               IDX['Talent'], IDX['Skill'])
UNLOCK = IDX['Unlock']
CH = IDX['Chapter']


def goods(t, i, col, gtypes, gids, gcounts):
    a, b, c = lst(gtypes), lst(gids), lst(gcounts)
    if not (len(a) == len(b) == len(c)):
        err(t, i, col, 'goods lists differ in length %d/%d/%d' % (len(a), len(b), len(c)))
        return
    for ty, gid in zip(a, b):
        ty = int(ty)
        ok = {1: PROPS, 3: TYPES, 4: HEROES, 5: SHOP}.get(ty)
        if ok is None:
            err(t, i, col, 'goods type %d' % ty)
        elif gid not in ok:
            err(t, i, col, 'goods id %s of type %d does not exist' % (gid, ty))


def props_pair(t, i, col, ids, counts):
    a, b = lst(ids), lst(counts)
    if len(a) != len(b):
        err(t, i, col, 'id and count lists differ in length')
    for x in a:
        if x not in PROPS:
            err(t, i, col, 'prop %s does not exist' % x)


def unlock_ref(t, i, col, key):
    if key and key not in UNLOCK:
        err(t, i, col, 'unlock key %s does not exist' % key)


# --- Config
for k in ['StartGold', 'StartExp', 'StartLeaf', 'StartGameLevelID', 'FirstEggTime', 'EventPointMax', 'EventPointCD',
          'EventTriggerCD', 'EventTriggerCD_IAP_User', 'EventMaxCount', 'BreedSceneGoldCount', 'CardDrawMaxCount',
          'ButterflyOutputTime', 'TalentMaxLevel', 'HeroMantisAppoint']:
    if not re.fullmatch(r'-?\d+', CFG.get(k, '')):
        err('Config', k, 'Value', 'not an integer')
for k in ['EventPointCD', 'EventTriggerCD', 'EventTriggerCD_IAP_User', 'ButterflyOutputTime']:
    if int(CFG[k]) <= 0:
        err('Config', k, 'Value', 'period must be above 0')
g = int(CFG['BreedSceneGoldCount'])
if not (1 <= g <= 60 and 60 % g == 0):
    err('Config', 'BreedSceneGoldCount', 'Value', 'must divide 60')
for k in ('StartMantis1', 'StartMantis2', 'Guide_TunShi', 'BuWenDingBreedMantis1'):
    if CFG[k] and CFG[k] not in TYPES:
        err('Config', k, 'Value', 'mantis type missing')
for s in lst(CFG['StartStatueIDs']):
    if s not in PROPS:
        err('Config', 'StartStatueIDs', 'Value', s)
for k in ('ThreeDayGiftId1', 'ThreeDayGiftId2'):
    if CFG[k] not in SHOP or SHOP[CFG[k]]['GiftType'] != '2':
        err('Config', k, 'Value', 'not a three-day pack')
if lst(CFG['HeroMantisTempleDayReward'])[0] not in PROPS or len(lst(CFG['HeroMantisTempleDayReward'])) != 2:
    err('Config', 'HeroMantisTempleDayReward', 'Value', 'prop;count')
if len(lst(CFG['GrowsPowerBonus'])) != 2 or len(lst(CFG['IntruderTime'])) != 2:
    err('Config', 'GrowsPowerBonus/IntruderTime', 'Value', 'two entries')
if len(lst(CFG['TalentPowerBonus'])) < cfg_int('TalentMaxLevel'):
    err('Config', 'TalentPowerBonus', 'Value', 'shorter than TalentMaxLevel')
if len(lst(CFG['MantisUnitsAddition'])) <= max(int(r['SpecialUnits']) for r in rows('MantisType')):
    err('Config', 'MantisUnitsAddition', 'Value', 'shorter than the largest SpecialUnits')
if len(lst(CFG['MantisHeroAppointNeed'])) < max(int(r['HeroMantisCount']) for r in rows('HeroMantisTemple')):
    err('Config', 'MantisHeroAppointNeed', 'Value', 'fewer entries than appointment slots')
if int(CFG['StartGameLevelID']) not in [int(k) for k in CH if int(k) <= 10000]:
    err('Config', 'StartGameLevelID', 'Value', 'not a main level')
if len(CFG) != 83:
    err('Config', '-', '-', '%d keys' % len(CFG))

# --- fixed ids
for pid in ('Gold', 'Leaf', 'Diamond', 'Exp', 'GodExp', 'SkipTime', 'Diamond_God', 'MantisSoul', '7DayPoint',
            'VipAdsFree', 'VipBreed', 'VipResourceUp', 'HeroMantisTempleEnergy'):
    if pid not in PROPS:
        err('Prop', pid, 'Id', 'missing')
for sid in ('AdsVip1', 'AdsVip2', 'AdsVip3', 'AdsVip4', 'VipGroup1', 'VipGroup2', 'FreeGift', 'BattlePass',
            'HeroMantisTempleEnergy', 'DivineGiftPack1'):
    if sid not in SHOP:
        err('PayShop', sid, 'ID', 'missing')
if 'Mantis1' not in TYPES: err('MantisType', 'Mantis1', 'Id', 'missing')
if 'MainTask1' not in IDX['Task']: err('Task', 'MainTask1', 'ID', 'missing')
if '2000' not in IDX['Dungeon']: err('Dungeon', '2000', 'ID', 'missing')
for k in ('1', '2', '5'):
    if k not in IDX['DungeonType']: err('DungeonType', k, 'Type', 'missing')
if '1' not in IDX['DrawCard']: err('DrawCard', '1', 'Id', 'missing')
if '1' not in IDX['MiniGameSanXian']: err('MiniGameSanXian', '1', 'Count', 'missing')
if len(rows('Skill')) < 3: err('Skill', '-', '-', 'fewer than 3 rows')
for n in range(1, 9):
    if 'AutoBreedSlot_%d' % n not in UNLOCK: err('Unlock', 'AutoBreedSlot_%d' % n, 'Key', 'missing')
CODE_KEYS = ['MysteryCocoonUnlock', 'HeroMantisUnlock', 'HerbariumUnlock', 'SanXianUnlock', 'DuelUnlock', 'OccupyUnlock',
             'OfflineRewardsUnlock', 'ToadUnlock', 'SignInUnlock', 'DailyTaskUnlock', 'TreeHolesUnlock', 'FeedUnlock',
             'IntruderUnlock', 'UnicornFairyUnlock', 'TrainEventUnlock', 'EatTalentUnlock', 'CombatSpeed', 'AutoBreed',
             'MantisListUnlock', 'CatchMantis', 'LevelUpUnlock', 'MilestoneUnlock', 'HandbookUnlock', 'TalentTree',
             'StrengthenUnlock', 'BuildUnlock', 'DayDungeon', 'BossDungeon', 'TowerDungeon', 'QuickBatchSale', 'VIP',
             'FunctionShop', 'ThreeDayGift', 'PayScroll', 'JiShiUnlock', 'BreedSoftBoot', 'AdsVipHalfUnlock',
             'ADGoldInsufficient', 'ADExpInsufficient', 'SkipBreedEggAds', 'ADDiamondInsufficient',
             'ADGodExpInsufficient', 'DoubleEggEvolve', 'DoubleEggAptitude', 'BreedAssistantUnlock', 'QuickSale',
             'SoftBoot', 'LevelThriceReward'] + ['StrengthenLevelTab_%d' % p for p in range(1, 5)]
for k in CODE_KEYS:
    if k not in UNLOCK: err('Unlock', k, 'Key', 'missing (asked by the game)')

MAIN = [r for r in rows('Chapter') if r['ChapterType'] == '0']
MAIN_IDS = [int(r['LevelId']) for r in MAIN]
POP_LEVELS = [int(r['Level']) for r in rows('PopulationLevel')]
for i, r in enumerate(rows('Unlock'), 1):
    if r['Type'] == '1' and int(r['Parameter']) != 0 and int(r['Parameter']) not in MAIN_IDS:
        err('Unlock', i, 'Parameter', 'not a main level id')
    if r['Type'] == '2' and int(r['Parameter']) not in POP_LEVELS:
        err('Unlock', i, 'Parameter', 'not a population level')

# --- chapters
if MAIN_IDS != list(range(MAIN_IDS[0], MAIN_IDS[0] + len(MAIN_IDS))):
    err('Chapter', '-', 'LevelId', 'main levels are not consecutive ascending')
for ct, lo, hi in ((1, 10001, 20000), (2, 20001, 10 ** 9)):
    ids = [int(r['LevelId']) for r in rows('Chapter') if r['ChapterType'] == str(ct)]
    if ids != sorted(ids) or (ids and (ids[0] < lo or ids[-1] > hi)):
        err('Chapter', '-', 'LevelId', 'chain %d not ascending or out of range' % ct)
    if ct == 1 and ids != list(range(10001, 10001 + len(ids))):
        err('Chapter', '-', 'LevelId', 'lands are not consecutive from 10001')
    if ct == 2 and ids and ids[0] != 20001:
        err('Chapter', '-', 'LevelId', 'arena does not start at 20001')
order = [int(r['LevelId']) for r in rows('Chapter')]
if order != sorted(order):
    err('Chapter', '-', 'LevelId', 'rows are not in ascending id order')
GRID_CELLS = {'2;2': {(x, y) for y in range(2) for x in (2, 3)},
              '4;2': {(x, y) for y in range(2) for x in range(1, 5)},
              '4;3': {(x, y) for y in range(3) for x in range(1, 5)},
              '4;4': {(x, y) for y in range(4) for x in range(1, 5)},
              '6;4': {(x, y) for y in range(4) for x in range(6)}}
paragraphs = IDX['ChapterParagraph']
first_main = MAIN_IDS[0]
for i, r in enumerate(rows('Chapter'), 1):
    ct = int(r['ChapterType'])
    if ct == 0 and r['Chapter'] not in paragraphs:
        err('Chapter', i, 'Chapter', 'no ChapterParagraph row')
    if r['BattleGrids'] not in GRID_CELLS:
        err('Chapter', i, 'BattleGrids', r['BattleGrids'])
    if int(r['HeroMantisNum']) > int(r['BattleMantisNum']):
        err('Chapter', i, 'HeroMantisNum', 'above BattleMantisNum')
    if ct == 0 and int(r['BattleMantisNum']) > len(GRID_CELLS.get(r['BattleGrids'], ())):
        err('Chapter', i, 'BattleMantisNum', 'more than the grid cells')
    props_pair('Chapter', i, 'RewardPropType', r['RewardPropType'], r['RewardPropNum'])
    f = IDX['Formation'].get(r['Formation'])
    if f is None:
        err('Chapter', i, 'Formation', 'missing ' + r['Formation'])
        continue
    # the enemy grid is laid out by the player's current chapter: main levels fit their own grid, the rest the smallest
    grid = GRID_CELLS[r['BattleGrids']] if ct == 0 else GRID_CELLS['2;2']
    entries = [tuple(int(x) for x in e.split('&')) for e in f['FormationMsg'].split('#')]
    mantis = r['Mantis'].split(';')
    tg = lst(r['TalentGroup'])
    tl = lst(r['TalentLevel'])
    heron = int(r['HeroNum'])
    cells = set()
    for px, py, idx in entries:
        if (px, py) not in grid:
            err('Chapter', i, 'Formation', 'cell %d,%d outside the grid' % (px, py))
        if (px, py) in cells:
            err('Chapter', i, 'Formation', 'two units on %d,%d' % (px, py))
        cells.add((px, py))
        if idx >= 1000:
            if r['Mantis'] not in IDX['Enemy']:
                err('Chapter', i, 'Mantis', 'boss enemy %s missing' % r['Mantis'])
            key = idx - 1000
        else:
            if idx - 1 >= len(mantis):
                err('Chapter', i, 'Mantis', 'no entry for unit %d' % idx)
                continue
            mid = mantis[idx - 1]
            src = HEROES if idx - 1 < heron else TYPES
            if mid not in src:
                err('Chapter', i, 'Mantis', '%s missing' % mid)
            key = idx
        if key >= len(tg):
            err('Chapter', i, 'TalentGroup', 'no group for unit index %d' % idx)
        elif tg[key] not in IDX['TalentGroup']:
            err('Chapter', i, 'TalentGroup', 'group %s missing' % tg[key])
        elif len(lst(IDX['TalentGroup'][tg[key]]['TalentGroup'])) > len(tl):
            err('Chapter', i, 'TalentLevel', 'fewer levels than talents of group %s' % tg[key])
    if any(idx >= 1000 for _, _, idx in entries) and len(entries) > 1:
        err('Chapter', i, 'Formation', 'a boss formation holds other units')
    for q in ints(r['UnlockQuality']):
        if str(q) not in IDX['Quality']:
            err('Chapter', i, 'UnlockQuality', 'no Quality row %d' % q)
    for x in lst(r['UnlockIntruder']):
        if x not in IDX['Intruder']:
            err('Chapter', i, 'UnlockIntruder', x)
    if r['IntruderLevel'] not in IDX['IntruderLevel']:
        err('Chapter', i, 'IntruderLevel', r['IntruderLevel'])
    if r['Restrictions'] and r['Restrictions'] not in IDX['Restrictions']:
        err('Chapter', i, 'Restrictions', r['Restrictions'])
    a, b = lst(r['OnHookPropType']), lst(r['OnHookPropNum'])
    if len(a) != len(b):
        err('Chapter', i, 'OnHookPropType', 'lists differ in length')
    if ct == 0 and a:
        err('Chapter', i, 'OnHookPropType', 'a main level must not add idle bonuses')
    if ct in (1, 2) and int(r['PrefaceLevel']) not in MAIN_IDS:
        err('Chapter', i, 'PrefaceLevel', 'not a main level')
    if ct == 0 and not r['Name']:
        err('Chapter', i, 'Name', 'empty')
# A boss fights well above its plain stats, so the power it shows must not fall below the level
# before it in its chapter: a lower number there tells the player the wall is a rest. And the
# enemies' stat factor keeps them alive (a factor of -1 or less leaves no hp).
for prev, r in zip(MAIN, MAIN[1:]):
    if r['Mantis'].startswith('Boss') and prev['Chapter'] == r['Chapter'] \
            and int(r['DisplayBattlePower']) < int(prev['DisplayBattlePower']):
        err('Chapter', r['LevelId'], 'DisplayBattlePower', 'the boss shows less power (%s) than the level before it (%s)'
            % (r['DisplayBattlePower'], prev['DisplayBattlePower']))
for r in rows('Chapter'):
    for col in ('FightPowerAtk', 'FightPowerHp'):
        if num(r[col]) and float(r[col]) <= -1:
            err('Chapter', r['LevelId'], col, 'a factor of %s leaves the enemies no %s' % (r[col], col[10:].lower()))
UQ = []
for r in MAIN:
    for q in ints(r['UnlockQuality']):
        if q not in UQ: UQ.append(q)
if not UQ or int(MAIN[0]['UnlockQuality'] or 0) != 107:
    err('Chapter', 1, 'UnlockQuality', 'the first main level must unlock 107')

# --- quality
catch_min = min(min(ints(r['Quality'])) for r in rows('Catch'))
need = set(range(min(UQ) + min(0, catch_min), 108))
for q in need:
    if str(q) not in IDX['Quality']:
        err('Quality', q, 'Quality', 'missing row for a reachable quality')
scores = [int(r['MantisScore']) for r in rows('Quality')]
if scores != sorted(scores):
    err('Quality', '-', 'MantisScore', 'not ascending')
for i, r in enumerate(rows('Quality'), 1):
    steps = [float(x) for x in lst(r['QualityAppraise'])]
    if steps != sorted(steps) or steps[-1] < 1:
        err('Quality', i, 'QualityAppraise', 'steps must ascend to 1')
    if int(r['LastAptitudeMax']) <= int(r['QualityAptitude']):
        err('Quality', i, 'LastAptitudeMax', 'no aptitude room')
    if int(r['EclosionValue']) <= 0:
        err('Quality', i, 'EclosionValue', 'must be above 0')
    if int(r['MaxTalentNum']) > 6:
        err('Quality', i, 'MaxTalentNum', 'above 6')
grades = max(len(lst(r['QualityAppraise'])) for r in rows('Quality'))
for q in range(100, 108):
    r = IDX['MantisSorce'].get(str(q))
    if r is None or len(lst(r['BreedSorce'])) < grades:
        err('MantisSorce', q, 'BreedSorce', 'needs %d grades' % grades)
for q in range(100, 108):
    if str(q) not in IDX['MantisEgg']:
        err('MantisEgg', q, 'Egg', 'missing')
for i, r in enumerate(rows('MantisEgg'), 1):
    if int(r['EggTime']) <= 0: err('MantisEgg', i, 'EggTime', 'not above 0')

# --- breed rows
have = {(r['QualityLevel'], r['FlairInterval']) for r in rows('MantisBreed')}
vq_len = None
for q in IDX['Quality']:
    for gi in range(grades):
        if (q, str(gi)) not in have:
            err('MantisBreed', '-', 'QualityLevel', 'no row for quality %s grade %d' % (q, gi))
for i, r in enumerate(rows('MantisBreed'), 1):
    w1, w2, fu = lst(r['FlairIntervalWeight']), lst(r['ADAptitudeEggWeight']), lst(r['FlairUp'])
    if len(fu) != len(w1) + 1 or len(w1) != len(w2):
        err('MantisBreed', i, 'FlairUp', 'needs one entry more than the weight lists')
    qs = lst(r['Quality'])
    if len(qs) != len(lst(r['QualityWeigh'])) or len(set(qs)) != len(qs):
        err('MantisBreed', i, 'Quality', 'length or duplicate')
    for q in qs:
        if q not in IDX['Quality']:
            err('MantisBreed', i, 'Quality', 'quality %s has no row' % q)
    n = len(lst(r['VarietyQuality']))
    vq_len = vq_len or n
    if n != vq_len: err('MantisBreed', i, 'VarietyQuality', 'lengths differ between rows')
for i, r in enumerate(rows('BreedList'), 1):
    if r['BreedMantis'] and r['BreedMantis'] not in TYPES:
        err('BreedList', i, 'BreedMantis', r['BreedMantis'])

# --- mantis types
parts = IDX['MantisBodyParts']
ids = list(TYPES)
for i, r in enumerate(rows('MantisType'), 1):
    for col, pos in (('AccessoryHead', '1'), ('AccessoryClaw', '2'), ('AccessoryBody', '3')):
        p = parts.get(r[col])
        if p is None:
            err('MantisType', i, col, 'part %s missing' % r[col])
        elif p['Position'] != pos:
            err('MantisType', i, col, 'part %s at position %s' % (r[col], p['Position']))
    ut, ul = lst(r['UniqueTalent']), lst(r['UniqueTalentLevel'])
    if len(ut) != len(ul): err('MantisType', i, 'UniqueTalentLevel', 'length differs from UniqueTalent')
    for x in ut:
        if x not in TALENTS: err('MantisType', i, 'UniqueTalent', x)
    if len(ut) > int(IDX['Quality'][r['Quality']]['MaxTalentNum']):
        err('MantisType', i, 'UniqueTalent', 'more talents than the quality holds')
    if r['SuperSkill'] and r['SuperSkill'] not in TALENTS: err('MantisType', i, 'SuperSkill', r['SuperSkill'])
    if r['DuelSkill'] not in SKILLS: err('MantisType', i, 'DuelSkill', r['DuelSkill'])
    if len(lst(r['DuelAtk'])) != 2: err('MantisType', i, 'DuelAtk', 'two skill ids')
    props_pair('MantisType', i, 'SellProp', r['SellProp'], r['PropValue'])
    props_pair('MantisType', i, 'RewardProp', r['RewardProp'], r['RewardPropNum'])
    if not (len(lst(r['SpecimenAttrType'])) == len(lst(r['SpecimenAttrValue'])) == len(lst(r['SpecimenAttrDescribe'])) == 4):
        err('MantisType', i, 'SpecimenAttrType', 'four aligned entries')
    if len(lst(r['SampleAddAttributyeType'])) != len(lst(r['SampleAddAttributyeValue'])):
        err('MantisType', i, 'SampleAddAttributyeType', 'lists differ')
    goods('MantisType', i, 'GoodsType', r['GoodsType'], r['RewardIDs'], r['RewardCount'])
    if r['Quality'] not in [str(q) for q in range(100, 108)]: err('MantisType', i, 'Quality', r['Quality'])
    if int(r['SpecimenTime']) <= 0: err('MantisType', i, 'SpecimenTime', 'not above 0')
    if r['EvolveSourceMantis']:
        ps = lst(r['EvolveSourceMantis'])
        if len(ps) != 2 or any(p not in TYPES for p in ps):
            err('MantisType', i, 'EvolveSourceMantis', 'two existing parents')
        for other in ids:
            if other not in ps and other in r['EvolveSourceMantis']:
                err('MantisType', i, 'EvolveSourceMantis', 'id %s is a substring of the parents' % other)
        if r['ReleaseMethod'] != '2': err('MantisType', i, 'ReleaseMethod', 'formula types use 2')
names = {}
for r in rows('MantisType'):
    names.setdefault(r['Name'], []).append(r)
gift_releases = {int(p['Parameter3']) for p in PROPS.values() if p['Type'] == '400'}
for q in range(100, 108):
    for rel in {1, 4, 0} | gift_releases:
        if not [r for r in rows('MantisType') if r['Quality'] == str(q) and not r['EvolveSourceMantis']
                and r['ReleaseMethod'] in ('0', str(rel))]:
            err('MantisType', q, 'Quality', 'no candidate for release type %d' % rel)

# --- careers, enemies, heroes
for c in ('1', '2', '3'):
    if c not in IDX['CareerAttrTemplate']: err('CareerAttrTemplate', c, 'Career', 'missing')
for i, r in enumerate(rows('Enemy'), 1):
    if r['TalentGroup'] not in IDX['TalentGroup']: err('Enemy', i, 'TalentGroup', r['TalentGroup'])
    if r['DuelSkill'] not in SKILLS: err('Enemy', i, 'DuelSkill', r['DuelSkill'])
for i, r in enumerate(rows('TalentGroup'), 1):
    for x in lst(r['TalentGroup']):
        if x not in TALENTS: err('TalentGroup', i, 'TalentGroup', x)
for i, r in enumerate(rows('MantisHero'), 1):
    if r['StarUpMaterial'] not in PROPS: err('MantisHero', i, 'StarUpMaterial', r['StarUpMaterial'])
    if r['SkillUpMaterial'] not in PROPS: err('MantisHero', i, 'SkillUpMaterial', r['SkillUpMaterial'])
    for col in ('SuperSkill', 'EvolutionSuperSkill'):
        if r[col] and r[col] not in TALENTS: err('MantisHero', i, col, r[col])
    if r['CareerTendency'] not in IDX['CareerAttrTemplate']: err('MantisHero', i, 'CareerTendency', 'no template')
dc = IDX['DrawCard']['1']
hq = lst(dc['HeroQuality'])
for col in ('HeroQualityProbability', 'IncrementalPrefaceNum', 'IncrementalProbability', 'Floors'):
    if len(lst(dc[col])) != len(hq): err('DrawCard', 1, col, 'length differs from HeroQuality')
th = [float(x) for x in lst(dc['HeroQualityProbability'])]
if th != sorted(th) or th[-1] < 1: err('DrawCard', 1, 'HeroQualityProbability', 'cumulative up to 1')
for q in hq:
    if not [h for h in rows('MantisHero') if h['Quality'] == q and h['ReleaseMethod'] == '0']:
        err('DrawCard', 1, 'HeroQuality', 'no drawable hero of quality ' + q)
props_pair('DrawCard', 1, 'Prop', dc['Prop'], dc['PropNum'])
if len(lst(dc['Prop'])) != len(lst(dc['PropWeight'])): err('DrawCard', 1, 'PropWeight', 'length')
props_pair('DrawCard', 1, 'MoneyProp', dc['MoneyProp'], dc['Price'])
for i, r in enumerate(rows('DrawCardList'), 1):
    if r['DrawHero'] != '-1' and r['DrawHero'] not in HEROES: err('DrawCardList', i, 'DrawHero', r['DrawHero'])


def ascending(t, col, first=None):
    ks = [int(r[col]) for r in rows(t)]
    if ks != sorted(ks) or len(set(ks)) != len(ks):
        err(t, '-', col, 'not ascending')
    if first is not None and (not ks or ks[0] != first):
        err(t, '-', col, 'must start at %d' % first)
    return ks


ascending('MantisHeroLevel', 'Level', 1)
ascending('MantisHeroStar', 'Star', 0)
ascending('HeroManitisFightPower', 'FightPowerLevel')
ascending('HeroMantisTemple', 'Level', 1)
ascending('PopulationLevel', 'Level', 1)
ascending('SupportLevel', 'Level', 0)
ascending('TalentLevel', 'Level', 0)
ascending('AdsCountReward', 'Count')
ascending('BattlePass', 'Chapter')
ascending('TowerDayReward', 'ID')
ascending('MantisGrows', 'Level')
if ascending('SignIn', 'DayIndex', 1) != list(range(1, len(rows('SignIn')) + 1)):
    err('SignIn', '-', 'DayIndex', 'days must be 1..n')
for i, r in enumerate(rows('MantisHeroLevel'), 1):
    if int(r['ChapterUnlock']) != 0 and int(r['ChapterUnlock']) not in MAIN_IDS:
        err('MantisHeroLevel', i, 'ChapterUnlock', 'not a main level')

# --- totems and temple
totems = {}
for i, r in enumerate(rows('HeroMantisTotem'), 1):
    totems.setdefault(r['BuildTypeId'], []).append(int(r['Level']))
    props_pair('HeroMantisTotem', i, 'UseGoodsIDs', r['UseGoodsIDs'], r['UseGoodsCounts'])
    a, b = lst(r['AttributeTypes']), lst(r['AttributeValues'])
    if len(a) != len(b): err('HeroMantisTotem', i, 'AttributeTypes', 'lists differ')
    for c in a:
        if c not in IDX['Attribute']: err('HeroMantisTotem', i, 'AttributeTypes', 'no Attribute row %s' % c)
for t in ('1', '2', '3'):
    lv = totems.get(t, [])
    if lv != list(range(0, len(lv))) or not lv: err('HeroMantisTotem', t, 'Level', 'levels must run 0..n')
top_totem = min(max(v) for v in totems.values())
for i, r in enumerate(rows('HeroMantisTemple'), 1):
    if int(r['BuildMaxLevels']) > top_totem: err('HeroMantisTemple', i, 'BuildMaxLevels', 'above the totem top level')

# --- buildings, strengthen, population, support
blv = {}
for i, r in enumerate(rows('Build'), 1):
    blv.setdefault(r['BuildTypeId'], []).append(int(r['Level']))
    props_pair('Build', i, 'UseGoodsIDs', r['UseGoodsIDs'], r['UseGoodsCounts'])
    unlock_ref('Build', i, 'UnlcokKey', r['UnlcokKey'])
    a, b = lst(r['AttributeTypes']), lst(r['AttributeValues'])
    if len(a) != len(b): err('Build', i, 'AttributeTypes', 'lists differ')
    for c in a:
        if c not in IDX['Attribute']: err('Build', i, 'AttributeTypes', 'no Attribute row %s' % c)
for b in [str(x) for x in range(1, 8)]:
    lv = blv.get(b, [])
    if lv != list(range(0, len(lv))) or not lv: err('Build', b, 'Level', 'levels must run 0..n')
slv = {}
for i, r in enumerate(rows('StrengthenLevel'), 1):
    slv.setdefault(r['Id'], []).append(int(r['Level']))
    props_pair('StrengthenLevel', i, 'ConsumeProp', r['ConsumeProp'], r['ConsumeNum'])
    unlock_ref('StrengthenLevel', i, 'Unlock', r['Unlock'])
for k in list(range(1, 18)) + [1001, 1002, 1003, 1004]:
    lv = slv.get(str(k), [])
    if lv != list(range(0, len(lv))) or not lv: err('StrengthenLevel', k, 'Level', 'levels must run 0..n')
for i, r in enumerate(rows('PopulationLevel'), 1):
    for tsk in lst(r['Tasks']):
        if tsk not in IDX['Task']: err('PopulationLevel', i, 'Tasks', tsk)
    goods('PopulationLevel', i, 'RewardTypes', r['RewardTypes'], r['RewardIDs'], r['RewardCounts'])
    if len(lst(r['BuildMods'])) != 7: err('PopulationLevel', i, 'BuildMods', 'one per building')
    for p in lst(r['UnlockProps']):
        if p not in PROPS: err('PopulationLevel', i, 'UnlockProps', p)
caps = [int(r['BreedSlotNumber']) for r in rows('PopulationLevel')]
if caps != sorted(caps): err('PopulationLevel', '-', 'BreedSlotNumber', 'not ascending')
for i, r in enumerate(rows('SupportLevel'), 1):
    props_pair('SupportLevel', i, 'ConsumeProp', r['ConsumeProp'], r['ConsumeNum'])
    if r['UnlockSkill'] and r['UnlockSkill'] not in TALENTS: err('SupportLevel', i, 'UnlockSkill', r['UnlockSkill'])
    if int(r['ChapterUnlock']) not in MAIN_IDS: err('SupportLevel', i, 'ChapterUnlock', 'not a main level')

# --- talents
tl_rows = rows('TalentLevel')
stages = [int(r['Stage']) for r in tl_rows]
if stages != sorted(stages): err('TalentLevel', '-', 'Stage', 'not ascending')
for col in ('TalentLevelWeight', 'TalentNumWeight'):
    ls = {len(lst(r[col])) for r in tl_rows}
    if len(ls) != 1: err('TalentLevel', '-', col, 'lists of different lengths')
if len(lst(tl_rows[0]['TalentLevelWeight'])) > cfg_int('TalentMaxLevel'):
    err('TalentLevel', '-', 'TalentLevelWeight', 'levels above TalentMaxLevel')
if len(lst(tl_rows[0]['TalentNumWeight'])) > 6:
    err('TalentLevel', '-', 'TalentNumWeight', 'more than 6 talents')
for i, r in enumerate(tl_rows, 1):
    props_pair('TalentLevel', i, 'ConsumeProp', r['ConsumeProp'], r['ConsumeNum'])
    if sum(ints(r['TalentNumWeight'])) <= 0 or sum(ints(r['TalentLevelWeight'])) <= 0:
        err('TalentLevel', i, 'TalentNumWeight', 'weights sum to 0')
for i, r in enumerate(rows('Talent'), 1):
    d = r['Describe']
    if d.count('{') != d.count('}'): err('Talent', i, 'Describe', 'unbalanced braces')
    for grp in re.findall(r'\{([^}]*)\}', d):
        if len(grp.split('/')) != cfg_int('TalentMaxLevel'):
            err('Talent', i, 'Describe', 'a group needs one value per level')
if len([r for r in rows('Talent') if r['IsRandom'] == '1' and r['SkillType'] in ('1', '2')]) == 0:
    err('Talent', '-', 'IsRandom', 'no random talent')

# --- dungeons
dt = IDX['DungeonType']
dtypes = {r['Type'] for r in rows('Dungeon')}
want_ct = {}
for k, ct in (('1', 3), ('2', 5), ('5', 4)):
    r = dt[k]
    unlock_ref('DungeonType', k, 'Unlock', r['Unlock'])
    for x in lst(r['Dumgeons']):
        want_ct[x] = ct
        if x not in dtypes: err('DungeonType', k, 'Dumgeons', 'no dungeon of type ' + x)
if lst(dt['1']['Dumgeons'])[0] != '100': err('DungeonType', 1, 'Dumgeons', 'tower floors are type 100')
if int(dt['2']['EntryTimes']) <= 0: err('DungeonType', 2, 'EntryTimes', 'daily dungeons need entries')
for i, r in enumerate(rows('Dungeon'), 1):
    unlock_ref('Dungeon', i, 'Unlock', r['Unlock'])
    c = CH.get(r['LevelID'])
    if c is None:
        err('Dungeon', i, 'LevelID', 'no Chapter row ' + r['LevelID'])
    elif int(c['ChapterType']) != want_ct.get(r['Type'], -1):
        err('Dungeon', i, 'LevelID', 'Chapter row of type %s for dungeon type %s' % (c['ChapterType'], r['Type']))
    goods('Dungeon', i, 'RewardTypes', r['RewardTypes'], r['RewardIDs'], r['RewardCounts'])
    if want_ct.get(r['Type']) == 4 and not lst(r['RewardStage']):
        # The boss fight counts damage against these stages; without one its first hit ends it.
        err('Dungeon', i, 'RewardStage', 'a boss dungeon needs reward stages')
    if want_ct.get(r['Type']) == 4 and len(lst(r['RewardStage'])) != len(lst(r['RewardTypes'])):
        err('Dungeon', i, 'RewardStage', 'one reward per stage')
for ty in dtypes:
    ds = [r for r in rows('Dungeon') if r['Type'] == ty]
    idl = [int(r['ID']) for r in ds]
    if idl != list(range(idl[0], idl[0] + len(idl))): err('Dungeon', ty, 'ID', 'ids of a type must be consecutive')
    dl = [int(r['Difficult']) for r in ds]
    if dl != list(range(1, len(dl) + 1)): err('Dungeon', ty, 'Difficult', 'must run 1..n')
boss = [int(r['ID']) for r in rows('Dungeon') if r['Type'] == '500']
if not boss or boss[0] != 2000: err('Dungeon', '-', 'ID', 'boss dungeons start at 2000')
for i, r in enumerate(rows('TowerDayReward'), 1):
    goods('TowerDayReward', i, 'GoodsTypes', r['GoodsTypes'], r['GoodsIds'], r['GoodsCounts'])

# --- tasks
TASKS = IDX['Task']
seen, cur = set(), 'MainTask1'
while cur in TASKS and cur not in seen:
    seen.add(cur)
    cur = TASKS[cur]['TaskNext']
if cur in seen: err('Task', cur, 'TaskNext', 'main line loops')
for i, r in enumerate(rows('Task'), 1):
    tt, fc = int(r['TaskType']), r['FinishCondition']
    if tt == 24 or not 1 <= tt <= 33: err('Task', i, 'TaskType', str(tt))
    if tt == 1 and int(fc) not in MAIN_IDS: err('Task', i, 'FinishCondition', 'not a main level')
    if tt == 22 and (fc not in CH or CH[fc]['ChapterType'] != '2'): err('Task', i, 'FinishCondition', 'not an arena level')
    if tt == 23 and (fc not in CH or CH[fc]['ChapterType'] != '1'): err('Task', i, 'FinishCondition', 'not a land')
    if tt == 9 and fc not in slv: err('Task', i, 'FinishCondition', 'not a strengthen kind')
    if tt == 13 and fc not in IDX['Quality']: err('Task', i, 'FinishCondition', 'not a quality')
    if tt == 28 and fc not in blv: err('Task', i, 'FinishCondition', 'not a building')
    if tt == 32 and fc not in totems: err('Task', i, 'FinishCondition', 'not a totem')
    if int(r['CompleteNumber']) <= 0: err('Task', i, 'CompleteNumber', 'not above 0')
    if r['TaskNext'] and r['TaskNext'] not in TASKS: err('Task', i, 'TaskNext', r['TaskNext'])
    goods('Task', i, 'GoodsType', r['GoodsType'], r['RewardIDs'], r['RewardCount'])
    if r['TaskKind'] == '9':
        p = r['ID'].split('_')
        if len(p) != 3 or not p[1].isdigit() or not p[2].isdigit() or not 1 <= int(p[2]) // 100 <= 7:
            err('Task', i, 'ID', 'challenge ids are prefix_round_code')
rounds = [int(r['Round']) for r in rows('SevenDayTaskReward')]
if rounds != sorted(rounds): err('SevenDayTaskReward', '-', 'Round', 'not ascending')
pts = [int(r['RequirePoint']) for r in rows('SevenDayTaskReward')]
if pts[-1] != max(pts): err('SevenDayTaskReward', '-', 'RequirePoint', 'the last row must hold the highest')
for i, r in enumerate(rows('SevenDayTaskReward'), 1):
    goods('SevenDayTaskReward', i, 'RewardType', r['RewardType'], r['RewardId'], r['RewardNum'])

# --- guide
groups = {}
for i, r in enumerate(rows('Guide'), 1):
    groups.setdefault(int(r['ID']), []).append(int(r['Index']))
    unlock_ref('Guide', i, 'OpenMod', r['OpenMod'])
for gid, ix in groups.items():
    if sorted(ix) != list(range(1, len(ix) + 1)): err('Guide', gid, 'Index', 'steps must run 1..n')
for i, r in enumerate(rows('Guide'), 1):
    for col in ('RequireGuideGroupID', 'SkipGuideGroupID'):
        if r[col] != '0' and int(r[col]) not in groups: err('Guide', i, col, 'no group ' + r[col])
for gid in (102, 103, 13, 2601):
    if gid not in groups: err('Guide', gid, 'ID', 'group named by the game is missing')


# Every tutorial step a template authors names a Guide row, with that row's group and index.
def check_guide_steps(asset_root):
    by_id = {r['GuideID']: r for r in rows('Guide')}
    authored = set()

    def walk(f, n):
        for c in n.get('components', []):
            if c.get('$type') != 'GuideCtrl':
                continue
            for st in c.get('mGuideList', []):
                gid = st.get('mGuideID', '')
                r = by_id.get(gid)
                if not r:
                    err('Guide step', f, gid, 'no Guide row of that GuideID')
                    continue
                authored.add(gid)
                for key, col in (('mGuideGroupID', 'ID'), ('mGuideInx', 'Index')):
                    if key in st and str(st[key]) != r[col]:
                        err('Guide step', f, gid, '%s %s differs from the row\'s %s %s' % (key, st[key], col, r[col]))
        for ch in n.get('children', []):
            walk(f, ch)

    for folder, _, files in sorted(os.walk(asset_root)):
        for name in sorted(files):
            if name.endswith('.json'):
                path = os.path.join(folder, name)
                try:
                    j = json.load(open(path, encoding='utf-8'))
                except (ValueError, OSError):
                    continue
                if isinstance(j, dict) and 'name' in j:
                    walk(os.path.relpath(path, asset_root), j)
    # Steps of a screen the game builds in code (the main HUD) are authored there.
    code_root = os.path.join(asset_root, '..', 'game')
    for folder, _, files in sorted(os.walk(code_root)):
        for name in sorted(files):
            if name.endswith('.cpp'):
                for gid in re.findall(r'mGuideID = "(\w+)"', open(os.path.join(folder, name), encoding='utf-8').read()):
                    if gid not in by_id:
                        err('Guide step', name, gid, 'no Guide row of that GuideID')
                    else:
                        authored.add(gid)
    # A group the scenes begin is authored whole: a missing step would stall the tutorial there.
    # (A copy of the assets alone, as the fixtures make, cannot show the code's steps.)
    if not os.path.isdir(code_root):
        return
    for gid in sorted({int(by_id[a]['ID']) for a in authored}):
        for r in rows('Guide'):
            if int(r['ID']) == gid and r['GuideID'] not in authored:
                err('Guide step', '-', r['GuideID'], 'group %d is authored without this step' % gid)


# Templates sit beside the tables only in the asset folder; a fixture's tables stand alone.
if os.path.isdir(os.path.join(D, '..', 'Dialog')) or os.path.isdir(os.path.join(D, '..', 'Scene')):
    check_guide_steps(os.path.join(D, '..'))

# --- goods of offers and activities
for i, r in enumerate(rows('PayShop'), 1):
    goods('PayShop', i, 'RewardTypes', r['RewardTypes'], r['RewardIds'], r['RewardCounts'])
    goods('PayShop', i, 'ExtraRewardTypes', r['ExtraRewardTypes'], r['ExtraRewardIds'], r['ExtraRewardCounts'])
    if r['IsHide'] and len(lst(r['IsHide'])) != len(lst(r['RewardTypes'])): err('PayShop', i, 'IsHide', 'length')
    if r['FirstGiveCounts'] and len(lst(r['FirstGiveCounts'])) > len(lst(r['RewardTypes'])):
        err('PayShop', i, 'FirstGiveCounts', 'longer than the rewards')
    unlock_ref('PayShop', i, 'UnlockKey', r['UnlockKey'])
    unlock_ref('PayShop', i, 'LockKey', r['LockKey'])
    if r['DayRewardGiftID'] and r['DayRewardGiftID'] not in SHOP: err('PayShop', i, 'DayRewardGiftID', 'missing')
    if len(lst(r['PushType'])) != len(lst(r['PushContionue'])): err('PayShop', i, 'PushContionue', 'length')
    for col in ('StartTime', 'EndTime'):
        if r[col] and not re.fullmatch(r'\d+/\d+/\d+', r[col]): err('PayShop', i, col, 'year/month/day')
    if '201' in lst(r['PushType']) and not r['UnlockKey']: err('PayShop', i, 'UnlockKey', 'an unlock push needs a key')
for i, r in enumerate(rows('ThreeDayGift'), 1):
    if r['GiftID'] not in SHOP: err('ThreeDayGift', i, 'GiftID', r['GiftID'])
    goods('ThreeDayGift', i, 'GoodsType', r['GoodsType'], r['GoodsID'], r['GoodsCount'])
for i, r in enumerate(rows('SignIn'), 1):
    goods('SignIn', i, 'GoodsType', r['GoodsType'], r['GoodsID'], r['GoodsCount'])
for i, r in enumerate(rows('BattlePass'), 1):
    goods('BattlePass', i, 'FreeRewardTypes', r['FreeRewardTypes'], r['FreeRewardIDs'], r['FreeRewardsCount'])
    goods('BattlePass', i, 'VipRewardTypes', r['VipRewardTypes'], r['VipRewardIDs'], r['VipRewardsCount'])
    if len(lst(r['VipRewardSparkle'])) != len(lst(r['VipRewardTypes'])): err('BattlePass', i, 'VipRewardSparkle', 'length')
for i, r in enumerate(rows('MiniGameSanXian'), 1):
    goods('MiniGameSanXian', i, 'RewardType', r['RewardType'], r['RewardID'], r['RewardCount'])
    w = ints(r['RewardWeight'])
    if len(w) != len(lst(r['RewardType'])) or len([x for x in w if x > 0]) < 2:
        err('MiniGameSanXian', i, 'RewardWeight', 'at least two prizes with weight')
    if len(lst(r['ActionWeight'])) != 2: err('MiniGameSanXian', i, 'ActionWeight', 'two swap kinds')
for i, r in enumerate(rows('Intruder'), 1):
    n = len(lst(r['RewardPropType']))
    for col in ('RewardPropNum1', 'RewardPropNum2', 'RewardPropNum3'):
        if len(lst(r[col])) != n: err('Intruder', i, col, 'length')
    for p in lst(r['RewardPropType']):
        if p not in PROPS: err('Intruder', i, 'RewardPropType', p)
    if len(lst(r['RewardPropNumWeight'])) != 3: err('Intruder', i, 'RewardPropNumWeight', 'three weights')
for i, r in enumerate(rows('Catch'), 1):
    if len(lst(r['Quality'])) != len(lst(r['QualityWeight'])): err('Catch', i, 'Quality', 'length')
for i, r in enumerate(rows('MantisEvent'), 1):
    if not 1 <= int(r['RewardType']) <= 9: err('MantisEvent', i, 'RewardType', r['RewardType'])
    if int(r['Unlock']) != 0 and int(r['Unlock']) not in MAIN_IDS: err('MantisEvent', i, 'Unlock', 'not a main level')
for i, r in enumerate(rows('Prop'), 1):
    if r['Type'] in ('101', '102', '103', '104', '105') and int(r['Parameter']) <= 0:
        err('Prop', i, 'Parameter', 'minutes must be above 0')
    if r['Type'] == '300':
        p = r['Id'].split('_')
        if len(p) != 3 or p[0] != 'Shard' or not p[1].isdigit() or not p[2].isdigit():
            err('Prop', i, 'Id', 'statue shards are Shard_piece_group')
    if r['Type'] == '400' and int(r['Parameter']) != 0 and int(r['Parameter']) > min(UQ):
        err('Prop', i, 'Parameter', 'a random-mantis bound must be at or below the best unlocked quality')
for i, r in enumerate(rows('PublicAttribute'), 1):
    pass
if '20901' not in IDX['PublicAttribute']: err('PublicAttribute', 20901, 'ID', 'the idle cap needs a base value')

# --- translation: every Chinese text of a shown column has a row
ZH = IDX['TranslationText']
SHOWN = {'Name', 'GetInstruction', 'Des', 'Describe', 'Description', 'Tip', 'UnlockPrompt', 'RewardDescription',
         'RewardDes', 'OptionDescribe1', 'OptionDescribe2', 'SpecimenAttrDescribe', 'TypeName', 'Remarks',
         'ShorthandDescribe', 'AddString'}
for t, (names, types, rs) in T.items():
    if t in ('TranslationText', 'Config'):
        continue
    for i, r in enumerate(rs, 1):
        for c in names:
            if c not in SHOWN: continue
            vals = r[c].split(';') if (c in ('SpecimenAttrDescribe', 'Describe') and t in ('MantisType', 'PayShop')) else [r[c]]
            for v in vals:
                if re.search(r'[\u4e00-\u9fff]', v) and v not in ZH:
                    if t == 'Restrictions' or (t == 'DungeonType' and c == 'Name'):
                        continue
                    err(t, i, c, 'no translation row for %s' % v)
for i, r in enumerate(rows('TranslationText'), 1):
    if not r['TW']: err('TranslationText', i, 'TW', 'empty')


# --- skill data assets: every id a table or a battle opener names has its asset, every asset
# reads with the registered record classes, every asset reference inside one resolves
def check_skill_assets(asset_root, registry_source):
    folder = os.path.join(asset_root, 'Common', 'Data', 'Skill')
    src = open(registry_source, encoding='utf-8').read()
    creatable = set(re.findall(r'Register<[^>]+>\("([^"]+)"', src)) | set(re.findall(r'Kind<[^>]+>\("([^"]+)"', src))
    castable = set(re.findall(r'Kind<[^>]+>\("([^"]+)"', src))
    fixed = ['NormalAttack', 'NormalAttack_Ball', 'NormalAttack_Gun', 'NormalAttack_Monkey', 'NormalAttack2', 'CommonShoot',
             'CommonShoot8', 'CommonShoot9', 'CommonShoot10', 'NormalAttack4', 'SuperSkill1', 'SupportSkill1', 'SupportSkill2',
             'SupportSkill3', 'SupportSkill4', 'NormalAttack19', 'NormalAttack20', 'NormalAttack21', 'NormalAttack23',
             'NormalAttack_1v1', 'DeulNormalAttack1', 'DeulNormalAttack2', 'DeulNormalAttack3', 'DeulNormalAttack4',
             'DeulHamaNormalAttack1', 'DeulHamaNormalAttack2', 'DeulSheNormalAttack1', 'DeulSheNormalAttack2',
             'DeulQuquNormalAttack1', 'DeulQuquNormalAttack2', 'DeulCockNormalAttack1', 'DeulCockNormalAttack2', 'DeulSkill1']
    named = [('battle openers', x, 'preload list', x) for x in fixed]
    for t, col in (('Skill', 'Profiles'), ('Talent', 'SkillConfig'), ('MantisType', 'DuelAtk'), ('Enemy', 'NormalAttack'),
                   ('Enemy', 'DuelAtk'), ('MantisHero', 'NormalAttack'), ('CareerAttrTemplate', 'NormalAttack')):
        for i, r in enumerate(rows(t), 1):
            for x in lst(r[col]):
                if x and x != '0':
                    named.append((t, i, col, x))
    for t, i, col, x in named:
        if not os.path.isfile(os.path.join(folder, 'Skill_%s.json' % x)):
            err(t, i, col, 'no skill asset Common/Data/Skill/Skill_%s.json' % x)

    def resolves(path):
        full = os.path.join(asset_root, path)
        if os.path.isfile(full):
            return True
        d, base = os.path.split(full)
        return os.path.isdir(d) and any(os.path.splitext(f)[0] == base for f in os.listdir(d))

    def walk(name, where, v):
        if isinstance(v, dict):
            if '$ref' in v:
                if not isinstance(v['$ref'], str) or not resolves(v['$ref']):
                    err('Skill asset', name, where, 'reference %r does not resolve' % v['$ref'])
                return
            if '$type' in v and v['$type'] not in creatable:
                err('Skill asset', name, where, 'unknown record type %r' % v['$type'])
            for k, e in v.items():
                walk(name, where + '.' + k if where else k, e)
        elif isinstance(v, list):
            for n, e in enumerate(v):
                walk(name, '%s[%d]' % (where, n), e)

    for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not f.endswith('.json'):
            continue
        try:
            j = json.load(open(os.path.join(folder, f), encoding='utf-8'))
        except ValueError as e:
            err('Skill asset', f, '-', 'not valid JSON: %s' % e)
            continue
        if not isinstance(j, dict) or j.get('$type') != 'SkillDataObject':
            err('Skill asset', f, '$type', 'the root must be a SkillDataObject')
            continue
        if 'Skill_' + str(j.get('Id')) + '.json' != f:
            err('Skill asset', f, 'Id', 'the id %r does not match the file name' % j.get('Id'))
        tpl = j.get('SkillTemplateConfig')
        if not isinstance(tpl, dict) or tpl.get('$type') not in castable:
            err('Skill asset', f, 'SkillTemplateConfig', 'needs a cast template of a castable kind')
        walk(f, '', j)


ROOT = os.path.join(D, '..')
check_skill_assets(ROOT, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'game', 'battlefield',
                                      'SkillDataObject.cpp'))



# --- sprites: every path a table names is drawn or declared missing
def check_sprites(asset_root):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import sprite_paths
    missing = sprite_paths.declared_missing(asset_root)
    seen = set()
    for t, i, col, path in sprite_paths.table_paths(rows):
        if path in seen:
            continue
        seen.add(path)
        if not os.path.isfile(os.path.join(asset_root, path)) and not sprite_paths.is_declared(path, missing):
            err(t, i, col, 'sprite %s is neither present nor declared missing' % path)
    for src, path in sprite_paths.skeleton_paths(asset_root):
        if not os.path.isfile(os.path.join(asset_root, path)) and not sprite_paths.is_declared(path, missing):
            err('Skeleton', src, 'image', 'attachment %s is neither present nor declared missing' % path)
    print('Declared missing art: %d entries (%d folders)' % (len(missing), sum(m.endswith('/') for m in missing)))


check_sprites(ROOT)


# --- sounds: every clip the game's code plays by path exists (tools/make_sounds.sh writes them)
def check_sounds(asset_root, source_root):
    for folder, _, files in sorted(os.walk(source_root)):
        for f in sorted(files):
            if f.endswith(('.cpp', '.hpp')):
                text = open(os.path.join(folder, f), encoding='utf-8', errors='replace').read()
                for clip in sorted(set(re.findall(r'"(Sound/[A-Za-z0-9_]+\.(?:mp3|ogg|wav))"', text))):
                    if not os.path.isfile(os.path.join(asset_root, clip)):
                        err('Sound', f, '-', 'the code plays %s, which does not exist' % clip)


check_sounds(ROOT, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'game'))


# --- code keys: every id the game's code names as a literal key of a keyed table has its row
# (a lookup such as StaticDataInterface::MantisHero.GetMantisHero("MantisHero3"), the goods the
# code shows by id, the three-day packs' showcase). A literal followed by "+", or one ending in "_"
# that begins some keys (the range lookups' prefix), names no single row and is left out.
def check_code_keys(source_root):
    header = open(os.path.join(source_root, 'staticdata', 'StaticDataInterface.hpp'), encoding='utf-8').read()
    tables = dict((m, t) for t, m in re.findall(r'static (?:inline )?Static(\w+) (\w+);', header))
    lookup = re.compile(r'StaticDataInterface::(\w+)\.\w+\(\s*"([^"]+)"\s*[,)]')
    goods = re.compile(r'GetGoodsInfo\(\s*GoodsType::Props\s*,\s*"([^"]+)"')
    showcase = re.compile(r'Showcase\s+\w+\s*\{\s*"([^"]+)"\s*,\s*"([^"]+)"\s*\}')
    for folder, _, files in sorted(os.walk(source_root)):
        for f in sorted(files):
            if not f.endswith(('.cpp', '.hpp')):
                continue
            text = open(os.path.join(folder, f), encoding='utf-8', errors='replace').read()
            named = [(tables.get(m), k) for m, k in lookup.findall(text)]
            named += [('Prop', k) for k in goods.findall(text)]
            for mantis, hero in showcase.findall(text):
                named += [('MantisType', mantis), ('MantisHero', hero)]
            for t, k in sorted(set(named)):
                prefix = k.endswith('_') and any(x.startswith(k) for x in IDX.get(t, {}))
                if t in IDX and t != 'TranslationText' and k not in IDX[t] and not prefix:
                    err(t, f, KEYS[t], 'the code names %s, which has no row' % k)


check_code_keys(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'game'))
print('\n'.join(ERR) if ERR else 'OK: no problems')
sys.exit(1 if ERR else 0)
