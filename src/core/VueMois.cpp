/*
 * Chooses the month the views show from the state in "Encour", opening the archived year's file
 * when asked, and loads one category's rows of that month, returning their stored identities in
 * the same order as Lignes.
 */
#include "core/VueMois.h"

#include "core/Conventions.h"
#include "core/FichiersAnnee.h"
#include "core/HandOff.h"
#include "core/TableMois.h"

namespace quenza {

bool ChoisitMoisAffiche(Module1& m) {
    const EtatEncour etat = LireEncour(m.Fichier("Encour"));
    if (etat.mot == "ENCOUR") {
        m.NomMois(m.NumMois);
        return true;
    }
    if (etat.mot != "ARCHIVE") return true;  // a consulted month of the open year

    if (!OuvreAnnee(m, true, etat.ligne3)) return false;
    m.NomMois(m.NumMois);
    return true;
}

bool MemeNom(const std::string& a, const std::string& b) { return Majuscules(a) == Majuscules(b); }

std::vector<std::int64_t> ChargeLignesRubrique(Module1& m, const std::string& rubrique) {
    std::vector<std::int64_t> ids;
    m.Lignes.clear();
    try {
        auto& table = m.OuvreTable(db::Selection{m.NomDuMois, {}});
        // Each match pushes one row and its identity, so Lignes and the returned identities stay
        // index for index.
        for (table.MoveFirst(); !table.EOF_(); table.MoveNext()) {
            if (!MemeNom(table.Text("Rubriques"), rubrique)) continue;
            m.Lignes.push_back(LitLigne(table));
            ids.push_back(table.RowId());
        }
    } catch (const db::Error&) {
        // a month that cannot be read gives the rows found so far
    }
    // Reached also after a read error.
    m.FermeTable();
    m.NbEnreg = static_cast<double>(ids.size());
    return ids;
}

}  // namespace quenza
