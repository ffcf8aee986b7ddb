#!/bin/sh
# The desktop entry's action "Practise as a Learner", as GNOME Shell and KDE
# offer it on the launcher's right-click: the entry passes
# desktop-file-validate, and GLib's own launcher (g_desktop_app_info_launch_action,
# which GNOME Shell calls) starts the program found on PATH with the
# action's arguments, which the program takes.
# Usage: desktop_action_test.sh <desktop entry> <path of the program>
set -u
entry=$1
program=$2
fail() { echo "FAIL: $*"; exit 1; }
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing"
/usr/bin/python3 -c "import gi" 2>/dev/null || fail "python3-gi is missing"

desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
grep -qx "Actions=learner;" "$entry" || fail "the entry lists no learner action"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The launcher finds "tavro" on PATH, as an installed program is found. The
# one found records what it was given, then has the program read it: with
# --help after it, so that it answers and ends without a window.
mkdir "$scratch/bin"
cat >"$scratch/bin/tavro" <<SHIM
#!/bin/sh
printf '%s\n' "\$@" >"$scratch/arguments"
"$program" "\$@" --help >"$scratch/said" 2>&1
echo \$? >"$scratch/status"
SHIM
chmod +x "$scratch/bin/tavro"

PATH="$scratch/bin:$PATH" /usr/bin/python3 - "$entry" <<'PY' || fail "GLib did not launch the action"
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
assert entry is not None, "GLib refused the entry"
assert entry.list_actions() == ["learner"], entry.list_actions()
assert entry.get_action_name("learner") == "Practise as a Learner"
entry.launch_action("learner", None)
PY

# The launched program runs apart from the launcher: wait for it to end.
waited=0
while [ ! -s "$scratch/status" ] && [ "$waited" -lt 300 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
[ -s "$scratch/status" ] || fail "the action's program never ran"
[ "$(cat "$scratch/arguments")" = "--learner" ] || fail "the action passed: $(cat "$scratch/arguments")"
[ "$(cat "$scratch/status")" -eq 0 ] || fail "the program refused the action's arguments: $(cat "$scratch/said")"
grep -q -- "^  *--learner " "$scratch/said" || fail "the program's help has no --learner: $(cat "$scratch/said")"
exit 0
