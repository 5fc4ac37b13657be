// Renders every screen of the program, in French and in English, to PNG files,
// with the offscreen platform: no display is needed. The screens are opened on
// a temporary program folder (the tests' harness::ProgramFolder) holding the
// account FAMILLE2026 (password "SECRET"), logged in, whose January has a few
// payments, an income, a reserve, direct debits and forecasts.
//
// The working screens are rendered at the ratios the program computes for
// each display size (the desktop less a 40-pixel panel, the frame's title bar
// and borders), one folder per size and language:
//   <output folder>/1024x768/fr/MoisEnCours.png
//
//   quenza_screens [output folder] [--taille LxH]...
//     (default: build/screens, and the four sizes 1024x768, 1280x1024,
//     1920x1080 and 2560x1440)
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

#include "app/Copyright.h"
#include "app/FormZoomed.h"
#include "core/HandOff.h"
#include "core/Module1.h"
#include "core/TableMois.h"
#include "harness/MonthTable.h"
#include "harness/ProgramFolder.h"
#include "platform/ui/App.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Screen.h"

namespace fs = std::filesystem;

namespace {

const char* const kCompte = "FAMILLE";
const char* const kFichier = "FAMILLE2026.kad";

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
const char* const kPrevision = " 100                               600";

// January of one language: the balance, the income and the reserve on records 1
// to 3 (beside the first payments), then further payment rows.
void RemplitMois(const std::string& fichier, const std::string& table, bool francais) {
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
    mois.balance("1411.55")
        .reserve("50", harness::MonthTable::reservePair("150", "450"), francais ? "01/11/2025" : "11/01/2025")
        .income(francais ? "SALAIRE" : "SALARY", "2100");
    for (const Ligne& p : paiements) mois.payment(p.rubrique, p.libelle, p.numero, p.prix, p.date, p.poste);
    // One more direct debit and one more forecast after the payments.
    if (francais) {
        mois.payment("ENERGIE", "GAZ", "PRELEVEMENT", quenza::FaitPaire("58", " 580", 30), "10/01/2026", "P");
        mois.payment("VOITURE", "PNEUS", "PREVISION", quenza::FaitPaire(" 45.5", " 273", 30), "20/01/2026", "R");
    } else {
        mois.payment("ENERGY", "GAS", "PRELEVEMENT", quenza::FaitPaire("58", " 580", 30), "01/10/2026", "P");
        mois.payment("CAR", "TYRES", "PREVISION", quenza::FaitPaire(" 45.5", " 273", 30), "01/20/2026", "R");
    }
    mois.write(fichier, table);
}

// The state after a login on the account, with the hand-off files of the month hub.
void Connecte(quenza::Module1& m) {
    m.FermeTable();
    m.BaseAutre.reset();
    m.BaseCompte = db::Database::open(m.Fichier(kFichier));
    m.NomFichierCompte = kFichier;
    m.PrefixeFichier = kCompte;
    m.NumCompteActif = kCompte;
    m.NumMois = 1;
    m.CodeAppel = 0;
    m.Drapeau = 0;
    m.LireLangue();
    m.NomMois(m.NumMois);
    quenza::EcrireContexteMois(m.Fichier("Lire.ruv"), {"ENCOUR", m.NumMois, "2026"});
    quenza::EcrireEncour(m.Fichier("Encour"));
}

// The roll-over screen needs items to take: two direct debits and a forecast
// in January. Returns the account file's bytes, put back once the picture is
// taken (the roll-over advances the month and fills February).
std::string PrepareBascule(quenza::Module1& m) {
    m.FermeTable();
    m.BaseCompte.reset();
    std::ifstream in(m.Fichier(kFichier), std::ios::binary);
    std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    {
        auto base = db::Database::open(m.Fichier(kFichier));
        const bool francais = m.Francais();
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
    m.BaseCompte = db::Database::open(m.Fichier(kFichier));
    return octets;
}

void RetablitFichier(quenza::Module1& m, const std::string& octets) {
    m.FermeTable();
    m.BaseCompte.reset();
    std::ofstream out(m.Fichier(kFichier), std::ios::binary | std::ios::trunc);
    out << octets;
}

// A panel of the desktop along one edge, outside the room left to windows.
constexpr int kPanneau = 40;

// The ratios and the frame's size as the program sets them on a display.
void Affichage(quenza::Module1& m, ui::Frame& frame, QSize ecran) {
    QWidget fond;
    fond.resize(ui::Screen::px(12000), ui::Screen::px(9000));
    quenza::RetailleForme(fond, m, ecran);
    quenza::AjusteCadre(frame, m, ecran - QSize(0, kPanneau), quenza::kDecorationParDefaut);
}

void Attend() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Gestures on the screen shown in the frame, as a person makes them.
void Bouton(ui::Frame& frame, int k) {
    if (auto* s = frame.current())
        if (auto* bar = s->findChild<ui::Toolbar*>("Toolbar1")) bar->click(k);
    Attend();
}
void Liste(ui::Frame& frame, int i) {
    if (auto* s = frame.current())
        if (auto* liste = s->findChild<ui::ListBox*>("List1")) liste->clickItem(i);
    Attend();
}
// Enter in a box, its text as it stands.
void Entre(ui::Frame& frame, const char* boite) {
    if (auto* s = frame.current())
        if (auto* b = s->findChild<ui::EntryBox*>(boite)) emit b->Enter();
    Attend();
}
void Tape(ui::Frame& frame, const char* boite, const QString& texte) {
    if (auto* s = frame.current())
        if (auto* b = s->findChild<ui::EntryBox*>(boite)) {
            b->setText(texte);
            emit b->Enter();
        }
    Attend();
}

// Screens in a state that some gestures reach.
struct Etat {
    const char* fichier;
    const char* ecran;
    std::function<void(ui::Frame&)> gestes;
};

const std::vector<Etat>& Etats() {
    static const std::vector<Etat> etats = {
        {"Prevision-liste", "Prevision", [](ui::Frame& f) { Bouton(f, 1); Bouton(f, 4); }},
        {"Prevision-creation", "Prevision",
         [](ui::Frame& f) {
             Bouton(f, 1);
             Bouton(f, 3);
             Liste(f, 8);
             Tape(f, "Text1", "SEJOUR HIVER");
             Tape(f, "Text2", "85,5");
             Tape(f, "Text3", "6");
         }},
        {"VoirPrelev-liste", "VoirPrelev", [](ui::Frame& f) { Bouton(f, 2); }},
        // January consulted from the main menu, then left for the statement and back.
        {"MoisConsulter-mois", "MoisConsulter",
         [](ui::Frame& f) {
             if (auto* s = f.current()) quenza::EcrireEncourConsult(s->app().m.Fichier("Encour"), 1, 1);
             f.OuvreEcran("CompteEncours");
             Attend();
             Bouton(f, 1);
         }},
        // The year-wide search of the current year, every label listed.
        {"MoisThem-resultats", "MoisThem",
         [](ui::Frame& f) {
             Tape(f, "Text5", "E");
             Bouton(f, 3);
             Tape(f, "Text3", "");
         }},
        // The twelve-month view past its choice of the year: the year view,
        // the category list and one category's view.
        {"VoirDouze-Annee", "VoirDouze", [](ui::Frame& f) { Entre(f, "Text1"); Bouton(f, 2); }},
        {"VoirDouze-Rubriques", "VoirDouze", [](ui::Frame& f) { Entre(f, "Text1"); Bouton(f, 3); }},
        {"VoirDouze-Rubrique", "VoirDouze",
         [](ui::Frame& f) {
             Entre(f, "Text1");
             Bouton(f, 3);
             Liste(f, 4);
         }},
        {"EnregisPrelev-pret", "EnregisPrelev",
         [](ui::Frame& f) {
             Liste(f, 1);
             Tape(f, "Text1", "ELECTRICITE");
             Tape(f, "Text2", "64,3");
             Tape(f, "Text3", "10");
             Tape(f, "Text4", "05/02/2026");
         }},
    };
    return etats;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QString dossierSortie = "build/screens";
    std::vector<QSize> tailles;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == "--taille" && i + 1 < argc) {
            const QStringList lh = QString::fromLocal8Bit(argv[++i]).split('x');
            const QSize taille = lh.size() == 2 ? QSize(lh[0].toInt(), lh[1].toInt()) : QSize();
            if (taille.isEmpty()) {
                std::fprintf(stderr, "--taille LxH, as 1024x768\n");
                return 2;
            }
            tailles.push_back(taille);
        } else {
            dossierSortie = argument;
        }
    }
    if (tailles.empty()) tailles = {{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1440}};
    const QString sortie = QDir(dossierSortie).absolutePath();

