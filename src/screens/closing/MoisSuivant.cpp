/*
 * Closes the month in progress in the open account. The stored month decides between rolling into
 * the next month and, for December, the year end with its archive cleaning. Either path leaves a
 * summary in resume_ and, in anneeOuverte_, the year used to name the printout; Tableau shows the
 * summary in the grid and Imprim prints it. The work runs from Form_Load with both toolbar buttons
 * off, and Termine turns Quitter back on, and Imprimer only after a success. Failures go through
 * Echec, which reports them and leaves the way out to the login.
 */
#include "screens/closing/MoisSuivant.h"

#include <QLabel>
#include <cmath>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/Impressions.h"
#include "desktop/print/Printer.h"
#include "base/files/Files.h"

namespace closing {

namespace {

using ui::Texte;

const Texte kLegende{"Mois Suivant", "Following month"};
const Texte kTitre{" QUENZA FAMILIAL ", " DOMESTIC QUENZA "};
const Texte kQuitter{"Quitter", "To leave"};
const Texte kImprimer{"Imprimer", "To print"};
const Texte kFichierResume{"Bascule", "Rollover"};  // the kind of printout in its file's name
const Texte kPatientez{"PATIENTEZ JE TRIE", "EXERCISE PATIENCE I SORT OUT"};
const Texte kPatientezArchives{"PATIENTEZ JE TRIE VOS ARCHIVES", "EXERCISE PATIENCE I SORT OUT YOUR ARCHIVES"};
const Texte kPrelevement{"PRELEVEMENT", "TAKING"};
const Texte kReserve{"Montant De La Réserve", "Bringing up The Reserve"};
const Texte kTotalPrelevement{"Montant Total du Prélèvement", "Total amount of the Taking"};
const Texte kPrevision{"PREVISION", "FORECASTING"};
const Texte kTotalPrevision{"Montant Total De Prévision", "Total amount Of Forecasting"};
const Texte kDisquette{"Inserez La disquette de sauvegarde dans ", "Insert The back-up disk in "};
const Texte kTitreDisquette{"Archive", "Archive"};
const Texte kOccupe{"Le mois de %1 contient déjà des paiements ou des revenus, qui seront effacés.\nPasser au mois "
                    "suivant quand même ?",
                    "The month of %1 already holds payments or income, which will be erased.\nGo on to the "
                    "following month all the same?"};
const Texte kMoisInvalide{"Le mois en cours enregistré (%1) n'est pas un mois de 1 à 12 : rien n'a été changé.",
                          "The month in progress stored (%1) is not a month from 1 to 12: nothing was changed."};
const Texte kEchecBascule{"Le passage au mois suivant n'a pas pu se faire, rien n'a été changé.\n",
                          "The change to the following month could not be made, nothing was changed.\n"};
const Texte kEchecAnnee{"La fin d'année n'a pas pu se faire, rien n'a été changé.\n",
                        "The year end could not be made, nothing was changed.\n"};
const Texte kMontantLong{"Un montant est trop long pour être enregistré : ", "An amount is too long to be recorded: "};
const Texte kMontantNonFini{"Un montant du mois n'est pas un nombre fini : ",
                            "An amount of the month is not a finite number: "};
const Texte kAnneeInconnue{"Le nom du fichier du compte ne porte pas d'année : ",
                           "The name of the account file holds no year: "};
const Texte kAnneeExiste{"Le fichier de la nouvelle année existe déjà : ", "The new year's file already exists: "};
const Texte kModele{"Le modèle des comptes \"Base.ruv\" n'a pas pu être copié : ",
                    "The account template \"Base.ruv\" could not be copied: "};
const Texte kArchive{"L'année close n'a pas pu être copiée dans les archives : ",
                     "The closed year could not be copied into the archives: "};
const Texte kInstallation{"Le fichier de la nouvelle année n'a pas pu être mis en place : ",
                          "The new year's file could not be put in place: "};
const Texte kNettoyage{"Ces archives anciennes n'ont pas pu être supprimées : ",
                       "These old archives could not be deleted: "};
const Texte kOuverture{"Le fichier de la nouvelle année est en place mais n'a pas pu être ouvert : ",
                      "The new year's file is in place but could not be opened: "};
const Texte kPdf{"Aucune imprimante : le résumé est enregistré dans le fichier ",
                 "No printer: the summary is saved in the file "};

// The amount of an item of the summary grid and the totals.
const char* const kMotifArticle = "### ### ##0.00  €";

}  // namespace

MoisSuivant::MoisSuivant(ui::App& app) : Screen(app, "MoisSuivant") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    Toolbar1->addButton("Quitter");
    Toolbar1->addButton("Imprimer");
    Label1 = addLabel("Label1", 3000, 1000, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label2 = addLabel("Label2", 1200, 1650, 9600, 400, 11, true);
    Label2->setAlignment(Qt::AlignCenter);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 1950, 2150, 8100, 6650, 8.25);
    MSFlexGrid1->setCols(2);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &MoisSuivant::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 1);
}

