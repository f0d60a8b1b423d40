#!/usr/bin/env python3
"""The English catalogue as JSON, for the web edition, which shows the same texts as the window.

Usage: languages/catalogue_to_json.py [CATALOGUE.ts] OUTPUT.json
(the catalogue defaults to languages/vortelin_en.ts beside this script).

Output, UTF-8, keys sorted:
    {
      "sourceLanguage": "it",
      "language": "en",
      "texts": {
        "CONTEXT": { "ITALIAN SOURCE TEXT": "ENGLISH TEXT", ... },
        ...
      }
    }
CONTEXT is the catalogue's context: a class of the window ("TMain", "TAboutBox", ...) or the
name a plain C++ file marks its texts under ("Parameters" for the checks' messages, ...). The
texts are as the code writes them: "&" marks a caption's accelerator ("&&" is a plain "&"),
"^" a line break in a hint, "%1", "%2" the values filled in. A text the catalogue has no
finished translation for is left out: the page shows the Italian text then.
"""
import json
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def catalogue_texts(path):
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if not translation.text:
                continue
            texts.setdefault(name, {})[message.findtext("source")] = translation.text
    return texts


def main(arguments):
    if len(arguments) not in (1, 2):
        sys.exit(__doc__.split("\n\n")[1])
    catalogue = arguments[0] if len(arguments) == 2 else Path(__file__).with_name("vortelin_en.ts")
    output = Path(arguments[-1])
    document = {"sourceLanguage": "it", "language": "en", "texts": catalogue_texts(catalogue)}
    # Written aside and renamed: a failed run leaves no half file.
    partial = output.with_name("." + output.name + ".partial")
    partial.write_text(json.dumps(document, ensure_ascii=False, indent=1, sort_keys=True) + "\n",
                       encoding="utf-8")
    partial.replace(output)


if __name__ == "__main__":
    main(sys.argv[1:])
