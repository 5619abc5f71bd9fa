#!/usr/bin/env python3
"""Writes assets/config/deviceList.bin from the table tools/device_list.tsv.

Each model becomes a record of six bytes: the length of its name in UTF-16 code units, its class,
and the first four bytes of the MD5 digest of its name in UTF-8. The client reads the records in
order and takes the first whose length and digest match its own model.
"""

import hashlib
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "tools" / "device_list.tsv"
OUTPUT = ROOT / "assets" / "config" / "deviceList.bin"
CLASSES = {"NoBanner": 0, "Other": 1, "Excluded": 9}


def records(lines):
    seen = set()
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.rstrip("\n").split("\t")
        if len(fields) != 2 or fields[1] not in CLASSES:
            sys.exit(f"{TABLE.name}:{number}: want a model, a tab and one of {', '.join(CLASSES)}")
        model, name = fields
        length = len(model.encode("utf-16-le")) // 2
        if length > 255:
            sys.exit(f"{TABLE.name}:{number}: a model name has at most 255 characters")
        if model in seen:
            sys.exit(f"{TABLE.name}:{number}: {model} is listed twice")
        seen.add(model)
        yield bytes([length, CLASSES[name]]) + hashlib.md5(model.encode("utf-8")).digest()[:4]


def main():
    data = b"".join(records(TABLE.read_text(encoding="utf-8").splitlines()))
    OUTPUT.write_bytes(data)
    print(f"{OUTPUT.relative_to(ROOT)}: {len(data) // 6} models")


if __name__ == "__main__":
    main()
