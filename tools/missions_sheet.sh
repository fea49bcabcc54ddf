#!/usr/bin/env bash
# The contact sheet of the missions (not part of CI): the start picture of every mission of the
# level list (a window run under xvfb-run, 960x540, frame 60), composed into docs/missions.png with
# each mission's number and title. Installs python3-pil from Debian's packages when it is missing.
# BLASTYARD_BUILD=build/other uses another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BLASTYARD_BUILD:-build/release}
missions=$(grep -c '"level_[0-9]*\.json"' assets/config/levels.json)

source tools/picture_sheet.sh
need_pictures "$build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for n in $(seq 1 "$missions"); do
  nice xvfb-run -a -s "-screen 0 1280x1024x24" "$build/app/blastyard" --level "$n" --fixed-frames --frames 60 \
    --window-size 960 540 --screenshot "$scratch/mission-$n.png" --data-dir "$scratch/data-$n" >"$scratch/log-$n" 2>&1
done

/usr/bin/python3 - "$scratch" "$missions" docs/missions.png <<'PY'
import json
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

scratch, count, out = Path(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
names = json.loads(Path("assets/config/levels.json").read_text())["Levels"]
columns, scale = 4, 0.4
tiles = [Image.open(scratch / f"mission-{n}.png").convert("RGB") for n in range(1, count + 1)]
w, h = int(tiles[0].width * scale), int(tiles[0].height * scale)
rows = (count + columns - 1) // columns
sheet = Image.new("RGB", (columns * w, rows * h), "white")
draw = ImageDraw.Draw(sheet)
font = ImageFont.truetype("assets/fonts/" + sorted(p.name for p in Path("assets/fonts").glob("*.ttf"))[0], 18)
for i, tile in enumerate(tiles):
    x, y = (i % columns) * w, (i // columns) * h
    sheet.paste(tile.resize((w, h)), (x, y))
    title = json.loads(Path("assets/levels", names[i]).read_text())["title"]
    label = f"{i + 1}  {title}"
    box = draw.textbbox((x + 8, y + h - 30), label, font=font)
    draw.rectangle((box[0] - 5, box[1] - 4, box[2] + 5, box[3] + 4), fill=(31, 36, 48))
    draw.text((x + 8, y + h - 30), label, font=font, fill="white")
sheet.save(out, optimize=True)
PY
echo "wrote docs/missions.png"
