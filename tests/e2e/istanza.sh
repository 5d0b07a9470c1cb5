#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One program per display: a second start, as from the menu, shows the running program's window
# and leaves; after a crash the next start is not fooled by the socket left behind.
# Usage: istanza.sh PATH_TO_ABAQUO
set -uo pipefail

programma=${1:?usage: istanza.sh PATH_TO_ABAQUO}
source "$(dirname "$0")/ambiente.sh"
command -v xlogo >/dev/null || fallito "xlogo is not installed"

# Starts the program in the foreground, as a launcher does, and checks it leaves at once with 0.
seconda_partenza() {
    local stato
    LC_ALL=it_IT.UTF-8 LANG=it_IT.UTF-8 timeout -k 5 60 "$programma" "$@" >>"$lavoro/seconda.log" 2>&1
    stato=$?
    ((stato == 0)) || fallito "$1: the second start exited with $stato"
}

programmi_in_corsa() { pgrep -c -f "^$programma( |$)"; }

attiva_e_restaurata() {
    [[ $(stato_wm "$cercata") == Normal ]] && [[ $(xdotool getactivewindow 2>/dev/null) == "$cercata" ]]
}

attende_attiva() {
    cercata=$1
    entro 15 attiva_e_restaurata ||
        fallito "$2: the window is $(stato_wm "$1"), active is $(xdotool getactivewindow 2>/dev/null)"
}

avvia
entro 60 finestra_principale >/dev/null || fallito "the main window did not appear"
w=$(finestra_principale)
entro 10 '[[ $(stato_wm "$w") == Iconic ]]' || fallito "the window did not start minimized"

# Options that only answer in the terminal leave the running program alone.
"$programma" --version | grep -q '^abaquo ' || fallito "--version did not answer"
sleep 1
[[ $(stato_wm "$w") == Iconic ]] || fallito "--version reached the running program"

seconda_partenza --shown
attende_attiva "$w" "second start while minimized"
[[ $(programmi_in_corsa) == 1 ]] || fallito "$(programmi_in_corsa) programs run after the second start"

# Behind another window and without the keyboard, a start from the menu brings it back.
xlogo >"$lavoro/xlogo.log" 2>&1 &
pid_logo=$!
entro 20 'altra=$(xdotool search --sync --classname xlogo 2>/dev/null | head -n 1); [[ -n $altra ]]' ||
    fallito "xlogo did not appear"
attiva "$altra"
seconda_partenza
attende_attiva "$w" "second start behind another window"
kill "$pid_logo"

xdotool key 7
copia_e_verifica 7 "keys after the hand-over"

# A crash leaves the socket file; the next start takes its place and answers in its turn.
kill -KILL "$(pid_programma)"
attendi_fine() { ! kill -0 "$pid_app" 2>/dev/null; }
entro 10 attendi_fine || fallito "the killed program did not end"
wait "$pid_app" 2>/dev/null
pid_app=""
[[ -n $(find "$XDG_RUNTIME_DIR" -type s -name 'abaquo-*') ]] || fallito "no socket was left behind"
avvia
entro 60 finestra_principale >/dev/null || fallito "the start after a crash did not show its window"
w=$(finestra_principale)
seconda_partenza --shown
attende_attiva "$w" "second start after a crash"
[[ $(programmi_in_corsa) == 1 ]] || fallito "$(programmi_in_corsa) programs run after the crash"

esci_con_conferma "$w" "exit"
[[ -z $(find "$XDG_RUNTIME_DIR" -type s -name 'abaquo-*') ]] || fallito "the socket outlived the program"
echo "PASS"
