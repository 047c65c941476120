#!/usr/bin/env bash
# Installs Kavo from a build folder as a user gets it, and checks the installed tree:
#   installed_tree_test.sh prefix BUILD VERSION   cmake --install into a fresh prefix
#   installed_tree_test.sh deb BUILD VERSION      the Debian package that CPack makes, checked
#                                                 by lintian and unpacked with dpkg-deb -x
# In the tree: kavo-tool --version, games played and saved with kavo-tool and their pictures;
# kavo --version and --help without a display; the help page that kavo's help command opens (on
# a virtual display); the desktop entry, the record file type, the AppStream metainfo, the icons
# and the man pages.
set -euo pipefail
how=$1 build=$2 version=$3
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
    lintian --fail-on error "$deb" || fail "lintian reports errors"
    dpkg-deb -x "$deb" "$work/root"
    usr=$work/root/usr
    ;;
  *) fail "unknown kind $how" ;;
esac

for file in bin/kavo bin/kavo-tool share/kavo/help/kavo.html share/applications/kavo.desktop \
  share/mime/packages/kavo.xml share/metainfo/invalid.kavo.Kavo.metainfo.xml \
  share/icons/hicolor/scalable/apps/kavo.svg share/man/man1/kavo.1.gz \
  share/man/man1/kavo-tool.1.gz share/doc/kavo/copyright share/doc/kavo/changelog.gz; do
  [ -f "$usr/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/kavo.png
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png"
done

# The programs, with no display: versions, licence, help.
for program in kavo kavo-tool; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/$program" --version)
  [ "$(head -1 <<<"$out")" = "$program $version" ] || fail "$program --version: $out"
  grep -q 'GPL-3.0-or-later' <<<"$out" || fail "$program --version names no licence: $out"
done
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/kavo" --help | grep -q '^Usage: kavo ' ||
  fail "kavo --help"

# A game with kavo-tool: two stones and a pass, saved, shown again and exported as SGF.
out=$("$usr/bin/kavo-tool" play 5,5 3,3 pass "save:$work/game.kvo")
grep -qx 'moves: 3/3' <<<"$out" || fail "kavo-tool play: $out"
[ "$(sed -n 5p <<<"$out")" = '....X....' ] || fail "kavo-tool play board: $out"
[ "$("$usr/bin/kavo-tool" show "$work/game.kvo" --size 9)" = "$out" ] || fail "kavo-tool show"
"$usr/bin/kavo-tool" export "$work/game.kvo" --size 9 -o - | grep -q ';B\[ee\];W\[cc\]' ||
  fail "kavo-tool export"

# Its pictures come from the module installed with it, with no display.
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/kavo-tool" show "$work/game.kvo" --size 9 \
  --png "$work/board.png" --svg "$work/board.svg" >/dev/null || fail "kavo-tool show --png --svg"
[ "$(identify -format '%m %w' "$work/board.png")" = "PNG 600" ] || fail "kavo-tool show --png"
grep -q '<svg' "$work/board.svg" || fail "kavo-tool show --svg"

# The desktop entry, the record type and the metainfo validate; the type names *.kvo files.
desktop-file-validate "$usr/share/applications/kavo.desktop" || fail "desktop-file-validate"
grep -qx 'MimeType=application/x-kavo-record;' "$usr/share/applications/kavo.desktop" ||
  fail "the desktop entry does not open records"
appstreamcli validate --no-net "$usr/share/metainfo/invalid.kavo.Kavo.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"
xmllint --noout "$usr/share/mime/packages/kavo.xml" || fail "kavo.xml is no XML"
mkdir "$work/data"
cp -r "$usr/share/mime" "$work/data/mime"
XDG_DATA_DIRS=$work/data update-mime-database "$work/data/mime" 2>&1 | (! grep .) ||
  fail "update-mime-database complains"
grep -qx '50:application/x-kavo-record:\*\.kvo' "$work/data/mime/globs2" ||
  fail "the MIME database does not type *.kvo files"
[ -f "$work/data/mime/application/x-kavo-record.xml" ] || fail "no application/x-kavo-record type"

# The man pages read as man pages of this version.
for program in kavo kavo-tool; do
  page=$(MANWIDTH=80 man -l "$usr/share/man/man1/$program.1.gz" 2>&1)
  grep -q "$program $version" <<<"$page" || fail "man $program: $page"
done

# kavo finds its help page in the tree: its help command shows it, on a virtual display.
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "the help page is not checked: xvfb-run or xdotool is missing"
  exit 0
fi
XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  xvfb-run -a -s "-screen 0 1024x768x24" "$here/help_command_xvfb.sh" "$usr/bin/kavo" ||
  fail "kavo's help command"
echo "installed tree ($how) checked: $usr"
