#!/usr/bin/env python3
"""Writes the duel and PK scenes' templates: "DeulScene" (the arena ring, the two anchors and
bounds, the HP bars, the hand controls with the drag pad, auto mode, the developer buttons and the
duel tutorial's steps), "PkScene" (two branches with their anchors, the HP bars and "Fight"), and
the units they spawn under Common/Battle/Prefab: the duel mantis, the bosses (fielded by the arena,
the chapters and the boss dungeon alike) and the fight start banner. Same inputs give the same
bytes."""
import copy
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_mantis_info_templates import badge, image, node, stretch, text, write  # noqa: E402
from make_breed_templates import mantis_unit, table_rows, unit  # noqa: E402
from make_breed_templates import node as world  # noqa: E402
from make_guide_templates import scene_events, step  # noqa: E402
from figure_paths import BOSS_FIGURES, BOSS_PICTURE  # noqa: E402

EXT = ".json"
DUEL = "Scene/DeulScene/Image/"
PK = "Scene/PkScene/Image/"
UI = "Common/ImageRes/UI/"
UNITS = "Common/Battle/Image/"
GOLD = "#FFE9A8"
WHITE = "#FFFFFF"
CLEAR = "#00000000"


def tagged(n, tag):
    n["_tag"] = tag
    return n


def click(component, arg):
    return {"$type": "Button", "onClick": [{"target": "", "component": component, "method": "OnClick", "arg": arg}]}


def caption_button(name, caption, size, pos, colour, component, arg, tag=None, active=True, **anchors):
    return node(name, size, pos, [image(WHITE, True, sprite=UI + "btn_%s.png" % colour) | {"type": "Sliced"},
                                  click(component, arg)],
                [stretch("Label", [text(caption, 38, WHITE)])], tag=tag, active=active, **anchors)


# Level with the fighters' names, between them: over the bars it would cover their inner ends.
VERSUS_Y = -122


