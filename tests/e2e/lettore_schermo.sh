#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of the real program: under a D-Bus session of its own with the
# accessibility registry, the figure is found by its name, 2 + 3 Return is typed, the figure reads
# 5,00 and its change is announced, and the register reads its three rows.
# Usage: lettore_schermo.sh PATH_TO_ABAQUO
set -uo pipefail

programma=${1:?usage: lettore_schermo.sh PATH_TO_ABAQUO}
registro_atspi=/usr/libexec/at-spi2-registryd
for richiesto in dbus-run-session "$registro_atspi"; do
    command -v "$richiesto" >/dev/null || { echo "FAIL: $richiesto is not installed"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "FAIL: python3-pyatspi is not installed"; exit 1; }

# Everything runs inside a private session bus, which ends with the script.
if [[ -z "${ABAQUO_SESSIONE_PRIVATA:-}" ]]; then
    exec env ABAQUO_SESSIONE_PRIVATA=1 dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/ambiente.sh"

"$registro_atspi" >"$lavoro/registro_atspi.log" 2>&1 &
pid_registro=$!
trap 'stato=$?; kill "$pid_registro" 2>/dev/null; (exit "$stato"); fine' EXIT

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
avvia --shown
entro 60 finestra_principale >/dev/null || fallito "the main window did not appear"
w=$(finestra_principale)
attiva "$w"

/usr/bin/python3 "$(dirname "$0")/lettore_schermo.py" >"$lavoro/lettore.log" 2>&1 ||
    fallito "screen reader: $(grep -m 1 FAIL "$lavoro/lettore.log" | sed 's/^FAIL: //' ||
        tail -n 5 "$lavoro/lettore.log")"
cat "$lavoro/lettore.log"
copia_e_verifica 5 "the figure the screen reader read"
