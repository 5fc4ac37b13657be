/*
 * Turns the one table of temporary names into suffixes and file patterns, and removes the files
 * that interrupted writes left under those names. SuffixeTemporaire and EnTemporaire look up a
 * write's suffix in kNomsTemporaires. MotifsRestes builds a ";"-joined pattern list from each
 * entry's real-name patterns and its Restes flags. BalaieRestes runs those patterns over the
 * program folder and its "Archives" and deletes what they match.
 */
#include "base/files/Temporaires.h"

#include <algorithm>

#include "base/files/Files.h"

namespace files {

const char* SuffixeTemporaire(Ecriture ecriture) {
    for (const auto& nom : kNomsTemporaires)
        if (nom.ecriture == ecriture) return nom.suffixe;
    // A value missing from the table gets the first entry's suffix, the Copie one.
    return kNomsTemporaires[0].suffixe;
}

std::string EnTemporaire(const std::string& chemin, Ecriture ecriture) {
    return chemin + SuffixeTemporaire(ecriture);
}

// Example for the folder itself: Construction's "*.kad" with kSaCopie gives only
// "*.kad.temp.partial", and Creation's "*" gives "*.creation", "*.creation.partial" and its three
// journal names. For "Archives", only Copie has patterns, so the result is "*.kad.partial".
std::string MotifsRestes(bool archives) {
    std::string motifs;
    const auto ajoute = [&motifs](const std::string& motif) { motifs += (motifs.empty() ? "" : ";") + motif; };
    for (const auto& nom : kNomsTemporaires) {
        const std::string noms = archives ? nom.nomsArchives : nom.noms;
        std::size_t debut = 0;
        while (debut < noms.size()) {
            // When no ";" follows, find returns npos and min clamps it to the end, so the last
            // pattern ends the loop.
            const std::size_t fin = std::min(noms.find(';', debut), noms.size());
            const std::string temporaire = noms.substr(debut, fin - debut) + nom.suffixe;
            debut = fin + 1;
            if (nom.restes & kLeFichier) ajoute(temporaire);
            if (nom.restes & kSaCopie) ajoute(EnTemporaire(temporaire, Ecriture::Copie));
            if (nom.restes & kSesJournaux)
                for (const char* journal : {"-journal", "-wal", "-shm"}) ajoute(temporaire + journal);
        }
    }
    return motifs;
}

int BalaieRestes(const std::string& dossier) {
    const std::string d = AvecSeparateur(dossier);
    int n = 0;
    for (const bool archives : {false, true}) {
        const std::string ou = archives ? d + "Archives/" : d;
        const std::string motifs = MotifsRestes(archives);
        // A folder with no patterns is skipped instead of being listed.
        if (motifs.empty()) continue;
        for (const std::string& nom : ListeFichiers(ou, motifs))
            if (Supprime(ou + nom)) ++n;
    }
    return n;
}

}  // namespace files
