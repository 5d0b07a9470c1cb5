# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end journeys: a private X server with a window manager, settings and runtime
# folders of their own, and the helpers that start, find and drive the program. The sourcing script
# sets `programma` first.

for strumento in Xvfb openbox xdotool xclip xprop xwd md5sum pgrep; do
    command -v "$strumento" >/dev/null || { echo "FAIL: $strumento is not installed"; exit 1; }
done

lavoro=$(mktemp -d)
pid_xvfb="" pid_wm="" pid_app=""

fine() {
    local esito=$?
    for pid in "$pid_app" "$pid_wm" "$pid_xvfb"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    done
    for pid in "$pid_app" "$pid_wm" "$pid_xvfb"; do
        [[ -n "$pid" ]] && { timeout 5 tail --pid="$pid" -f /dev/null || kill -9 "$pid"; } 2>/dev/null
    done
    if ((esito != 0)); then
        for log in "$lavoro"/*.log; do
            [[ -s "$log" ]] && { echo "--- $(basename "$log")"; tail -n 40 "$log"; }
        done
    fi
    rm -rf "$lavoro"
    exit "$esito"
}
trap fine EXIT
trap 'exit 130' INT TERM

fallito() {
    echo "FAIL: $*"
    exit 1
}

# Evaluates the condition every 0.1 s until it holds or the seconds pass.
entro() {
    local _scadenza=$((SECONDS + $1))
    until eval "$2"; do
        ((SECONDS >= _scadenza)) && return 1
        sleep 0.1
    done
}

# --- X server and window manager
exec {fd_display}>"$lavoro/display"
Xvfb -displayfd "$fd_display" -screen 0 1280x1024x24 -nolisten tcp >"$lavoro/xvfb.log" 2>&1 &
pid_xvfb=$!
exec {fd_display}>&-
entro 20 'grep -q "[0-9]" "$lavoro/display"' || fallito "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$lavoro/display")"

openbox >"$lavoro/openbox.log" 2>&1 &
pid_wm=$!
wm_attivo() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
entro 20 wm_attivo || fallito "openbox did not take over the display"
xdotool mousemove 0 0

mkdir -m 700 "$lavoro/config" "$lavoro/runtime"
export XDG_CONFIG_HOME="$lavoro/config" XDG_RUNTIME_DIR="$lavoro/runtime"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY LANGUAGE
impostazioni="$XDG_CONFIG_HOME/Verlumi/Abaquo.conf"

avvia() {
    LC_ALL=it_IT.UTF-8 LANG=it_IT.UTF-8 timeout -k 5 120 "$programma" "$@" >>"$lavoro/abaquo.log" 2>&1 &
    pid_app=$!
}

# The window the window manager manages (Qt also keeps an unmanaged helper window of that name).
finestra_principale() {
    local w
    for w in $(xdotool search --classname '^abaquo$' 2>/dev/null); do
        [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == Abaquo ]] &&
            xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'window state' && {
            echo "$w"
            return 0
        }
    done
    return 1
}

# The mapped window the window manager manages with that title, if there is one.
finestra_di_nome() {
    local w
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'window state: Normal' && {
            echo "$w"
            return 0
        }
    done
    return 1
}

stato_wm() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: //p'; }

attiva() {
    local finestra=$1
    timeout 10 xdotool windowactivate --sync "$finestra" >/dev/null 2>&1
    entro 10 '[[ $(xdotool getactivewindow 2>/dev/null) == "$finestra" ]]' ||
        fallito "window $finestra did not become active"
}

testo_appunti() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }

# Presses Ctrl+C and waits for the clipboard to hold exactly the expected text.
copia_e_verifica() {
    local atteso=$1 letto
    xdotool key ctrl+c
    if ! entro 5 '[[ $(testo_appunti) == "$atteso" ]]'; then
        letto=$(testo_appunti)
        fallito "$2: clipboard holds '$letto', expected '$atteso'"
    fi
}

dimensione() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    echo "${WIDTH}x${HEIGHT}"
}

verifica_dimensione() {
    local w=$1 attesa=$2
    entro 5 '[[ $(dimensione "$w") == "$attesa" ]]' ||
        fallito "$3: window is $(dimensione "$w"), expected $attesa"
}

immagine() { xwd -silent -id "$1" | md5sum | cut -d' ' -f1; }

adesso_ms() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }

# Waits until the window's picture has stayed the same for the given milliseconds, and prints it.
immagine_ferma() {
    local prima dopo ferma_da scadenza=$((SECONDS + 15))
    prima=$(immagine "$1")
    ferma_da=$(adesso_ms)
    while ((SECONDS < scadenza)); do
        sleep 0.1
        dopo=$(immagine "$1")
        [[ "$dopo" != "$prima" ]] && ferma_da=$(adesso_ms)
        prima=$dopo
        (($(adesso_ms) - ferma_da >= $2)) && {
            echo "$dopo"
            return 0
        }
    done
    return 1
}

# Waits for the exit of the program and checks its status.
attendi_uscita() {
    entro 20 '! kill -0 "$pid_app" 2>/dev/null' || fallito "$1: the program did not exit"
    wait "$pid_app"
    local stato=$?
    pid_app=""
    ((stato == 0)) || fallito "$1: exit status $stato"
}

# The question box: the active window, titled Abaquo, other than the main window ($principale).
trova_domanda() {
    domanda=$(xdotool getactivewindow 2>/dev/null) &&
        [[ "$domanda" != "$principale" && "$(xdotool getwindowname "$domanda")" == Abaquo ]]
}

# Esc, then the question box answered Yes with Return.
esci_con_conferma() {
    principale=$1 domanda=""
    xdotool key Escape
    entro 10 trova_domanda || fallito "$2: Esc did not ask for confirmation"
    xdotool key Return
    attendi_uscita "$2"
}

# True when window $1 is stacked above window $2 by the window manager.
sopra() {
    local id i=0 alto=-1 basso=-1
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        ((id == $1)) && alto=$i
        ((id == $2)) && basso=$i
        i=$((i + 1))
    done
    ((basso >= 0 && alto > basso))
}

# The process of the program itself, under the timeout that started it.
pid_programma() { pgrep -P "$pid_app" -x "$(basename "$programma")"; }
