/*
 * Creates or replaces the reserve held in the header of the month in progress. Form_Load sets the
 * texts, hides the boxes and summaries and calls Travail_Load. Travail_Load reads Reserve1 to
 * Reserve3 through LitReserve, shows the stored reserve and opens Text1 for the monthly amount.
 * Enter in Text1, Text2 and Text3 takes the amount, the number of months and the start date in
 * turn, writing each into the summary labels. Command18_Click hands the three typed values to
 * EcrituresCompte::EnregistreReserve, stores the values returned in m and opens the Reserve
 * screen.
 */
#include "screens/plans/EnregisReserve.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/Echeance.h"
#include "core/Ecritures.h"
#include "core/TableMois.h"

using namespace quenza;

namespace plans {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Creer une Reserve", "To create a Reserve"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kBoutons[3] = {{"Enregistrer", "To record"}, {"Reprendre", "To take"}, {"Quitter", "To leave"}};
const Texte kCompte{"Compte     ", "Account     "};
const Texte kEntete{"Réserve", "Reserve"};
// Rows 2 and 3 lose these captions: row 2 becomes kResteAEncaisser once the months are typed, and
// row 3 becomes kDateTapee once the date is taken.
const Texte kLignes[4] = {{"Reserve ", "Reserve "},
                          {"Montant de la reserve", "Bringing up the reserve"},
                          {"Nombre de Mois ", "Number of Month "},
                          {"Date (jj/mm/yyyy) ", "Date (mm/dd/yyyy) "}};
const Texte kResteAEncaisser{"Reste à Encaisser ", "Remain to Cash "};
const Texte kDateTapee{"Date (jj/mm/yyyy)  ", "Date (mm/dd/yyyy)  "};
const Texte kTotalTrop{"Le total à mettre de côté est trop grand : tapez un autre nombre de mois.",
                       "The total to set aside is too large: type another number of months."};
const Texte kCumulTrop{"Le montant déjà mis de côté ne peut pas être repris : rien n'a été modifié dans le compte.",
                       "The amount already set aside cannot be carried over: nothing was changed in the account."};
const Texte kErreurBase{"La réserve n'a pas pu être enregistrée : rien n'a été modifié dans le compte. ",
                        "The reserve could not be recorded: nothing was changed in the account. "};

const char* const kMotif = "### ### ### ##0.00";


// The months still to go, reste / mensuel, to 15 significant digits (the form
// in which the proposal is written, so that 0.3 at 0.1 makes 3 months, not
// 2.999...); nothing when either amount is none or the monthly amount is 0.
std::optional<double> MoisRestants(std::optional<Montant> reste, std::optional<Montant> mensuel) {
    if (!reste || !mensuel || mensuel->EstNul()) return std::nullopt;
    return ValeurTexte(TexteNombre(reste->EnDouble() / mensuel->EnDouble()));
}

}  // namespace

EnregisReserve::EnregisReserve(ui::App& app) : Screen(app, "EnregisReserve") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    Toolbar1->addButton("Enregistrer", "Enregistrer");
    Toolbar1->addButton("Reprendre", "Reprendre");
    Toolbar1->addButton("Quitter", "Quitter");
    Label1 = addLabel("Label1", 3000, 1100, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label3 = addLabel("Label3", 600, 1900, 5400, 400, 11, true);
    Label4 = addLabel("Label4", 6000, 1900, 5400, 400, 11, true);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label10 = addLabel("Label10", 600, 2700, 10800, 500, 14, true);
    Label10->setAlignment(Qt::AlignCenter);
    static const char* const kLegendes[4] = {"Label2_0", "Label2_1", "Label2_2", "Label2_3"};
    for (int i = 0; i < 4; ++i) Label2[i] = addLabel(kLegendes[i], 1200, 3500 + i * 600, 4200, 420, 11, true);
    Label5 = addLabel("Label5", 5600, 3500, 5000, 420, 11);
    Label6 = addLabel("Label6", 5600, 4100, 5000, 420, 11);
    Label8 = addLabel("Label8", 5600, 4700, 5000, 420, 11);
    Label9 = addLabel("Label9", 5600, 5300, 5000, 420, 11);
    // The three boxes share one spot, and each step hides its box before the next one is shown.
    Text1 = place(new ui::EntryBox, "Text1", 3600, 6400, 4800, 420, 11);
    Text2 = place(new ui::EntryBox, "Text2", 3600, 6400, 4800, 420, 11);
    Text3 = place(new ui::EntryBox, "Text3", 3600, 6400, 4800, 420, 11);

    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, [this](int i) { Toolbar1_ButtonClick(i); });
    BoutonRetour(Toolbar1, 3);
    connect(Text1, &ui::EntryBox::Enter, this, [this] { Text1_KeyPress(); });
    connect(Text2, &ui::EntryBox::Enter, this, [this] { Text2_KeyPress(); });
    connect(Text3, &ui::EntryBox::Enter, this, [this] { text3_KeyPress(); });
}

