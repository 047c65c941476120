#!/bin/sh
# kavo-tool as help2man reads it for the man page: its own --version, and for --help its own
# help followed by every command's, so that the page carries each command's options. The
# commands are those that kavo-tool's help lists, so a new one appears with no edit here.
#   kavo-tool-manual.sh KAVO_TOOL --help|--version
set -eu
tool=$1
shift
if [ "${1-}" != --help ]; then
  exec "$tool" "$@"
fi
"$tool" --help
# "*Commands*" opens a section of help2man's; "NAME:" over an indented line a subsection. A
# command's own "Options:" would open the page's OPTIONS section, so it names the command.
printf '\n*Commands*\n'
"$tool" --help | sed -n '/^Subcommands:$/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p' |
  while read -r command; do
    printf '\nkavo-tool %s:\n' "$command"
    "$tool" "$command" --help |
      sed -e '1s/^/ /' -e "s/^\\(Options\\|Positionals\\):\$/\\1 of $command:/"
  done
