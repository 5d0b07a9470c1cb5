// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FormatoImpostazioni.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

// Accepts only shortest-form sequences that are not surrogates and not above U+10FFFF. C0, C1 and
// F5..FF never start one, and the narrower second-byte bounds after E0, ED, F0 and F4 shut out
// overlong forms, surrogates and values above the limit. E2 82 AC gives 3; ED A0 80 gives 0.
std::size_t Sequenza_Utf8(std::string_view T, std::size_t i) {
    const auto B = [&](std::size_t k) { return static_cast<unsigned char>(T[k]); };
    const unsigned char C = B(i);
    if (C < 0x80) return 1;
    std::size_t N = 0;
    unsigned char Min = 0x80, Max = 0xBF;
    if (C >= 0xC2 && C <= 0xDF)
        N = 2;
    else if (C == 0xE0)
        N = 3, Min = 0xA0;
    else if (C == 0xED)
        N = 3, Max = 0x9F;
    else if (C >= 0xE1 && C <= 0xEF)
        N = 3;
    else if (C == 0xF0)
        N = 4, Min = 0x90;
    else if (C >= 0xF1 && C <= 0xF3)
        N = 4;
    else if (C == 0xF4)
        N = 4, Max = 0x8F;
    else
        return 0;
    // A sequence cut short by the end of the text is malformed.
    if (i + N > T.size()) return 0;
    // Only the second byte has the narrower range; every later byte must be a plain continuation
    // byte, 80..BF.
    if (B(i + 1) < Min || B(i + 1) > Max) return 0;
    for (std::size_t k = 2; k < N; ++k)
        if (B(i + k) < 0x80 || B(i + k) > 0xBF) return 0;
    return N;
}

