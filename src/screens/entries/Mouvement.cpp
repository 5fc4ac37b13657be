/*
 * Lets the user pick a departure category, then one of its rows of the month in progress, and
 * hands that row on to the "Transfert" screen. Lire shows the category list. List1_Click writes
 * the chosen name to Lire.ruv and calls Travail_Load, which reads that name back, loads the
 * category's rows and fills Grid1 with those that have a label, keeping ids_ aligned with the grid
 * rows. Grid1_Click writes the category and the row's label to Lire.ruv, puts the row's stored
 * identity in m.IdPaiement and opens Transfert, which reads all three back.
 */
#include "screens/entries/Mouvement.h"

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/HandOff.h"
#include "core/VueMois.h"

using namespace quenza;

namespace entries {

namespace {

using ui::Texte;
// Each message is this prefix followed by the name of the file that failed.
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kTitre{"Transfert Paiement", "Transfer Payment"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kBoutons[2] = {{"QUITTER", "To LEAVE"}, {"RETOUR", "RETURN"}};
const Texte kInvite{"Choisir la Rubrique de Départ", "To choose the Category of Departure"};
const Texte kChoisie{"Rubrique de Départ ", "Category of Departure "};
const Texte kVide{" RUBRIQUE VIDE", " EMPTY CATEGORY"};
// Column headings in grid order: label, row number, cheque number, amount.
const Texte kEntetes[4] = {{"Intitulé", "Titled"}, {"N°", "N°"}, {"N° Cheque", "N° Check"}, {"Montant", "Going up"}};

}  // namespace

Mouvement::Mouvement(ui::App& app) : Screen(app, "Mouvement") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 800);
    Toolbar1->addButton("QUITTER", "Quitter");
    Toolbar1->addButton("RETOUR", "Retour");
    Label1 = addLabel("Label1", 3000, 900, 6000, 500, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = addLabel("Label2", 1000, 1600, 10000, 400, 12, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label8 = addLabel("Label8", 1000, 2100, 10000, 300, 10, true);
    Label8->setAlignment(Qt::AlignCenter);
    List1 = place(new ui::ListBox, "List1", 3500, 2500, 5000, 5800, 10);
    Grid1 = place(new ui::FlexGrid, "Grid1", 1400, 2500, 7700, 5800, 9);
    Grid1->setCols(4);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &Mouvement::Toolbar1_ButtonClick);
    PremiersControles({List1, Grid1});
    BoutonRetour(Toolbar1, 1);
    connect(List1, &ui::ListBox::Click, this, &Mouvement::List1_Click);
    connect(Grid1, &ui::FlexGrid::Click, this, &Mouvement::Grid1_Click);
}

void Mouvement::Form_Load() {
    ChargeEcran("QUENZA", {{Grid1, {2800, 600, 1970, 1970}}});
    Lire();
}

// The departure list.
void Mouvement::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    for (int i = 0; i < 2; ++i) Toolbar1->setCaption(i + 1, T(kBoutons[i]));
    Label2->setText(T(kInvite));
    List1->show();
    Grid1->hide();
    Label8->hide();
    Toolbar1->show();
    // Button 2 leads back to this list, so it is hidden while the list shows; Travail_Load shows
    // it again.
    Toolbar1->setButtonVisible(2, false);
    RemplitRubriques(List1);
    show();
}

