#!/usr/bin/env python3
"""Writes the tutorial driver's template (Common/Prefab/Guide/GuideManager): the driver with its
two cut-outs, tip and dialogue boxes, pointing hand, input blockers and soft-guide pointer, on a
canvas of its own drawn above the dialogs. Same inputs give the same bytes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure_paths import GUIDE_HAND, GUIDE_HAND_ANIMATOR  # noqa: E402
import template_names  # noqa: E402
from make_mantis_info_templates import image, node, stretch, text, write  # noqa: E402

DRIVER = template_names.GuideDriver
TRAIL = "Scene/MainScene/BreedGround/guide_line.png"
PANEL = "Common/ImageRes/UI/panel_F4EBD0.png"
INK = "#3A2A1A"
CLEAR = "#00000000"


def blocker(name, tag):
    """A full-screen, see-through catcher of every touch."""
    return stretch(name, [image(CLEAR, True)], tag=tag, active=False)


def cut(name, tag):
    """A cut-out: the frame marks the hole, the backdrop (its child) draws around it and lets
    touches over the target through. The backdrop is larger than any screen."""
    return stretch(name, [{"$type": "GuidanceCut", "mMaskImage": "@%s.frame" % tag, "mBg": "@%s.bg" % tag}], [
        node("Frame", [1500, 1500], [0, 0], [image(CLEAR)], [
            node("Bg", [4000, 4000], [0, 0],
                 [{"$type": "GuideCutoutGraphic", "color": "#00000099", "raycastTarget": True},
                  {"$type": "GuidanceEventPenetrate"}], tag=tag + ".bg"),
        ], tag=tag + ".frame"),
    ], tag=tag, active=False)


def hand(name, tag, trail=None):
    comp = {"$type": "GuideHand", "mHandObject": "@%s.image" % tag, "mHandAnimator": "@%s.image" % tag}
    if trail:
        comp["mDrawTarget"] = "@" + trail
    return node(name, [120, 120], [0, 0], [comp], [
        # The fingertip sits on the root's origin; the animator's states ("Idle", "ClickLoop") play
        # on the figure.
        node("HandImage", [110, 110], [0, 0], [
            {"$type": "Animator", "controller": GUIDE_HAND_ANIMATOR},
            {"$type": "SkeletonGraphic", "skeletonDataPath": GUIDE_HAND, "startingAnimation": "Idle",
             "startingLoop": True, "followAnimator": True}], tag=tag + ".image"),
    ], tag=tag, active=False)


def tip():
    return node("Tip", [900, 170], [0, 0], [{"$type": "TipCtrl", "mText": "@tip.text", "mBg": "@tip"},
                                            {"$type": "CanvasGroup", "alpha": 0}, image(sprite=PANEL)], [
        node("Text", [840, 140], [0, 0], [text("", 40, INK)], tag="tip.text"),
    ], tag="tip", active=False)


def dialogue():
    """The dialogue box: its full-screen backdrop is the tap target that ends a dialogue step."""
    return stretch("Dialogue", [
        {"$type": "GuideDialogue", "mText": "@dialogue.text", "mRootAnimator": "@dialogue.box", "mMask": "@dialogue"},
        image(CLEAR, True),
        {"$type": "Button",
         "onClick": [{"target": "@driver", "component": "GuideManager", "method": "DialogClickEvent"}]},
    ], [
        node("Box", [940, 320], [0, 0], [image(sprite=PANEL)], [
            node("Text", [880, 260], [0, 0], [text("", 42, INK)], tag="dialogue.text"),
        ], tag="dialogue.box"),
    ], tag="dialogue", active=False)


def driver():
    return node("GuideDriverCanvas", [0, 0], None, [{"$type": "Canvas", "sortingOrder": 101}, {"$type": "CanvasScaler"}], [
        stretch("GuideManager", [{
            "$type": "GuideManager",
            "mCircleCtrl": "@circle", "mRectCtrl": "@rect", "mTipCtrl": "@tip", "mDialogueGuideCtrl": "@dialogue",
            "mGuideHand": "@hand", "mOperationMask": "@operation", "mDelayOperationMask": "@delay",
            "mGuideUnforceNode": "@soft",
        }], [
            blocker("OperationMask", "operation"),
            cut("CircleCut", "circle"),
            cut("RectCut", "rect"),
            # The tip box stands under the dialogue box: a dialogue step shows its text in both.
            tip(),
            dialogue(),
            node("Trail", [36, 10], [0, 0], [image("#FFFFFFCC", sprite=TRAIL)], tag="trail", active=False,
                 amin=[0.5, 0.5], pivot=[0.5, 0]),
            hand("Hand", "hand", trail="trail"),
            node("Soft", [120, 120], [0, 0], [{"$type": "GuideUnforceNode", "mHand": "@soft.hand"}], [
                hand("SoftHand", "soft.hand"),
            ], tag="soft", active=False),
            blocker("DelayOperationMask", "delay"),
        ], tag="driver"),
    ], amin=[0, 0], amax=[1, 1])


# ---- steps authored on the screens that host them ----

def step(guide_id, kind, **fields):
    s = {"mGuideID": guide_id, "mGuideType": kind}
    s.update(fields)
    return s


def scene_events(guide_id, component="BreedScene", target=""):
    """The step's start and end run the hosting scene's handlers with the step's GuideID."""
    return {"mOnGuideStart": [{"target": target, "component": component, "method": "StartGuideEvent", "arg": guide_id}],
            "mOnGuideEnd": [{"target": target, "component": component, "method": "EndGuideEvent", "arg": guide_id}]}


