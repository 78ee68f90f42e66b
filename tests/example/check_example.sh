#!/bin/sh
# Runs the example host over a package file that is there with mode 0644:
# the package, which carries passwords, is left readable by its owner only,
# and the listing names the type of every item.
#   check_example.sh <example-host>
set -e
host=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out=$dir/package.bin
: > "$out"
chmod 644 "$out"
"$host" "$out" > "$dir/listing" 2>/dev/null
mode=$(stat -c %a "$out")
[ "$mode" = 600 ] || { echo "package file mode $mode, not 600"; exit 1; }
grep -q '^ *0 *513 .* encoding device$' "$dir/listing" || { echo "no named first item"; cat "$dir/listing"; exit 1; }
if grep -q ' ?$' "$dir/listing"; then echo "an item type without a name"; cat "$dir/listing"; exit 1; fi
