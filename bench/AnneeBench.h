// What the year-wide benchmarks share: an account FAMILLE of 2026 in a
// temporary program folder whose twelve month tables hold 2,000 rows each, or
// QUENZA_BENCH_LIGNES, or the rows asked for (the rows given by the benchmark), logged in on December,
// with one screen opened in an offscreen frame after the login and the main menu.
#pragma once

#include <QApplication>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Compte.h"
#include "core/HandOff.h"
#include "core/MotPasse.h"
#include "core/TableMois.h"
#include "desktop/ui/Frame.h"

#include "Attente.h"
#include "Plancher.h"

namespace bench {

// The record i (from 0) of month table `mois`; `rubrique` is one of the ten
// default categories, in turn.
using LigneAnnee = std::function<quenza::Voie(int mois, int i, const std::string& rubrique)>;

struct AnneeOuverte {
    std::string folder;
    quenza::Module1 m;
    ui::RecordedDialogs dialogs;
    ui::App app{m, dialogs};
    std::unique_ptr<ui::Frame> frame;

    AnneeOuverte(const std::string& nom, const LigneAnnee& ligne, const std::string& ecran,
                 int lignes = LignesParMois()) {
        folder = (std::filesystem::temp_directory_path() / (nom + "-" + std::to_string(::getpid()))).string() + "/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string path = folder + "FAMILLE2026.kad";
        std::filesystem::copy_file(QUENZA_TEMPLATE_PATH, path);
        quenza::EcrireLangue(folder + "Langue.dat", "Français");
        {
            auto base = db::Database::open(path);
            quenza::RemplitNouveauCompte(*base, "FAMILLE", quenza::ProtegeMotPasse("SECRET"));
            db::Transaction t(*base);
            const auto& rubriques = quenza::RubriquesParDefaut(true);
            for (int mois = 1; mois <= 12; ++mois) {
                const std::string table = quenza::NomTableMois(mois, true);
                base->exec("DELETE FROM " + table);
                db::Recordset rs(*base, {table, {}});
                for (int i = 0; i < lignes; ++i)
                    quenza::AjouteEnregistrement(rs, ligne(mois, i, rubriques[static_cast<std::size_t>(i % 10)]));
            }
            t.commit();
        }
        m.DossierDonnees = folder;
        m.DossierArchives = folder + "Archives/";
        m.RatioV = m.RatioH = 100;
        m.seams.pause = [](double) {};
        m.LireLangue();
        m.NomFichierCompte = "FAMILLE2026.kad";
        m.PrefixeFichier = m.NumCompteActif = "FAMILLE";
        connecte();
        app.programFolder = folder;
        app.endProgram = [] {};
        app.openDocument = [](const QString&, const std::function<void()>&) {};
        frame = std::make_unique<ui::Frame>(app);
        frame->resize(820, 640);
        frame->show();
        entre(ecran);
    }
    // The login: the account file opened (again, on a connection of its own,
    // SQLite's pages read anew), December the month in progress.
    void connecte() {
        m.FermeTable();
        m.BaseCompte.reset();
        m.BaseCompte = db::Database::open(fichier());
        m.NumMois = 12;
        m.NomMois(12);
    }
    // The screens a session shows before `ecran`, then `ecran`.
    void entre(const std::string& ecran) {
        EcransDuDebut(*frame);
        frame->OuvreEcran(ecran);
        QCoreApplication::processEvents();
    }
    // The account file.
    std::string fichier() const { return folder + "FAMILLE2026.kad"; }

    ~AnneeOuverte() {
        frame.reset();
        m.FermeTable();
        m.BaseCompte.reset();
        std::filesystem::remove_all(folder);
    }

    // A first use on the screen `ecran`, timed now (a fresh process), then
    // once the caches the program keeps are emptied and the file opened again
    // by a login, `prepare` done again before each: {ms, page faults, ms,
    // page faults}.
    std::vector<double> PremiereEtApresVidage(const std::string& ecran, const std::function<void()>& prepare,
                                              const std::function<void()>& mesure) {
        double fautes = 0;
        const double t = Duree(mesure, fautes);
        const auto vide = PremiereApresVidage(
            [&] {
                connecte();
                entre(ecran);
                prepare();
            },
            mesure);
        return {t, fautes, vide[0], vide[1]};
    }

    template <class W>
    W* control(const char* name) const {
        return frame->current() ? frame->current()->findChild<W*>(name) : nullptr;
    }
};

// The floor's first uses in a fresh process: the twelve months of a year
// set as `Reglage` sets it, read plainly on a connection just opened, SQLite
// on its own memory or on the program's.
template <class Reglage>
std::vector<double> PremierPlancherAnnee(int lignes, MemoireSqlite memoire = MemoireSqlite::kSienne) {
    PrendMemoireSqlite(memoire);
    Reglage s(lignes);
    return PremieresLecturesSimples(s.fichier(), DouzeMois());
}

}  // namespace bench