void EnregisReserve::Form_Load() {
    ChargeEcran("QUENZA");
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    for (int k = 0; k < 3; ++k) Toolbar1->setCaption(k + 1, T(kBoutons[k]));
    show();
    // Only "Quitter" is offered until the date step has been passed.
    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    Toolbar1->setButtonVisible(3, true);
    // Label3 and Label4 are hidden here and shown again by Travail_Load.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, Label3, Label4, Label5, Label6, Label8, Label9})
        w->hide();
    for (QLabel* l : Label2) {
        l->clear();
        l->hide();
    }
    Travail_Load();
}

void EnregisReserve::LitReserve() {
    // NomMois sets NomDuMois, the table that the selection below opens.
    m.NomMois(m.NumMois);
    try {
        const EnTeteMois entete = LitEnTete(m.OuvreTable(db::Selection{m.NomDuMois, {}}));
        m.Reserve1 = entete.Reserve1;
        m.Reserve2 = entete.Reserve2;
        m.Reserve3 = entete.Reserve3;
    } catch (const db::Error&) {
        // A month that cannot be read holds no reserve: nothing of another month is shown.
        m.Reserve1.clear();
        m.Reserve2.clear();
        m.Reserve3.clear();
    }
    // Reached after success and after an error alike, so the table is closed on both paths.
    m.FermeTable();
}

void EnregisReserve::Travail_Load() {
    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    Label3->show();
    Label4->show();
    LitReserve();

    Label3->setText(T(kCompte) + Q(m.NumCompteActif));
    Label10->setText(T(kEntete));
    Label4->setText(Q(FormatPattern(MontantVue(m.ResteCompte), kMotif)));
    for (int i = 0; i < 4; ++i) {
        Label2[i]->setText(T(kLignes[i]));
        Label2[i]->show();
    }

    // Label5 and Label6 both start with the stored monthly amount. Label5 keeps it for
    // Text1_KeyPress to divide by, while Label6 is replaced by the amount typed.
    Label5->setText(Q(m.Reserve1));
    Label6->setText(Q(m.Reserve1));
    // The months left are the second amount of Reserve2 divided by the monthly amount Reserve1.
    // The result is floored for display and left empty when MoisRestants gives nothing.
    const std::optional<double> mois = MoisRestants(MontantSecond(m.Reserve2), LitMontantVirgule(m.Reserve1));
    Label8->setText(mois ? Q(TexteNombreTrim(std::floor(*mois))) : QString());
    Label9->setText(Q(m.Reserve3));
    for (QLabel* l : {Label5, Label6, Label8, Label9}) l->show();

    Text2->hide();
    Text3->hide();
    // The monthly amount box is prefilled with the stored amount.
    Text1->setText(Q(m.Reserve1));
    EtapeSuivante(nullptr, Text1);
}

// Step 1: the monthly amount.
void EnregisReserve::Text1_KeyPress() {
    // No number, or past the limit of an amount: typed again. An empty box is
    // an amount of 0.
    const MontantTape lu = MontantSaisi(Text1);
    if (!lu.lu() && lu.etat != MontantTape::Etat::Vide) return;
    Label6->setText(Q(FormatPattern(lu.montant, kMotif)));
    // The proposal keeps the amount still to set aside: what is left divided by
    // the monthly amount stored; none without a current reserve.
    const std::optional<double> mois = MoisRestants(MontantSecond(m.Reserve2), LitMontantVirgule(S(Label5->text())));
    Text2->setText(mois ? Q(TexteNombreTrim(*mois)) : QString());
    EtapeSuivante(Text1, Text2);
}