void MoisSuivant::Form_Load() {
    ChargeEcran("QUENZA", {{MSFlexGrid1, {6000, 2000}}});
    // Both buttons stay off while the month is being closed, so neither leaving nor printing can
    // start before resume_ is filled.
    Toolbar1->setButtonEnabled(1, false);
    Toolbar1->setButtonEnabled(2, false);
    Lire();
    Travail_Load();
}

void MoisSuivant::Lire() {
    LireLangue();
    setWindowTitle(T(kLegende));
    Label1->setText(T(kTitre));
    Toolbar1->setCaption(1, T(kQuitter));
    Toolbar1->setCaption(2, T(kImprimer));
    Label2->setText(T(kPatientez));
    MSFlexGrid1->hide();
    show();
    Label2->show();
    if (!Evenements()) return;
}

// The month in progress decides: a month from 1 to 11 rolls over into the next
// one, December runs the year end.
void MoisSuivant::Travail_Load() {
    double mois = 0;
    try {
        // A missing account database is turned into a db::Error so that it takes the same failure
        // path as a failed read.
        if (!m.BaseCompte) throw db::Error(-1, "no account database is open");
        mois = quenza::LitMoisEnCours(*m.BaseCompte);
    } catch (const db::Error& e) {
        Echec(T(kEchecBascule), e);
        return;
    }
    // The month is read as a number and must be a whole one from 1 to 12. Values such as 0, 13 or
    // 4.5 are refused with nothing changed, and Termine(false) leaves only Quitter usable.
    if (mois < 1 || mois > 12 || mois != std::floor(mois)) {
        MsgBox(T(kMoisInvalide).arg(Q(quenza::TexteNombreTrim(mois))), ui::vbOKOnly | ui::vbExclamation);
        Termine(false);
        return;
    }
    m.NumMois = mois;
    // Example: 12 runs FinAnnee, while 3 rolls month 3 into month 4.
    if (mois == 12) FinAnnee();
    else Bascule(static_cast<int>(mois));
}

void MoisSuivant::Bascule(int mois) {
    try {
        // A month taken back is closed again: what the next month has received
        // since is lost, so the user is asked first.
        const std::string suivant = quenza::NomTableMois(mois + 1, Francais());
        if (quenza::MoisOccupe(*m.BaseCompte, suivant) &&
            MsgBox(T(kOccupe).arg(Q(suivant)), ui::vbYesNo | ui::vbQuestion) != ui::vbYes) {
            OuvreEcran("MenuQuenza");
            return;
        }
        resume_ = quenza::BasculeMois(m, mois);
        // The current file's year goes into the printout's file name.
        anneeOuverte_ = m.AnneeFichier();
    } catch (const std::exception& e) {
        Echec(T(kEchecBascule), e);
        return;
    }
    Tableau();
    Termine(true);
}

