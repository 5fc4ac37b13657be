/*
 * Builds the path of a printout's PDF from its name parts. Each part is escaped by
 * PartieNomImpression and the parts are joined with "-". A name too long once the temporary-write
 * suffix and ".pdf" are counted is cut, and "~" plus an FNV-1a digest of the raw parts is
 * appended.
 */
#include "core/Impressions.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "base/files/Files.h"

namespace quenza {

namespace {

// The longest file name the usual file systems take, in bytes, the partial
// suffix of a printout being drawn included.
constexpr std::size_t kNomMax = 255;

std::string Hexa(unsigned valeur, int chiffres) {
    char tampon[17];
    // "%0*X" pads to chiffres uppercase hex digits; 8 digits and the terminator fit the 17-byte
    // buffer.
    std::snprintf(tampon, sizeof tampon, "%0*X", chiffres, valeur);
    return tampon;
}

bool Interdit(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::string_view("/\\:*?\"<>|%").find(static_cast<char>(c)) != std::string_view::npos;
}

// FNV-1a, 32 bits.
std::uint32_t Empreinte(const std::string& texte) {
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : texte) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

std::string PartieNomImpression(const std::string& partie) {
    std::string nom;
    for (std::size_t i = 0; i < partie.size(); ++i) {
        const auto c = static_cast<unsigned char>(partie[i]);
        // A leading "." is escaped too, so ".A" becomes "%2EA".
        if (Interdit(c) || (i == 0 && c == '.')) nom += "%" + Hexa(c, 2);
        else nom += static_cast<char>(c);
    }
    return nom;
}

std::string FichierImpression(const std::string& dossier, const std::vector<std::string>& parties) {
    std::string nom, entier;
    for (std::size_t i = 0; i < parties.size(); ++i) {
        if (i > 0) nom += "-";
        nom += PartieNomImpression(parties[i]);
        entier += parties[i];
        // The NUL after each raw part keeps part boundaries in the digest input.
        entier += '\0';
    }
    const std::string fin = ".pdf";
    const std::size_t place = kNomMax - std::string(files::SuffixeTemporaire(files::Ecriture::Copie)).size() - fin.size();
    if (nom.size() > place) {
        const std::string digest = "~" + Hexa(Empreinte(entier), 8);
        // The digest is always 9 bytes, so cutting there leaves exactly room for it.
        std::size_t coupe = place - digest.size();
        // Never inside a character of several bytes nor inside a "%" escape.
        while (coupe > 0 && (static_cast<unsigned char>(nom[coupe]) & 0xC0) == 0x80) --coupe;
        // Stepping back to a "%" one or two bytes earlier keeps a three-byte escape whole.
        if (coupe >= 1 && nom[coupe - 1] == '%') coupe -= 1;
        else if (coupe >= 2 && nom[coupe - 2] == '%') coupe -= 2;
        nom = nom.substr(0, coupe) + digest;
    }
    return files::AvecSeparateur(dossier) + nom + fin;
}

}  // namespace quenza