// Step 2: the number of months.
void EnregisReserve::Text2_KeyPress() {
    const double mois = NombreVirgule(S(Text2->text()));
    const Montant montant = LitMontantTape(S(Text1->text())).montant;
    // TotalMensualites refuses a total that is too large; the box keeps its text and focus for
    // another number of months.
    if (!TotalMensualites(montant, mois)) {
        MsgBox(T(kTotalTrop), ui::vbOKOnly | ui::vbExclamation);
        Text2->setFocus();
        return;
    }
    Label2[2]->setText(T(kResteAEncaisser));
    // The total uses the whole months only: 50 at 12.5 months shows 600.
    Label8->setText(Q(FormatPattern(montant.Fois(std::floor(mois)), kMotif)));
    Text2->hide();
    // The date box is prefilled with today's date.
    Text3->setText(Q(m.DateDuJour()));
    EtapeSuivante(nullptr, Text3);
}

// Step 3: the start date, kept as typed.
void EnregisReserve::text3_KeyPress() {
    Label2[3]->setText(T(kDateTapee));
    Label9->setText(Text3->text());
    Text3->hide();
    Toolbar1->setButtonVisible(1, true);
    Toolbar1->setButtonVisible(2, true);
    AttendConfirmation(Toolbar1, 1);
}

// The save: the three values of records 1 to 3, in one transaction. The new
// reserve keeps what the reserve already holds (the left half of its pair) and
// has the whole total still to set aside.
void EnregisReserve::Command18_Click() {
    m.NomMois(m.NumMois);
    const double mois = NombreVirgule(S(Text2->text()));
    std::optional<ReserveEcrite> ecrite;
    // The month table is closed before the write, which goes through BaseOuverte.
    m.FermeTable();
    try {
        // Amount and date are passed as typed; only the months are parsed here.
        ecrite = EcrituresCompte(m.BaseOuverte()).EnregistreReserve(m.NomDuMois, S(Text1->text()), mois, S(Text3->text()));
    } catch (const MontantTropGrand& e) {
        // A total that is too large asks for another number of months, and any other refused part
        // gets RefusMontant. In both cases the screen stays at confirmation.
        if (e.quoi() == MontantTropGrand::Total) MsgBox(T(kTotalTrop), ui::vbOKOnly | ui::vbExclamation);
        else RefusMontant();
        return;
    } catch (const MontantHorsLimite&) {
        MsgBox(T(ui::kHorsLimite), ui::vbOKOnly | ui::vbExclamation);
        return;
    } catch (const db::Error& e) {
        MsgBox(T(kErreurBase) + Q(e.what()), ui::vbOKOnly | ui::vbCritical);
        return;
    }
    // No result means the amount already set aside could not be carried into the new reserve, and
    // nothing was written.
    if (!ecrite) {
        MsgBox(T(kCumulTrop), ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    // m takes the values that were written, not the ones typed.
    m.Reserve1 = ecrite->Reserve1;
    m.Reserve2 = ecrite->Reserve2;
    m.Reserve3 = ecrite->Reserve3;
    OuvreEcran("Reserve");
}

// "Reprendre" reads the stored reserve again and restarts at the monthly amount.
void EnregisReserve::Command19_Click() { Travail_Load(); }

void EnregisReserve::Quitte_Click() { OuvreEcran("Reserve"); }

void EnregisReserve::Toolbar1_ButtonClick(int index) {
    // Indexes follow the order of addButton, and any other index is ignored.
    switch (index) {
        case 1: Command18_Click(); break;
        case 2: Command19_Click(); break;
        case 3: Quitte_Click(); break;
        default: break;
    }
}

QUENZA_SCREEN(EnregisReserve)

}  // namespace plans
