/*
 * Runs a search over every row of a year's twelve months, step by step as Enter is pressed: the
 * E/A answer in Text5, an archive year in Text6 when A is chosen, one of four criteria from the
 * toolbar, then the search text in one of Text1 to Text4. The request is written to "Lire.ruv".
 * Travail_Load reads it back, opens the chosen year's file in place of the open one and lists the
 * rows found in the grid. Each handler sets which toolbar buttons show, and those buttons are the
 * only way to the next step. Button 5 starts over through Lire; button 6 returns to the main menu,
 * reopening the current year first when an archive was opened.
 */
#include "screens/years/MoisThem.h"

#include <QLabel>

#include "core/Conventions.h"
#include "core/Douze.h"
#include "core/FichiersAnnee.h"
#include "core/HandOff.h"
#include "core/TableMois.h"
#include "base/files/Files.h"

using namespace quenza;

namespace years {

namespace {

// The screen's texts, French then English.
using ui::Texte;
const Texte kLegende{"Voir Theme", "To see Theme"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kTheme{"Thème de Recherche", "Theme of Research"};
const Texte kChoix{"E = En Cours  /  A = Archives", "E = In progress  /  A = Archives"};
const Texte kAnneeArchive{"ANNEE DE L'ARCHIVE", "YEAR OF THE ARCHIVE"};
const Texte kBoutons[6] = {{"NUMERO", "NUMBER"}, {"DATE", "DATE"},         {"INTITULE", "TITLED"},
                           {"MONTANT", "AMOUNT"}, {"SUITE", "FOLLOWING"}, {"QUITTER", "To LEAVE"}};
const char* const kImages[6] = {"Numero", "Date", "Intitule", "Montant", "Suite", "Quitter"};
const Texte kTitres[4] = {{"Par Numero de Paiement", "By Number of Payment"},
                          {"Par Date", "By Date"},
                          {"Par Intitulé", "By Titled"},
                          {"Par Montant", "By Amount"}};
const Texte kIndices[4] = {
    {"CARTE ou 0000 00 00", "MAP or 0000 00 00"}, {"JJ/MM/AAAA", "MM/DD/YYYY"}, {"MOI", "ME"}, {"524.25", "524.25"}};
const Texte kEntetes[4] = {
    {"INTITULE", "TITLED"}, {"NUMERO PAIEMENT", "NUMBER PAYMENT"}, {"DATE", "DATE"}, {"MONTANT", "GOING UP"}};
const Texte kCompte{"Compte  ", "Account  "};
const Texte kMoisDe{"MOIS DE  ", "MONTH OF  "};
const Texte kTotal{"  Total Des Dépenses", "  Total Of Expenses"};
const Texte kAnneeRefusee{"L'ANNEE S'ECRIT AVEC QUATRE CHIFFRES", "THE YEAR IS WRITTEN WITH FOUR DIGITS"};
const Texte kAnneeAbsente{"L'ANNEE %1 N'EST PAS DANS LES ARCHIVES", "THE YEAR %1 IS NOT IN THE ARCHIVES"};
const Texte kFichierIllisible{"LE FICHIER DE L'ANNEE %1 NE PEUT PAS ETRE OUVERT",
                              "THE FILE OF THE YEAR %1 CANNOT BE OPENED"};
const Texte kErreurFichier{"Erreur de fichier ", "File error "};
// One pattern for every amount cell, the rows found and the total alike.
const MotifMontant kMotif("### ### ### ##0.00 €");

}  // namespace

MoisThem::MoisThem(ui::App& app) : Screen(app, "MoisThem") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 1150);
    // The buttons are added in kBoutons order: four criteria, Suite, Quitter. Toolbar1_ButtonClick
    // maps indexes 1 to 6 by that order, and Lire replaces the captions with those of the language
    // read.
    for (int k = 0; k < 6; ++k) Toolbar1->addButton(QString::fromUtf8(kBoutons[k].fr), kImages[k]);
    Label1 = addLabel("Label1", 3000, 1200, 6000, 500, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label2 = addLabel("Label2", 2000, 1750, 8000, 400, 12, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label7 = addLabel("Label7", 1500, 2200, 9000, 350, 10, true);
    Label7->setAlignment(Qt::AlignCenter);
    Label8 = addLabel("Label8", 300, 2600, 6000, 300, 10, true);
    // Text5 and Text6 overlap on the prompt line; the steps show only one of them at a time.
    Text5 = place(new ui::EntryBox, "Text5", 5400, 2650, 1200, 360, 10);
    Text6 = place(new ui::EntryBox, "Text6", 5100, 2650, 1800, 360, 10);
    // Text1 to Text4 share one place. Critere shows only the box of the chosen criterion, and its
    // index k is later written as criterion k + 1.
    for (int k = 0; k < 4; ++k) {
        const std::string nom = "Text" + std::to_string(k + 1);
        Text[static_cast<std::size_t>(k)] = place(new ui::EntryBox, nom.c_str(), 4000, 2650, 4000, 360, 10);
    }
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 100, 2950, 11750, 5950, 9);
    MSFlexGrid1->setCols(4);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &MoisThem::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 6);
    connect(Text5, &ui::EntryBox::Enter, this, &MoisThem::Text5_KeyPress);
    connect(Text6, &ui::EntryBox::Enter, this, &MoisThem::Text6_KeyPress);
    for (int k = 0; k < 4; ++k)
        connect(Text[static_cast<std::size_t>(k)], &ui::EntryBox::Enter, this, [this, k] { TextK_KeyPress(k); });
}

