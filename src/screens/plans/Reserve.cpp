/*
 * Shows the reserve of the month in progress as read from that month's header, with buttons to
 * create a reserve or go back to the month hub. Lire loads Reste and Reserve1 to Reserve3 into the
 * shared m, then draws a single reserve row. Reserve1 is the monthly amount, and Reserve2 is a
 * pair whose first amount is the total set aside and whose second is what remains, from which the
 * months left are derived.
 */
#include "screens/plans/Reserve.h"

#include <QLabel>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/TableMois.h"

using namespace quenza;

namespace plans {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Reserve", "Reserve"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kBoutons[2] = {{"CREER RESERVE", "To CREATE RESERVE"}, {"RETOUR", "RETURN"}};
const Texte kCompte{" Compte     ", " Account     "};
const Texte kResteBanque{"Reste en Banque ", "Remain in Bank "};
const Texte kVoir{"VOIR RESERVE", "To SEE RESERVE"};
const Texte kEntetes[4] = {{"INTITULE", "TITLED"},
                           {"RUBRIQUE", "CATEGORY"},
                           {"MONTANT", "GOING UP"},
                           {"MOIS RESTANTS", "REMAINING MONTHS"}};
const Texte kMoisDe{"MOIS DE  ", "MONTH OF  "};
const Texte kReserve{"Reserve", "Reserve"};
const Texte kPrelevement{"Prélèvement", "Taking"};
const Texte kTotal{"Total des Réserves", "Total of Reserves"};

const char* const kMotif = "### ### ### ##0.00";
const char* const kMotifEuro = "### ### ### ##0.00 €";


}  // namespace

Reserve::Reserve(ui::App& app) : Screen(app, "Reserve") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    // Lire replaces these captions with the ones of the language in use.
    Toolbar1->addButton("CREER RESERVE", "Creer");
    Toolbar1->addButton("RETOUR", "Retour");
    Label1 = addLabel("Label1", 3000, 1100, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label2 = addLabel("Label2", 300, 1900, 5600, 400, 11, true);
    Label3 = addLabel("Label3", 6000, 1900, 5700, 400, 11, true);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 300, 2600, 11400, 2900, 8.25);
    MSFlexGrid1->setCols(4);
    Label5 = addLabel("Label5", 600, 5900, 10800, 500, 14, true);
    Label5->setAlignment(Qt::AlignCenter);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, [this](int i) { Toolbar1_ButtonClick(i); });
    BoutonRetour(Toolbar1, 2);
}

void Reserve::Form_Load() {
    ChargeEcran("QUENZA", {{MSFlexGrid1, {4000, 3000, 2300, 2000}}});
    Lire();
}

void Reserve::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    // Both buttons are shown again on every Lire.
    for (int k = 0; k < 2; ++k) {
        Toolbar1->setCaption(k + 1, T(kBoutons[k]));
        Toolbar1->setButtonVisible(k + 1, true);
    }
    MSFlexGrid1->clearCells();
    MSFlexGrid1->hide();
    show();
    Label5->setText(T(kVoir));
    // The labels and the grid start empty, so a month with no reserve to show leaves them empty,
    // with only the "VOIR RESERVE" line.
    Label2->clear();
    Label3->clear();
    Label2->show();
    Label3->show();

    // The month in progress as stored now; a month that cannot be read shows
    // no reserve and no balance, never the values of another month.
    m.NomMois(m.NumMois);
    try {
        // Only the header of the month's table is read; Reserve3 is kept in m even though this
        // screen shows nothing of it.
        const EnTeteMois entete = LitEnTete(m.OuvreTable(db::Selection{m.NomDuMois, {}}));
        m.ResteCompte = entete.Reste;
        m.Reserve1 = entete.Reserve1;
        m.Reserve2 = entete.Reserve2;
        m.Reserve3 = entete.Reserve3;
    } catch (const db::Error&) {
        m.ResteCompte.clear();
        m.Reserve1.clear();
        m.Reserve2.clear();
        m.Reserve3.clear();
    }
    // The table is closed whether or not the read succeeded.
    m.FermeTable();

    // A reserve is shown while it has a monthly amount, and also once it is
    // finished as long as it still holds what was set aside.
    const std::optional<Montant> cumul = MontantPremier(m.Reserve2);
    // When the total set aside cannot be read, the reserve is shown rather than hidden.
    if (Trim(m.Reserve1).empty() && cumul && cumul->EstNul()) return;

    // The monthly amount comes from Reserve1, trimmed, and what remains to set aside is the second
    // amount of Reserve2.
    const std::optional<Montant> mensuel = LitMontantVirgule(Trim(m.Reserve1));
    const std::optional<Montant> aMettre = MontantSecond(m.Reserve2);
    auto* g = MSFlexGrid1;
    // Seven rows: headers in row 0, the month's name in row 1 under the category column, the
    // reserve in row 3 and the total in row 6, with rows 2, 4 and 5 left empty.
    g->setRows(7);
    g->setCols(4);
    for (int c = 0; c < 4; ++c) g->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);
    Label2->setText(T(kCompte) + Q(m.NumCompteActif));
    g->setTextMatrix(1, 1, T(kMoisDe) + Q(Majuscules(m.NomDuMois)), ui::FlexGrid::Centre);
    // The balance uses the pattern without the euro sign, unlike the amounts in the grid.
    Label3->setText(T(kResteBanque) + Q(FormatPattern(MontantVue(m.ResteCompte), kMotif)));
    g->setTextMatrix(3, 0, T(kReserve), ui::FlexGrid::Left);
    g->setTextMatrix(3, 1, T(kPrelevement), ui::FlexGrid::Left);
    g->setTextMatrix(3, 2, Q(FormatPattern(mensuel, kMotifEuro)), ui::FlexGrid::Right);
    // The months left come from the remaining amount and the monthly one, and are shown only when
    // both can be read.
    g->setTextMatrix(3, 3, Q(aMettre && mensuel ? NombreDeMois(*aMettre, *mensuel) : std::string()), ui::FlexGrid::Right);
    g->setTextMatrix(6, 0, T(kTotal), ui::FlexGrid::Left);
    // The total is the first amount of Reserve2, the sum set aside so far.
    g->setTextMatrix(6, 2, Q(FormatPattern(cumul, kMotifEuro)), ui::FlexGrid::Right);
    g->show();
}

void Reserve::Command1_Click() { OuvreEcran("EnregisReserve"); }

void Reserve::Command3_Click() { OuvreEcran("MoisEnCours"); }

// Button 1 opens the reserve creation screen and button 2 goes back to the month hub.
void Reserve::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command1_Click(); break;
        case 2: Command3_Click(); break;
        default: break;
    }
}

QUENZA_SCREEN(Reserve)

}  // namespace plans
