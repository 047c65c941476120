#!/usr/bin/env bash
# Installs Kavo from a build folder as a user gets it, and checks the installed tree:
#   installed_tree_test.sh prefix BUILD VERSION BINDIR   cmake --install into a fresh prefix
#   installed_tree_test.sh deb BUILD VERSION BINDIR      the Debian package that CPack makes,
#                                                        checked by lintian and unpacked with
#                                                        dpkg-deb -x
# BINDIR is the programs' folder below the prefix (bin, or games in a package build).
# In the tree: kavo-tool --version, games played and saved with kavo-tool and their pictures;
# kavo --version and --help without a display; the help page that kavo's help command opens (on
# a virtual display); the desktop entry, the record and SGF file types, the AppStream metainfo,
# the icons and the man pages, with their Chinese and every command of kavo-tool.
set -euo pipefail
how=$1 build=$2 version=$3 bindir=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED ($how): $*" >&2
  exit 1
}

case $how in
  prefix)
    cmake --install "$build" --prefix "$work/root" >/dev/null
    usr=$work/root
    ;;
  deb)
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    deb=$work/package/kavo_${version}_amd64.deb
    [ -f "$deb" ] || fail "cpack made no $(basename "$deb")"
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in libqt6widgets6 libqt6printsupport6 libqt6svg6 libc6 libstdc++6 qt6-qpa-plugins; do
      grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
    done
    dpkg-deb -f "$deb" Recommends | grep -q gnugo || fail "gnugo is not recommended"
    lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
    # Packed again a second later, the package is the same byte for byte: nothing in it carries
    # the time of packing (scripts/package --twice compares two whole builds).
    sleep 1
    cpack --config "$build/CPackConfig.cmake" -B "$work/again" >/dev/null
    cmp "$deb" "$work/again/kavo_${version}_amd64.deb" || fail "a second packing differs"
    dpkg-deb -x "$deb" "$work/root"
    usr=$work/root/usr
    # The packed programs and module are stripped, of the compiler's .comment too.
    module=$(find "$usr/lib" -name kavo-pictures.so)
    for elf in "$usr/$bindir/kavo" "$usr/$bindir/kavo-tool" "$module"; do
      sections=$(readelf -S -W "$elf")
      grep -qF '.symtab' <<<"$sections" && fail "$elf is not stripped"
      grep -qF '.comment' <<<"$sections" && fail "$elf keeps its .comment"
    done
    ;;
  *) fail "unknown kind $how" ;;
esac

