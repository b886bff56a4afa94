"""Where the skeletal figures of tools/art/figures.py are written, for the template generators."""
import template_names

OPEN_EGG = "Common/Spine/Egg/OpenEgg.json"
NEST_EGG = "Common/Spine/Egg/NestEgg.json"
NEST_EGG_READY = "Common/Spine/Egg/NestEggReady.json"
FLY_EGG = template_names.FlyEgg
TOAD = "Common/Spine/Toad/Toad.json"
TOAD_ANIMATOR = "Common/Animator/Toad.json"
CHANGE_SCENE = "Common/Spine/Scene/ChangeScene.json"
CHANGE_GOD_SCENE = "Common/Spine/Scene/ChangeGodScene.json"
FLOWER_WATER = "Common/Spine/Building/FlowerWater.json"
MARKET_LOCK = "Common/Spine/Market/Lock.json"
BOSS_BOX = "Common/Spine/Battle/BossBox.json"
CANTEEN_WAIT = "Common/Spine/Canteen/Waiting.json"
CANTEEN_MOLT = "Common/Spine/Canteen/MoltStart.json"
GUIDE_HAND = "Common/Spine/Guide/Hand.json"
GUIDE_HAND_ANIMATOR = "Common/Animator/GuideHand.json"

GOLD = "Common/Spine/Gold/Gold.json"
CHAPTER_LABEL = "Common/Spine/ChapterEnd/Label.json"
CHAPTER_RIBBON = "Common/Spine/ChapterEnd/Ribbon.json"
BURST = "Common/Spine/Effect/Burst.json"
# The dungeon bosses' figures by figure number (tools/art/bosses.py), as many as it draws.
BOSS_FIGURE = "Common/Spine/Boss/BossSpine%d.json"
BOSS_FIGURES = 10
# The one picture each boss figure wears; the bosses' battle units show the same.
BOSS_PICTURE = "Spine/Figures/boss_%d.png"

# The catch game's skeleton frames (tools/art/catch.py draws them, make_catch_templates.py names them).
CAGE_FRAMES = ["cage_idle", "cage_idle2", "cage_up", "cage_fly", "cage_shut", "cage_caught", "cage_miss"]
GRASS_FRAMES = ["grass_still", "grass_left", "grass_right"]
