# Sourced by the tests that read a window manager's own state of the
# program's X windows (through xprop and xwininfo) and type through xdotool.

# "left top width height" of an X window's client area on the screen.
client_box() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# Whether the window manager has `atom` in the window's _NET_WM_STATE.
has_state() {
    xprop -id "$1" _NET_WM_STATE | grep -qw "$2"
}

is_active() {
    xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"
}

is_iconic() {
    xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'
}

# Fails unless the box's client area is centred over the quiz's, each way
# within 4 pixels, and it is a transient of the quiz: the window manager
# keeps it over its owner.
expect_centred() {
    local name=$1 box=$2 quiz=$3
    local bx by bw bh qx qy qw qh
    read -r bx by bw bh <<<"$(client_box "$box")"
    read -r qx qy qw qh <<<"$(client_box "$quiz")"
    local dx=$(((2 * bx + bw) - (2 * qx + qw))) dy=$(((2 * by + bh) - (2 * qy + qh)))
    echo "$name: ${bw}x${bh} at $bx,$by; its centre is off the quiz's by $((dx / 2)),$((dy / 2))"
    [ "${dx#-}" -le 8 ] && [ "${dy#-}" -le 8 ] || fail "$name is not centred over the quiz"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$quiz")\$" ||
        fail "$name is not a transient of the quiz"
}

# The question band and the feedback band (left of Exit, under the answer
# box) of the quiz.
question_band() { import -window "$1" -crop 560x40+0+230 +repage "ppm:$2"; }
feedback_band() { import -window "$1" -crop 400x70+0+370 +repage "ppm:$2"; }

# Waits up to 30 s for a band (question_band or feedback_band) of the
# window to differ from `before`.
await_band_change() {
    local band=$1 window=$2 before=$3 after=$4 deadline=$((SECONDS + 30))
    # By the clock: a capture can take seconds on a loaded machine.
    while [ "$SECONDS" -lt "$deadline" ]; do
        if "$band" "$window" "$after" 2>/dev/null && ! cmp -s "$before" "$after"; then
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# Waits up to 30 s for the program's process to end; returns its status.
await_end() {
    local pid=$1 deadline=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$deadline" ]; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    local status=0
    wait "$pid" || status=$?
    return "$status"
}