def breed_steps():
    """The breeding ground's tutorial: the first breeding (group 1), the first coin (102) and the
    tap on the first egg (103). Waiting steps leave the ground open to touch; the ground's own
    marks point the way."""
    steps = [
        step("BreedGuideStart", "Dialogue", mGuideGroupID=1, mGuideInx=1, mIsMaskBlack=True, mDelayTime=0.5,
             **scene_events("BreedGuideStart")),
        step("BreedGuideMoveTogether", "Custom", mGuideGroupID=1, mGuideInx=2, mFinishedCommand="WaitMoveTogether",
             mGuideTipsPosition="Top", **scene_events("BreedGuideMoveTogether")),
        # The ground holds its mantises still until this dialogue ends: only then does the
        # courtship run on to the laying that ends the next step.
        # This dialogue and the coin's stand at the top: the courtship and the coin's drop happen
        # in the middle of the ground, under a centred box.
        step("FinishMoveTogether", "Dialogue", mGuideGroupID=1, mGuideInx=3, mIsMaskBlack=True, mDelayTime=0.5,
             mGuideTipsPosition="Top", **scene_events("FinishMoveTogether")),
        step("FinsihBreed", "Custom", mGuideGroupID=1, mGuideInx=4, mFinishedCommand="WaitFinishBreed",
             mGuideTipsPosition="Top", **scene_events("FinsihBreed")),
        step("BreedGoldStart", "Dialogue", mGuideGroupID=102, mGuideInx=1, mIsMaskBlack=True,
             mGuideTipsPosition="Top", **scene_events("BreedGoldStart")),
        # The coin is framed (the ground's pointer stands on it, a ring marks its size): only a tap on
        # it reaches the ground, which picks it up and finishes the step.
        step("BreedPickStart", "Click", mGuideGroupID=102, mGuideInx=2, mFinishedCommand="WaitPickGold",
             mGuideTipsPosition="Top", mDelayTime=1.0, mIsMaskBlack=True, mIsShowHand=False,
             mClickImage="GuideSteps/CoinArea", mIsTempArea=True, mSceneFixSpriteRenderer="ShakeRoot/Guide/Gold/Ring",
             **scene_events("BreedPickStart")),
        step("BreedGoldFinish", "Dialogue", mGuideGroupID=102, mGuideInx=3, mIsMaskBlack=True,
             **scene_events("BreedGoldFinish")),
        # The hand and the cut-out frame the first nest (the first egg is laid there); the tap
        # goes through the see-through area to the nest, which finishes the step.
        step("BreedClickEgg", "Click", mGuideGroupID=103, mGuideInx=1, mTriggerCommand="FinishEgg",
             mFinishedCommand="FinishClickEgg", mGuideTipsPosition="Top", mIsMaskBlack=True,
             mClickImage="GuideSteps/EggArea", mIsTempArea=True,
             mSceneFixSpriteRenderer="ShakeRoot/Nests/Nest0/Lv1", **scene_events("BreedClickEgg")),
        # Too many mantises: the tip dialog's cancel offers the trigger.
        step("SellMantisGuide", "Dialogue", mGuideGroupID=14, mGuideInx=1, mTriggerCommand="SellMantis",
             mIsMaskBlack=True, **scene_events("SellMantisGuide")),
        step("SellMantisFinish", "Dialogue", mGuideGroupID=14, mGuideInx=2, mIsMaskBlack=True,
             **scene_events("SellMantisFinish")),
        # The ground's features, each introduced once it opens; the end handler opens its dialog.
        step("ClickShenPin", "Dialogue", mGuideGroupID=21, mGuideInx=1, mIsMaskBlack=True, mDelayTime=0.5,
             **scene_events("ClickShenPin")),
        step("ClickSupportSkill", "Dialogue", mGuideGroupID=23, mGuideInx=1, mIsMaskBlack=True, mDelayTime=0.5,
             **scene_events("ClickSupportSkill")),
        step("ClickShanDong", "Dialogue", mGuideGroupID=24, mGuideInx=1, mIsMaskBlack=True, mDelayTime=0.5,
             **scene_events("ClickShanDong")),
        step("InheritGuide", "Dialogue", mGuideGroupID=24, mGuideInx=2, mGuideTipsPosition="Bottom", mDelayTime=0.5,
             **scene_events("InheritGuide")),
        step("ClickTalentTree", "Dialogue", mGuideGroupID=25, mGuideInx=1, mIsMaskBlack=True, mDelayTime=0.5,
             **scene_events("ClickTalentTree")),
        # The intruder: only an intrusion offers its trigger.
        step("GuideBeginRuqin", "Dialogue", mGuideGroupID=27, mGuideInx=1, mTriggerCommand="Intruder",
             mIsMaskBlack=True, **scene_events("GuideBeginRuqin")),
        step("WaitAttackBoss", "Custom", mGuideGroupID=27, mGuideInx=2, mFinishedCommand="WaitAttackIntruder",
             mGuideTipsPosition="Top", **scene_events("WaitAttackBoss")),
        step("FinsihAttack", "Dialogue", mGuideGroupID=27, mGuideInx=3, mIsMaskBlack=True,
             **scene_events("FinsihAttack")),
    ]
    # A screen canvas of its own for the steps' temporary hit areas over the ground.
    area = node("EggArea", [100, 100], [0, 0], [image(CLEAR)], active=False)
    coin = node("CoinArea", [100, 100], [0, 0], [image(CLEAR)], active=False)
    return {"name": "GuideSteps", "transform": {"$type": "RectTransform"},
            "components": [{"$type": "Canvas", "sortingOrder": 5}, {"$type": "CanvasScaler"},
                           {"$type": "GuideCtrl", "mGuideList": steps}],
            "children": [area, coin]}


