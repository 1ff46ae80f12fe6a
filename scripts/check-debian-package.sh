#!/usr/bin/env bash
# Checks the Debian package DEB (scripts/package-debian.sh makes it): lintian
# finds no error in it; installed on this machine, its programs run, its
# manual pages are found, the sample archive is of its file type (by name,
# and by its first bytes under another name), its desktop entry opens that
# type, and its desktop entry and AppStream metadata are valid; removed
# again, it leaves none of its files and the file type is gone. When a
# quillmark package is installed already, the install is not tried, so that
# a user's own installation stays as it is.
#   check-debian-package.sh DEB
set -euo pipefail
deb="$(realpath "$1")"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
type="application/x-corvane-compiled-fonts"
version="$(dpkg-deb -f "$deb" Version)"
# lintian, the validators, and xdg-mime with the shared-mime-info reader
# (mimetype, of libfile-mimeinfo-perl) that it uses outside a desktop.
"$root/scripts/deps.sh" lintian desktop-file-utils appstream xdg-utils libfile-mimeinfo-perl shared-mime-info man-db

faults=()
fault() { faults+=("$*"); echo "FAILED: $*" >&2; }
expect() {  # expect WHAT WANTED GOT
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fault "$1: expected \"$2\", got \"$3\""; fi
}

echo "--- lintian $(basename "$deb")"
lintian --allow-root --display-info --pedantic --fail-on error "$deb" || fault "lintian reports an error"

if dpkg-query -W -f='${Status}' quillmark 2>/dev/null | grep -q "install ok installed"; then
  echo "SKIPPED: a quillmark package is installed on this machine; remove it (dpkg -r quillmark) to let this check install its own"
  [ ${#faults[@]} -eq 0 ] || exit 1
  exit 0
fi

work="$(mktemp -d)"
cleanup() {
  dpkg -r quillmark >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
files=()
while IFS= read -r file; do files+=("$file"); done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|')

echo "--- install"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
expect "quillmark-cli --version" "quillmark-cli $version" "$(quillmark-cli --version)"
expect "quillmark --version" "Quillmark $version" "$(QT_QPA_PLATFORM=offscreen quillmark --version 2>/dev/null)"
# The window's translations, and Qt's beside them: --help in German.
expect "the German translation" /usr/share/quillmark/translations/quillmark_de.qm \
  "$(ls /usr/share/quillmark/translations/quillmark_de.qm 2>/dev/null)"
expect "Recommends" qt6-translations-l10n "$(dpkg-deb -f "$deb" Recommends)"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q qt6-translations-l10n >>"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
help_de="$(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen quillmark --help 2>/dev/null)"
expect "quillmark --help in German: Qt's words" yes "$(grep -q '^Optionen:' <<<"$help_de" && echo yes)"
expect "quillmark --help in German: ours" yes \
  "$(grep -q 'compiled_fonts.bin' <<<"$help_de" && ! grep -q '^Edits the compiled' <<<"$help_de" && echo yes)"
expect "man -w quillmark-cli" /usr/share/man/man1/quillmark-cli.1.gz "$(man -w quillmark-cli)"
expect "man -w quillmark" /usr/share/man/man1/quillmark.1.gz "$(man -w quillmark)"
for program in /usr/bin/quillmark /usr/bin/quillmark-cli; do
  if file -b "$program" | grep -q ', stripped'; then echo "ok: $program is stripped"; else fault "$program is not stripped"; fi
done
cp "$root/samples/compiled_fonts.bin" "$work/compiled_fonts.bin"
cp "$root/samples/compiled_fonts.bin" "$work/renamed.dat"
printf 'GAR3\0\0\0\0DOC5 not an archive of fonts' >"$work/compiled_texts.bin"
expect "file type of compiled_fonts.bin" "$type" "$(xdg-mime query filetype "$work/compiled_fonts.bin")"
expect "file type of the archive as renamed.dat" "$type" "$(xdg-mime query filetype "$work/renamed.dat")"
other="$(xdg-mime query filetype "$work/compiled_texts.bin")"
if [ "$other" != "$type" ]; then echo "ok: another file of the same container is $other"; else fault "compiled_texts.bin is taken for an archive"; fi
expect "the program for $type" quillmark.desktop "$(xdg-mime query default "$type")"
desktop-file-validate /usr/share/applications/quillmark.desktop && echo "ok: desktop-file-validate" ||
  fault "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/org.quillmark.Quillmark.metainfo.xml && echo "ok: appstreamcli validate" ||
  fault "appstreamcli validate"

echo "--- remove"
dpkg -r quillmark >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; exit 1; }
left=()
for file in "${files[@]}"; do [ ! -e "$file" ] || left+=("$file"); done
expect "files left after dpkg -r" "" "${left[*]}"
if [ "$(xdg-mime query filetype "$work/compiled_fonts.bin")" != "$type" ]; then
  echo "ok: the file type is gone"
else
  fault "the file type is still known after dpkg -r"
fi

if [ ${#faults[@]} -gt 0 ]; then
  printf 'The Debian package has faults:\n' >&2
  printf '  %s\n' "${faults[@]}" >&2
  exit 1
fi
echo "The Debian package $(basename "$deb") passed every check."
