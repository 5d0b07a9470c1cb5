# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running program: the figure by its name, the figure read
after 2 + 3 Return with the change announced, and the register's rows. Run with the system
python3 (pyatspi), inside the D-Bus session of lettore_schermo.sh; exits 1 with FAIL on a fault."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fallito(messaggio):
    print("FAIL: " + messaggio)
    sys.exit(1)


def applicazione():
    scadenza = time.monotonic() + 30
    while time.monotonic() < scadenza:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "abaquo":
                return app
        time.sleep(0.2)
    fallito("the program is not on the accessibility bus")


def cerca(radice, nome, ruolo):
    trovato = pyatspi.findDescendant(
        radice, lambda o: o is not None and o.name == nome and o.getRole() == ruolo)
    if trovato is None:
        fallito(f"no {ruolo} named {nome!r}")
    return trovato


def testo(oggetto):
    return oggetto.queryText().getText(0, -1)


app = applicazione()
figura = cerca(app, "Risultato", pyatspi.ROLE_LABEL)
if not testo(figura).startswith("0,00"):
    fallito(f"the figure reads {testo(figura)!r} at the start")

letti = []


def cambiato(evento):
    # The text a change put in, as the screen reader speaks it.
    if evento.source.name == "Risultato" and evento.type.endswith(":insert"):
        letti.append(evento.any_data)
        if letti[-1].startswith("5,00"):
            pyatspi.Registry.stop()


def scrivi():
    subprocess.run(["xdotool", "key", "2", "plus", "3", "Return"], check=True)
    return False


def scaduto():
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(cambiato, "object:text-changed")
GLib.timeout_add(500, scrivi)
GLib.timeout_add(20000, scaduto)
pyatspi.Registry.start()
if not letti or not letti[-1].startswith("5,00"):
    fallito(f"no change of the figure to 5,00 was announced; heard {letti}")
print("heard: " + " | ".join(letti))
if not testo(figura).startswith("5,00"):
    fallito(f"the figure reads {testo(figura)!r} after 2 + 3 Return")

registro = cerca(app, "Registro", pyatspi.ROLE_TABLE).queryTable()
righe = [" ".join(registro.getAccessibleAt(r, c).name for c in range(registro.nColumns)).strip()
         for r in range(registro.nRows)]
print("register: " + " | ".join(righe))
scritte = [riga for riga in righe if riga]
if scritte != ["2,00 +", "3,00 =", "5,00 T"]:
    fallito(f"the register reads {scritte}, expected its three rows of 2 + 3")
