#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the calculator beside a minimal Qt window built with the same flags: time from exec
# until the window is mapped and resident memory once settled, runs interleaved on a private Xvfb
# without a window manager; prints the medians, their ratio and the memory difference.
# Usage: avvio.sh [-n RUNS] [CALCULATOR MINIMAL_WINDOW]   (default: the build/release programs)
# The timing client is taken from beside MINIMAL_WINDOW. Builds nothing.
set -euo pipefail

giri=15
if [[ "${1:-}" == -n ]]; then
    giri=$2
    shift 2
fi
radice=$(cd "$(dirname "$0")/.." && pwd)
calcolatrice=${1:-$radice/build/release/src/app/abaquo}
minima=${2:-$radice/build/release/bench/abaquo-finestra-minima}
attesa=$(dirname "$minima")/abaquo-attesa-mappatura
for programma in "$calcolatrice" "$minima" "$attesa"; do
    [[ -x "$programma" ]] || {
        echo "missing $programma: build the release preset first" >&2
        exit 1
    }
done
command -v Xvfb >/dev/null || {
    echo "Xvfb is not installed" >&2
    exit 1
}

lavoro=$(mktemp -d)
pid_xvfb=""
fine() {
    [[ -n "$pid_xvfb" ]] && kill "$pid_xvfb" 2>/dev/null && wait "$pid_xvfb" 2>/dev/null
    rm -rf "$lavoro"
}
trap fine EXIT

exec {fd}>"$lavoro/display"
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$lavoro/xvfb.log" 2>&1 &
pid_xvfb=$!
exec {fd}>&-
for _ in $(seq 200); do
    grep -q '[0-9]' "$lavoro/display" && break
    sleep 0.1
done
grep -q '[0-9]' "$lavoro/display" || {
    echo "Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$(head -n 1 "$lavoro/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
mkdir -m 700 "$lavoro/config" "$lavoro/runtime"
export XDG_RUNTIME_DIR="$lavoro/runtime"

# Each start of the calculator gets an empty settings folder: a first start every time.
misura_calcolatrice() {
    rm -rf "$lavoro/config"/*
    XDG_CONFIG_HOME="$lavoro/config" "$attesa" "$calcolatrice" --shown
}
misura_minima() { "$attesa" "$minima"; }

# One run of each that is not counted, so that both find the libraries in the page cache.
misura_calcolatrice >/dev/null
misura_minima >/dev/null
for ((i = 0; i < giri; i++)); do
    misura_calcolatrice >>"$lavoro/calcolatrice"
    misura_minima >>"$lavoro/minima"
done

mediana() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

tc=$(mediana "$lavoro/calcolatrice" 1) tm=$(mediana "$lavoro/minima" 1)
mc=$(mediana "$lavoro/calcolatrice" 2) mm=$(mediana "$lavoro/minima" 2)
awk -v n="$giri" -v tc="$tc" -v tm="$tm" -v mc="$mc" -v mm="$mm" 'BEGIN {
    printf "start-up, %d interleaved runs, medians\n", n
    printf "  calculator:     %7.1f ms  %7.1f MiB resident\n", tc, mc / 1024
    printf "  minimal window: %7.1f ms  %7.1f MiB resident\n", tm, mm / 1024
    printf "  ratio %.2f (target 1.25 at most), memory difference %+.1f MiB (target 8 at most)\n",
        tc / tm, (mc - mm) / 1024
}'
