#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every catalogue is complete for the source as it is: lupdate, run on a copy
of each catalogue with the options the build uses, finds no text that is new
(unfinished) or gone (vanished), and every translation keeps its source's
placeholders, its access key and as many plural forms as its language has.

Usage: catalogue_test.py LUPDATE SOURCE_DIR CATALOGUE.ts... -- LUPDATE_OPTIONS...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# Plural forms as Qt's lrelease counts them for each language the game ships.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "nl": 2, "pt_BR": 2, "pl": 3, "ru": 3}
PLACEHOLDER = re.compile(r"%(?:n|L?[1-9])")


def access_keys(text):
    """The letters after a single "&" ("&&" is a literal ampersand)."""
    return re.findall(r"&([^&])", text.replace("&&", ""))


def faults_of(catalogue, language):
    faults = []
    root = ET.parse(catalogue).getroot()
    if root.get("language") != language:
        faults.append(f'language is "{root.get("language")}", not "{language}"')
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f'{name} "{source}"'
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if len(forms) != PLURAL_FORMS[language]:
                    faults.append(f"{where}: {len(forms)} plural forms, {language} has {PLURAL_FORMS[language]}")
            else:
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    faults.append(f"{where}: empty translation")
                elif sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                    faults.append(f'{where}: "{form}" does not keep the placeholders')
                elif len(access_keys(form)) != len(access_keys(source)):
                    faults.append(f'{where}: "{form}" does not keep the access key')
    return faults


def main():
    arguments = sys.argv[1:]
    split = arguments.index("--")
    lupdate, sources, *catalogues = arguments[:split]
    options = arguments[split + 1:]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for catalogue in map(Path, catalogues):
            copy = Path(work) / catalogue.name
            shutil.copyfile(catalogue, copy)
            copies.append(copy)
        subprocess.run([lupdate, *options, sources, "-ts", *map(str, copies)], check=True,
                       stdout=subprocess.DEVNULL)
        for copy in copies:
            language = copy.stem.removeprefix("mazewend_")
            faults = faults_of(copy, language)
            for fault in faults:
                print(f"{copy.name}: {fault}")
            failed |= bool(faults)
    if failed:
        print("Bring the catalogues up to date with the mazewend_lupdate target and translate what it marks.")
        return 1
    print(f"{len(catalogues)} catalogues complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
