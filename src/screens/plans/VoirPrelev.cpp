/*
 * The direct-debit hub of the month in progress. The constructor lays out a toolbar, three labels
 * and a grid. Form_Load sets the texts and hides everything but the toolbar. Button 2 then hides
 * the create and view buttons and has Travail_Load fill the grid from the month held in the shared
 * Module1 m (NumMois, NomDuMois, Lignes, NbEnreg, NumCompteActif, ResteCompte). The other buttons
 * open other screens by name.
 */
#include "screens/plans/VoirPrelev.h"

#include <QLabel>

#include "core/Montant.h"
#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/TableMois.h"

using namespace quenza;

namespace plans {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Voir Prelevement", "To see Taking"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kTitreListe{"VOIR PRELEVEMENT", "To SEE TAKING"};
const Texte kBoutons[4] = {{"CREER UN PRELEVEMENT", "To CREATE A TAKING"},
                           {"VOIR UN PRELEVEMENT", "To SEE A TAKING"},
                           {"MODIF D'UN PRELEVEMENT", "MODIFI. OF A TAKING"},
                           {"RETOUR", "RETURN"}};
const Texte kCompte{" Compte     ", " Account     "};
const Texte kEntetes[4] = {
    {"INTITULE", "TITLED"}, {"RUBRIQUE", "CATEGORY"}, {"MONTANT", "GOING UP"}, {"MOIS RESTANTS", "REMAINING MONTHS"}};
const Texte kMoisDe{"MOIS DE  ", "MONTH OF  "};
const Texte kPrelevement{"  PRELEVEMENT", "  TAKING"};
const Texte kTotal{"Total des Prélèvements", "Total of Taking"};

const char* const kMotif = "### ### ### ##0.00";
const char* const kMotifEuro = "### ### ### ##0.00 €";


}  // namespace

VoirPrelev::VoirPrelev(ui::App& app) : Screen(app, "VoirPrelev") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    // The buttons are created with their French captions; Form_Load replaces them, in the same
    // order 1 to 4, with the captions of the language read at that time.
    for (const char* c : {"CREER UN PRELEVEMENT", "VOIR UN PRELEVEMENT", "MODIF D'UN PRELEVEMENT", "RETOUR"})
        Toolbar1->addButton(QString::fromUtf8(c), QString::fromUtf8(c));
    Label1 = addLabel("Label1", 3000, 1050, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label5 = addLabel("Label5", 1200, 1750, 9600, 450, 14, true);
    Label5->setAlignment(Qt::AlignCenter);
    Label2 = addLabel("Label2", 300, 2300, 5600, 400, 11, true);
    Label3 = addLabel("Label3", 6100, 2300, 5600, 400, 11, true);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 300, 2850, 11450, 5900, 7);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &VoirPrelev::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 4);
}

void VoirPrelev::Form_Load() {
    // The column count is set before ChargeEcran, which is given one width for each of the four
    // columns.
    MSFlexGrid1->setCols(4);
    ChargeEcran("QUENZA", {{MSFlexGrid1, {4200, 3000, 2300, 1850}}});
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    for (int i = 0; i < 4; ++i) Toolbar1->setCaption(i + 1, T(kBoutons[i]));
    Toolbar1->show();
    // The grid is cleared and hidden on every load, so a list from an earlier visit stays hidden
    // until button 2 rebuilds it.
    MSFlexGrid1->clearCells();
    MSFlexGrid1->hide();
    show();
    // These labels are hidden after show(), so the account, the balance and the heading appear
    // only with the list.
    Label2->hide();
    Label3->hide();
    Label5->hide();
}

void VoirPrelev::Command1_Click() { OuvreEcran("EnregisPrelev"); }

void VoirPrelev::Command2_Click() {
    // While the list is shown, only the modify and return buttons stay visible.
    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    Label5->setText(T(kTitreListe));
    Label5->show();
    Travail_Load();
}

void VoirPrelev::Command3_Click() { OuvreEcran("Prevision"); }

void VoirPrelev::Command9_Click() { OuvreEcran("ModifPrel"); }

// The month's direct debits: heading, month title, two blank rows, one row per
// direct debit, a blank row and the total of the monthly amounts.
void VoirPrelev::Travail_Load() {
    Label2->show();
    Label3->show();
    // The month's name is derived from NumMois first, because LireMois reads the month by that
    // name.
    m.NomMois(m.NumMois);
    m.LireMois(m.NomDuMois);

    auto* g = MSFlexGrid1;
    g->clearCells();
    // Row 0 holds the headings and row 1 the month title; setRows(4) then adds two blank rows, so
    // the first debit lands on row 4.
    g->setRows(2);
    for (int c = 0; c < 4; ++c) g->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);
    Label2->setText(T(kCompte) + Q(m.NumCompteActif));
    Label3->setText(Q(FormatPattern(MontantVue(m.ResteCompte), kMotif)));
    g->setTextMatrix(1, 1, T(kMoisDe) + Q(Majuscules(m.NomDuMois)), ui::FlexGrid::Centre);
    g->setRows(4);

    Total total;
    // The loop is bounded by both NbEnreg and the size of Lignes. A negative NbEnreg converts to a
    // huge size_t, so only the Lignes bound then applies.
    const auto n = static_cast<std::size_t>(m.NbEnreg);
    for (std::size_t i = 0; i < n && i < m.Lignes.size(); ++i) {
        // Only lines whose Poste is of the Prelevement kind are listed and totalled; the others
        // are skipped.
        if (GenreDuPoste(m.Lignes[i].Poste) != GenreLigne::Prelevement) continue;
        // Prix carries two amounts, the monthly one first and the remaining one second, and either
        // may be absent.
        const std::optional<Montant> mensuel = MontantPremier(m.Lignes[i].Prix);
        const std::optional<Montant> reste = MontantSecond(m.Lignes[i].Prix);
        total.Ajoute(mensuel);
        // Each debit is appended at the current row count: the first goes on row 4 and leaves the
        // grid with 5 rows.
        const int ligne = g->rows();
        g->setRows(ligne + 1);
        g->setTextMatrix(ligne, 0, "  " + Q(m.Lignes[i].Libelle), ui::FlexGrid::Left);
        g->setTextMatrix(ligne, 1, T(kPrelevement), ui::FlexGrid::Left);
        g->setTextMatrix(ligne, 2, Q(FormatPattern(mensuel, kMotifEuro)), ui::FlexGrid::Right);
        // The remaining-months cell stays empty unless both amounts were read.
        g->setTextMatrix(ligne, 3, Q(mensuel && reste ? NombreDeMois(*reste, *mensuel) : std::string()),
                         ui::FlexGrid::Right);
    }
    // Two rows are added, a blank separator and the total. For example, 2 debits give 6 rows, then
    // 8, and the total goes on row 7.
    g->setRows(g->rows() + 2);
    const int derniere = g->rows() - 1;
    g->setTextMatrix(derniere, 0, T(kTotal), ui::FlexGrid::Left);
    g->setTextMatrix(derniere, 2, Q(FormatPattern(total.Valeur(), kMotifEuro)), ui::FlexGrid::Right);
    g->show();
}

// Toolbar positions do not follow the Command numbers: 3 opens the modification (Command9) and 4
// the return (Command3). Any other index does nothing.
void VoirPrelev::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command1_Click(); break;
        case 2: Command2_Click(); break;
        case 3: Command9_Click(); break;
        case 4: Command3_Click(); break;
        default: break;
    }
}

QUENZA_SCREEN(VoirPrelev)

}  // namespace plans
