# Sourced by the tests that start a whole desktop compositor: each runs in
# namespaces of its own, so that the compositor's X display, its lock files
# and its buses meet no other test's, and every process it started ends with
# it.

# Runs the calling script again inside new mount, network and process
# namespaces (as root there), unless it already is; the script is the
# namespace's first process, so everything it leaves behind ends with it.
enter_session_namespace() {
    if [ -n "${TAVRO_SESSION_NAMESPACE:-}" ]; then
        return 0
    fi
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
    exec unshare "${as_root[@]}" --mount --net --pid --fork --kill-child --mount-proc \
        env TAVRO_SESSION_NAMESPACE=1 "$0" "$@"
}

# A private /tmp (X displays count from :0 by the lock files there) and no
# /run/systemd, so that the compositor does not look for a login manager.
# What the session needs from the old /tmp (this script, and the paths given:
# the program, when the tree was built there) is bound again into the new
# one, each by the top folder it is in. Sets `out` to a scratch folder and
# the XDG folders inside it.
make_private_session_folders() {
    local path rest top fd tops=() fds=()
    for path in "$0" "$@"; do
        path=$(realpath -m "$path")
        case $path in /tmp/?*) ;; *) continue ;; esac
        rest=${path#/tmp/}
        top=/tmp/${rest%%/*}
        # Only folders are bound again; a file straight in /tmp is not kept.
        [ -d "$top" ] || continue
        case " ${tops[*]} " in *" $top "*) continue ;; esac
        exec {fd}<"$top"
        tops+=("$top")
        fds+=("$fd")
    done
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    mkdir -m 1777 /tmp/.X11-unix /tmp/.ICE-unix
    for index in "${!tops[@]}"; do
        mkdir -p "${tops[index]}"
        mount --no-canonicalize --bind "/proc/self/fd/${fds[index]}" "${tops[index]}"
        exec {fds[index]}<&-
    done
    if [ -d /run/systemd ]; then
        mount -t tmpfs tmpfs /run/systemd
    fi
    out=$(mktemp -d)
    mkdir -m 700 "$out/run" "$out/home"
    export HOME=$out/home XDG_RUNTIME_DIR=$out/run XDG_CONFIG_HOME=$out/home/.config \
        XDG_DATA_HOME=$out/home/.local/share XDG_CACHE_HOME=$out/home/.cache
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME \
        XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP SESSION_MANAGER
}

session_pids=()

# A private system bus and session bus; their ids join `session_pids`.
start_private_buses() {
    local bus
    for bus in system session; do
        dbus-daemon --session --fork --print-address=3 --print-pid=4 \
            3>"$out/$bus.address" 4>"$out/$bus.pid" 2>>"$out/dbus.log"
        session_pids+=("$(cat "$out/$bus.pid")")
    done
    DBUS_SYSTEM_BUS_ADDRESS=$(cat "$out/system.address")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$out/session.address")
    export DBUS_SYSTEM_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
}

# Ends every process noted in `session_pids`, newest first, by its id.
end_session_processes() {
    local index
    for ((index = ${#session_pids[@]} - 1; index >= 0; index--)); do
        kill "${session_pids[index]}" 2>/dev/null || true
    done
}

# Polls `condition` (a command) every 0.2 s for up to `seconds` by the
# clock: on a loaded machine each look (a D-Bus call, an X client) can take
# a second or more, and a bound counted in looks would stretch with them.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# Enters the namespaces (the script's arguments follow `program`), makes the
# private folders, starts the private buses, and on exit ends the program
# (`program_pid`, once set) and every process of the session. `show_logs`
# then prints the ends of the compositor's log (`compositor_log`, in `out`)
# and the program's.
begin_session() {
    compositor_log=$1
    local program=$2
    shift 2
    enter_session_namespace "$@"
    make_private_session_folders "$program" "$(dirname "$0")"
    program_pid=
    trap 'finish_session' EXIT
    start_private_buses
    start_watchdog
}

# A session stuck past `session_bound` seconds (440 unless set; below the tests'
# timeout of 480) prints what runs and the compositor's log, and then every
# process but the script is ended, so that the test fails at once with the
# stuck step on record instead of timing out without a word.
start_watchdog() {
    local bound=${session_bound:-440}
    (
        sleep "$bound"
        echo "the session is stuck after $bound s; its processes:" >&2
        ps -eo pid,etimes,args --forest >&2
        show_logs
        kill -KILL -1
    ) &
}

finish_session() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    end_session_processes
}

show_logs() {
    tail -n 30 "$out/$compositor_log" "$out/tavro.log" >&2 2>/dev/null || true
}
