#include "screens/entries/MoisEnCours.h"

#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/HandOff.h"
#include "core/RappelSauvegarde.h"
#include "desktop/ui/Pictures.h"

namespace entries {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kMoisIllisible{"Le mois en cours ne peut pas être lu : le fichier du compte est abîmé.",
                           "The month in progress cannot be read: the account file is damaged."};
const Texte kTitre{"Mois En Cours", "Month in progress"};
const Texte kBandeau{" QUENZA FAMILIAL ", " DOMESTIC QUENZA "};
const Texte kMoisEnCours{"Mois En Cours  ", "Month in progress  "};
const Texte kFrancs{"Montant en Francs", "Going up in £"};

struct Bouton {
    Texte texte;
    const char* cible;  // the screen it opens ("" for the buttons handled here)
};

// Buttons 1 to 12 of the toolbar.
const Bouton kBoutons[12] = {
    {{"VOIR COMPTE", "To SEE ACCOUNT"}, "CompteEncours"},
    {{"VOIR THEME", "To SEE THEME"}, "Theme"},
    {{"VOIR RUBRIQUES", "To SEE CATEGORIES"}, "LireRubriques"},
    {{"ENTREE / SORTIE", "ENTERED / EXIT"}, "BanqueUn"},
    {{"ENREG. PAIEMENT", "To RECORD PAYMENT"}, "EnregisUn"},
    {{"PRELEVEMENT", "TAKING"}, "Prevision"},
    {{"MODIF. PAIEMENT", "MODIF. PAYMENT"}, "ModifCheque"},
    {{"TRANSFERT", "TRANSFER"}, "Mouvement"},
    {{"SAUVE", "SAVE"}, "Sauvegarde"},
    {{"QUITTER", "To LEAVE"}, ""},
    {{"CONVERTISSEUR", "CONVERTER"}, ""},
    {{"RESERVE", "RESERVE"}, "Reserve"},
};

}  // namespace

MoisEnCours::MoisEnCours(ui::App& app) : Screen(app, "MoisEnCours") {
    // Twelve captions share the width of the screen: the toolbar puts them on
    // two lines and shrinks them as far as they need.
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930);
    for (const auto& b : kBoutons)
        Toolbar1->addButton(QString::fromUtf8(b.texte.fr), QString::fromUtf8(b.cible[0] ? b.cible : b.texte.fr));
    Label1 = addLabel("Label1", 2400, 1500, 7200, 900, 24, true);
    Label1->setAlignment(Qt::AlignCenter);
    // Navy blue, set in the label's colours (a style sheet would have it
    // drawn again at every painting).
    QPalette bleu = Label1->palette();
    bleu.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Label1->setPalette(bleu);
    Image1 = place(new ui::ImageReduite, "Image1", 5100, 2700, 1800, 1800);
    Image1->setScaledContents(true);  // follows the screen's scale
    Image1->setPixmap(ui::Pictures::logo(2 * px(1800)));
    Image1->setAlignment(Qt::AlignCenter);
    Label8 = addLabel("Label8", 1200, 4900, 9600, 600, 16, true);
    Label8->setAlignment(Qt::AlignCenter);
    Label7 = addLabel("Label7", 1200, 5800, 9600, 500, 14, true);
    Label7->setAlignment(Qt::AlignCenter);
    Label6 = addLabel("Label6", 1200, 6600, 9600, 500, 12);
    Label6->setAlignment(Qt::AlignCenter);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &MoisEnCours::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 10);
}

void MoisEnCours::Form_Load() {
    ChargeEcran("QUENZA");
    // What the screens opened from here read: the month in progress of the
    // open account's file (its own year, which in January may not be today's).
    const bool encour = quenza::EcrireEncour(m.Fichier("Encour"));
    const bool contexte = encour && quenza::EcrireContexteMois(m.Fichier("Lire.ruv"), {"ENCOUR", m.NumMois, m.AnneeFichier()});

    LireLangue();
    if (!contexte) {
        // The screens opened from here would read a stale context: back to the menu.
        MsgBox(T(kNonEcrit) + (encour ? "Lire.ruv" : "Encour"), ui::vbOKOnly | ui::vbExclamation);
        OuvreEcran("MenuQuenza");
        return;
    }
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    for (int k = 1; k <= 12; ++k) Toolbar1->setCaption(k, T(kBoutons[k - 1].texte));

    m.NomMois(m.NumMois);
    const bool lisible = m.LireEnTeteMois(m.NomDuMois);
    // A month that cannot be read shows no balance (not the one of another
    // month or account).
    if (!lisible) m.ResteCompte.clear();
    m.ResteCompte = quenza::PointDecimal(m.ResteCompte);
    const auto solde = quenza::LitMontantPoint(m.ResteCompte);

    Label8->setVisible(true);
    Label8->setText(lisible ? QString::fromStdString(m.NumCompteActif + "   " +
                                                     quenza::FormatPattern(solde, "### ### ### ##0.00 €"))
                            : Q(m.NumCompteActif) + "   " + T(kMoisIllisible));
    Label7->setText(T(kMoisEnCours) + Q(m.NomDuMois));
    Label6->setText(QString::fromStdString(m.DateLongue()));
    show();
}

void MoisEnCours::Toolbar1_ButtonClick(int index) {
    if (index < 1 || index > 12) return;
    if (index == 10) return Command1_Click();
    if (index == 11) return Conver_Click();
    OuvreEcran(kBoutons[index - 1].cible);
}

// Quit: the backup screen when the last backup is more than ten days old (or
// its date cannot be read), otherwise the main menu.
void MoisEnCours::Command1_Click() {
    const std::string s = quenza::LireDateSauvegarde(m.Fichier("Sauve.ruv"));
    OuvreEcran(quenza::RappelSauvegarde(s, Francais(), m.Aujourdhui()) ? "Sauvegarde" : "MenuQuenza");
}

void MoisEnCours::Conver_Click() {
    // A balance that is no amount converts to no figure.
    const auto solde = quenza::LitMontantPoint(m.ResteCompte);
    const auto produit = solde ? quenza::EnFrancs(*solde, Francais()) : std::nullopt;
    MsgBox(produit ? Q(quenza::TexteNombre(*produit)) : QString(), ui::vbOKOnly, T(kFrancs));
}

QUENZA_SCREEN(MoisEnCours)

}  // namespace entries
