// Test helpers for the month screens: a month table filled directly in the
// account file, and a stand-in for a screen that is not in this build.
#pragma once

#include <string>
#include <vector>

#include "core/TableMois.h"
#include "harness/Harness.h"
#include "platform/db/Database.h"
#include "platform/ui/Screen.h"

namespace essai {

// One record of a month table ("0" where nothing is given).
struct Ligne {
    std::string Rubriques = "0", Libelle = "0", NumCheque = "0", Prix = "0", Date = "0", Poste = "0";
    std::string Reste = "0", Reserve = "0";
};

// Replaces every record of a month table with the given ones, in order.
inline void RemplitMois(const std::string& chemin, const std::string& table, const std::vector<Ligne>& lignes) {
    auto base = db::Database::open(chemin);
    db::Transaction t(*base);
    {
        db::Recordset rs(*base, db::Selection{table, {}});
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) rs.Delete();
    }
    db::Recordset rs(*base, db::Selection{table, {}});
    for (const Ligne& l : lignes)
        quenza::AjouteEnregistrement(rs, {{"Rubriques", l.Rubriques},
                                          {"Libelle", l.Libelle},
                                          {"NumCheque", l.NumCheque},
                                          {"Prix", l.Prix},
                                          {"Date", l.Date},
                                          {"Poste", l.Poste},
                                          {"Reste", l.Reste},
                                          {"Reserve", l.Reserve}});
    t.commit();
}

// A screen that only shows that it was opened.
class EcranTemoin : public ui::Screen {
public:
    EcranTemoin(ui::App& app, const char* nom) : Screen(app, nom) {}
    void Form_Load() override {}
};

// Registers a stand-in under the name when no screen of that name exists.
inline void TemoinSiAbsent(const char* nom) {
    if (!ui::screenExists(nom))
        ui::registerScreen(nom, [nom](ui::App& app) -> ui::Screen* { return new EcranTemoin(app, nom); });
}

inline std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace essai
