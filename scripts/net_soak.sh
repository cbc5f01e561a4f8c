#!/usr/bin/env bash
# Network soak on loopback: whole games of a mobrix-cli host and its joined
# computer players, with spectators arriving mid-game (some leave before the
# end), players leaving mid-game (some close their connection, some are
# killed), over both languages, two to four seats, every level, and both
# 127.0.0.1 and ::1. Runs until GAMES games are played or SECONDS pass;
# every process is bounded by GAME_LIMIT seconds (default 300).
#   scripts/net_soak.sh GAMES [SECONDS] [BUILD_DIR]     defaults 200, no limit, build
# After each game: the host must end it and print its final scores, and
# every table that stayed (players and spectators) must print the same
# final line. A game that breaks this keeps its logs in BUILD_DIR/net_soak/
# (NET_SOAK_WORK). NET_SOAK_DICTIONARY and NET_SOAK_CONFIG play every game
# with that dictionary and rule set, NET_SOAK_SHARE is the folder the joined
# tables find it in (default BUILD_DIR/share/mobrix; the short run of the
# tests sets all three); NET_SOAK_PAUSE is the computer's pause before each
# turn in ms (default 40).
set -uo pipefail
cd "$(dirname "$0")/.."
goal=${1:-200}
limit=${2:-0}
build=${3:-build}
share=${NET_SOAK_SHARE:-$build/share/mobrix}
game_limit=${GAME_LIMIT:-300}
pause=${NET_SOAK_PAUSE:-40}
work=${NET_SOAK_WORK:-$build/net_soak}
rm -rf "$work"
mkdir -p "$work"
# A copy of its own, so that a rebuild meanwhile does not pull it away.
cli=$work/mobrix-cli
cp "$build/bin/mobrix-cli" "$cli"
source scripts/dictionary_of.sh

games=0 moves=0 messages=0 broken=0 dropped=0 killed=0 watchers=0 watcher_left=0 late=0
start=$SECONDS

# Waits until FILE holds TEXT or process PID has ended; false when it ended first.
await() {  # file text pid
  while ! grep -q "$2" "$1" 2>/dev/null; do
    kill -0 "$3" 2>/dev/null || { grep -q "$2" "$1" 2>/dev/null; return; }
    sleep 0.05
  done
}

# The first line of FILE starting with PREFIX.
line_of() { grep -m1 "^$2" "$1" 2>/dev/null; }

play_game() {
  local i=$1 dir=$work/game$1
  mkdir -p "$dir"
  RANDOM=$((i + 1))
  local language dict config seats address
  language=$( ((i % 2)) && echo francais || echo english)
  dict=${NET_SOAK_DICTIONARY:-$(dictionary $language)}
  config=${NET_SOAK_CONFIG:-$share/configs/$language.cfg}
  seats=$((2 + (i / 2) % 3))
  address=$( ((i % 4 == 3)) && echo ::1 || echo 127.0.0.1)
  timeout "$game_limit" "$cli" host --dict "$dict" --config "$config" --port 0 --listen "$address" \
    --seats "$seats" --seed "$((i + 1))" --level "$((1 + RANDOM % 10))" --name Host --pause "$pause" \
    > "$dir/host.out" 2> "$dir/host.err" &
  local host=$! port
  await "$dir/host.err" "listening on port" "$host" || { fail "$i" "the host did not listen"; return; }
  port=$(sed -n 's/.*listening on port \([0-9]*\).*/\1/p' "$dir/host.err")

  # Seats 2.. join; in a third of the games one of them leaves mid-game.
  local -a tables=() pids=()
  local s leaver=0
  ((i % 3 == 1)) && leaver=$((2 + RANDOM % (seats - 1)))
  for ((s = 2; s <= seats; ++s)); do
    local extra=()
    ((s == leaver)) && extra=(--leave-after "$((2 + RANDOM % 20))")
    join "$dir/seat$s" --name "P$s" "${extra[@]}"
    tables+=("$dir/seat$s") pids+=("$!")
  done
  await "$dir/host.err" "game started" "$host" || { wait "$host"; fail "$i" "the game did not start"; return; }

  # In a sixth of the games the last seat is killed a moment later.
  if ((i % 6 == 4)); then
    local victim=${pids[-1]}
    # (the join itself, child of its `timeout`)
    (sleep "0.$((RANDOM % 10))$((RANDOM % 10))"; pkill -KILL -P "$victim" && touch "$dir/seat$seats.killed") &
  fi
  # Nought to two spectators arrive while the game runs; every other one leaves early.
  local w
  for ((w = 1; w <= i % 3; ++w)); do
    sleep "0.$((RANDOM % 10))"
    local extra=(--spectator)
    (((i + w) % 2)) && extra+=(--leave-after "$((1 + RANDOM % 10))")
    join "$dir/watcher$w" --name "W$w" "${extra[@]}"
    tables+=("$dir/watcher$w") pids+=("$!")
  done
  wait "$host"
  local host_rc=$? p
  for p in "${pids[@]}"; do wait "$p"; done
  wait  # the killer, if any
  check_game "$i" "$dir" "$host_rc" "${tables[@]}"
}