void MoisThem::Form_Load() {
    ChargeEcran("QUENZA", {{MSFlexGrid1, {4700, 2500, 1800, 2200}}});
    Lire();
}

// The start: the E/A prompt.
void MoisThem::Lire() {
    LireLangue();
    setWindowTitle(T(kLegende));
    Label1->setText(T(kBandeau));
    for (int k = 0; k < 6; ++k) Toolbar1->setCaption(k + 1, T(kBoutons[k]));
    Label2->setText(T(kTheme));
    // Only Quitter stays until the E/A answer. The criteria appear once a year is settled, and
    // Suite appears once a search has run or failed.
    for (int k = 1; k <= 5; ++k) Toolbar1->setButtonVisible(k, false);
    Toolbar1->setButtonVisible(6, true);
    MSFlexGrid1->clearCells();
    MSFlexGrid1->setRows(0);
    MSFlexGrid1->hide();
    Label7->hide();
    Label8->hide();
    for (auto* boite : Text) boite->hide();
    Text6->hide();
    show();
    Label7->setStyleSheet(QString());
    Label7->setText(T(kChoix));
    Label7->show();
    // E, the current year, is offered as the default answer.
    Text5->setText("E");
    EtapeSuivante(nullptr, Text5);
}

// The archived year proposed: the year before the open account's.
QString MoisThem::AnneeProposee() const {
    std::string annee = AnneeDuNom(m.NomFichierCompte);
    // When the account's file name holds no year, today's year is used; e.g. a name holding 2024
    // gives "2023".
    if (annee.empty()) annee = Annee(m.Aujourdhui());
    return QString::number(static_cast<int>(ValeurTexte(annee)) - 1);
}

void MoisThem::Avertit(const QString& texte) {
    Label7->setStyleSheet("color: #b00000;");
    Label7->setText(texte);
    Label7->show();
}

void MoisThem::Text5_KeyPress() {
    Text5->hide();
    // Only an uppercase E after trimming picks the current year. Any other answer, a lowercase e
    // included, goes on to the archive year.
    if (Text5->text().trimmed().left(1) == "E") {
        // ENCOUR or ARCHIVES stays in Text5 and is written as the place of the search;
        // Travail_Load opens an archive only for ARCHIVES.
        Text5->setText("ENCOUR");
        // The current year comes from the account's file name, so no year is asked for.
        Text6->setText(Q(AnneeDuNom(m.NomFichierCompte)));
        for (int k = 1; k <= 4; ++k) Toolbar1->setButtonVisible(k, true);
        Label7->hide();
        return;
    }
    Text5->setText("ARCHIVES");
    Label7->setText(T(kAnneeArchive));
    Text6->setText(AnneeProposee());
    EtapeSuivante(nullptr, Text6);
}

