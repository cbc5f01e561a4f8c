#!/usr/bin/env bash
# Self-play soak: whole games of mobrix-cli selfplay over both languages,
# two to four seats and every computer level (a different mix of levels in
# each batch, duplicate rounds in some two-seat batches), the tiles checked
# after every move. Runs until GAMES games are played or SECONDS pass.
#   scripts/soak.sh GAMES [SECONDS] [BUILD_DIR]     defaults 10000, no limit, build
# Each batch's failure is kept in BUILD_DIR/soak/; a line per batch and a
# summary go to standard output.
set -uo pipefail
cd "$(dirname "$0")/.."
goal=${1:-10000}
limit=${2:-0}
build=${3:-build}
share=$build/share/mobrix
batch=${SOAK_BATCH:-10}
mkdir -p "$build/soak"
# A copy of its own, so that a rebuild meanwhile does not pull it away.
cli=$build/soak/mobrix-cli
cp "$build/bin/mobrix-cli" "$cli"

source scripts/dictionary_of.sh
for language in english francais; do
  [ -f "$(dictionary $language)" ] || { echo "soak: no $(dictionary $language); build mobrix_dictionaries" >&2; exit 2; }
done

games=0 moves=0 failures=0 broken=0 batches=0
start=$SECONDS
while ((games < goal)) && ((limit == 0 || SECONDS - start < limit)); do
  i=$batches
  language=$( ((i % 2)) && echo francais || echo english)
  seats=$((2 + (i / 2) % 3))
  levels=""
  for ((s = 0; s < seats; ++s)); do levels+="${levels:+,}$(( (i + 3 * s) % 10 + 1 ))"; done
  extra=()
  ((seats == 2 && (i / 6) % 3 == 0)) && extra=(--duplicate)
  n=$((goal - games < batch ? goal - games : batch))
  log=$build/soak/batch$i.log
  "$cli" selfplay --dict "$(dictionary $language)" --config "$share/configs/$language.cfg" --games "$n" \
    --seed "$((i + 1))" --seats "$seats" --levels "$levels" "${extra[@]}" > "$log" 2>&1
  rc=$?
  played=$(grep -c '^game ' "$log")
  m=$(awk '/^game / { for (f = 1; f < NF; ++f) if ($f == "moves") s += $(f + 1) } END { print s + 0 }' "$log")
  if ((rc == 0)); then
    rm "$log"
  else
    failures=$((failures + 1))
    grep -q 'not conserved' "$log" && broken=$((broken + 1))
    echo "batch $i FAILED ($language, seats $seats, levels $levels ${extra[*]}, seed $((i + 1))): $(tail -1 "$log")"
  fi
  games=$((games + played)) moves=$((moves + m)) batches=$((batches + 1))
  echo "batch $i: $language seats $seats levels $levels ${extra[*]} games $played total $games moves $moves failures $failures $((SECONDS - start)) s"
done
echo "soak: $games games, $moves moves, $failures failed batches ($broken with broken tile counts), $((SECONDS - start)) s"
((failures == 0))
