#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tape with the main window top-most: F2 opens it above the main window, Ctrl+C there puts its
# rows on the clipboard exactly, Esc closes it and the calculator takes keys again; a double click on
# a row closes the tape and takes that row's amount into the display, to be calculated on.
# Usage: nastro.sh PATH_TO_ABAQUO
set -uo pipefail

programma=${1:?usage: nastro.sh PATH_TO_ABAQUO}
source "$(dirname "$0")/ambiente.sh"

avvia --shown
entro 60 finestra_principale >/dev/null || fallito "the main window did not appear"
w=$(finestra_principale)
attiva "$w"
xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fallito "the main window is not top-most"

xdotool key 2 plus 3 Return
copia_e_verifica 5 "2 + 3 Enter"

xdotool key F2
entro 10 'finestra_di_nome Nastro >/dev/null' || fallito "F2 did not open the tape"
n=$(finestra_di_nome Nastro)
entro 5 'sopra "$n" "$w"' ||
    fallito "the tape is below the main window: $(xprop -root _NET_CLIENT_LIST_STACKING)"

attiva "$n"
atteso=$'                2,00 +\r\n                3,00 =\r\n                5,00 T\r\n                     '
copia_e_verifica "$atteso" "Ctrl+C in the tape"

xdotool key Escape
entro 10 '! finestra_di_nome Nastro >/dev/null' || fallito "Esc did not close the tape"
attiva "$w"
xdotool key 4 Return
copia_e_verifica 4 "the calculator after the tape closed"

xdotool key F2
entro 10 'finestra_di_nome Nastro >/dev/null' || fallito "F2 did not open the tape again"
n=$(finestra_di_nome Nastro)
attiva "$n"
# The second row, "3,00 =": rows are 14 pixels high below the grid's top at 2.
xdotool mousemove --window "$n" 100 23 click --repeat 2 --delay 80 1
entro 10 '! finestra_di_nome Nastro >/dev/null' || fallito "a double click on a row did not close the tape"
attiva "$w"
copia_e_verifica 3 "the amount of the tape's second row"
xdotool key plus 1 Return
copia_e_verifica 4 "a calculation on the amount taken from the tape"

esci_con_conferma "$w" "tape journey"
echo "PASS"
