#!/bin/sh
# build-dict on inputs and outputs it cannot use: each case must fail with
# a non-zero status, say why, and leave neither the output nor its ".part"
# file behind.
#   build_dict_refusals.sh MOBRIX-CLI WORD-LIST SCRATCH-DIR
cli=$1 list=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir/folder" || exit 1
: > "$dir/empty.txt"
failures=0

# expect NAME MESSAGE INPUT OUTPUT
expect() {
  name=$1 message=$2 input=$3 output=$4
  if "$cli" build-dict "$input" "$output" > "$dir/out.txt" 2>&1; then
    echo "FAIL $name: exit status 0"; failures=$((failures + 1))
  elif ! grep -qF -- "$message" "$dir/out.txt"; then
    echo "FAIL $name: no \"$message\" in: $(cat "$dir/out.txt")"; failures=$((failures + 1))
  elif [ -e "$output.part" ] || [ -L "$output.part" ] || [ -f "$output" ]; then
    echo "FAIL $name: left $output or $output.part behind"; failures=$((failures + 1))
  else
    echo "ok $name: $(cat "$dir/out.txt")"
  fi
}

expect "input is a folder" "it is a folder" "$dir/folder" "$dir/a.mbd"
expect "input holds no word" "holds no word" "$dir/empty.txt" "$dir/b.mbd"
expect "input is missing" "no such file" "$dir/none.txt" "$dir/c.mbd"
if [ -e /dev/full ]; then
  # The temporary file lands on a device that is always full.
  ln -s /dev/full "$dir/d.mbd.part"
  expect "disk is full" "could not write $dir/d.mbd" "$list" "$dir/d.mbd"
fi
rm -rf "$dir"
[ "$failures" -eq 0 ]
