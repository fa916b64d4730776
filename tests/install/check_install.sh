#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks what a desktop
# gets: one program folder with the executable and the three species files
# (and no settings file: it is written at the first close), a valid desktop
# entry whose Exec names the installed executable, the icon in the hicolor
# theme; then starts the executable that the entry names, offscreen, from
# another working directory, and checks that it comes up without a message box
# (a missing species file shows one) and keeps running with nothing on its
# error output.
#
# Usage: check_install.sh <cmake> <build dir> <scratch dir> <program folder> <species source dir> <app id>
# The program folder is the install rule's, relative to the prefix or absolute;
# the desktop entry is named after the app id.
set -uo pipefail

cmake=$1
build_dir=$2
scratch=$3
program_folder=$4
species_source=$5
app_id=$6

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# --- Reading a desktop entry -------------------------------------------------

# The value of a key of the [Desktop Entry] group, string escapes undone.
entry_value() {
    local file=$1 key=$2 raw
    raw=$(sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$key=//p}" "$file" | head -n 1)
    local out="" i=0 c
    while [ "$i" -lt "${#raw}" ]; do
        c=${raw:i:1}
        if [ "$c" = '\' ]; then
            i=$((i + 1))
            c=${raw:i:1}
            case $c in
            s) c=' ' ;;
            n) c=$'\n' ;;
            t) c=$'\t' ;;
            r) c=$'\r' ;;
            esac
        fi
        out+=$c
        i=$((i + 1))
    done
    printf '%s' "$out"
}

# The program of an Exec command line: the first argument, its quotes and
# backslash escapes undone, %% read as %.
exec_program() {
    local line=$1 out="" i=0 c quoted=0
    while [ "$i" -lt "${#line}" ]; do
        c=${line:i:1}
        if [ "$c" = '%' ]; then
            i=$((i + 1))
            [ "${line:i:1}" = '%' ] && out+='%'
        elif [ "$quoted" = 1 ]; then
            if [ "$c" = '\' ]; then
                i=$((i + 1))
                out+=${line:i:1}
            elif [ "$c" = '"' ]; then
                quoted=0
            else
                out+=$c
            fi
        else
            case $c in
            '"') quoted=1 ;;
            ' ') break ;;
            *) out+=$c ;;
            esac
        fi
        i=$((i + 1))
    done
    printf '%s' "$out"
}

# --- Install -----------------------------------------------------------------

rm -rf "$scratch"
mkdir -p "$scratch"
# A blank in the prefix: the entry must still name the right file.
prefix="$scratch/Tarvello prefix"
root="" # where the installed tree really is, for an absolute program folder
if [[ $program_folder == /* ]]; then
    prefix=/usr/local
    root="$scratch/destdir"
fi
if ! DESTDIR="$root" "$cmake" --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

if [[ $program_folder == /* ]]; then
    program_dir="$root$program_folder"
else
    program_dir="$prefix/$program_folder"
fi
executable="${program_dir%/}/tarvello"

# --- The program folder ------------------------------------------------------

[ -x "$executable" ] || fail "no executable at $executable"
for species in HardwoodTable.txt SoftwoodTable.txt ImportedWoodTable.txt; do
    cmp -s "$species_source/$species" "$program_dir/$species" ||
        fail "$species is not beside the executable, or differs from the shipped one"
done
[ ! -e "${executable}.ini" ] || fail "a settings file was installed"

# The command on the PATH: a link that leads to the executable.
command_link="$root$prefix/bin/tarvello"
link_target=$(readlink "$command_link")
# An absolute program folder gives an absolute link, which lies below the
# scratch root here.
[[ $link_target == /* ]] && link_target="$root$link_target" || link_target="$(dirname "$command_link")/$link_target"
[ -L "$command_link" ] || fail "no link at $command_link"
[ "$(readlink -f "$link_target")" = "$(readlink -f "$executable")" ] ||
    fail "$command_link leads to $link_target, not the executable"

# --- Desktop entry and icon --------------------------------------------------

icon="$root$prefix/share/icons/hicolor/scalable/apps/tarvello.svg"
grep -q "<svg" "$icon" 2>/dev/null || fail "no SVG icon at $icon"

desktop="$root$prefix/share/applications/$app_id.desktop"
if [ ! -f "$desktop" ]; then
    fail "no desktop entry at $desktop"
    exit 1
fi
[ "$(entry_value "$desktop" Name)" = Tarvello ] || fail "Name is not Tarvello"
[ "$(entry_value "$desktop" Icon)" = tarvello ] || fail "Icon is not tarvello"
[ "$(entry_value "$desktop" Type)" = Application ] || fail "Type is not Application"
[[ "$(entry_value "$desktop" Exec)" == *" %f" ]] || fail "Exec takes no file argument (%f)"
[[ ";$(entry_value "$desktop" Categories)" == *";Utility;"* ]] || fail "not in the Utility category"
[[ ";$(entry_value "$desktop" Categories)" == *";Calculator;"* ]] || fail "not in the Calculator category"
[ -n "$(entry_value "$desktop" Comment)" ] || fail "no Comment"
launched=$(exec_program "$(entry_value "$desktop" Exec)")
[ "$root$launched" = "$executable" ] || fail "Exec names '$launched', not the installed executable"
[ "$root$(entry_value "$desktop" TryExec)" = "$executable" ] || fail "TryExec does not name the installed executable"

validated=0
if command -v desktop-file-validate >/dev/null; then
    if desktop-file-validate "$desktop"; then
        validated=1
    else
        fail "desktop-file-validate refuses the entry"
    fi
fi

# --- Start the installed program ---------------------------------------------

# Qt's accessibility log names every message box that is shown; at a good
# start there is none. Everything else on the error output is a fault.
runtime="$scratch/runtime"
mkdir -p -m 700 "$runtime"
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
if [ -x "$root$launched" ]; then
    (cd "$elsewhere" && XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="qt.accessibility.cache.debug=true" \
        exec "$root$launched" >"$scratch/stdout.txt" 2>"$scratch/stderr.txt") &
    pid=$!
    # A start that fails ends the process well within this time.
    sleep 3
    [ ! -e "${executable}.ini" ] || fail "a settings file was written before the first close"
    if kill -0 "$pid" 2>/dev/null; then
        # SIGTERM closes the program as File > Exit does: it writes its
        # settings and ends.
        kill -TERM "$pid"
        wait "$pid" 2>/dev/null || fail "the program did not end normally on SIGTERM"
    else
        wait "$pid"
        fail "the installed program ended by itself (exit status $?)"
    fi
    grep -q "QMessageBox" "$scratch/stderr.txt" &&
        fail "a message box was shown at start: $(grep -o 'name="[^"]*" role=StaticText obj=QLabel([^)]*qt_msgbox_label' "$scratch/stderr.txt")"
    if grep -v "^qt\.accessibility\.cache:" "$scratch/stderr.txt" | grep -q .; then
        fail "error output of the installed program:"
        grep -v "^qt\.accessibility\.cache:" "$scratch/stderr.txt" | head -n 20
    fi
    [ -e "${executable}.ini" ] || fail "no settings file was written when SIGTERM closed the program"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
if [ "$validated" = 0 ]; then
    echo "SKIP: desktop-file-validate is not installed (Debian package desktop-file-utils); every other check passed"
    exit 77
fi
echo "The installed program, its desktop entry and its icon are in order"
