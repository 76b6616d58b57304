#!/bin/sh
# Prints the same data files and proofs with two builds of shenbao-pdf and compares what comes
# out: every page rasterised at 100 dpi (pdftoppm) byte for byte, and the text layer (pdftotext).
#   bench/compare-pdf.sh OLD/shenbao-pdf NEW/shenbao-pdf [FILE.qx...]
# Without files: every .qx under tests/ and the definition file (a blank form) of each kind. The
# proof of each kind is always compared. Ends with 1 when anything differs.
set -u
old=$1 new=$2
shift 2
here=$(cd "$(dirname "$0")/.." && pwd)
sys=$(dirname "$new")/sys
if [ $# -eq 0 ]; then
    set -- $(find "$here/tests" -name '*.qx' | sort) "$sys"/APPF*.xml
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differ=0 same=0

compare() {  # name, then the arguments after the output file's place is taken by OUT
    name=$1
    shift
    for side in old new; do
        mkdir -p "$work/$side"
        eval tool=\$$side
        "$tool" "$@" "$work/$side/$name.pdf" >/dev/null 2>"$work/$side/$name.err"
        echo $? >>"$work/$side/$name.err"
        if [ -f "$work/$side/$name.pdf" ]; then
            pdftoppm -r 100 -png "$work/$side/$name.pdf" "$work/$side/$name"
            pdftotext "$work/$side/$name.pdf" "$work/$side/$name.txt"
        fi
    done
    result=same
    grep -v '^QStandardPaths:' "$work/old/$name.err" >"$work/old/$name.msg"
    grep -v '^QStandardPaths:' "$work/new/$name.err" >"$work/new/$name.msg"
    cmp -s "$work/old/$name.msg" "$work/new/$name.msg" || result="messages differ"
    for page in "$work/old/$name"*.png; do
        [ -f "$page" ] || continue
        cmp -s "$page" "$work/new/$(basename "$page")" || result="page $(basename "$page") differs"
    done
    [ "$(ls "$work/old/$name"*.png 2>/dev/null | wc -l)" = "$(ls "$work/new/$name"*.png 2>/dev/null | wc -l)" ] \
        || result="page count differs"
    if [ -f "$work/old/$name.txt" ] || [ -f "$work/new/$name.txt" ]; then
        cmp -s "$work/old/$name.txt" "$work/new/$name.txt" || result="text differs"
    fi
    echo "$result: $name"
    if [ "$result" = same ]; then same=$((same + 1)); else differ=$((differ + 1)); fi
}

for kind in $(ls "$here/reports/templates" | sed -n "s/\.frt$//p"); do
    compare "proof-$kind" --proof "$kind"
done
i=0
for file in "$@"; do
    i=$((i + 1))
    compare "$i-$(basename "$file" | sed 's/\.[^.]*$//')" "$file"
done
echo "$same same, $differ differ"
[ $differ -eq 0 ]