void Mouvement::List1_Click() {
    const int position = List1->ListIndex();
    if (position < 0) return;
    // Travail_Load uses this position to look up the category's name in m.ListeRubriques.
    Indice = position;
    // The name must be in Lire.ruv before Travail_Load reads it back; on failure the list stays
    // shown and nothing is loaded.
    if (!EcrireRubriqueMouvement(m.Fichier("Lire.ruv"), List1->List(position).toStdString())) {
        MsgBox(T(kNonEcrit) + "Lire.ruv", ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    List1->hide();
    Travail_Load();
}

// The departure category's rows: every kind, those with a label listed.
void Mouvement::Travail_Load() {
    Toolbar1->setButtonVisible(2, true);
    Label8->show();
    Grid1->clearCells();
    // One heading row plus one empty row; each listed row adds one more, so an empty row always
    // follows the last filled one.
    Grid1->setRows(2);
    for (int c = 0; c < 4; ++c) Grid1->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);
    Grid1->show();

    const std::string rubrique = LireDepartMouvement(m.Fichier("Lire.ruv")).rubrique;
    m.NomMois(m.NumMois);
    // The returned identities follow the order of m.Lignes, so index i means the same row in both.
    const std::vector<std::int64_t> lus = ChargeLignesRubrique(m, rubrique);

    // When Indice is past the end of ListeRubriques, the name read from Lire.ruv is shown instead.
    const std::string nom = static_cast<std::size_t>(Indice) < m.ListeRubriques.size()
                                ? m.ListeRubriques[static_cast<std::size_t>(Indice)]
                                : rubrique;
    Label2->setText(T(kChoisie) + "\"" + Q(nom) + "\"");

    // ids_[0] stands for the heading, so ids_[r] is always the identity of grid row r.
    ids_.assign(1, 0);  // the heading row
    // With no active account number nothing is listed and the category is reported empty.
    if (!Trim(m.NumCompteActif).empty()) {
        Label8->setText(Q(m.NumCompteActif));
        int ligne = 1;
        for (std::size_t i = 0; i < lus.size(); ++i) {
            if (Trim(m.Lignes[i].Libelle).empty()) continue;
            Grid1->setTextMatrix(ligne, 0, Q(m.Lignes[i].Libelle), ui::FlexGrid::Left);
            // Column 1 is the row's 1-based place among all loaded rows, not its grid row: if the
            // second row has a blank label, the third row shows "3" on grid row 2.
            Grid1->setTextMatrix(ligne, 1, QString::number(i + 1), ui::FlexGrid::Centre);
            Grid1->setTextMatrix(ligne, 3, Q(FormatMontant(MontantVue(m.Lignes[i].Prix.substr(0, 13)), "")),
                                 ui::FlexGrid::Right);
            Grid1->setTextMatrix(ligne, 2, Q(m.Lignes[i].NumCheque), ui::FlexGrid::Right);
            ids_.push_back(lus[i]);
            ++ligne;
            // Rows = ligne + 1 keeps the empty row after the last filled one.
            Grid1->setRows(ligne + 1);
        }
    }
    // Only the heading's entry means nothing was listed: the empty message shows, and the list
    // comes back once Attente returns true.
    if (ids_.size() == 1) {
        Label2->setText(Q(nom) + T(kVide));
        if (!Attente()) return;
        Lire();
    }
}

void Mouvement::Grid1_Click() {
    const int ligne = Grid1->Row();
    // The heading row and the empty last row pick nothing.
    if (ligne < 1 || static_cast<std::size_t>(ligne) >= ids_.size()) return;
    const QString libelle = Grid1->textMatrix(ligne, 0);
    if (libelle.trimmed().isEmpty()) return;
    const std::string rubrique = LireDepartMouvement(m.Fichier("Lire.ruv")).rubrique;
    if (!EcrireDepartMouvement(m.Fichier("Lire.ruv"), {rubrique, libelle.toStdString()})) {
        MsgBox(T(kNonEcrit) + "Lire.ruv", ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    // Transfert uses this identity to find which stored row to move.
    m.IdPaiement = ids_[static_cast<std::size_t>(ligne)];
    OuvreEcran("Transfert");
}

void Mouvement::Toolbar1_ButtonClick(int index) {
    // Button 1 goes back to the hub, button 2 to the category list.
    if (index == 1) OuvreEcran("MoisEnCours");
    else if (index == 2) Lire();
}

QUENZA_SCREEN(Mouvement)

}  // namespace entries
