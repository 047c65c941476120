#!/usr/bin/env bash
# The rules guide shows only what the rules do: every claim of claims.txt holds when kavo-tool
# replays the diagram's actions with the claim's own; every diagram was drawn as an SVG picture
# and both pages show it; every pass, refusal and count that a claim checks is quoted by both
# pages; and no page shows a picture that no diagram draws.
#   guide_test.sh KAVO_TOOL POSITIONS_DIR PAGES_DIR PICTURES_DIR
set -euo pipefail
tool=$1 positions=$2 pages=$3 pictures=$4
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

actions_of() {
  sed "s|@guide@|$positions|g" "$positions/$1.actions"
}

while IFS='|' read -r diagram more claim; do
  [ -f "$positions/$diagram.actions" ] || {
    fail "claims.txt names $diagram, which has no $diagram.actions"
    continue
  }
  # The actions are words without blanks, split as the guide's build splits them.
  # shellcheck disable=SC2046
  out=$("$tool" play $(actions_of "$diagram") $more) || fail "$diagram $more: exit $?"
  grep -qxF -- "$claim" <<<"$out" || fail "$diagram $more: no line \"$claim\" in
$out"
  case $claim in
    *禁手* | *花子条件变黑白* | count:*)
      quoted=${claim#count: *: }
      for page in guide.html guide-en.html; do
        grep -qF -- "$quoted" "$pages/$page" || fail "$page does not quote \"$quoted\""
      done
      ;;
  esac
done < <(grep -v '^#' "$here/claims.txt")

for position in "$positions"/*.actions; do
  diagram=$(basename "$position" .actions)
  picture=$pictures/$diagram.svg
  head -c 200 "$picture" 2>/dev/null | grep -q '<svg' || fail "$picture is no SVG picture"
  grep -q "^$diagram|" "$here/claims.txt" || fail "no claim checks the diagram $diagram"
  for page in guide.html guide-en.html; do
    grep -qF "src=\"guide/$diagram.svg\"" "$pages/$page" || fail "$page does not show $diagram"
  done
done
for page in guide.html guide-en.html; do
  for shown in $(grep -o 'src="guide/[^"]*\.svg"' "$pages/$page" | sed 's|src="guide/||; s|\.svg"||'); do
    [ -f "$positions/$shown.actions" ] || fail "$page shows guide/$shown.svg, which no diagram draws"
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "the guide's $(grep -vc '^#' "$here/claims.txt") claims hold"