def hp_bar(side, name_tag, tag):
    """A fighter's bar: the name over a back plate, the delayed fill under the live one."""
    x = -250 if side == "Player" else 250
    fill = "#FF3D41" if side == "Enemy" else "#58D15A"
    horizontal = {"type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0 if side == "Player" else 1}
    return node(side + "Hp", [470, 110], [x, -150], children=[
        node("Name", [460, 50], [0, 28], [text("", 34, GOLD)], tag=name_tag),
        node("Back", [460, 40], [0, -22], [image(sprite=DUEL + "hp_back.png")]),
        node("Value1", [460, 40], [0, -22], [image("#F6DEB0", sprite=DUEL + "hp_fill.png") | horizontal], tag=tag + "1"),
        node("Value2", [460, 40], [0, -22], [image(fill, sprite=DUEL + "hp_fill.png") | horizontal], tag=tag + "2"),
    ], amin=[0.5, 1])


def round_button(name, caption, size, pos, icon, arg, tag):
    """A round button: its icon, the cooldown shade over it (a radial fill) and the seconds left."""
    return node(name, [size, size], pos, [image(CLEAR, True), click("DeulScene", arg)], [
        node("Plate", [size, size], [0, 0], [image(sprite=DUEL + "btn_round.png")]),
        node("Icon", [size * 0.7, size * 0.7], [0, 0], [image(sprite=icon)], tag=tag + ".icon"),
        node("Cd", [size, size], [0, 0], [image("#000000A0", sprite=DUEL + "cd_shade.png") |
                                          {"type": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
                                           "fillAmount": 0}], tag=tag + ".cd"),
        node("CdText", [size, 80], [0, 0], [text("", 64, WHITE)], tag=tag + ".cdtext"),
        # On a plate of its own: the arena's sand and its light stripe wash gold text out.
        node("Caption", [size + 40, 44], [0, -size / 2 - 10], [badge("#3A2A1A")],
             [stretch("Label", [text(caption, 32, GOLD)])]),
    ], amin=[1, 0])


def drag_pad():
    pad = node("DragPad", [380, 380], [250, 300], [image(CLEAR, True),
                                                   {"$type": "DuelDragPad", "mKnob": "@pad.knob", "mKnobRange": 100}], [
        node("Base", [340, 340], [0, 0], [image(sprite=DUEL + "pad_base.png")]),
        node("Knob", [150, 150], [0, 0], [image(sprite=DUEL + "pad_knob.png")], tag="pad.knob"),
        node("Hint", [360, 44], [0, -200], [badge("#3A2A1A")], [stretch("Label", [text("拖动移动", 30, GOLD)])]),
    ], tag="pad", amin=[0, 0])
    return pad


def gm_tools(component):
    return node("GmTools", [160, 320], [100, -560], children=[
        caption_button("Skip", "跳过", [150, 80], [0, 110], "7A4FB0", component, "Skip"),
        caption_button("Reset", "重置", [150, 80], [0, 10], "7A4FB0", component, "Reset"),
        caption_button("Test", "寻路", [150, 80], [0, -90], "7A4FB0", component, "Test"),
    ], tag="gm", amin=[0, 1], active=False)


def show_info():
    """The text layer the hits print their damage numbers on."""
    return stretch("ShowInfo", [{"$type": "BattleShowInfoManager", "mDamagePrefab": "Common/Battle/Prefab/DamageNum.json",
                                  "mRootObject": "@dmg"}], [stretch("DamageRoot", tag="dmg")])


def camera(size):
    return tagged(world("BattleCamera", (0, 0, -135), components=[
        {"$type": "Camera", "orthographicSize": size, "backgroundColor": "#2E4A3A"}]), "camera")


def bounds(x, y):
    return world("Bounds", children=[
        tagged(world("Up", (0, y, 0)), "up"), tagged(world("Down", (0, -y, 0)), "down"),
        tagged(world("Left", (-x, 0, 0)), "left"), tagged(world("Right", (x, 0, 0)), "right")])


def shared_fields(component):
    return {"$type": component, "mBattleShakeRootObject": "@shake", "mBattleRootObject": "@root",
            "mBattleCamera": "@camera", "mBattleCameraControll": "@camera", "mBattleCameraSpeed": 200,
            "mDefaultCameraOrthographicSize": 12,
            "mBgUpBoundaryObject": "@up", "mBgDownBoundaryObject": "@down", "mBgLeftBoundaryObject": "@left",
            "mBgRightBoundaryObject": "@right", "mPlayerPosObject": "@ppos", "mEnemyPosObject": "@epos",
            "mImagePlayerHpValue1": "@php1", "mImagePlayerHpValue2": "@php2", "mTextPlayerName": "@pname",
            "mImageEnemyHpValue1": "@ehp1", "mImageEnemyHpValue2": "@ehp2", "mTextEnemyName": "@ename",
            "mGmToolObject": "@gm"}


def duel_steps():
    """The duel's tutorial (group 26): the introduction, then a move, an attack and the skill,
    each waited for, then the send-off. Switched on by the scene once the fight starts."""
    ev = lambda g: scene_events(g, "DeulScene")  # noqa: E731
    steps = [
        step("StartGuide", "Dialogue", mGuideGroupID=26, mGuideInx=1, mIsMaskBlack=True, mDelayTime=0.8,
             **ev("StartGuide")),
        step("NeedMove", "Custom", mGuideGroupID=26, mGuideInx=2, mFinishedCommand="WaitDeulMove",
             mGuideTipsPosition="Top", **ev("NeedMove")),
        step("NeedAttack", "Custom", mGuideGroupID=26, mGuideInx=3, mFinishedCommand="WaitDeulAttack",
             mGuideTipsPosition="Top", **ev("NeedAttack")),
        step("NeedSkill", "Custom", mGuideGroupID=26, mGuideInx=4, mFinishedCommand="WaitDeulSkill",
             mGuideTipsPosition="Top", **ev("NeedSkill")),
        step("GuideEnd", "Dialogue", mGuideGroupID=26, mGuideInx=5, mIsMaskBlack=True, **ev("GuideEnd")),
    ]
    return tagged({"name": "GuideSteps", "active": False,
                   "components": [{"$type": "GuideCtrl", "mGuideList": steps}]}, "guide")


def duel_scene():
    c = "DeulScene"
    controls = node("PlayerControll", [0, 0], None, children=[
        drag_pad(),
        round_button("NormalAttack", "攻击", 240, [-190, 250], DUEL + "icon_attack.png", "NormalAttack", "atk"),
        round_button("Skill", "技能", 190, [-440, 420], DUEL + "icon_skill.png", "Skill", "skill"),
    ], tag="controls", amin=[0, 0], amax=[1, 1])
    auto = caption_button("AutoButton", "自动", [170, 100], [-110, 620], "3A6EA5", c, "Auto", amin=[1, 0])
    auto["children"].append(node("AutoOpen", [180, 110], [0, 0], [image("#FFE06680", sprite=UI + "btn_F2C14E.png") |
                                                                  {"type": "Sliced"}],
                                 [stretch("Label", [text("自动中", 34, "#3A2A1A")])], tag="autoopen", active=False))
    autoing = node("Autoing", [600, 70], [0, 420], [image("#00000080")], [stretch("Label", [text("自动战斗中…", 40, GOLD)])],
                   tag="autoing", active=False, amin=[0.5, 0])
    canvas = node("Canvas", [0, 0], None, [{"$type": "Canvas", "sortingOrder": 1}, {"$type": "CanvasScaler"}], [
        show_info(),
        node("TopBar", [0, 260], [0, 0], [image("#00000066")], amin=[0, 1], amax=[1, 1], pivot=[0.5, 1]),
        node("Title", [700, 60], [0, -60], [text("", 44, GOLD)], tag="title", amin=[0.5, 1]),
        node("Versus", [120, 80], [0, VERSUS_Y], [text("VS", 56, "#FF7A3A")], amin=[0.5, 1]),
        hp_bar("Player", "pname", "php"),
        hp_bar("Enemy", "ename", "ehp"),
        caption_button("ExitButton", "退出", [150, 90], [100, -330], "A5483A", c, "Exit", amin=[0, 1]),
        caption_button("FormationButton", "阵容", [150, 90], [-100, -330], "3A8A5A", c, "Formation", amin=[1, 1]),
        controls, auto, autoing, gm_tools(c),
    ], amin=[0, 0], amax=[1, 1])
    fields = shared_fields(c)
    fields.update({"mImageNormalAttackIcon": "@atk.icon", "mImageNormalAttackCd": "@atk.cd",
                   "mTextNormalAttackCd": "@atk.cdtext", "mImageSkillIcon": "@skill.icon", "mImageSkillCd": "@skill.cd",
                   "mTextSkillCd": "@skill.cdtext", "mBattleAutoOpenObject": "@autoopen",
                   "mBattleAutoingObject": "@autoing", "mPlayerControllObject": "@controls", "mTextTitle": "@title",
                   "mGuideStepsObject": "@guide"})
    return {"name": "DeulScene", "transform": {"$type": "Transform"}, "components": [fields], "children": [
        camera(12),
        world("Background", (0, 0, 20), 6, [{"$type": "SpriteRenderer", "sprite": DUEL + "img_duel_bg.png",
                                               "sortingOrder": -20}]),
        tagged(world("ShakeRoot", children=[tagged(world("BattleRoot"), "root")]), "shake"),
        world("Anchors", children=[tagged(world("PlayerPos", (-2.4, -0.6, 0)), "ppos"),
                                   tagged(world("EnemyPos", (2.4, -0.6, 0)), "epos")]),
        bounds(6, 4),
        canvas,
        duel_steps(),
    ]}


# Where each fighter stands, in world x. At scale 3, turned 25 degrees and drawn facing its
# opponent, the player's mantis reaches 1.82 behind and 2.48 ahead of its anchor and the opponent's
# 2.28 behind and 2.81 ahead; the camera of size 9 shows x from -5.06 to 5.06. These anchors keep
# both whole on screen with a gap between them, and the PK's base attack (NormalAttack_1v1) reaches
# across that gap with the branch shakes on top.
PK_PLAYER_X, PK_ENEMY_X = -3.05, 2.55


def branch(name, x, flip, tag, anchor_tag, anchor, anchor_x):
    """A branch from the screen's edge; its fighter's anchor rides on it, so a shake moves both."""
    return tagged(world(name, (x, -2.2, 0), components=[
        {"$type": "SpriteRenderer", "sprite": PK + "img_branch.png", "sortingOrder": -5, "flipX": flip}],
        children=[tagged(world(anchor, (round(anchor_x - x, 2), 0.9, 0)), anchor_tag)]), tag)


def pk_scene():
    c = "PkScene"
    canvas = node("Canvas", [0, 0], None, [{"$type": "Canvas", "sortingOrder": 1}, {"$type": "CanvasScaler"}], [
        show_info(),
        node("TopBar", [0, 260], [0, 0], [image("#00000066")], amin=[0, 1], amax=[1, 1], pivot=[0.5, 1]),
        node("Title", [700, 60], [0, -60], [text("枝头对决", 44, GOLD)], amin=[0.5, 1]),
        node("Versus", [120, 80], [0, VERSUS_Y], [text("VS", 56, "#FF7A3A")], amin=[0.5, 1]),
        hp_bar("Player", "pname", "php"),
        hp_bar("Enemy", "ename", "ehp"),
        caption_button("ExitButton", "退出", [150, 90], [100, -330], "A5483A", c, "Exit", amin=[0, 1]),
        caption_button("FormationButton", "阵容", [150, 90], [-100, -330], "3A8A5A", c, "Formation", amin=[1, 1]),
        caption_button("FightButton", "开战", [420, 150], [0, 200], "D8553A", c, "Fight", tag="fight", amin=[0.5, 0]),
        gm_tools(c),
    ], amin=[0, 0], amax=[1, 1])
    fields = shared_fields(c)
    fields.update({"mButtonFightObject": "@fight", "mFightTimer": 2, "mLeftBranchObject": "@lbranch",
                   "mRightBranchObject": "@rbranch"})
    return {"name": "PkScene", "transform": {"$type": "Transform"}, "components": [fields], "children": [
        camera(12),
        world("Background", (0, 0, 20), 6, [{"$type": "SpriteRenderer", "sprite": PK + "img_pk_bg.png",
                                               "sortingOrder": -20}]),
        branch("LeftBranch", -3.0, False, "lbranch", "ppos", "PlayerPos", PK_PLAYER_X),
        branch("RightBranch", 3.0, True, "rbranch", "epos", "EnemyPos", PK_ENEMY_X),
        tagged(world("ShakeRoot", children=[tagged(world("BattleRoot"), "root")]), "shake"),
        bounds(6, 6),
        canvas,
    ]}


def duel_mantis():
    """The mantis the duel fields: the battle's unit, named for the duel."""
    m = copy.deepcopy(mantis_unit())
    m["name"] = "MantisDeul"
    return m


def boss_figures():
    """Each boss unit (by its Enemy row's Mod) and the figure number (Spine) the boss lists draw it
    with. Rows sharing a unit must share its figure, or one of them would fight in another's look."""
    figures = {}
    for row in table_rows("Enemy"):
        if not row["Mod"]:
            continue
        k = int(row["Spine"] or 0)
        if figures.setdefault(row["Mod"], k) != k:
            raise SystemExit("Enemy %s: unit %s is figure %d elsewhere, not %d" % (row["Id"], row["Mod"], figures[row["Mod"]], k))
    return figures


def boss(name, k):
    """A boss as the boss lists show it: the same picture its figure wears, facing left as drawn."""
    figure = world("Figure", scale=1.0, components=[{"$type": "SpriteRenderer", "sprite": BOSS_PICTURE % k,
                                                      "sortingOrder": 1}])
    return unit(name, figure)


def fight_start():
    """The banner that opens a fight; the effect's own timer takes it away."""
    return world("FightStart", scale=0.6, components=[
        {"$type": "SpriteRenderer", "sprite": UNITS + "fight_start.png", "sortingOrder": 30}])


def main():
    write("Scene/DeulScene/DeulScene" + EXT, duel_scene())
    write("Scene/PkScene/PkScene" + EXT, pk_scene())
    write("Common/Battle/Prefab/MantisDeul" + EXT, duel_mantis())
    for name, k in sorted(boss_figures().items()):
        if 1 <= k <= BOSS_FIGURES:
            write("Common/Battle/Prefab/" + name + EXT, boss(name, k))
    write("Common/Battle/Prefab/FightStart" + EXT, fight_start())


if __name__ == "__main__":
    main()
