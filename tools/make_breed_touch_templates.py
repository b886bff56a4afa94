#!/usr/bin/env python3
"""Writes the breeding ground's touch effects under Common/Battle/Prefab: the burst a tap on the
intruder leaves. Same inputs give the same bytes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_breed_templates import EXT, GROUND, node, sprite, write  # noqa: E402


def main():
    write("Common/Battle/Prefab/Hit" + EXT, node("Hit", scale=0.9, components=[sprite(GROUND + "hit.png", 8)]))


if __name__ == "__main__":
    main()