# Starts a joined table writing to PREFIX.out and PREFIX.err.
join() {  # prefix options...
  local prefix=$1
  shift
  timeout "$game_limit" "$cli" join --host "$address" --port "$port" --level "$((1 + RANDOM % 10))" \
    --seed "$RANDOM" --share "$share" --pause "$pause" "$@" > "$prefix.out" 2> "$prefix.err" &
}

check_game() {  # game dir host_rc tables...
  local i=$1 dir=$2 host_rc=$3
  shift 3
  local final problems=()
  final=$(line_of "$dir/host.out" "final:")
  ((host_rc == 0)) && [ -n "$final" ] || problems+=("the host ended with $host_rc and final line '$final'")
  local t
  for t in "$@"; do
    local name=${t##*/}
    messages=$((messages + $(line_of "$t.out" "messages:" | cut -f2 || echo 0) + 0))
    if [ -e "$t.killed" ]; then
      killed=$((killed + 1))
      continue
    fi
    [[ $name == watcher* ]] && grep -q '^watching' "$t.out" && watchers=$((watchers + 1))
    if line_of "$t.out" "left:" > /dev/null; then
      [[ $name == watcher* ]] && watcher_left=$((watcher_left + 1)) || dropped=$((dropped + 1))
    elif [[ $name == watcher* ]] && ! grep -q '^watching' "$t.out"; then
      late=$((late + 1))  # arrived after the end: nothing to watch
    elif [ "$(line_of "$t.out" "final:")" != "$final" ]; then
      problems+=("$name: '$(line_of "$t.out" "final:")' $(tail -1 "$t.err")")
    fi
  done
  games=$((games + 1))
  moves=$((moves + $(line_of "$dir/host.out" "moves:" | cut -f2 || echo 0) + 0))
  if ((${#problems[@]})); then
    fail "$i" "${problems[*]}"
  else
    rm -r "$dir"
  fi
}

fail() {  # game what
  broken=$((broken + 1))
  [ -n "${host:-}" ] && kill "$host" 2>/dev/null
  echo "game $1 BROKEN: $2 (logs in $work/game$1)"
}

i=0
while ((i < goal)) && ((limit == 0 || SECONDS - start < limit)); do
  play_game "$i"
  echo "game $i: total $games moves $moves messages $messages broken $broken $((SECONDS - start)) s"
  i=$((i + 1))
done
echo "net soak: $games games, $moves moves, $messages messages read by the joined tables," \
  "$dropped players left and $killed killed mid-game, $watchers spectators ($watcher_left left early," \
  "$late came after the end), $broken broken games, $((SECONDS - start)) s"
((broken == 0))
