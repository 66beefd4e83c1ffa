#!/usr/bin/python3
"""Checks that every translation is complete for the sources as they are: lupdate, run on copies of the
.ts files, finds no text left without a translation, and each translation keeps its source's placeholders
(%1, %2, ...), its line breaks and a single mnemonic "&" where the source has one.
    check_translations.py <lupdate> <source folder> <translations folder>
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    lupdate, sources, translations = sys.argv[1:4]
    problems = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in sorted(glob.glob(os.path.join(translations, "quorvin_*.ts"))):
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copy(ts, copy)
            copies.append(copy)
        if len(copies) < 2:
            print("no translations in %s" % translations)
            return 1
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", sources, "-ts"] + copies,
                       check=True)
        for copy in copies:
            name = os.path.basename(copy)
            count = 0
            for message in ET.parse(copy).iter("message"):
                count += 1
                source = message.find("source").text or ""
                translation = message.find("translation")
                text = translation.text or ""
                if translation.get("type") in ("unfinished", "vanished", "obsolete") or not text:
                    problems.append("%s: no translation for %r" % (name, source))
                    continue
                if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                    problems.append("%s: placeholders differ: %r -> %r" % (name, source, text))
                if source.count("\n") != text.count("\n"):
                    problems.append("%s: line breaks differ: %r -> %r" % (name, source, text))
                mnemonics = lambda s: len(re.findall(r"&(?!&)", s.replace("&&", "")))
                if mnemonics(source) != mnemonics(text):
                    problems.append("%s: mnemonic differs: %r -> %r" % (name, source, text))
            print("%s: %d texts" % (name, count))
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
