"""Every sprite path the game names, in one place: the art generator draws from it and the design
data checker fails on a named path that is neither present nor declared missing."""
import json
import os
import re

# (table, column, path pattern, row filter). '{}' takes the cell; a filter (column, values) keeps
# only the rows whose column holds one of the values; a ';' list cell names one path per entry.
TABLE_SPRITES = [
    # The boss bar's head, named by the enemy's id.
    ("Enemy", "Id", "Scene/BattleScene/Image/xuetiao_head_{}.png", None),
    # A boss's icon on the arena's boss levels.
    ("Enemy", "Icon", "Common/ImageRes/EnemyBossIcon/{}.png", None),
    # The flat figure: the images of each part's position, in the figure's numbering.
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisMinParts/TL_{}_1.png", ("Position", {"1"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisMinParts/TL_{}_2.png", ("Position", {"2"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisMinParts/TL_{}_7.png", ("Position", {"2"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisMinParts/TL_{}_3.png", ("Position", {"3"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisMinParts/TL_{}_4.png", ("Position", {"3"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisMinParts/TL_{}_5.png", ("Position", {"3"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisMinParts/TL_{}_6.png", ("Position", {"3"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisMinParts/TL_{}_8.png", ("Position", {"3"})),
    # A part as a goods icon.
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisParts/icon_head_{}.png", ("Position", {"1"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisParts/n_hand_{}.png", ("Position", {"2"})),
    ("MantisBodyParts", "Mod", "Common/ImageRes/MantisParts/n_wing_{}.png", ("Position", {"3"})),
    ("MantisBodyParts", "Quality", "Common/ImageRes/GoodQuality/img_tongyong_daojudi{}.png", None),
    # Mantis list cells: quality background and label (effective qualities, so every Quality row),
    # career icon, pedestal and special-unit mark of the type's kind.
    ("Quality", "Quality", "Common/ImageRes/MantisQuality/img_tongyong_pinzhi{}.png", None),
    ("Quality", "Quality", "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi{}.png", None),
    # The information panel's quality plate.
    ("Quality", "Quality", "Common/ImageRes/MantisQuality/img_xiaoban_pinzhi{}.png", None),
    ("MantisType", "Quality", "Common/ImageRes/GoodQuality/img_tongyong_daojudi{}.png", None),
    ("MantisType", "CareerTendency", "Common/ImageRes/MantisCareer/img_liebiao_zhanshi{}.png", None),
    ("MantisType", "SpecialUnits", "Common/ImageRes/MantisQuality/img_dizuo_dizuo{}.png", None),
    ("MantisType", "SpecialUnits", "Common/ImageRes/MantisQuality/img_liebiao_{}.png", ("SpecialUnits", {"1", "2", "10"})),
    # Goods: prop icons on their quality frame; a hero shard shows its hero's portrait.
    ("Prop", "Icon", "Common/ImageRes/Props/{}.png", None),
    # The small icon of a level-up cost (the support skill screen).
    ("Prop", "UpLevelIcon", "Common/ImageRes/Props/{}.png", None),
    ("Prop", "Icon", "Common/ImageRes/MantisHero/shenpin_pic_{}.png", ("Type", {"301"})),
    ("Prop", "Quality", "Common/ImageRes/GoodQuality/img_tongyong_daojudi{}.png", None),
    # Hero mantises.
    ("MantisHero", "Icon", "Common/ImageRes/MantisHero/shenpin_pic_{}.png", None),
    # The strengthen screen's kind icons.
    ("StrengthenLevel", "Id", "Dialog/EnvironmentalUP/Res/img_shuxing_{}.png", None),
    # The genetic modification screen's body-part icons.
    ("StrengthenLevel", "Icon", "Dialog/GeneticModificationDialog/Res/{}.png", ("Id", {"1001", "1002", "1003", "1004"})),
    ("MantisHero", "Icon", "Common/ImageRes/MantisHead/img_shenpin_{}.png", None),
    ("MantisHero", "Icon", "Common/ImageRes/MantisHead/img_shenpin_hui_{}.png", None),
    ("MantisHero", "Quality", "Common/ImageRes/MantisHeroQuality/img_hero_quality_{}.png", None),
    ("MantisHero", "Quality", "Common/ImageRes/MantisHeroQuality/img_hero_quality_{}_hei.png", None),
    ("MantisHero", "Quality", "Common/ImageRes/MantisHeroQuality/img_shenpin_pinzhidi_2_{}.png", None),
    ("MantisHero", "Quality", "Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg{}.png", None),
    # The hero detail's figure backdrop.
    ("MantisHero", "Quality", "Common/ImageRes/MantisHeroQuality/img_xiaoban_pinzhi{}.png", None),
    # The ace button's frame of a hero unit.
    ("MantisHero", "Quality", "Common/ImageRes/MantisQuality/img_shenpin_pinzhidi{}.png", None),
    ("MantisHero", "CareerTendency", "Common/ImageRes/MantisCareer/img_liebiao_zhanshi{}.png", None),
    ("Skill", "Icon", "Common/ImageRes/Skill/{}.png", None),
    # The duel skill pick's cards.
    ("Skill", "Icon", "Common/ImageRes/DeulSkill/{}.png", None),
    # The daily dungeon kinds (the boss rows' icons are not shown).
    ("Dungeon", "Icon", "Dialog/DayDungeonDialog/Res/{}.png", ("Type", {"201", "202", "203"})),
    # The battle's support buttons: the icon of each support-skill talent.
    ("Talent", "Icon", "Common/ImageRes/Skill/{}.png", ("SkillType", {"4"})),
    # The heroes' super skills on the hero screens.
    ("Talent", "Icon", "Common/ImageRes/Skill/{}.png", ("SkillType", {"3"})),
    # The breeding ground's eggs and cocoons, one look per egg kind.
    ("MantisEgg", "Mod", "Scene/MainScene/BreedGround/egg_{}.png", None),
    ("MantisEgg", "Mod", "Scene/MainScene/BreedGround/cocoon_{}.png", None),
    # The hatching dialog's and the warehouse's egg, by egg quality.
    ("MantisEgg", "Egg", "Common/ImageRes/MantisEggs/img_fanyu_chongjian{}.png", None),
    # The chapter map's islands (open and dim), the chapter panel's picture and the route's marks.
    ("ChapterParagraph", "MapIcon", "Dialog/ChapterMapDialog/Res/map_zhangjie_{}_1.png", None),
    ("ChapterParagraph", "MapIcon", "Dialog/ChapterMapDialog/Res/map_zhangjie_{}_2.png", None),
    ("ChapterParagraph", "LevelMapIcon", "Dialog/ChapterMsgDialog/Res/img_guanqia_peitu{}.png", None),
    ("Chapter", "ChapterRewardIcon", "Dialog/ChapterMsgDialog/Res/{}.png", ("ChapterTypeIcon", {"3"})),
    ("Chapter", "ChapterRewardIcon", "Common/ImageRes/Props/{}.png", ("ChapterTypeIcon", {"1", "2"})),
    # The collection book: quality tabs (plain and chosen), entry plates, statue pieces as drawn.
    ("Quality", "Quality", "Common/ImageRes/Tabs/btn_tujian_pin_{}_0.png", None),
    ("Quality", "Quality", "Common/ImageRes/Tabs/btn_tujian_pin_{}_1.png", None),
    ("MantisType", "Quality", "Dialog/MantisHandbook/Res/img_tujian_pindi{}.png", None),
    ("Prop", "Icon", "Scene/MainScene/Res/{}.png", ("Type", {"300"})),
    # The shop's and the offers' pack icons.
    ("PayShop", "RewardIcon", "Common/ImageRes/Shop/{}.png", None),
]

# Paths the game's code names outside the tables (the star tiers follow the star table's top star).
CODE_SPRITES = [
    "Common/ImageRes/MantisQuality/img_dizuo_dizuo0.png",  # the empty list cell's pedestal
    "Common/ImageRes/MantisHeroQuality/img_shenpin_pinzhidi_2_0.png",  # a hero not owned
    "Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg0.png",
    "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi8.png",  # a hero's quality word on the battle unit card
    "Common/ImageBest/btn_tongyong_anniu.png", "Common/ImageBest/btn_tongyong_anniu5.png",  # common button
    "Dialog/Common/Res/img_qiandao_1.png", "Dialog/Common/Res/img_qiandao_2.png",  # not-enough offers
    "Dialog/Common/Res/img_qiandao_jingyan.png", "Dialog/Common/Res/img_qiandao_langhun.png",
    "Dialog/Common/Res/img_qiandao_tiaoguo.png",
    "Scene/BattleScene/Image/tiao_pic_1.png", "Scene/BattleScene/Image/tiao_pic_8.png",  # unit hit-point bars
    # Talent cells: the empty and the locked slot; the owned-mantis list's order button, both ways.
    "Common/ImageRes/SkillQuality/img_liebiao_tianfudikong.png", "Common/ImageRes/SkillQuality/img_liebiao_tianfudisuo.png",
    "Dialog/MyMantis/Res/btn_liebiao_zhengxu-1.png", "Dialog/MyMantis/Res/btn_liebiao_zhengxu1.png",
    # The hatch result's aptitude change, up and down.
    "Dialog/Common/Res/img_fanyu_jiantou.png", "Dialog/Common/Res/img_fanyu_jiantou1.png",
    # The level route's points, reached and ahead; the lands' plain island (MapIcon mod 4 = 0).
    "Dialog/ChapterMsgDialog/Res/img_guanqia_guanqiadian.png", "Dialog/ChapterMsgDialog/Res/img_guanqia_guanqiadian2.png",
    "Dialog/ChapterMapDialog/Res/map_zhangjie_0_1.png", "Dialog/ChapterMapDialog/Res/map_zhangjie_0_2.png",
    # The temple dialog's totem costs: the first cost's icon, the plate and caption, enough or short.
    "Common/ImageRes/Props/jinbidui.png", "Common/ImageRes/Props/zuanshidui.png",
    "Common/ImageRes/Props/icon_daoju_jingyan1.png",
    "Dialog/MantisHeroBuildDialog/Image/img_richang_qiye1.png", "Dialog/MantisHeroBuildDialog/Image/img_richang_qiye2.png",
    "Common/ImageBest/txt_ssjz_shengji.png", "Common/ImageBest/txt_spxg_shengji.png",
    # The draw screen's advertisement icon, lit and greyed.
    "Dialog/DrawCardDialog/Image/icon_ad_on.png", "Dialog/DrawCardDialog/Image/icon_ad_off.png",
    # The strengthen screen's page tabs, lit and plain, with their captions.
    "Common/ImageBest/btn_tongyong_anniu2.png", "Common/ImageBest/btn_tongyong_anniu3.png",
    # The population task bar, running and done; the genetic level-up button, affordable and short.
    "Dialog/PopulationDialog/Res/Condition/img_zq_tubiaotiao.png",
    "Dialog/PopulationDialog/Res/Condition/img_zq_tubiaotiao3.png",
    "Dialog/GeneticModificationDialog/Res/img_richang_qiye1.png",
    "Dialog/GeneticModificationDialog/Res/img_richang_qiye2.png",
    # The collection entry's bonus title, collected and not, and its redeem button's badge and caption.
    "Dialog/MantisHandbook/Res/txt_tujian_tujianshuxing2.png", "Dialog/MantisHandbook/Res/txt_tujian_tujianshuxing3.png",
    "Dialog/MantisHandbook/Image/txt_tujian_huodetanglang.png", "Dialog/MantisHandbook/Image/txt_tujian_huodetanglang2.png",
    "Common/ImageBest/btn_tongyong_guanggaoniu.png", "Common/ImageBest/btn_tongyong_guanggaoniu2.png",
    # The pushed pack's title; the windfall box's gold and diamond pictures.
    "Common/ImageRes/Shop/txt_sc_lbz.png",
    "Dialog/WindfallOfFortune/Image/img_tjhc_peitu.png", "Dialog/WindfallOfFortune/Image/img_tjhc_peitu 1.png",
] + ["Dialog/EnvironmentalUP/Image/txt_shengji_%szi%s.png" % (w, k)
     for w in ("shouyi", "zhandou", "chongwu", "qita") for k in ("", "2")]


def graded_paths(rows):
    """Paths the code builds from a grade: the aptitude grade of every Quality row's steps, the
    talent level's frame and trigger badge for every level the talent system weighs, and every
talent's icon at each of those levels."""
    steps = max([len([x for x in (r.get("QualityAppraise") or "").split(";") if x.strip()]) for r in rows("Quality")] or [0])
    paths = ["Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi%d.png" % i for i in range(steps)]
    levels = max([len([x for x in (r.get("TalentLevelWeight") or "").split(";") if x.strip()]) for r in rows("TalentLevel")] or [0])
    for lv in range(1, levels + 1):
        paths.append("Common/ImageRes/SkillQuality/img_liebiao_tianfudi%d.png" % lv)
        paths.append("Common/ImageRes/TalentTag/race_tianfu_colour_%d.png" % lv)
        # Each talent's own icon in the level's frame.
        paths += ["Common/ImageRes/TalentIcon/%s_%d.png" % (r["Icon"], lv) for r in rows("Talent") if r.get("Icon")]
    return paths

# Pictures the scene builders in game/start name (backgrounds, the currency bar).
SCENE_SPRITES = [
    "Scene/MainScene/img_main_bg.png", "Scene/MainScene/img_main_field.png",
    "Scene/MainScene/Image/img_breed_ground.png",
    "Common/ImageRes/UI/bar_head.png", "Common/ImageRes/UI/slot_dark.png",
    # The HUD's round red dots and its label plates.
    "Common/ImageRes/UI/icon_red_dot.png", "Common/ImageRes/UI/badge_E04848.png", "Common/ImageRes/UI/badge_3F8E5A.png",
    "Common/ImageRes/UI/badge_FD7469.png",
    # Drawn ahead of the breeding ground's screens, which name them when they come.
    "Scene/MainScene/BreedGround/nest.png", "Scene/MainScene/BreedGround/coin.png",
    "Scene/MainScene/BreedGround/food.png", "Scene/MainScene/BreedGround/butterfly.png",
    "Scene/MainScene/BreedGround/snail.png",
]


def star_tiers(star_rows):
    top = max([int(r["Star"]) for r in star_rows if r["Star"].lstrip("-").isdigit()] or [0])
    return ["Common/ImageRes/MantisHeroStars/img_shenpin_xingxing%d.png" % t for t in range((top + 4) // 5 + 1)]


def table_paths(rows):
    """rows(table) -> list of row dicts. Yields (table, row number, column, path)."""
    for t, col, pattern, keep in TABLE_SPRITES:
        for i, r in enumerate(rows(t), 1):
            if keep and r.get(keep[0]) not in keep[1]:
                continue
            for v in (r.get(col) or "").split(";"):
                v = v.strip()
                if v:
                    yield t, i, col, pattern.format(v)


TEMPLATE_FOLDERS = ["Dialog", "Scene", os.path.join("Common", "Battle", "Prefab")]


def template_paths(asset_root):
    """Yields (template, path) for every sprite a template under the template folders names."""
    for base in TEMPLATE_FOLDERS:
        yield from _folder_template_paths(asset_root, os.path.join(asset_root, base))


def _folder_template_paths(asset_root, base):
    for folder, _, files in sorted(os.walk(base)):
        for f in sorted(files):
            if not f.endswith(".json"):
                continue
            full = os.path.join(folder, f)
            rel = os.path.relpath(full, asset_root)
            try:
                text = open(full, encoding="utf-8").read()
            except OSError:
                continue
            # Every picture a template names, under "sprite" or in a component's list of sprites.
            for m in re.finditer(r'"([^"\s]+\.png)"', text):
                yield rel, m.group(1)


def skeleton_paths(asset_root):
    """Yields (skeleton file, path) for every attachment image of the skeletons under Common/Spine."""
    base = os.path.join(asset_root, "Common", "Spine")
    for folder, _, files in sorted(os.walk(base)):
        for f in sorted(files):
            if f.endswith(".json"):
                rel = os.path.relpath(os.path.join(folder, f), asset_root)
                try:
                    sk = json.load(open(os.path.join(folder, f), encoding="utf-8"))
                except ValueError:
                    continue
                for atts in sk.get("skins", {}).get("default", {}).values():
                    for a in atts.values():
                        if a.get("image"):
                            yield rel, a["image"]


def declared_missing(asset_root):
    try:
        return json.load(open(os.path.join(asset_root, "missing_art.json"), encoding="utf-8"))
    except (OSError, ValueError):
        return []


def is_declared(path, missing):
    return any(path == m or (m.endswith("/") and path.startswith(m)) for m in missing)
