#!/usr/bin/env python3
"""The web page's marked texts, written for lupdate, which reads no modern JavaScript.

Usage: languages/web_texts.py SOURCE_TREE OUTPUT.cpp

Reads SOURCE_TREE/web/app/*.js (but texts.js, which defines it) for tr("Context", "Italian source", ...) and
SOURCE_TREE/web/index.html for elements with data-context="Context" and data-source,
data-title or data-label (see web/app/texts.js), and writes one QT_TRANSLATE_NOOP line per
text into OUTPUT.cpp, which update_catalogue and the catalogue test pass to lupdate beside the
C++ sources. A tr( whose first two arguments are not plain string literals is an error: the
catalogue could not hold its text.
"""
import html
import json
import re
import sys
from pathlib import Path

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
TR_CALL = re.compile(r"\btr\(\s*(" + LITERAL + r")\s*,\s*(" + LITERAL + r")")
ANY_TR = re.compile(r"\btr\(")
ELEMENT = re.compile(r"<\w+\b[^>]*\sdata-context=\"([^\"]*)\"[^>]*>")
MARKED = re.compile(r"\sdata-(?:source|title|label)=\"([^\"]*)\"")


def script_texts(path):
    source = path.read_text(encoding="utf-8")
    found = [(json.loads(context), json.loads(text)) for context, text in TR_CALL.findall(source)]
    if len(ANY_TR.findall(source)) != len(found):
        sys.exit(f"{path}: a tr( call without two string literals; the catalogue cannot hold its text")
    return found


def markup_texts(path):
    found = []
    for element in ELEMENT.finditer(path.read_text(encoding="utf-8")):
        context = html.unescape(element.group(1))
        found += [(context, html.unescape(text)) for text in MARKED.findall(element.group(0))]
    return found


def cpp_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__.split("\n\n")[1])
    tree, output = Path(arguments[0]), Path(arguments[1])
    texts = markup_texts(tree / "web/index.html")
    # texts.js defines tr and marks nothing.
    for script in sorted((tree / "web/app").glob("*.js")):
        if script.name != "texts.js":
            texts += script_texts(script)
    lines = ["// Made by languages/web_texts.py from the web page's marked texts; not compiled."]
    lines += [f"QT_TRANSLATE_NOOP({cpp_literal(c)}, {cpp_literal(t)})" for c, t in sorted(set(texts))]
    partial = output.with_name("." + output.name + ".partial")
    partial.write_text("\n".join(lines) + "\n", encoding="utf-8")
    partial.replace(output)


if __name__ == "__main__":
    main(sys.argv[1:])
