"""Makes the fonts the font tests read, from DejaVu Sans, with fontTools.

    python3 make_test_fonts.py DEJAVU_SANS OUT_FOLDER

OUT_FOLDER gets DejaVuSans.ttf (a copy), latin1.ttf (the subset of
U+0020-U+007E and U+00A0-U+00FF), latin1-cmap.txt (the code points of its
character map as fontTools reads it, one hexadecimal number a line) and
collection.ttc (latin1.ttf first, then the whole DejaVu Sans).
"""
import os
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def main():
    source, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shutil.copyfile(source, os.path.join(out, "DejaVuSans.ttf"))

    latin1 = os.path.join(out, "latin1.ttf")
    options = subset.Options()
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)))
    subsetter.subset(font)
    subset.save_font(font, latin1, options)

    cmap = TTFont(latin1).getBestCmap()
    with open(os.path.join(out, "latin1-cmap.txt"), "w") as f:
        for code in sorted(cmap):
            f.write("%X\n" % code)

    collection = TTCollection()
    collection.fonts = [TTFont(latin1), TTFont(source)]
    collection.save(os.path.join(out, "collection.ttc"))


if __name__ == "__main__":
    main()
