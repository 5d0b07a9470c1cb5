#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options window of the real program, with the main window top-most: F4 opens it above the
# main window, a new VAT rate typed and Enter, then PageUp adds that rate; the language switched
# to English there changes the options window's title, the main window's texts and the tape's title.
# Usage: opzioni.sh PATH_TO_ABAQUO
set -uo pipefail

programma=${1:?usage: opzioni.sh PATH_TO_ABAQUO}
source "$(dirname "$0")/ambiente.sh"

# Whether the first window is above the second in the window manager's stacking order.
sopra() {
    local pila alto basso
    pila=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    alto=$(printf '0x%x' "$1")
    basso=$(printf '0x%x' "$2")
    local i=0 pos_alto=-1 pos_basso=-1
    for id in $pila; do
        [[ $((id)) == $((alto)) ]] && pos_alto=$i
        [[ $((id)) == $((basso)) ]] && pos_basso=$i
        ((i++))
    done
    ((pos_alto > pos_basso && pos_basso >= 0))
}

apri_opzioni() {
    xdotool key F4
    entro 10 "finestra_di_nome '$1' >/dev/null" || fallito "F4 did not open the window '$1'"
    opzioni=$(finestra_di_nome "$1")
    entro 10 '[[ $(xdotool getactivewindow 2>/dev/null) == "$opzioni" ]]' ||
        fallito "the options window did not take the focus"
}

chiudi_opzioni() {
    xdotool key "$1"
    entro 10 '! finestra_di_nome Opzioni >/dev/null && ! finestra_di_nome Options >/dev/null' ||
        fallito "$1 did not close the options window"
    entro 10 '[[ $(xdotool getactivewindow 2>/dev/null) == "$w" ]]' ||
        fallito "the main window did not get the focus back"
}

avvia --shown
entro 60 finestra_principale >/dev/null || fallito "the main window did not appear"
w=$(finestra_principale)
attiva "$w"
xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fallito "the main window is not top-most"

# --- a new VAT rate
apri_opzioni Opzioni
sopra "$opzioni" "$w" || fallito "the options window is not above the top-most main window"
xdotool key ctrl+a 1 0
chiudi_opzioni Return
xdotool key 1 0 0 Prior
copia_e_verifica 110 "PageUp with the new rate of 10%"

# --- the language, in every window at once
prima=$(immagine_ferma "$w" 500) || fallito "the display did not settle"
apri_opzioni Opzioni
# The language list: a click opens it, the second entry is English.
xdotool mousemove --window "$opzioni" 445 43 click 1
sleep 0.5
xdotool key Down Return
entro 10 "finestra_di_nome Options >/dev/null" || fallito "the options window kept its Italian title"
chiudi_opzioni Escape
# The VAT buttons' faces say TAX in English; the options window covered the main one until now.
dopo=$(immagine_ferma "$w" 500) || fallito "the display did not settle after the options"
[[ "$dopo" != "$prima" ]] || fallito "the main window did not change with the language"
apri_opzioni Options
chiudi_opzioni Escape
# The tape window speaks English too.
xdotool key F2
entro 10 "finestra_di_nome Ribbon >/dev/null" || fallito "the tape did not open titled Ribbon"
xdotool key Escape
entro 10 '! finestra_di_nome Ribbon >/dev/null' || fallito "Esc did not close the tape"
entro 10 '[[ $(xdotool getactivewindow 2>/dev/null) == "$w" ]]' ||
    fallito "the main window did not get the focus back from the tape"

esci_con_conferma "$w" "exit"
grep -qx 'Lingua_attuale=English (UK)' "$impostazioni" || fallito "English was not saved"
grep -qx 'Percentuale_IVA=10' "$impostazioni" || fallito "the rate of 10 was not saved"

echo "PASS"
