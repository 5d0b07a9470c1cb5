#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with accessibility live, as under a screen reader: its own X server and D-Bus
# session with the accessibility registry, on the xcb platform (the offscreen one has no bridge to
# the accessibility bus, so no event would ever leave the program).
# Usage: con_accessibilita.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

registro_atspi=/usr/libexec/at-spi2-registryd
for richiesto in Xvfb dbus-run-session "$registro_atspi"; do
    command -v "$richiesto" >/dev/null || { echo "FAIL: $richiesto is not installed"; exit 1; }
done
if [[ -z "${ABAQUO_SESSIONE_PRIVATA:-}" ]]; then
    exec env ABAQUO_SESSIONE_PRIVATA=1 dbus-run-session -- bash "$0" "$@"
fi

lavoro=$(mktemp -d)
exec {fd_display}>"$lavoro/display"
Xvfb -displayfd "$fd_display" -screen 0 1280x1024x24 -nolisten tcp >"$lavoro/xvfb.log" 2>&1 &
pid_xvfb=$!
exec {fd_display}>&-
for _ in $(seq 200); do
    grep -q '[0-9]' "$lavoro/display" && break
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$lavoro/display")"
"$registro_atspi" >"$lavoro/registro_atspi.log" 2>&1 &
pid_registro=$!

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
stato=$?
kill "$pid_registro" "$pid_xvfb" 2>/dev/null
wait
rm -rf "$lavoro"
exit "$stato"
