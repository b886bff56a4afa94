#!/usr/bin/env python3
"""Writes the loading overlay's template (Dialog/Common/LoadingCricleComponent): a full-screen,
nearly clear layer that takes every touch while it is up, and in its middle a rounded dark plate with
the spinner ring, which the overlay shows only after its delay and turns. Same inputs give the same bytes.
Run from the checkout: python3 tools/make_loading_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_mantis_info_templates import write  # noqa: E402

RING = "Common/ImageRes/UI/loading_ring.png"
# A rounded, half-dark plate under the ring.
SHADE = "Common/ImageRes/UI/btn_shade.png"


def full():
    return {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def image(colour, raycast, **extra):
    return dict({"$type": "Image", "color": colour, "raycastTarget": raycast}, **extra)


def loading_cricle():
    # Three quarters of the ring are drawn, so its turning reads as a spinner.
    ring = {"name": "Cricle", "transform": {"$type": "RectTransform", "sizeDelta": [120, 120]},
            "components": [image("#FFFFFF", False, sprite=RING, type="Filled", fillAmount=0.75)]}
    spinner = {"name": "Spinner", "active": False, "transform": {"$type": "RectTransform", "sizeDelta": [200, 200]},
               "components": [image("#FFFFFF", False, sprite=SHADE, type="Sliced")], "children": [ring]}
    root = {"name": "Root", "active": False, "transform": full(), "components": [image("#00000001", True)],
            "children": [spinner]}
    return {"name": "LoadingCricleComponent", "transform": full(),
            "components": [{"$type": "LoadingCricleComponent", "cricle": "Root/Spinner/Cricle", "rootNode": "Root"}],
            "children": [root]}


def main():
    write("Dialog/Common/LoadingCricleComponent.json", loading_cricle())


if __name__ == "__main__":
    main()