void MoisThem::Text6_KeyPress() {
    const std::string annee = Trim(Text6->text().toStdString());
    // The year becomes part of a file name: four digits, and a file of that
    // year in the archives.
    QString refus;
    if (!AnneeValide(annee))
        refus = T(kAnneeRefusee);
    else if (files::TrouveFichier(files::AvecSeparateur(m.DossierArchives), m.PrefixeFichier + annee + ".kad").empty())
        refus = T(kAnneeAbsente).arg(Q(annee));
    if (!refus.isEmpty()) {
        Avertit(refus);
        // After a refusal the proposed year comes back and the focus stays, so this step repeats
        // until a year passes both tests.
        Text6->setText(AnneeProposee());
        Text6->setFocus();
        return;
    }
    Text6->hide();
    for (int k = 1; k <= 4; ++k) Toolbar1->setButtonVisible(k, true);
    Label7->setStyleSheet(QString());
    Label7->hide();
}

void MoisThem::Critere(int k) {
    const auto i = static_cast<std::size_t>(k);
    // The criteria are hidden while the text is typed, so that only the box shown takes input.
    for (int b = 1; b <= 4; ++b) Toolbar1->setButtonVisible(b, false);
    Label7->setStyleSheet(QString());
    Label7->setText(T(kIndices[i]));
    Label7->show();
    Label2->setText(T(kTitres[i]));
    EtapeSuivante(nullptr, Text[i]);
}

void MoisThem::TextK_KeyPress(int k) {
    auto* boite = Text[static_cast<std::size_t>(k)];
    boite->hide();
    // The request holds the text in capitals, the criterion as 1 to 4 (number, date, label,
    // amount), the place and the year. Travail_Load reads back what the file holds, not the boxes.
    const bool ecrit = EcrireRechercheAnnee(m.Fichier("Lire.ruv"), {Majuscules(boite->text().toStdString()), k + 1,
                                                                   Trim(Text5->text().toStdString()),
                                                                   Trim(Text6->text().toStdString())});
    if (!ecrit) {
        Avertit(T(kErreurFichier) + "Lire.ruv");
        // The write failed, so no search runs; Suite and Quitter are the only ways on.
        Toolbar1->setButtonVisible(5, true);
        return;
    }
    Travail_Load();
}

