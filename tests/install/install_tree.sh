#!/usr/bin/env bash
# The install into a DESTDIR under prefix /usr: each file where GNUInstallDirs
# puts it, with a package's permissions; the program answering with the
# project's version; the manual page compressed the same on every install,
# rendering without a warning, naming this install's documentation folder and
# every option that --help lists.
# Usage: install_tree.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 src=$2 version=$3
. "$(dirname "$0")/lib.sh"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
doc=usr/share/doc/dorvane

expected=$({
  printf '%s\n' usr/bin/dorvane usr/share/man/man1/dorvane.1.gz \
    usr/share/bash-completion/completions/dorvane usr/share/zsh/vendor-completions/_dorvane \
    usr/share/fish/vendor_completions.d/dorvane.fish \
    usr/share/lintian/overrides/dorvane \
    $doc/README.md $doc/copyright $doc/changelog.gz $doc/changelog.Debian.gz $doc/docs/plots.png $doc/docs/data-dictionary.md
  (cd "$src" && ls examples/* | sed "s|^|$doc/|")
} | sort)
installed=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
diff <(echo "$expected") <(echo "$installed") >&2 ||
  fail "installed files (>) differ from the expected ones (<)"

bad_dirs=$(find "$root" -mindepth 1 -type d ! -perm 0755)
[ -z "$bad_dirs" ] || fail "folders not 0755: $bad_dirs"
bad_files=$(find "$root" -type f ! -path "$root/usr/bin/*" ! -perm 0644)
[ -z "$bad_files" ] || fail "files not 0644: $bad_files"
[ "$(stat -c %a "$root/usr/bin/dorvane")" = 755 ] || fail "usr/bin/dorvane not 0755"

[ "$("$root/usr/bin/dorvane" --version)" = "dorvane $version" ] ||
  fail "--version does not give dorvane $version"

page=$root/usr/share/man/man1/dorvane.1.gz
# gzip header: no file name (flag 0x08), time stamp 0.
read -r _ _ _ flags t1 t2 t3 t4 < <(od -An -tu1 -N8 "$page")
[ $((flags & 8)) -eq 0 ] && [ "$t1$t2$t3$t4" = 0000 ] ||
  fail "the manual page's gzip header holds a file name or time stamp (use gzip -n)"
zcat "$page" > "$root/dorvane.1"
if ! groff -man -ww -z "$root/dorvane.1" 2> "$root/groff.err" || [ -s "$root/groff.err" ]; then
  fail "groff warns on the manual page:"; cat "$root/groff.err" >&2
fi
# As lintian runs man on it.
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
  > /dev/null 2> "$root/man.err" || true
[ ! -s "$root/man.err" ] || { fail "man warns on the manual page:"; cat "$root/man.err" >&2; }
grep -q "^\.TH DORVANE 1 \"[0-9-]*\" \"dorvane $version\"" "$root/dorvane.1" ||
  fail "the manual page's title line does not carry version $version"
text=$(groff -man -Tascii -P-cbou "$root/dorvane.1" 2>/dev/null)
grep -q "/usr/share/doc/dorvane/README.md" <<< "$text" ||
  fail "the manual page does not name /usr/share/doc/dorvane/README.md"
for option in $(options_of "$root/usr/bin/dorvane"); do
  grep -qe "$option\b" <<< "$text" || fail "the manual page does not describe $option"
done
finish
