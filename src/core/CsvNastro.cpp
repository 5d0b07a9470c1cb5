// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvNastro.h"

#include "TestiImporti.h"

namespace {

// Fields without the column separator, a double quote, CR or LF pass through bare; any other field
// is wrapped in quotes with each inner quote doubled, so a"b becomes "a""b".
std::string Campo(const std::string& Testo, char Separatore) {
    if (Testo.find_first_of(std::string{Separatore, '"', '\r', '\n'}) == std::string::npos)
        return Testo;
    std::string Citato = "\"";
    for (const char C : Testo) {
        if (C == '"') Citato += '"';
        Citato += C;
    }
    return Citato + '"';
}

} // namespace

std::string TestoCsvNastro(const std::vector<TRigaNastro>& Righe, const TSeparatori& Sep) {
    // The column separator never equals the decimal separator, so an amount like 1234,5 needs no
    // quoting.
    const char Separatore = Sep.Decimale == "," ? ';' : ',';
    const TSeparatori Senza_Migliaia{Sep.Decimale, ""};
    std::string Testo;
    for (const TRigaNastro& Riga : Righe) {
        std::string Testo_Importo = Riga.Importo;
        // Rows with a value are rewritten ungrouped; a row without one (empty or "Non
        // convertibile") keeps its text, as does a row whose reformatting fails.
        if (Riga.Valore) {
            TTestoFormattato Semplice = FormattaValore(Riga.Decimali, *Riga.Valore, Senza_Migliaia);
            if (Semplice.Risultato == 1) Testo_Importo = std::move(Semplice.Testo);
        }
        Testo += Campo(Testo_Importo, Separatore);
        Testo += Separatore;
        Testo += Campo(Riga.Simbolo, Separatore);
        // Every row ends with CRLF, the last one included.
        Testo += "\r\n";
    }
    return Testo;
}
