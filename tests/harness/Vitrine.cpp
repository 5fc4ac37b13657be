/*
 * Builds the showcase account and puts the program's module into a logged-in state before each
 * screen opens. RemplitCompte fills the French and English January tables through
 * harness::MonthTable. Connecte points the module at that file and writes the month hand-off
 * files, and Avant and Apres bracket one screen's opening: for the roll-over, Avant saves the
 * account's bytes and adds items, and Apres writes the bytes back. Etats lists named screen states
 * as gesture scripts, and GestesDe binds those gestures to the harness's real clicks and keys.
 */
#include "harness/Vitrine.h"

#include <QCoreApplication>
#include <fstream>
#include <iterator>

#include "core/HandOff.h"
#include "core/TableMois.h"
#include "harness/Harness.h"
#include "harness/MonthTable.h"

namespace harness {

namespace {

// One payment row as texts, in the order the month table's payment call takes them.
struct Ligne {
    const char* rubrique;
    const char* libelle;
    const char* numero;
    const char* prix;
    const char* date;
    const char* poste;
};

// A direct debit and a forecast, as their screens store them.
const char* const kPrelevement = "32.50                     390";
// Both stored texts are used unchanged in the French and the English tables.
const char* const kPrevision = " 100                               600";

// January of one language: the balance, the income and the reserve on records 1
// to 3 (beside the first payments), then further payment rows.
void RemplitMois(const std::string& fichier, const std::string& table, bool francais) {
    // The same seven payments in each language, with day-first dates in French and month-first
    // dates in English, so both tables describe the same January.
    const std::vector<Ligne> paiements =
        francais ? std::vector<Ligne>{{"MAISON", "LOYER JANVIER", "1204518", "650", "05/01/2026", "X"},
                                      {"ENERGIE", "ELECTRICITE", "CARTE", "84.20", "08/01/2026", "C"},
                                      {"VOITURE", "CARBURANT", "CARTE", "61.35", "12/01/2026", "C"},
                                      {"LOISIRS", "CINEMA", "1204519", "24", "14/01/2026", "X"},
                                      {"SANTE", "PHARMACIE", "CARTE", "18.90", "15/01/2026", "C"},
                                      {"MAISON", "ASSURANCE HABITATION", "PRELEVEMENT", kPrelevement, "10/01/2026", "P"},
                                      {"LOISIRS", "VACANCES", "PREVISION", kPrevision, "01/01/2026", "R"}}
                 : std::vector<Ligne>{{"HOUSE", "JANUARY RENT", "1204518", "650", "01/05/2026", "X"},
                                      {"ENERGY", "ELECTRICITY", "CARTE", "84.20", "01/08/2026", "C"},
                                      {"CAR", "FUEL", "CARTE", "61.35", "01/12/2026", "C"},
                                      {"LEISURES", "CINEMA", "1204519", "24", "01/14/2026", "X"},
                                      {"HEALTH", "CHEMIST", "CARTE", "18.90", "01/15/2026", "C"},
                                      {"HOUSE", "HOME INSURANCE", "PRELEVEMENT", kPrelevement, "01/10/2026", "P"},
                                      {"LEISURES", "HOLIDAYS", "PREVISION", kPrevision, "01/01/2026", "R"}};
    harness::MonthTable mois;
    // The calls chain on one builder, and the reserve's date follows the language's order as well.
    mois.balance("1411.55")
        .reserve("50", harness::MonthTable::reservePair("150", "450"), francais ? "01/11/2025" : "11/01/2025")
        .income(francais ? "SALAIRE" : "SALARY", "2100");
    // Payments are added in the vector's order.
    for (const Ligne& p : paiements) mois.payment(p.rubrique, p.libelle, p.numero, p.prix, p.date, p.poste);
    // One more direct debit and one more forecast after the payments.
    if (francais) {
        // These two prices are built by quenza::FaitPaire from two texts at width 30, unlike the
        // stored texts above.
        mois.payment("ENERGIE", "GAZ", "PRELEVEMENT", quenza::FaitPaire("58", " 580", 30), "10/01/2026", "P");
        mois.payment("VOITURE", "PNEUS", "PREVISION", quenza::FaitPaire(" 45.5", " 273", 30), "20/01/2026", "R");
    } else {
        mois.payment("ENERGY", "GAS", "PRELEVEMENT", quenza::FaitPaire("58", " 580", 30), "01/10/2026", "P");
        mois.payment("CAR", "TYRES", "PREVISION", quenza::FaitPaire(" 45.5", " 273", 30), "01/20/2026", "R");
    }
    // The built rows go into the named table of the account file.
    mois.write(fichier, table);
}

// The roll-over screen needs items to take: two direct debits and a forecast
// in January. Returns the account file's bytes, put back once the screen was
// seen (the roll-over advances the month and fills February).
std::string PrepareBascule(quenza::Module1& m) {
    // The module's open table and account connection are released first, so the file can be read
    // whole and opened separately below.
    m.FermeTable();
    m.BaseCompte.reset();
    // The bytes are taken before any item is added, so RetablitFichier can put January back as it
    // was.
    std::ifstream in(m.Fichier(kFichier), std::ios::binary);
    std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    {
        // This connection lives only in this block and is closed at its end, before the module
        // reopens the file.
        auto base = db::Database::open(m.Fichier(kFichier));
        const bool francais = m.Francais();
        // The table of month 1 in the module's language.
        db::Recordset mois(*base, db::Selection{quenza::NomTableMois(1, francais), {}});
        const Ligne articles[] = {
            {francais ? "ASSURANCES" : "INSURANCES", francais ? "MUTUELLE" : "HEALTH INSURANCE", "PRELEVEMENT",
             "45.5", "10/01/2026", "P"},
            {francais ? "ENERGIE" : "ENERGY", francais ? "GAZ" : "GAS", "PRELEVEMENT", "62", "12/01/2026", "P"},
            {francais ? "VACANCES" : "VACATIONS", francais ? "VOYAGE" : "TRAVEL", "PREVISION", "120.25",
             "01/01/2026", "R"},
        };
        for (const Ligne& a : articles)
            quenza::AjouteEnregistrement(mois, {{"Rubriques", a.rubrique},
                                                {"Libelle", a.libelle},
                                                {"NumCheque", a.numero},
                                                {"Prix", quenza::FaitPaire(a.prix, quenza::TexteNombreTrim(quenza::ValeurTexte(a.prix) * 10), 20)},
                                                {"Date", a.date},
                                                {"Poste", a.poste}});
    }
    // The module gets a fresh connection, so the roll-over screen reads the added rows.
    m.BaseCompte = db::Database::open(m.Fichier(kFichier));
    return octets;
}

void RetablitFichier(quenza::Module1& m, const std::string& octets) {
    // The file is overwritten only after the module's table and connection are released; the
    // connection stays closed until Connecte reopens it.
    m.FermeTable();
    m.BaseCompte.reset();
    std::ofstream out(m.Fichier(kFichier), std::ios::binary | std::ios::trunc);
    out << octets;
}

void Attend() {
    // Several rounds of deferred deletions and posted events let the widgets scheduled for
    // deletion go and the new screen settle before the next gesture.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace

// Mid-January, inside the month the showcase fills.
std::chrono::system_clock::time_point Jour() { return Instant(2026, 1, 15); }

void RemplitCompte(ProgramFolder& dossier) {
    // With the default year 2026, createAccount makes "FAMILLE" + "2026" + ".kad", which is
    // kFichier.
    dossier.createAccount(kCompte, "SECRET");
    // Both languages' tables go into the same file: Janvier for French, January for English.
    RemplitMois(dossier.path() + kFichier, "Janvier", true);
    RemplitMois(dossier.path() + kFichier, "January", false);
}

void Connecte(quenza::Module1& m) {
    // The open table and the other database are dropped before the account connection is pointed
    // at the showcase file.
    m.FermeTable();
    m.BaseAutre.reset();
    m.BaseCompte = db::Database::open(m.Fichier(kFichier));
    m.NomFichierCompte = kFichier;
    m.PrefixeFichier = kCompte;
    m.NumCompteActif = kCompte;
    m.NumMois = 1;
    // Reset to zero, so values left by one screen do not carry over to the next, since this runs
    // before each screen.
    m.CodeAppel = 0;
    m.Drapeau = 0;
    m.LireLangue();
    m.NomMois(m.NumMois);
    // The balance and the header the month hub reads: the screens opened from
    // it show them.
    m.LireEnTeteMois(m.NomDuMois);
    // The hand-off file Lire.ruv receives ENCOUR, month 1 and the year 2026.
    quenza::EcrireContexteMois(m.Fichier("Lire.ruv"), {"ENCOUR", m.NumMois, "2026"});
    quenza::EcrireEncour(m.Fichier("Encour"));
}

std::string Avant(quenza::Module1& m, const std::string& ecran) {
    // The consultation shows a month of the open year.
    if (ecran == "MoisConsulter") quenza::EcrireEncourConsult(m.Fichier("Encour"), 1, 1);
    // Only the roll-over returns saved bytes; every other screen gets an empty string, which Apres
    // takes as nothing to restore.
    return ecran == "MoisSuivant" ? PrepareBascule(m) : std::string();
}

void Apres(quenza::Module1& m, const std::string& sauve) {
    if (!sauve.empty()) RetablitFichier(m, sauve);
}

const std::vector<Etat>& Etats() {
    // Each entry gives a picture file, the screen to open and the gestures that reach the state,
    // in the listed order.
    static const std::vector<Etat> etats = {
        {"Prevision-liste", "Prevision", [](ui::Frame&, const Gestes& g) { g.bouton(1); g.bouton(4); }},
        {"Prevision-creation", "Prevision",
         [](ui::Frame&, const Gestes& g) {
             g.bouton(1);
             g.bouton(3);
             g.liste(8);
             g.tape("Text1", "SEJOUR HIVER");
             // Amounts are typed with a decimal comma, as a person would type them on the screen.
             g.tape("Text2", "85,5");
             g.tape("Text3", "6");
         }},
        {"VoirPrelev-liste", "VoirPrelev", [](ui::Frame&, const Gestes& g) { g.bouton(2); }},
        // January consulted from the main menu, then left for the statement and back.
        {"MoisConsulter-mois", "MoisConsulter",
         [](ui::Frame& f, const Gestes& g) {
             // When a screen is current, Encour is rewritten through its module before the
             // statement screen opens; with none current, the write is skipped.
             if (auto* s = f.current()) quenza::EcrireEncourConsult(s->app().m.Fichier("Encour"), 1, 1);
             f.OuvreEcran("CompteEncours");
             // The switch to the statement screen must settle before its button 1 is clicked.
             Attend();
             g.bouton(1);
         }},
        // The year-wide search of the current year, every label listed.
        {"MoisThem-resultats", "MoisThem",
         [](ui::Frame&, const Gestes& g) {
             g.tape("Text5", "E");
             g.bouton(3);
             // Text3 is emptied after the search runs, per the state's comment every label listed.
             g.tape("Text3", "");
         }},
        // The twelve-month view past its choice of the year: the year view,
        // the category list and one category's view.
        {"VoirDouze-Annee", "VoirDouze", [](ui::Frame&, const Gestes& g) { g.entre("Text1"); g.bouton(2); }},
        {"VoirDouze-Rubriques", "VoirDouze", [](ui::Frame&, const Gestes& g) { g.entre("Text1"); g.bouton(3); }},
        {"VoirDouze-Rubrique", "VoirDouze",
         [](ui::Frame&, const Gestes& g) {
             g.entre("Text1");
             g.bouton(3);
             g.liste(4);
         }},
        {"EnregisPrelev-pret", "EnregisPrelev",
         [](ui::Frame&, const Gestes& g) {
             g.liste(1);
             g.tape("Text1", "ELECTRICITE");
             g.tape("Text2", "64,3");
             g.tape("Text3", "10");
             g.tape("Text4", "05/02/2026");
         }},
        // The main menu with both prompts open: the take-back beside the
        // consultation at its choice, the longest prompt.
        {"MenuQuenza-deux-invites", "MenuQuenza",
         [](ui::Frame&, const Gestes& g) {
             // Buttons 3 and 4 open both prompts, and "3" is typed into the second prompt's box.
             g.bouton(3);
             g.bouton(4);
             g.tape("Text2", "3");
         }},
    };
    return etats;
}


Gestes GestesDe(Harness& h) {
    Gestes gestes;
    // Each lambda captures the harness by reference, so the returned Gestes must not outlive h.
    gestes.bouton = [&h](int k) { h.clickToolbar(k); };
    gestes.liste = [&h](int i) { h.clickList(i); };
    gestes.tape = [&h](const char* boite, const QString& texte) { h.typeEnter(texte, boite); };
    gestes.entre = [&h](const char* boite) { h.enter(boite); };
    return gestes;
}

}  // namespace harness
