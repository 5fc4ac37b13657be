// A test-only screen that stands for a screen not present in this build, so
// that a screen change can be seen. Registered only when no real screen of that
// name exists.
#pragma once

#include <string>

#include "platform/db/Database.h"
#include "platform/ui/Screen.h"

namespace temoin {

class EcranTemoin : public ui::Screen {
public:
    EcranTemoin(ui::App& app, const char* name) : ui::Screen(app, name) {}
    void Form_Load() override {}
};

inline void Ecran(const char* name) {
    if (!ui::screenExists(name))
        ui::registerScreen(name, [name](ui::App& app) -> ui::Screen* { return new EcranTemoin(app, name); });
}

// Writes one column of record `record` (from 0) of a table of an account file.
inline void EcritColonne(const std::string& fichier, const std::string& table, int record, const std::string& colonne,
                         const std::string& valeur) {
    auto base = db::Database::open(fichier);
    db::Recordset rs(*base, db::Selection{table, {}});
    rs.MoveFirst();
    for (int k = 0; k < record; ++k) rs.MoveNext();
    if (rs.EOF_()) rs.AddNew();
    else rs.Edit();
    rs.Set(colonne, valeur);
    rs.Update();
}

}  // namespace temoin