namespace {

// ASCII control bytes: everything below space, and DEL. Bytes above 0x7F are never counted here.
bool Controllo(unsigned char C) {
    return C < 0x20 || C == 0x7F;
}
bool Blank(char C) {
    return C == ' ' || C == '\t';
}

// Trims only spaces and tabs, so a carriage return or any other whitespace stays part of the text.
std::string_view Rifila(std::string_view T) {
    while (!T.empty() && Blank(T.front()))
        T.remove_prefix(1);
    while (!T.empty() && Blank(T.back()))
        T.remove_suffix(1);
    return T;
}

// Control checks apply only to one-byte sequences, so the bytes of a multi-byte character are
// never rejected. A tab passes only when TabAmmesso is set.
bool Utf8SenzaControlli(std::string_view T, bool TabAmmesso) {
    for (std::size_t i = 0; i < T.size();) {
        const std::size_t N = Sequenza_Utf8(T, i);
        if (N == 0) return false;
        if (N == 1 && Controllo(static_cast<unsigned char>(T[i])) && !(TabAmmesso && T[i] == '\t'))
            return false;
        i += N;
    }
    return true;
}

// Works byte by byte on malformed input. A bad byte becomes \xHH on its own and the scan moves one
// byte, so the next byte may still start a valid sequence: 'a' FF 'b' becomes a\xFFb.
std::string Escape(std::string_view V) {
    constexpr std::array<char, 16> Esa{'0', '1', '2', '3', '4', '5', '6', '7',
                                       '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string R;
    for (std::size_t i = 0; i < V.size();) {
        const unsigned char C = static_cast<unsigned char>(V[i]);
        const std::size_t N = Sequenza_Utf8(V, i);
        if (C == '\\')
            R += "\\\\";
        else if (C == '\n')
            R += "\\n";
        else if (C == '\r')
            R += "\\r";
        else if (C == '\t')
            R += "\\t";
        else if (N == 0 || Controllo(C))
            R += {'\\', 'x', Esa[C >> 4], Esa[C & 0xF]};
        else {
            // A valid sequence is copied whole, and the index jumps past it without the ++i below.
            R.append(V.substr(i, N));
            i += N;
            continue;
        }
        ++i;
    }
    return R;
}

// The inverse of Escape. It gives nullopt for a trailing lone backslash, an unknown escape letter,
// or \x without two hex digits. Hex digits are accepted in either case, and \x may yield any byte,
// even one that is not UTF-8.
std::optional<std::string> TogliEscape(std::string_view V) {
    const auto Cifra = [](char C) -> int {
        if (C >= '0' && C <= '9') return C - '0';
        if (C >= 'A' && C <= 'F') return C - 'A' + 10;
        if (C >= 'a' && C <= 'f') return C - 'a' + 10;
        return -1;
    };
    std::string R;
    for (std::size_t i = 0; i < V.size(); ++i) {
        if (V[i] != '\\') {
            R += V[i];
            continue;
        }
        if (++i == V.size()) return std::nullopt;
        switch (V[i]) {
        case '\\': R += '\\'; break;
        case 'n': R += '\n'; break;
        case 'r': R += '\r'; break;
        case 't': R += '\t'; break;
        case 'x': {
            // Both digits V[i+1] and V[i+2] must exist, so a value ending in "\x4" fails.
            if (i + 2 >= V.size()) return std::nullopt;
            const int Alta = Cifra(V[i + 1]);
            const int Bassa = Cifra(V[i + 2]);
            if (Alta < 0 || Bassa < 0) return std::nullopt;
            // "\x7f" gives 7*16+15 = 127.
            R += static_cast<char>(Alta * 16 + Bassa);
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    return R;
}

} // namespace

bool Chiave_Valida(std::string_view Chiave) {
    // The key must survive the reader's trimming unchanged and hold no control character, tabs
    // included, so that "[key]" reads back as the same string.
    return !Chiave.empty() && Rifila(Chiave) == Chiave && Utf8SenzaControlli(Chiave, false);
}

bool Nome_Valido(std::string_view Nome) {
    // An '=' would split the name from its value, and a leading '[', '#' or ';' would make the
    // line read as a header or a comment.
    return !Nome.empty() && Rifila(Nome) == Nome && Nome.find('=') == std::string_view::npos &&
           Nome.front() != '[' && Nome.front() != '#' && Nome.front() != ';' &&
           Utf8SenzaControlli(Nome, false);
}

bool Valore_Valido(std::string_view Valore) {
    // Only the length is limited; Escape makes any byte writable.
    return Valore.size() <= LUNGHEZZA_MASSIMA_VALORE;
}

const std::string* TContenutoImpostazioni::Cerca(std::string_view Chiave,
                                                 std::string_view Nome) const {
    // Later lines win, as a person who adds a line at the end would expect.
    const std::string* Trovato = nullptr;
    // Every section with this key is searched in order, so the last matching pair across all of
    // them wins.
    for (const TSezioneImpostazioni& S : Sezioni) {
        if (S.Chiave != Chiave) continue;
        for (const auto& [N, V] : S.Valori)
            if (N == Nome) Trovato = &V;
    }
    return Trovato;
}

void TContenutoImpostazioni::Imposta(std::string_view Chiave, std::string_view Nome,
                                     std::string_view Valore) {
    TSezioneImpostazioni* Sezione = nullptr;
    // When several sections share the key, the last one gets the value. A new key gets a section
    // at the end.
    for (TSezioneImpostazioni& S : Sezioni)
        if (S.Chiave == Chiave) Sezione = &S;
    if (Sezione == nullptr)
        Sezione = &Sezioni.emplace_back(TSezioneImpostazioni{std::string(Chiave), {}});
    // The reader takes the last line of a name (a hand edit may have added one): that is the one
    // to change.
    auto& Valori = Sezione->Valori;
    const auto Ultima = std::find_if(Valori.rbegin(), Valori.rend(),
                                     [&](const auto& Coppia) { return Coppia.first == Nome; });
    if (Ultima != Valori.rend())
        Ultima->second = Valore;
    else
        Valori.emplace_back(Nome, Valore);
}

TLetturaImpostazioni Leggi_Testo_Impostazioni(std::string_view Testo) {
    TLetturaImpostazioni Lettura;
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    // A UTF-8 byte order mark at the very start is skipped rather than read as part of the first
    // line.
    if (Testo.starts_with(BOM)) Testo.remove_prefix(BOM.size());

    TSezioneImpostazioni* Sezione = nullptr;
    while (!Testo.empty()) {
        const std::size_t Fine = Testo.find('\n');
        std::string_view Riga = Testo.substr(0, Fine);
        // A text without a final newline still gives its last line; the loop ends when nothing
        // follows it.
        Testo = Fine == std::string_view::npos ? std::string_view{} : Testo.substr(Fine + 1);
        // Drops the CR of a CRLF line end before the control check, which would otherwise reject
        // every such line.
        if (!Riga.empty() && Riga.back() == '\r') Riga.remove_suffix(1);

        // A line with bad UTF-8 or a control byte other than tab is dropped and marks the read
        // unclean. Tabs pass because the trimming treats them as blanks.
        if (!Utf8SenzaControlli(Riga, true)) {
            Lettura.Pulito_on = false;
            continue;
        }
        Riga = Rifila(Riga);
        if (Riga.empty() || Riga.front() == '#' || Riga.front() == ';') continue;

        if (Riga.front() == '[') {
            // Reset first, so the lines after a bad header have no section and are rejected rather
            // than added to the previous section.
            Sezione = nullptr;
            const std::string_view Chiave =
                Riga.back() == ']' ? Rifila(Riga.substr(1, Riga.size() - 2)) : std::string_view{};
            if (Chiave.empty()) {
                Lettura.Pulito_on = false;
                continue;
            }
            // A key seen again continues its earlier section, so repeated headers merge into one.
            for (TSezioneImpostazioni& S : Lettura.Contenuto.Sezioni)
                if (S.Chiave == Chiave) Sezione = &S;
            if (Sezione == nullptr)
                Sezione = &Lettura.Contenuto.Sezioni.emplace_back(
                    TSezioneImpostazioni{std::string(Chiave), {}});
            continue;
        }

        const std::size_t Uguale = Riga.find('=');
        const std::string_view Nome =
            Uguale == std::string_view::npos ? std::string_view{} : Rifila(Riga.substr(0, Uguale));
        std::string_view Valore =
            Uguale == std::string_view::npos ? std::string_view{} : Rifila(Riga.substr(Uguale + 1));
        // Quotes are stripped before escapes are resolved, so "\" a \"" keeps its blanks. A quote
        // on only one end stays in the value.
        if (Valore.size() >= 2 && Valore.front() == '"' && Valore.back() == '"')
            Valore = Valore.substr(1, Valore.size() - 2);
        const std::optional<std::string> Testo_Valore = TogliEscape(Valore);
        // Drops lines before any header, lines without '=', empty names, bad escapes and values
        // that are too long. Names are not checked with Nome_Valido here.
        if (Sezione == nullptr || Nome.empty() || !Testo_Valore || !Valore_Valido(*Testo_Valore)) {
            Lettura.Pulito_on = false;
            continue;
        }
        // Repeated names are kept in file order; Cerca and the writer take the last one.
        Sezione->Valori.emplace_back(Nome, *Testo_Valore);
    }
    return Lettura;
}

std::string Scrivi_Testo_Impostazioni(const TContenutoImpostazioni& Contenuto) {
    std::string Testo = "# Abaquo user settings, rewritten at every exit: [key] then name=value.\n";
    for (const TSezioneImpostazioni& S : Contenuto.Sezioni) {
        // A section with no pairs is not written, so a bare header disappears on the next save.
        if (S.Valori.empty()) continue;
        Testo += "\n[" + S.Chiave + "]\n";
        // One line per name, the one that counts, where it stands.
        std::unordered_map<std::string_view, std::size_t> Ultima;
        // Maps each name to its last index. For a=1, b=2, a=3 the writer gives b=2 then a=3, with
        // the kept a in its later place.
        for (std::size_t i = 0; i < S.Valori.size(); ++i)
            Ultima[S.Valori[i].first] = i;
        for (std::size_t i = 0; i < S.Valori.size(); ++i) {
            if (Ultima[S.Valori[i].first] != i) continue;
            const auto& [Nome, Valore] = S.Valori[i];
            std::string V = Escape(Valore);
            // Quotes are needed when the reader's trimming would eat a space at either end, or
            // when a leading quote would be taken as quoting. Tabs are already \t after Escape, so
            // only space is checked.
            const bool Virgolette =
                !V.empty() && (V.front() == ' ' || V.back() == ' ' || V.front() == '"');
            Testo += Nome + "=" + (Virgolette ? "\"" + V + "\"" : V) + "\n";
        }
    }
    return Testo;
}
