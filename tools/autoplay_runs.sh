# Sourced by the scripts that have the player bot play many seeds (bench/autoplay_seeds.sh,
# tools/balance.sh). Expects limit; takes build, seeds and jobs from BLASTYARD_BUILD, SEEDS and JOBS
# (release build, seeds 0 to 9, five at once); sets missions (the level list's count) and scratch
# (a temporary folder, removed at exit). play_seeds builds the game, then plays every
# mission headless for each seed in parallel on fresh data folders: the log of a seed is
# $scratch/log-SEED, its exit code $scratch/code-SEED.
build=${BLASTYARD_BUILD:-build/release}
seeds=${SEEDS:-0 1 2 3 4 5 6 7 8 9}
jobs=${JOBS:-5}
missions=$(grep -c '"level_[0-9]*\.json"' assets/config/levels.json)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

play_seed() {
  local seed=$1
  local code=0
  nice "$build/app/blastyard" --headless --autoplay "$missions" --seed "$seed" --frames "$limit" \
    --data-dir "$scratch/data-$seed" >"$scratch/log-$seed" 2>&1 || code=$?
  echo "$code" >"$scratch/code-$seed"
}

play_seeds() {
  cmake --build "$build" --target blastyard >/dev/null
  export -f play_seed
  export build missions limit scratch
  # shellcheck disable=SC2086
  printf '%s\n' $seeds | xargs -P "$jobs" -I{} bash -c 'play_seed {}'
}
