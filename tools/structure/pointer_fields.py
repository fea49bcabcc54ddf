#!/usr/bin/env python3
"""Counts the data members of the game's classes (headers under game/) that point at another
object: raw pointers (and containers of them), which dangle when that object goes, and weak
handles (engine::Ref), which read as null then."""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
# A member line: indented, a type, a name, an optional initialiser, no call or function signature.
MEMBER = re.compile(r"^\s+(?:static\s+|inline\s+|constexpr\s+|mutable\s+)*(?P<type>[\w:]+(?:<[^;()]*>)?[\s*&]+)"
                    r"(?:const\s+)?\w+(?:\[[^\]]*\])?\s*(?:=\s*[^;()]*|\{[^;()]*\})?;")


def kind(line):
    match = MEMBER.match(line)
    if not match or line.lstrip().startswith(("return", "using", "typedef", "friend")):
        return None
    written = match.group("type")
    if re.search(r"\bRef<", written):
        return "weak"
    if "*" in written and "&" not in written:
        return "raw"
    return None


def main():
    counts = {"raw": 0, "weak": 0}
    listing = "--list" in sys.argv
    for folder, _, files in os.walk(os.path.join(ROOT, "game")):
        for name in sorted(files):
            if not name.endswith(".h"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as header:
                for number, line in enumerate(header, 1):
                    found = kind(line)
                    if found:
                        counts[found] += 1
                        if listing and found == "raw":
                            print(f"{os.path.relpath(path, ROOT)}:{number}: {line.strip()}")
    print(f"{counts['raw']} raw pointer fields, {counts['weak']} weak handle fields")


if __name__ == "__main__":
    main()
