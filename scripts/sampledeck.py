#!/usr/bin/env python3
"""Writes the sample deck, the card file's exact bytes (a count and 20 slots of 520 bytes), to
the path given: for the screenshots and the accessibility tree check."""
import struct
import sys

CARDS = [("Adams", "Ann Adams\n12 Elm Street\nSpringfield\n555-0134"),
         ("Avery", "Tom Avery\n3 Mill Lane\nRiverton"),
         ("Baker", "Beth Baker\n77 Harbour Road\nPort Allen\nbirthday 4 May"),
         ("brown", "Jim Brown\n5 Oak Avenue\nFairview"),
         ("Cole", "Carla Cole\n400 Lake Drive\nGreenville"),
         ("Dunn", "Dave Dunn\n9 Hill Crescent\nMadison"),
         ("Fischer", "Eva Fischer\nLindenweg 8\nGraz")]


def write(path, cards=CARDS):
    order = sorted(range(len(cards)), key=lambda i: cards[i][0].upper())
    image = struct.pack("<i", len(cards))
    for slot in range(20):
        if slot < len(cards):
            tab, notes = cards[slot]
            image += struct.pack("<II", 0, order[slot])
            image += tab.encode("cp437").ljust(21, b"\0") + notes.encode("cp437").ljust(491, b"\0")
        else:
            image += bytes(520)
    with open(path, "wb") as f:
        f.write(image)


if __name__ == "__main__":
    write(sys.argv[1])