void MoisThem::Travail_Load() {
    Label7->setStyleSheet(QString());
    Label7->show();
    Label8->show();
    const DemandeRechercheAnnee demande = LireRechercheAnnee(m.Fichier("Lire.ruv"));
    const std::string& texte = demande.texte;
    const int code = demande.code;
    // Any place other than ARCHIVES reopens the current year's file.
    const bool archive = demande.lieu == "ARCHIVES";
    const std::string annee = Trim(demande.annee);

    auto* g = MSFlexGrid1;
    g->hide();
    g->clearCells();
    g->setRows(2);
    for (int c = 0; c < 4; ++c) g->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);

    // The year's file in place of the open one; when it cannot be opened the
    // open file stays, and a new search or leaving remain.
    const bool ouvert = archive ? OuvreAnnee(m, true, annee) : RouvreAnneeCourante(m);
    if (!ouvert) {
        Label8->hide();
        Avertit(T(kFichierIllisible).arg(Q(archive ? annee : AnneeDuNom(m.NomFichierCompte))));
        Toolbar1->setButtonVisible(5, true);
        return;
    }
    // The flag is set only after a file opened. A current-year search that follows an archive one
    // clears it, because the current file is then open again.
    archiveOuverte_ = archive;
    // The categories are loaded from the file just opened, before the search reads them.
    m.ChargeRubriques();

    const bool compte = !Trim(m.NumCompteActif).empty();
    const RechercheDouze recherche = RechercheAnnee(m, code, texte);
    Label8->setText(T(kCompte) + Q(m.NumCompteActif));
    // Label7 shows the account only when there is one; without one it keeps its earlier text.
    if (compte) Label7->setText(Q(m.NumCompteActif));

    // The rows under the headings: per month its title, then with an active
    // account per category found a blank row, its name, a blank row and its
    // rows, and a blank row after the month; the total last.
    int lignes = 1;
    for (const MoisRecherche& mois : recherche.mois) {
        ++lignes;
        if (!compte) continue;
        for (const RubriqueDouze& trouvee : mois.rubriques) lignes += 3 + static_cast<int>(trouvee.paiements.size());
        ++lignes;
    }
    // Row 0 holds the headings and row 1 stays blank. E.g. one month with one category of two rows
    // gives lignes 1 + 1 + 5 + 1 = 8 and 10 rows: title on row 2, category name on 4, its rows on
    // 6 and 7, total on 9.
    g->setRows(2 + lignes);
    // An empty text leaves its cell unset. The texts of the rows found go to
    // the grid as the file holds them (UTF-8), kept so until they are shown.
    auto ecrit = [g](int ligne, int colonne, const QString& texte, int alignement) {
        if (!texte.isEmpty()) g->setTextMatrix(ligne, colonne, texte, alignement);
    };
    auto ecritLu = [g](int ligne, int colonne, std::string_view texte, int alignement) {
        if (!texte.empty()) g->setTextMatrix(ligne, colonne, texte, alignement);
    };
    std::string cellule;  // the text of the cell being written, its room kept
    // The view points into cellule, so it is valid only until cellule is next written; each view
    // goes straight to the grid. An empty value gives an empty view, and that cell is left unset.
    const auto montant = [&cellule](std::optional<Montant> valeur) -> std::string_view {
        cellule.clear();
        if (valeur) kMotif.Ecrit(*valeur, cellule);
        return cellule;
    };
    int ligne = 2;
    for (const MoisRecherche& mois : recherche.mois) {
        ecrit(ligne++, 1, T(kMoisDe) + Q(Majuscules(mois.nom)), ui::FlexGrid::Centre);
        if (!compte) continue;
        for (const RubriqueDouze& trouvee : mois.rubriques) {
            ++ligne;
            ecrit(ligne++, 0, Q(trouvee.nom), ui::FlexGrid::Centre);
            ++ligne;
            for (const PaiementDouze& p : trouvee.paiements) {
                // An amount that is no finite number: no figure, nor for the total.
                ecritLu(ligne, 0, cellule.assign("  ").append(p.Libelle()), ui::FlexGrid::Left);
                ecritLu(ligne, 1, p.NumCheque(), ui::FlexGrid::Right);
                ecritLu(ligne, 2, p.Date(), ui::FlexGrid::Right);
                ecritLu(ligne, 3, montant(p.montant()), ui::FlexGrid::Right);
                ++ligne;
            }
        }
        // The blank row after each month, written only when there is an active account.
        ++ligne;
    }
    ecrit(ligne, 0, T(kTotal), ui::FlexGrid::Left);
    ecritLu(ligne, 3, montant(recherche.total), ui::FlexGrid::Right);
    g->show();
    // Suite becomes available once the list is shown.
    Toolbar1->setButtonVisible(5, true);
}

void MoisThem::Suite_Click() { Lire(); }

// Back to the main menu, on the current year's file.
void MoisThem::Command5_Click() {
    if (archiveOuverte_) {
        // Only when an archive replaced the current file; otherwise the current file is still
        // open.
        RetourAnneeCourante(m);
        archiveOuverte_ = false;
    }
    OuvreEcran("MenuQuenza");
}

void MoisThem::Toolbar1_ButtonClick(int index) {
    // Buttons 1 to 4 are the criteria 0 to 3; any other index does nothing.
    if (index >= 1 && index <= 4) Critere(index - 1);
    else if (index == 5) Suite_Click();
    else if (index == 6) Command5_Click();
}

QUENZA_SCREEN(MoisThem)

}  // namespace years
