#!/usr/bin/env python3
"""Writes the frame-rate overlay's template (Dialog/Common/DebugInfo): the object "DebugInfo" whose
first child is the overlay the settings show and hide. It sits in the persistent UI root, so every
scene has it. Same inputs give the same bytes.
Run from the checkout: python3 tools/make_debug_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import template_names  # noqa: E402
from make_mantis_info_templates import image, node, stretch, text, write  # noqa: E402


def debug_info():
    # Shown only with the frame-rate switch on; it takes no touches.
    overlay = node("Fps", [260, 48], [0, -172], [image("#000000A0")], [
        stretch("Text", [text("FPS: 0.00", 30, "#7FF927")], tag="fps")], active=False,
        amin=[0.5, 1], amax=[0.5, 1], pivot=[0.5, 1])
    return stretch("DebugInfo", [{"$type": "DebugInfo", "mFps": "@fps"}], [overlay])


def main():
    write(template_names.FrameRateOverlay, debug_info())


if __name__ == "__main__":
    main()
