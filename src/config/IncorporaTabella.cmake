# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the configuration table file INPUT into the C++ source OUTPUT as a byte array, so the
# program carries its table without a resource system. Run with cmake -P at build time.
file(READ "${INPUT}" contenuto HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," byte "${contenuto}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n    " byte "${byte}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.
#include \"config/TabellaRisorse.h\"

namespace {
constexpr unsigned char Dati[] = {
    ${byte}0x00};
}

std::string_view Testo_Tabella_Incorporata() {
    return {reinterpret_cast<const char*>(Dati), sizeof(Dati) - 1};
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
