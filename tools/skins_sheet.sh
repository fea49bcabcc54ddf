#!/usr/bin/env bash
# The contact sheet of the figure's looks (not part of CI): the game's --skins lineup (every look
# from the front and from behind; a window run under xvfb-run) with each look's id written under
# it, into docs/skins.png. Installs python3-pil from Debian's packages when it is missing.
# BLASTYARD_BUILD=build/other uses another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BLASTYARD_BUILD:-build/release}

source tools/picture_sheet.sh
need_pictures "$build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# 1210 x 1100 keeps the lineup's cells the same size (content/characters/skin_lineup.h).
nice xvfb-run -a -s "-screen 0 1400x1400x24" "$build/app/blastyard" --skins --fixed-frames --frames 30 \
  --window-size 1210 1100 --screenshot "$scratch/lineup.png" --data-dir "$scratch/data" >"$scratch/log" 2>&1

/usr/bin/python3 - "$scratch/lineup.png" docs/skins.png <<'PY'
import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

lineup, out = sys.argv[1], sys.argv[2]
source = Path("content/characters/figure_looks.cpp").read_text()
ids = re.findall(r'\{"(\w+)",\s*&CharacterSkin::', source)
columns, rows = 5, 4
sheet = Image.open(lineup).convert("RGB")
draw = ImageDraw.Draw(sheet)
font = ImageFont.truetype("assets/fonts/" + sorted(p.name for p in Path("assets/fonts").glob("*.ttf"))[0], 17)
w, h = sheet.width / columns, sheet.height / rows
for i, look in enumerate(ids):
    x, y = (i % columns) * w + w / 2, (i // columns + 1) * h - 22
    box = draw.textbbox((x, y), look, font=font, anchor="mm")
    draw.rounded_rectangle((box[0] - 8, box[1] - 4, box[2] + 8, box[3] + 4), radius=6, fill=(31, 36, 48))
    draw.text((x, y), look, font=font, fill="white", anchor="mm")
sheet.save(out, optimize=True)
PY
echo "wrote docs/skins.png"