void MoisSuivant::FinAnnee() {
    const std::string dossier = files::AvecSeparateur(app_.programFolder);
    // When TrouveFichier finds nothing, the template is taken under the plain name "Base.ruv" in
    // the program folder.
    std::string modele = files::TrouveFichier(dossier, "Base.ruv");
    quenza::FinAnnee fin(m, dossier + (modele.empty() ? std::string("Base.ruv") : modele));
    try {
        // Construit fills the summary and Installe puts the new year's file in place. A throw from
        // either goes to Echec under the year-end heading.
        resume_ = fin.Construit();
        anneeOuverte_ = std::to_string(fin.annee());
        fin.Installe();
    } catch (const std::exception& e) {
        Echec(T(kEchecAnnee), e);
        return;
    }
    Tableau();

    // The archives: the backup disk first when the backup folder lies on
    // removable media, then the cleaning.
    MSFlexGrid1->hide();
    Label2->setText(T(kPatientezArchives));
    if (!Evenements()) return;
    if (!m.DossierSauvegarde.empty() && files::EstAmovible(m.DossierSauvegarde))
        MsgBox(T(kDisquette) + Q(m.DossierSauvegarde), ui::vbOKOnly, T(kTitreDisquette));
    try {
        fin.Nettoie();
    } catch (const quenza::ErreurCloture& e) {
        MsgBox(T(kNettoyage) + QString::fromStdString(e.what()), ui::vbOKOnly | ui::vbExclamation);
    }
    Termine(true);
}

// A failure: its message, and the way out to the login.
void MoisSuivant::Echec(const QString& debut, const std::exception& e) {
    QString detail;
    if (const auto* c = dynamic_cast<const quenza::ErreurCloture*>(&e)) {
        // kMotifs is indexed by motif(), so its nine entries must keep the order of those values.
        static const Texte* const kMotifs[] = {&kMontantLong, &kMontantNonFini, &kAnneeInconnue, &kAnneeExiste,
                                               &kModele,      &kArchive,        &kInstallation,  &kNettoyage,
                                               &kOuverture};
        detail = T(*kMotifs[c->motif()]) + QString::fromStdString(c->what());
        // The new year is in place: the message does not say that nothing changed.
        if (c->motif() == quenza::ErreurCloture::Ouverture) {
            // This message is shown without debut, whose text says nothing changed, and without
            // closing m's table.
            MsgBox(detail, ui::vbOKOnly | ui::vbCritical);
            Termine(false);
            return;
        }
    } else if (const auto* b = dynamic_cast<const db::Error*>(&e)) {
        detail = T(ui::kErreurDeLaBase) + QString::number(b->code()) + " " + QString::fromUtf8(b->what());
    } else {
        detail = QString::fromUtf8(e.what());
    }
    // Other failures close m's table before the message; Termine(false) then leaves the grid
    // hidden and printing off.
    m.FermeTable();
    MsgBox(debut + detail, ui::vbOKOnly | ui::vbCritical);
    Termine(false);
}

void MoisSuivant::Termine(bool fait) {
    Toolbar1->setButtonEnabled(1, true);
    // Quitter is always usable again; the grid and Imprimer only when the work succeeded.
    Toolbar1->setButtonEnabled(2, fait);
    MSFlexGrid1->setVisible(fait);
}

// The summary grid: the direct debits, the reserve, their total, the forecasts
// and their total.
void MoisSuivant::Tableau() {
    auto* g = MSFlexGrid1;
    const quenza::ResumeBascule& r = resume_;
    g->hide();
    g->clearCells();
    g->setCols(2);
    QFont police = g->font();
    police.setBold(true);
    police.setItalic(false);
    g->setFont(police);
    std::vector<std::size_t> prelevements, previsions;
    // Debits and forecasts are read with the same index, so the forecast label array must be at
    // least as long as TabPrelLibelle. Empty labels are left out, so k and f count only the filled
    // items.
    for (std::size_t i = 0; i < r.TabPrelLibelle.size(); ++i) {
        if (!r.TabPrelLibelle[i].empty()) prelevements.push_back(i);
        if (!r.TabPreviLibelle[i].empty()) previsions.push_back(i);
    }
    const int k = static_cast<int>(prelevements.size());
    const int f = static_cast<int>(previsions.size());
    // Row layout: 0 title, 1 debit heading, 2 to k+1 the debits, k+2 reserve, k+4 debit total, k+8
    // forecast heading, k+10 to k+9+f the forecasts, and k+10+f their total. Example: k=3 and f=2
    // give 16 rows, with the forecast total on row 15, the last.
    g->setRows(k + f + 11);
    g->setTextMatrix(0, 0, Q(r.titre), ui::FlexGrid::Centre);
    g->setTextMatrix(1, 0, T(kPrelevement), ui::FlexGrid::Centre);
    auto article = [&](int ligne, const std::string& libelle, const std::string& montant) {
        g->setTextMatrix(ligne, 0, Q("  " + libelle), ui::FlexGrid::Left);
        // Item amounts are held as text and formatted through MontantVue and kMotifArticle, while
        // the reserve and the totals go through FormatMontant.
        g->setTextMatrix(ligne, 1, Q(quenza::FormatPattern(quenza::MontantVue(montant), kMotifArticle)),
                         ui::FlexGrid::Right);
    };
    for (int j = 0; j < k; ++j)
        article(2 + j, r.TabPrelLibelle[prelevements[j]], r.TabPrelMontant[prelevements[j]]);
    g->setTextMatrix(k + 2, 0, T(kReserve), ui::FlexGrid::Left);
    g->setTextMatrix(k + 2, 1, Q(quenza::FormatMontant(r.MontantReserve)), ui::FlexGrid::Right);
    g->setTextMatrix(k + 4, 0, T(kTotalPrelevement), ui::FlexGrid::Left);
    g->setTextMatrix(k + 4, 1, Q(quenza::FormatMontant(r.Cumul)), ui::FlexGrid::Right);
    g->setTextMatrix(k + 8, 0, T(kPrevision), ui::FlexGrid::Centre);
    for (int j = 0; j < f; ++j)
        article(k + 10 + j, r.TabPreviLibelle[previsions[j]], r.TabPreviMontant[previsions[j]]);
    g->setTextMatrix(k + 10 + f, 0, T(kTotalPrevision), ui::FlexGrid::Left);
    g->setTextMatrix(k + 10 + f, 1, Q(quenza::FormatMontant(r.TotalRubrique)), ui::FlexGrid::Right);
    g->show();
}

