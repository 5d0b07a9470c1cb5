#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A day's first minutes with the real program: start minimized, restore, add, copy, VAT, currency
# inversion, the three sizes, two decimals less, leave with Esc; then a second start that finds the
# settings the first one wrote. Usage: percorso.sh PATH_TO_ABAQUO
set -uo pipefail

programma=${1:?usage: percorso.sh PATH_TO_ABAQUO}
source "$(dirname "$0")/ambiente.sh"

# --- first start: minimized until restored
avvia
entro 60 finestra_principale >/dev/null || fallito "the main window did not appear"
w=$(finestra_principale)
entro 10 '[[ $(stato_wm "$w") == Iconic ]]' || fallito "the window did not start minimized"
[[ -e "$impostazioni" ]] && fallito "settings were written before exit"

attiva "$w"
entro 10 '[[ $(stato_wm "$w") == Normal ]]' || fallito "the window was not restored"
verifica_dimensione "$w" 467x179 "restored window"

xdotool key 2 plus 3 Return
copia_e_verifica 5 "2 + 3 Enter"
xdotool key Prior
copia_e_verifica 6 "VAT added to 5"
# The display's own grouped text pastes back whole.
printf '1.234,56' | xclip -selection clipboard
xdotool key ctrl+v
copia_e_verifica 1234,56 "paste of 1.234,56"
# Esc while the window stays on top: the question shows above it; No keeps the program and figure.
xdotool key Escape
principale=$w domanda=""
entro 10 trova_domanda || fallito "Esc did not ask for confirmation"
xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fallito "the window is not top-most"
sopra "$domanda" "$w" || fallito "the question box is stacked below the top-most calculator"
xdotool key n
entro 10 '[[ $(xdotool getactivewindow 2>/dev/null) == "$w" ]]' || fallito "No did not close the box"
kill -0 "$pid_app" 2>/dev/null || fallito "the program ended on No"
copia_e_verifica 1234,56 "the figure after answering No"

# F3 cycles the conversion line: converted, inverted, off, and back to the first. The start-up
# logo covers the display for a second after the restore: the first picture waits it out.
immagini=("$(immagine_ferma "$w" 1500)") || fallito "the display did not settle after the start"
for i in 1 2 3; do
    xdotool key F3
    entro 5 '[[ $(immagine "$w") != "${immagini[i - 1]}" ]]' ||
        fallito "F3 number $i did not change the display"
    immagini+=("$(immagine_ferma "$w" 500)") || fallito "the display did not settle after F3"
done
[[ "${immagini[1]}" != "${immagini[2]}" ]] || fallito "F3: the second and third states look alike"
[[ "${immagini[3]}" == "${immagini[0]}" ]] || fallito "F3 three times did not come back"

xdotool key F11
verifica_dimensione "$w" 467x117 "F11 to the medium size"
xdotool key F11
verifica_dimensione "$w" 304x117 "F11 to the small size"
xdotool key F11
verifica_dimensione "$w" 467x179 "F11 back to the full size"

xdotool key F5
esci_con_conferma "$w" "first start"
[[ -f "$impostazioni" ]] || fallito "no settings file at $impostazioni"
grep -qx 'Cifre_decimali=0' "$impostazioni" || fallito "F5 did not save 0 decimals"

# --- second start, restored: the saved decimals are used, and the Italian decimal comma
avvia --shown
entro 60 finestra_principale >/dev/null || fallito "second start: the main window did not appear"
w=$(finestra_principale)
attiva "$w"
xdotool key 1 slash 3 Return
copia_e_verifica 0 "1 / 3 with the saved 0 decimals"
xdotool key F7 1 slash 3 Return
copia_e_verifica 0,33 "1 / 3 with 2 decimals"
esci_con_conferma "$w" "second start"
grep -qx 'Cifre_decimali=2' "$impostazioni" || fallito "F7 did not save 2 decimals"

# --- third start, ended by the session's SIGTERM: the settings are saved as at a close
avvia --shown
entro 60 finestra_principale >/dev/null || fallito "third start: the main window did not appear"
w=$(finestra_principale)
attiva "$w"
xdotool key F5 1 slash 3 Return
copia_e_verifica 0 "1 / 3 after F5"
kill -TERM "$(pid_programma)" || fallito "no program process to signal"
attendi_uscita "SIGTERM"
grep -qx 'Cifre_decimali=0' "$impostazioni" || fallito "SIGTERM lost the decimals set with F5"

echo "PASS"