def hatch_steps(button):
    """The hatching dialog's step: press the hatch button (the hatch itself runs as usual)."""
    steps = [step("OpenEggConfirm", "Click", mGuideGroupID=103, mGuideInx=2, mClickImage=button, mGuideShape="Rect",
                  mDelayTime=0.4, mGuideTipsPosition="Top")]
    return {"name": "GuideSteps", "transform": {"$type": "RectTransform"},
            "components": [{"$type": "GuideCtrl", "mGuideList": steps}]}


def three_bowl_steps(dialog, start_area):
    """The three-bowl dialog's step (group 15): its start marks the next round as the tutorial's.
    The start button hides itself when pressed, so a see-through area over it takes the tap and
    passes it on, as the battle's fight button does."""
    steps = [step("SanXianGuide", "Click", mGuideGroupID=15, mGuideInx=1, mClickImage=start_area, mIsTempArea=True,
                  mEnablePass=True, mGuideShape="Rect", mDelayTime=0.4, mGuideTipsPosition="Top",
                  mOnGuideStart=[{"target": "", "component": dialog, "method": "StartGuideEvent", "arg": "guide1860"}])]
    return {"name": "GuideSteps", "transform": {"$type": "RectTransform"},
            "components": [{"$type": "GuideCtrl", "mGuideList": steps}]}