for file in "$bindir/kavo" "$bindir/kavo-tool" share/kavo/help/kavo.html share/kavo/help/kavo-en.html \
  share/kavo/help/guide.html share/kavo/help/guide-en.html share/kavo/help/guide/conversion.svg \
  share/applications/kavo.desktop share/mime/packages/kavo.xml \
  share/metainfo/invalid.kavo.Kavo.metainfo.xml share/icons/hicolor/scalable/apps/kavo.svg \
  share/man/man6/kavo.6.gz share/man/man6/kavo-tool.6.gz share/doc/kavo/copyright \
  share/doc/kavo/changelog.gz; do
  [ -f "$usr/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/kavo.png
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png"
done

# The programs, with no display: versions, licence, help.
for program in kavo kavo-tool; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/$bindir/$program" --version)
  [ "$(head -1 <<<"$out")" = "$program $version" ] || fail "$program --version: $out"
  grep -q 'GPL-3.0-or-later' <<<"$out" || fail "$program --version names no licence: $out"
done
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/$bindir/kavo" --help | grep -q '^Usage: kavo ' ||
  fail "kavo --help"

# A game with kavo-tool: two stones and a pass, saved, shown again and exported as SGF.
out=$("$usr/$bindir/kavo-tool" play 5,5 3,3 pass "save:$work/game.kvo")
grep -qx 'moves: 3/3' <<<"$out" || fail "kavo-tool play: $out"
[ "$(sed -n 5p <<<"$out")" = '....X....' ] || fail "kavo-tool play board: $out"
[ "$("$usr/$bindir/kavo-tool" show "$work/game.kvo" --size 9)" = "$out" ] || fail "kavo-tool show"
"$usr/$bindir/kavo-tool" export "$work/game.kvo" --size 9 -o - | grep -q ';B\[ee\];W\[cc\]' ||
  fail "kavo-tool export"

# Its pictures come from the module installed with it, with no display.
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/$bindir/kavo-tool" show "$work/game.kvo" --size 9 \
  --png "$work/board.png" --svg "$work/board.svg" >/dev/null || fail "kavo-tool show --png --svg"
[ "$(identify -format '%m %w' "$work/board.png")" = "PNG 600" ] || fail "kavo-tool show --png"
grep -q '<svg' "$work/board.svg" || fail "kavo-tool show --svg"

# The desktop entry, the file types and the metainfo validate; Kavo opens *.kvo records and
# *.sgf games.
desktop-file-validate "$usr/share/applications/kavo.desktop" || fail "desktop-file-validate"
grep -qx 'MimeType=application/x-kavo-record;application/x-go-sgf;' \
  "$usr/share/applications/kavo.desktop" || fail "the desktop entry does not open records and SGF"
appstreamcli validate --no-net "$usr/share/metainfo/invalid.kavo.Kavo.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"
xmllint --noout "$usr/share/mime/packages/kavo.xml" || fail "kavo.xml is no XML"
# A MIME database of Kavo's types alone, as on a system that has no SGF type, and one merged with
# the system's own types, as on Debian: each types both kinds of file, without a complaint, and
# the desktop database offers Kavo for both.
mkdir -p "$work/alone/mime/packages" "$work/merged/mime/packages" "$work/alone/applications"
cp "$usr/share/mime/packages/kavo.xml" "$work/alone/mime/packages/"
cp "$usr/share/mime/packages/kavo.xml" /usr/share/mime/packages/freedesktop.org.xml \
  "$work/merged/mime/packages/"
for data in alone merged; do
  XDG_DATA_DIRS=$work/$data update-mime-database "$work/$data/mime" 2>&1 | (! grep .) ||
    fail "update-mime-database complains ($data)"
  for type in 'application/x-kavo-record:\*\.kvo' 'application/x-go-sgf:\*\.sgf'; do
    grep -qx "50:$type" "$work/$data/mime/globs2" ||
      fail "the MIME database ($data) does not type ${type#*:}"
  done
  for type in x-kavo-record x-go-sgf; do
    [ -f "$work/$data/mime/application/$type.xml" ] || fail "no application/$type type ($data)"
  done
done
cp "$usr/share/applications/kavo.desktop" "$work/alone/applications/"
update-desktop-database "$work/alone/applications"
for type in x-kavo-record x-go-sgf; do
  grep -qx "application/$type=kavo.desktop;" "$work/alone/applications/mimeinfo.cache" ||
    fail "the desktop database does not offer Kavo for application/$type"
done

# The man pages read as man pages of this version, in section 6 with the games, with their
# Chinese. kavo's names its options and files and ends its copyright line as a sentence;
# kavo-tool's carries every command that kavo-tool lists, with each of its options.
for program in kavo kavo-tool; do
  page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$usr/share/man/man6/$program.6.gz" 2>&1)
  grep -q "$program $version" <<<"$page" || fail "man $program: $page"
  grep -q "^${program^^}(6) " <<<"$page" || fail "man $program is not in section 6: $page"
done
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$usr/share/man/man6/kavo.6.gz" 2>&1)
for text in 'three-colour Go (三色围棋)' 'Kavo (墨岚三色围棋Kavo) records' '^OPTIONS$' \
  '^FILES$' '~/.config/kavo/kavo.ini' '~/.local/share/kavo/' 'developers\. \+License GPL'; do
  grep -q -- "$text" <<<"$page" || fail "man kavo lacks $text: $page"
done
source=$(zcat "$usr/share/man/man6/kavo-tool.6.gz")
commands=$("$usr/$bindir/kavo-tool" --help | sed -n '/^Subcommands:$/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p')
[ "$(wc -l <<<"$commands")" -ge 5 ] || fail "kavo-tool --help lists no commands: $commands"
for command in $commands; do
  grep -qxF ".SS \"kavo-tool $command:\"" <<<"$source" || fail "man kavo-tool lacks $command"
  for option in $("$usr/$bindir/kavo-tool" "$command" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "${option//-/\\-}" <<<"$source" || fail "man kavo-tool lacks $command $option"
  done
done

# kavo finds its help page in the tree: its help command shows it, on a virtual display.
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "the help page is not checked: xvfb-run or xdotool is missing"
  exit 0
fi
XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  xvfb-run -a -s "-screen 0 1024x768x24" "$here/help_command_xvfb.sh" "$usr/$bindir/kavo" ||
  fail "kavo's help command"
echo "installed tree ($how) checked: $usr"
