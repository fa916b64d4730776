#!/usr/bin/env bash
# Makes the Debian package with CPack and checks it without installing it:
# its control fields (dependencies worked out from the linked libraries, no
# maintainer scripts, so removing it leaves nothing behind), its file list
# (everything under /usr, the command on the PATH a link into the program
# folder), and the unpacked files: the desktop entry (desktop-file-validate),
# the AppStream metainfo (appstreamcli validate), the MIME type
# (update-mime-database), the manual page, a stripped executable that starts
# through the link and finds its species files; then lintian, where it is
# installed, must report no error.
#
# Usage: check_package.sh <cpack> <build dir> <scratch dir> <app id> <species source dir>
set -uo pipefail

cpack=$1
build_dir=$2
scratch=$3
app_id=$4
species_source=$5

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
skipped=()

rm -rf "$scratch"
mkdir -p "$scratch"
if ! (cd "$build_dir" && "$cpack" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1); then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
shopt -s nullglob
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "FAIL: cpack made ${#debs[@]} packages, not one"
    exit 1
fi
deb=${debs[0]}
[[ $(basename "$deb") == tarvello_*_*.deb ]] || fail "the file name $(basename "$deb") is not Debian's name_version_arch.deb"

# --- Control fields --------------------------------------------------------------

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvello ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer '$(field Maintainer)' is not a name and an address"
depends=$(field Depends)
# Worked out by dpkg-shlibdeps: each with a version; the SVG plugin is named.
depended=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    grep -q -x -F -e "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done
[[ $depends == *"libqt6widgets6 (>="* ]] || fail "Depends has no versions from the libraries: $depends"
[ "$(field Description | head -n 1)" != "" ] || fail "no Description"
[ "$(field Description | wc -l)" -gt 2 ] || fail "the Description has no long text"

mkdir -p "$scratch/control"
dpkg-deb -e "$deb" "$scratch/control"
extra=$(cd "$scratch/control" && ls | grep -v -x -e control -e md5sums)
[ -z "$extra" ] || fail "maintainer scripts or other control files in the package: $extra"

# --- File list ---------------------------------------------------------------------

dpkg-deb -c "$deb" >"$scratch/contents.txt"
# Entries as "<mode> <path>[ -> <target>]", owners apart.
awk '{ mode=$1; owner=$2; $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print mode, owner, $0 }' "$scratch/contents.txt" >"$scratch/entries.txt"
grep -v -q ' \./usr/' "$scratch/entries.txt" && fail "files outside /usr: $(grep -v ' \./usr/' "$scratch/entries.txt" | grep -v ' \./$')"
awk '$2 != "root/root"' "$scratch/entries.txt" | grep -q . && fail "files not owned by root: $(awk '$2 != "root/root"' "$scratch/entries.txt" | head -n 3)"
expect() { # mode path
    grep -q -x -F -e "$1 root/root $2" "$scratch/entries.txt" || fail "no $2 with mode $1 in the package"
}
expect lrwxrwxrwx "./usr/bin/tarvello -> ../lib/tarvello/tarvello"
expect -rwxr-xr-x ./usr/lib/tarvello/tarvello
for species in HardwoodTable.txt SoftwoodTable.txt ImportedWoodTable.txt; do
    expect -rw-r--r-- ./usr/lib/tarvello/$species
done
expect -rw-r--r-- "./usr/share/applications/$app_id.desktop"
expect -rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/tarvello.svg
expect -rw-r--r-- ./usr/share/man/man1/tarvello.1.gz
expect -rw-r--r-- "./usr/share/metainfo/$app_id.metainfo.xml"
expect -rw-r--r-- ./usr/share/mime/packages/tarvello.xml
expect -rw-r--r-- ./usr/share/doc/tarvello/copyright
expect -rw-r--r-- ./usr/share/doc/tarvello/changelog.gz
grep -q '\.ini$' "$scratch/entries.txt" && fail "a settings file is in the package"
files=$(grep -c '^-' "$scratch/entries.txt")
[ "$files" -eq 11 ] || fail "$files files in the package, not 11: $(grep '^-' "$scratch/entries.txt" | cut -d' ' -f3)"