def battle_steps():
    """The battle scene's tutorial: the first fight's formation (group 13) and the first support
    skill (22)."""
    ev = lambda g: scene_events(g, "BattleScene")  # noqa: E731
    steps = [
        step("FirstBattleGuide", "Dialogue", mGuideGroupID=13, mGuideInx=1, mIsMaskBlack=True, mDelayTime=0.8,
             **ev("FirstBattleGuide")),
        step("GuideBattleMoveStart", "Dialogue", mGuideGroupID=13, mGuideInx=2, mGuideTipsPosition="Top",
             **ev("GuideBattleMoveStart")),
        step("GuideWaitBattleMove", "Custom", mGuideGroupID=13, mGuideInx=3, mFinishedCommand="WaitBattleMove",
             mGuideTipsPosition="Top", **ev("GuideWaitBattleMove")),
        # A see-through area over the fight button takes the tap and passes it on: the button hides
        # itself when pressed, so a hook on the button itself would miss that very click.
        step("GuideFinishBattleMove", "Click", mGuideGroupID=13, mGuideInx=4, mClickImage="Canvas/GuideFightArea",
             mIsTempArea=True, mEnablePass=True, mGuideShape="Rect", mGuideTipsPosition="Center",
             **ev("GuideFinishBattleMove")),
        step("SupportSkill", "Dialogue", mGuideGroupID=22, mGuideInx=1, mTriggerCommand="SupportSkill",
             mIsMaskBlack=True, **ev("SupportSkill")),
        step("NeedSupportSkill", "Custom", mGuideGroupID=22, mGuideInx=2, mFinishedCommand="WaitSupportSkill",
             mGuideTipsPosition="Top", **ev("NeedSupportSkill")),
        step("FinishSupportSkill", "Dialogue", mGuideGroupID=22, mGuideInx=3, mIsMaskBlack=True,
             **ev("FinishSupportSkill")),
    ]
    return {"name": "GuideSteps", "components": [{"$type": "GuideCtrl", "mGuideList": steps}]}


def add_steps_to_battle_scene(scene):
    """The battle scene's "GuideSteps" child and the fight button's tap area (a step of
    tools/make_battle_scene_template.py)."""
    canvas = next(c for c in scene["children"] if c["name"] == "Canvas")
    prewar = next(c for c in canvas["children"] if c["name"] == "Prewar")
    fight = next(c for c in prewar["children"] if c["name"] == "FightButton")
    # The area stands where the fight button does (its rectangle inside the pre-fight bar).
    bar, button = prewar["transform"], fight["transform"]
    area = {"name": "GuideFightArea", "active": False,
            "transform": {"$type": "RectTransform", "anchorMin": button["anchorMin"], "anchorMax": button["anchorMax"],
                          "anchoredPosition": [button["anchoredPosition"][0],
                                               bar["anchoredPosition"][1] + button["anchoredPosition"][1]],
                          "sizeDelta": button["sizeDelta"]},
            "components": [{"$type": "Image", "color": CLEAR, "raycastTarget": True}]}
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "GuideFightArea"] + [area]
    scene["children"] = [c for c in scene.get("children", []) if c["name"] != "GuideSteps"] + [battle_steps()]


def main():
    write(DRIVER, driver())


if __name__ == "__main__":
    main()
