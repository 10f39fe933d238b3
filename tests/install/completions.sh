#!/usr/bin/env bash
# The shell completions: bash's loads without error and completes options,
# folders after a folder option, files elsewhere; zsh's and fish's load (when
# those shells are here) and every completion knows every option of --help.
# Usage: completions.sh COMPLETIONS_DIR BIN
set -euo pipefail
dir=$(realpath "$1") bin=$2
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/reports" && touch "$work/report.out"

# COMPREPLY of bash's completion for the words given, one a line.
bash_complete() {
  (cd "$work" && bash --norc --noprofile -c '
    set -u
    . "$1" || exit 1
    shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _dorvane; printf "%s\n" "${COMPREPLY[@]}"' _ "$dir/dorvane.bash" "$@")
}
bash -n "$dir/dorvane.bash" || fail "dorvane.bash does not parse"
[ "$(bash_complete dorvane --ou)" = --out-dir ] || fail "bash: --ou does not complete to --out-dir"
[ "$(bash_complete dorvane --csv re)" = reports ] || fail "bash: --csv offers more than the folder"
[ "$(bash_complete dorvane in.dat re | sort | tr '\n' ' ')" = "report.out reports " ] ||
  fail "bash: a file name is not completed from the files"
[ -z "$(bash_complete dorvane --explain-test '')" ] || fail "bash: --explain-test offers files"

for option in $(options_of "$bin"); do
  [ "$(bash_complete dorvane "$option" | grep -cx -- "$option")" = 1 ] ||
    fail "bash does not complete $option"
  grep -q -- "[{'),]$option[],=}[]" "$dir/_dorvane" || fail "zsh's _dorvane lacks $option"
  case $option in
    --*) grep -q -- "-l ${option#--} " "$dir/dorvane.fish" || fail "dorvane.fish lacks $option" ;;
    -*) grep -q -- "-s ${option#-} " "$dir/dorvane.fish" || fail "dorvane.fish lacks $option" ;;
  esac
done

if command -v zsh > /dev/null; then
  zsh -n "$dir/_dorvane" || fail "_dorvane does not parse in zsh"
  zsh -f -c 'fpath=("$1" $fpath); autoload -Uz compinit && compinit -u -d "$2/zcomp" &&
             [[ $_comps[dorvane] == _dorvane ]]' _ "$dir" "$work" ||
    fail "zsh's compinit does not take _dorvane for dorvane"
else
  echo "zsh not installed: its completion is checked for the options only"
fi
if command -v fish > /dev/null; then
  got=$(fish --no-config -c 'source $argv[1]; complete -C"dorvane --"' "$dir/dorvane.fish" | cut -f1 | sort)
  want=$(options_of "$bin" | grep -- '^--' | sort)
  [ "$got" = "$want" ] || fail "fish completes '--' to: $got"
else
  echo "fish not installed: its completion is checked for the options only"
fi
finish