void MoisSuivant::Toolbar1_ButtonClick(int index) {
    if (index == 1) Command1_Click();
    else if (index == 2) Imprim();
}

void MoisSuivant::Command1_Click() { OuvreEcran("MotDePasse"); }

// The printed summary: the direct debits with their total (the reserve's
// amount included), then the forecasts with theirs.
void MoisSuivant::Imprim() {
    // The whole toolbar is off while printing, so a second print or an exit cannot start midway.
    Toolbar1->setEnabled(false);
    const quenza::ResumeBascule& r = resume_;
    // The output file is named from the account prefix, anneeOuverte_, the summary title and the
    // kind of printout in the language in force.
    print::Printer p(Q(quenza::FichierImpression(app_.programFolder,
                                                 {m.PrefixeFichier, anneeOuverte_, r.titre, S(T(kFichierResume))})));
    p.setFontName("Arial");
    p.setFontSize(10);
    p.setFontBold(false);
    const QString regle(17, '-');
    p.printLine({});
    p.printLine({});
    p.printLine({{50, T(kPrelevement)}});
    for (std::size_t i = 0; i < r.TabPrelLibelle.size(); ++i) {
        // Unlike in the grid, labels made only of spaces are skipped here too, since they are
        // trimmed first.
        if (quenza::Trim(r.TabPrelLibelle[i]).empty()) continue;
        p.printLine({{5, Q(r.TabPrelLibelle[i])}, {60, Q(r.TabPrelMontant[i] + " €")}});
        // Each debit is followed by a blank line; the forecasts below are printed without one.
        p.printLine({});
    }
    p.printLine({});
    p.printLine({{60, regle}});
    p.printLine({});
    p.printLine({{5, T(kTotalPrelevement)}, {60, Q(quenza::FormatMontant(r.Cumul))}});
    p.printLine({});
    p.printLine({});
    p.printLine({{50, T(kPrevision)}});
    for (std::size_t i = 0; i < r.TabPreviLibelle.size(); ++i) {
        if (quenza::Trim(r.TabPreviLibelle[i]).empty()) continue;
        p.printLine({{5, Q(r.TabPreviLibelle[i])}, {60, Q(r.TabPreviMontant[i] + " €")}});
    }
    p.printLine({});
    p.printLine({{60, regle}});
    p.printLine({});
    p.printLine({{5, T(kTotalPrevision)}, {60, Q(quenza::FormatMontant(r.TotalRubrique))}});
    p.printLine({});

    // FinImpression ends the output; kPdf is its message for when there is no printer, naming the
    // file the summary went to.
    FinImpression(p, kPdf);
    Toolbar1->setEnabled(true);
}

QUENZA_SCREEN(MoisSuivant)

}  // namespace closing