# --- The unpacked files --------------------------------------------------------------

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for species in HardwoodTable.txt SoftwoodTable.txt ImportedWoodTable.txt; do
    cmp -s "$species_source/$species" "$root/usr/lib/tarvello/$species" || fail "$species differs from the shipped one"
done
if readelf -S "$root/usr/lib/tarvello/tarvello" | grep -q -e '\.debug_info' -e '\.symtab'; then
    fail "the executable is not stripped"
fi

desktop="$root/usr/share/applications/$app_id.desktop"
entry() { sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "$desktop" | head -n 1; }
[ "$(entry Exec)" = '"/usr/lib/tarvello/tarvello" %f' ] || fail "Exec is '$(entry Exec)'"
[ "$(entry TryExec)" = /usr/lib/tarvello/tarvello ] || fail "TryExec is '$(entry TryExec)'"
[[ ";$(entry MimeType)" == *";application/x-tarvello-piece;"* ]] || fail "the entry does not open piece files: MimeType=$(entry MimeType)"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
else
    skipped+=("desktop-file-validate (desktop-file-utils)")
fi

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
grep -q '<mediatype>application/x-tarvello-piece</mediatype>' "$metainfo" || fail "the metainfo does not name the piece type"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate refuses the metainfo"
else
    skipped+=("appstreamcli (appstream)")
fi

if command -v update-mime-database >/dev/null; then
    mime="$scratch/mime"
    mkdir -p "$mime/packages"
    cp "$root/usr/share/mime/packages/tarvello.xml" "$mime/packages/"
    # It notes on its error output that the folder is not one the desktop
    # searches; a refused file makes it fail.
    if update-mime-database "$mime" 2>"$scratch/mime.log"; then
        grep -q -x 'application/x-tarvello-piece:\*\.tarvello' "$mime/globs" ||
            fail "*.tarvello is not application/x-tarvello-piece: $(cat "$mime/globs")"
    else
        fail "update-mime-database refuses the MIME type: $(cat "$scratch/mime.log")"
    fi
else
    skipped+=("update-mime-database (shared-mime-info)")
fi

manual="$root/usr/share/man/man1/tarvello.1.gz"
if gzip -t "$manual"; then
    zcat "$manual" | grep -q '^\.TH TARVELLO 1 ' || fail "the manual page has no .TH TARVELLO 1 line"
    if command -v man >/dev/null; then
        warnings=$(man --warnings -l -Tutf8 "$manual" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "the manual page has formatting warnings: $warnings"
    fi
else
    fail "the manual page is not gzip"
fi

# The command on the PATH is a link: the program resolves it and finds its
# species files in the program folder (a missing one shows a message box).
runtime="$scratch/runtime"
mkdir -p -m 700 "$runtime"
(cd "$scratch" && XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES="qt.accessibility.cache.debug=true" \
    exec "$root/usr/bin/tarvello" >"$scratch/stdout.txt" 2>"$scratch/stderr.txt") &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    grep -q QMessageBox "$scratch/stderr.txt" && fail "a message box was shown at the start through /usr/bin/tarvello"
else
    wait "$pid"
    fail "the program started through /usr/bin/tarvello ended by itself (exit status $?)"
fi

if command -v lintian >/dev/null; then
    lintian --allow-root --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1
    cat "$scratch/lintian.txt"
    grep -q '^E: ' "$scratch/lintian.txt" && fail "lintian reports errors"
else
    skipped+=("lintian")
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
if [ ${#skipped[@]} -gt 0 ]; then
    echo "SKIP: not installed: ${skipped[*]}; every other check passed"
    exit 77
fi
echo "The package $(basename "$deb") is in order"
