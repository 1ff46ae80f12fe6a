#!/usr/bin/env python3
"""Writes the C++ table of languages that fonts/Languages.cpp searches, from CLDR's XML data.

Usage: make_language_table.py CLDR_COMMON_DIR OUTPUT.cpp

One entry per file of CLDR_COMMON_DIR/main that has a main exemplar set (<exemplarCharacters> without a type):
its locale id, its English name and its letters. The letters are the set's code points, those of its
multi-character sequences ("{ch}") included, and the upper-case form of each one whose simple upper-case
mapping (Python's str.upper()) is a single other code point. Format and control characters, surrogates,
private-use code points and blanks are left out: a font draws none of them. The output depends only on the
input files and the Python's Unicode data: the same input gives the same bytes.
"""
import os
import sys
import unicodedata
import xml.etree.ElementTree as ET

LEFT_OUT = {"Cc", "Cf", "Cs", "Co", "Zs", "Zl", "Zp"}


def fail(message):
    sys.exit(f"make_language_table.py: {message}")


def parse_unicode_set(text, where):
    """The code points of a UnicodeSet such as "[a ą b-d \\u0105 {ch}]": members, ranges and sequences."""
    text = text.strip()
    if not (text.startswith("[") and text.endswith("]")):
        fail(f"{where}: not a set in brackets: {text[:40]!r}")
    body, i, points = text[1:-1], 0, set()

    def one(pos):  # the code point at pos, an escape resolved, and the position after it
        c = body[pos]
        if c != "\\":
            return ord(c), pos + 1
        if pos + 1 >= len(body):
            fail(f"{where}: a set ends in a backslash")
        e = body[pos + 1]
        if e in "uU":
            width = 4 if e == "u" else 8
            digits = body[pos + 2:pos + 2 + width]
            if len(digits) != width:
                fail(f"{where}: a short \\{e} escape")
            return int(digits, 16), pos + 2 + width
        if e == "x" and body[pos + 2:pos + 3] == "{":
            end = body.index("}", pos)
            return int(body[pos + 3:end], 16), end + 1
        return ord(e), pos + 2

    while i < len(body):
        c = body[i]
        if c.isspace():
            i += 1
        elif c == "{":
            end, j = body.find("}", i), i + 1
            if end < 0:
                fail(f"{where}: a sequence without its closing brace")
            while j < end:
                if body[j].isspace():
                    j += 1
                    continue
                cp, j = one(j)
                points.add(cp)
            i = end + 1
        elif c in "[]^&$":
            fail(f"{where}: unexpected {c!r} in a set")
        else:
            first, i = one(i)
            k = i
            while k < len(body) and body[k].isspace():
                k += 1
            if k < len(body) and body[k] == "-":
                k += 1
                while body[k].isspace():
                    k += 1
                last, i = one(k)
                if last < first:
                    fail(f"{where}: a range from U+{first:04X} down to U+{last:04X}")
                points.update(range(first, last + 1))
            else:
                points.add(first)
    return points


def letters_of(points):
    result = set(points)
    for cp in points:
        upper = chr(cp).upper()
        if len(upper) == 1:
            result.add(ord(upper))
    return sorted(cp for cp in result if unicodedata.category(chr(cp)) not in LEFT_OUT)


def main_exemplars(path):
    root = ET.parse(path).getroot()
    for node in root.findall("./characters/exemplarCharacters"):
        if "type" not in node.attrib and "alt" not in node.attrib and node.text:
            return node.text
    return None


def display_names(en_path):
    root = ET.parse(en_path).getroot()

    def names(kind, item):
        return {n.attrib["type"]: n.text for n in root.findall(f"./localeDisplayNames/{kind}/{item}")
                if "alt" not in n.attrib and n.text}

    return (names("languages", "language"), names("scripts", "script"), names("territories", "territory"),
            names("variants", "variant"))


# The languages the window is translated into, as its translations name them, and the CLDR locale whose names
# they use (pt is Brazilian Portuguese, zh Simplified Chinese in CLDR).
WINDOW_LANGUAGES = [("de", "de"), ("es", "es"), ("fr", "fr"), ("it", "it"), ("ja", "ja"), ("ko", "ko"), ("pl", "pl"),
                    ("pt_BR", "pt"), ("ru", "ru"), ("uk", "uk"), ("zh_CN", "zh")]


def local_names(path):
    """What naming a locale in the language of the file `path` takes: its names of languages, scripts, regions
    and variants, and its pattern and separator."""
    root = ET.parse(path).getroot()
    pattern = root.findtext("./localeDisplayNames/localeDisplayPattern/localePattern") or "{0} ({1})"
    separator = root.findtext("./localeDisplayNames/localeDisplayPattern/localeSeparator") or "{0}, {1}"
    return display_names(path), pattern, separator


def local_name(locale, named):
    """CLDR's name of the locale id in a language, from that language's local_names, put together with its own
    pattern ("ロシア語", "serbe (latin)"), or "" where a part has no name there."""
    (languages, scripts, territories, variants), pattern, separator = named
    if locale in languages:
        return languages[locale]
    parts = locale.split("_")
    if parts[0] not in languages:
        return ""
    rest = []
    for part in parts[1:]:
        names = scripts if is_script(part) else territories if len(part) in (2, 3) else variants
        if part not in names:
            return ""
        rest.append(names[part])
    joined = rest[0]
    for more in rest[1:]:
        joined = separator.replace("{0}", joined).replace("{1}", more)
    return pattern.replace("{0}", languages[parts[0]]).replace("{1}", joined)


def is_script(subtag):
    return len(subtag) == 4 and subtag.isalpha()