    // The program folder: the template, the account, the hand-off files.
    harness::ProgramFolder dossier;
    const std::string programme = dossier.path();
    dossier.createAccount(kCompte, "SECRET");
    RemplitMois(programme + kFichier, "Janvier", true);
    RemplitMois(programme + kFichier, "January", false);

    quenza::Module1 m;
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 15;
    tm.tm_hour = 10;
    tm.tm_isdst = -1;
    const auto aujourdhui = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    m.seams.now = [aujourdhui] { return aujourdhui; };
    m.seams.pause = [](double) {};
    m.DossierDonnees = programme;
    m.DossierArchives = programme + "Archives/";
    ui::RecordedDialogs dialogs;
    ui::App app{m, dialogs};
    app.programFolder = programme;
    app.endProgram = [] {};
    app.openDocument = [](const QString&) { return true; };

    int erreurs = 0;
    for (const QSize& ecran : tailles)
    for (const auto& [langue, code] : {std::pair{"Français", "fr"}, std::pair{"English", "en"}}) {
        quenza::EcrireLangue(m.Fichier("Langue.dat"), langue);
        const QString dossierLangue =
            sortie + "/" + QString("%1x%2/").arg(ecran.width()).arg(ecran.height()) + code;
        QDir().mkpath(dossierLangue);
        m.LireLangue();

        // The splash, as it shows at start-up.
        auto* splash = new quenza::Copyright(app);
        splash->Form_Load();
        if (auto* timer = splash->findChild<QTimer*>("Timer1")) timer->stop();
        for (int tick = 0; tick < 40; ++tick) splash->Timer1_Timer();
        Attend();
        splash->grab().save(dossierLangue + "/Copyright.png");
        splash->close();
        Attend();

        // The working screens in the frame, at the display's ratios.
        ui::Frame frame(app);
        Affichage(m, frame, ecran);
        frame.show();
        for (const std::string& nom : ui::screenNames()) {
            Connecte(m);
            const std::string sauve = nom == "MoisSuivant" ? PrepareBascule(m) : std::string();
            // The consultation shows a month of the open year.
            if (nom == "MoisConsulter") quenza::EcrireEncourConsult(m.Fichier("Encour"), 1, 1);
            try {
                frame.OuvreEcran(nom);
                Attend();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s (%s): %s\n", nom.c_str(), code, e.what());
                ++erreurs;
            }
            const QString fichier = dossierLangue + "/" + QString::fromStdString(nom) + ".png";
            if (!frame.grab().save(fichier)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
                ++erreurs;
            }
            if (!sauve.empty()) RetablitFichier(m, sauve);
        }
        // The screens in a given state, at the display's ratio.
        for (const auto& etat : Etats()) {
            Connecte(m);
            try {
                frame.OuvreEcran(etat.ecran);
                Attend();
                etat.gestes(frame);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s (%s): %s\n", etat.fichier, code, e.what());
                ++erreurs;
            }
            const QString fichier = dossierLangue + "/" + etat.fichier + ".png";
            if (!frame.grab().save(fichier)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
                ++erreurs;
            }
        }
        std::printf("%dx%d %s: RatioV %d, frame %dx%d (%s)\n", ecran.width(), ecran.height(), code, m.RatioV,
                    frame.width(), frame.height(), qPrintable(frame.windowTitle()));
        m.FermeTable();
        m.BaseCompte.reset();
        m.BaseAutre.reset();
    }
    std::printf("%zu screens, two languages, %zu sizes, written under %s\n", ui::screenNames().size() + 1, tailles.size(),
                qPrintable(sortie));
    return erreurs == 0 ? 0 : 1;
}