def cpp_string(text):
    out = []
    for ch in text:
        if ch in '"\\' or not (0x20 <= ord(ch) < 0x7F or ord(ch) >= 0xA0):
            out.append(f"\\U{ord(ch):08X}" if ch not in '"\\' else "\\" + ch)
        else:
            out.append(ch)
    return "".join(out)


def cpp_letters(points):
    """A UTF-32 literal of the code points, in lines of 64, each as itself unless it needs an escape."""
    chunks = []
    for start in range(0, len(points), 64):
        chunks.append('U"' + cpp_string("".join(chr(cp) for cp in points[start:start + 64])) + '"')
    return ("\n        ".join(chunks) if chunks else 'U""'), len(points)


def main():
    if len(sys.argv) != 3:
        fail("usage: make_language_table.py CLDR_COMMON_DIR OUTPUT.cpp")
    common, output = sys.argv[1], sys.argv[2]
    main_dir = os.path.join(common, "main")
    english = local_names(os.path.join(main_dir, "en.xml"))
    likely = {}
    for node in ET.parse(os.path.join(common, "supplemental", "likelySubtags.xml")).getroot().iter("likelySubtag"):
        likely[node.attrib["from"]] = node.attrib["to"]

    entries = []  # (key, tag, name, script, letters)
    for file_name in sorted(os.listdir(main_dir)):
        if not file_name.endswith(".xml") or file_name == "root.xml":
            continue
        locale = file_name[:-4]
        text = main_exemplars(os.path.join(main_dir, file_name))
        if text is None:
            continue
        parts = locale.split("_")
        script = next((p for p in parts[1:] if is_script(p)), None)
        if script is None:
            target = likely.get(parts[0], "").split("_")
            script = target[1] if len(target) > 1 and is_script(target[1]) else ""
        entries.append((locale.lower(), locale.replace("_", "-"), local_name(locale, english),
                        script, letters_of(parse_unicode_set(text, file_name))))
    entries.sort()
    index = {e[0]: i for i, e in enumerate(entries)}

    # A language and region whose likely script is that of an entry of its own (zh_TW: zh_Hant).
    scripted = []
    for source, target in sorted(likely.items()):
        s, t = source.split("_"), target.split("_")
        if len(s) == 2 and not is_script(s[1]) and s[0] != "und" and len(t) == 3:
            key = f"{t[0]}_{t[1]}".lower()
            if t[0] == s[0] and key in index:
                scripted.append((source.lower(), t[1]))

    names, folds = {}, {}
    for i, e in enumerate(entries):
        if e[2]:
            folded = e[2].lower()
            if folded in names:
                fail(f"two languages are named {e[2]!r}")
            names[folded] = i
            for ch in e[2]:
                if ord(ch) >= 0x80 and ch.lower() != ch and len(ch.lower()) == 1:
                    folds[ord(ch)] = ord(ch.lower())
                if ord(ch) >= 0x80 and ch.upper() != ch and len(ch.upper()) == 1:
                    folds[ord(ch.upper())] = ord(ch)

    lines = [
        "// Made by fonts/make_language_table.py from CLDR's common data; not to be edited.",
        '#include "fonts/LanguageTable.h"',
        "",
        "namespace qm::fonts::table {",
        "",
        "constinit const Language kLanguages[] = {",
    ]
    for key, tag, name, script, letters in entries:
        literal, count = cpp_letters(letters)
        lines.append(f'    {{"{tag}", "{cpp_string(name)}",\n     {{{literal},\n      {count}}}}},')
    lines += ["};", "", "constinit const Key kKeys[] = {"]
    for key, tag, name, script, letters in entries:
        lines.append(f'    {{"{key}", "{script}"}},')
    lines += ["};", f"const std::size_t kLanguageCount = {len(entries)};", "", "constinit const Name kNames[] = {"]
    for folded in sorted(names, key=lambda n: n.encode("utf-8")):
        lines.append(f'    {{"{cpp_string(folded)}", {names[folded]}}},')
    lines += ["};", f"const std::size_t kNameCount = {len(names)};", "", "constinit const LikelyScript kLikelyScripts[] = {"]
    for source, script in scripted:
        lines.append(f'    {{"{source}", "{script}"}},')
    lines += ["};", f"const std::size_t kLikelyScriptCount = {len(scripted)};", "", "constinit const Fold kNameFolds[] = {"]
    for upper in sorted(folds):
        lines.append(f"    {{0x{upper:04X}, 0x{folds[upper]:04X}}},")
    lines += ["    {0, 0},", "};", f"const std::size_t kNameFoldCount = {len(folds)};", ""]
    # Each language's name in each language the window speaks, as kLanguages has them ("" where CLDR has none).
    for window, cldr in WINDOW_LANGUAGES:
        named = local_names(os.path.join(main_dir, f"{cldr}.xml"))
        lines.append(f"constinit const std::string_view kNamesIn_{window}[] = {{")
        for key, tag, name, script, letters in entries:
            lines.append(f'    "{cpp_string(local_name(tag.replace("-", "_"), named))}",')
        lines.append("};")
    lines += ["", "constinit const LocalNames kLocalNames[] = {"]
    for window, _ in WINDOW_LANGUAGES:
        lines.append(f'    {{"{window}", kNamesIn_{window}}},')
    lines += ["};", f"const std::size_t kLocalNamesCount = {len(WINDOW_LANGUAGES)};", "",
              "} // namespace qm::fonts::table", ""]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as old:
            if old.read() == text:
                return
    except OSError:
        pass
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


if __name__ == "__main__":
    main()
