/*
 * The main menu: a column of thirteen buttons beside the date, the month in progress and the
 * active account's balance, plus two prompt chains typed into entry boxes. Lire resets the screen
 * and reads the balance from the month's first record; with no account number Avertir hides the
 * month buttons. "Reprendre un Mois" asks a month in Text1, then resumes it in the base and opens
 * MotDePasse. "Consulter un Mois" asks a month in Text2, E or A in Text3 and, for archives, a year
 * in Text4; Command4_Suite then writes Encour and opens MoisConsulter. Both prompts can be open at
 * once, and Disposition then splits the prompt line between Label2 and Label5.
 */
#include "screens/mainmenu/MenuQuenza.h"

#include <QBoxLayout>
#include <cmath>

#include "screens/accounts/Aide.h"
#include "desktop/ui/Ouverture.h"
#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/HandOff.h"
#include "core/TableMois.h"
#include "desktop/ui/Frame.h"
#include "desktop/ui/Pictures.h"

namespace mainmenu {

namespace {

// The screen's texts, French then English.
using ui::Texte;
const Texte kMoisIllisible{"Le mois en cours ne peut pas être lu : le fichier du compte est abîmé.",
                           "The month in progress cannot be read: the account file is damaged."};
const Texte kTitre{" QUENZA FAMILIAL ", " DOMESTIC QUENZA "};
const Texte kMoisEnCours{"Mois En Cours ", "Month in progress "};
const Texte kCompte{"Compte ", "Account "};
const Texte kVide{"CE COMPTE EST VIDE, A CREER", "THIS ACCOUNT is EMPTY, TO to CREATE"};
const Texte kRecommencez{"RECOMMENCEZ", "RESTART"};
const Texte kReprendre{"MOIS A REPRENDRE", "MONTH TO to TAKE"};
const Texte kConsulter{"MOIS A CONSULTER", "MONTH TO to CONSULT"};
const Texte kChoix{"E = EN COURS / A = ARCHIVE", "E = IN PROGRESS / A = ARCHIVE"};
const Texte kAnnee{"ANNEE CONCERNEE", "CONCERNED YEAR"};
const Texte kMoisRefuse{"LE MOIS EST UN NOMBRE DE 1 A 12", "THE MONTH IS A NUMBER FROM 1 TO 12"};
const Texte kAnneeRefusee{"L'ANNEE S'ECRIT AVEC QUATRE CHIFFRES", "THE YEAR IS WRITTEN WITH FOUR DIGITS"};
const Texte kErreurFichier{"Erreur de fichier ", "File error "};
const Texte kSansSite{"La page web ne peut pas être ouverte : aucun navigateur ne sait ouvrir ",
                      "The web page cannot be opened: no browser can open "};
const Texte kFrancs{"Montant en Francs", "Going up in \xC2\xA3"};
const Texte kBoutons[13] = {
    {"Mois en Cours", "Month in progress"},      {"Mois Suivant", "Following month"},
    {"Reprendre un Mois", "To take one Month"},  {"Consulter un Mois", "To consult one Month"},
    {"Changer Rubrique", "To change Category"},  {"Changer De Compte", "To change Account"},
    {"Changer Mot De Passe", "To change password"}, {"Voir Theme", "To see Theme"},
    {"Voir 12 Mois", "To see 12 Months"},        {"Quitter", "To leave"},
    {"Convertir", "To convert"},                 {"Lisez Moi", "Read Me"},
    {"Ostrel", "Ostrel"}};
// Picture names for the buttons, in the same order as kBoutons.
const char* const kImages[13] = {"Mois", "Suivant", "Reprendre", "Consulter", "Rubrique", "Compte", "Passe",
                                 "Theme", "Douze", "Quitter", "Francs", "Aide", "Ostrel"};

}  // namespace

MenuQuenza::MenuQuenza(ui::App& app) : ui::Screen(app, "MenuQuenza") {
    // The thirteen buttons stand in a column on the left, so that every
    // caption is read whole.
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 2700, 9000, 8);
    // The column is set only when the toolbar's layout is a box layout; any other layout is left
    // as it is.
    if (auto* colonne = qobject_cast<QBoxLayout*>(Toolbar1->layout())) colonne->setDirection(QBoxLayout::TopToBottom);
    for (int k = 0; k < 13; ++k) {
        Toolbar1->addButton(QString::fromUtf8(kBoutons[k].fr), kImages[k]);
        // Text beside the icon and an expanding width let each button fill the column.
        Toolbar1->button(k + 1)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        Toolbar1->button(k + 1)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    Label1 = addLabel("Label1", 2900, 900, 9000, 700, 20, true);
    Label1->setAlignment(Qt::AlignCenter);
    Image1 = place(new ui::ImageReduite, "Image1", 6200, 1900, 2400, 2400);
    Image1->setScaledContents(true);  // follows the screen's scale
    Image1->setPixmap(ui::Pictures::logo(2 * px(2400)));
    Image1->setAlignment(Qt::AlignCenter);
    Label2 = addLabel("Label2", 2900, 4700, 9000, 500, 12, true);
    Label2->setAlignment(Qt::AlignCenter);
    // Each answer box stands under the prompt that asks it (its text centred).
    // A second prompt opened over the first shows beside it, in Label5.
    Text1 = place(new ui::EntryBox, "Text1", 6800, 5400, 1200, 420, 12);
    // Text2 to Text4 start at Text1's place; Disposition moves each sideways under its own prompt,
    // so both prompt boxes can show at once without overlapping.
    Text2 = place(new ui::EntryBox, "Text2", 6800, 5400, 1200, 420, 12);
    Text3 = place(new ui::EntryBox, "Text3", 6800, 5400, 1200, 420, 12);
    Text4 = place(new ui::EntryBox, "Text4", 6800, 5400, 1200, 420, 12);
    Label3 = addLabel("Label3", 2900, 6600, 9000, 500, 14, true);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = addLabel("Label4", 2900, 7300, 9000, 500, 14, true);
    Label4->setAlignment(Qt::AlignCenter);
    // Label5 starts on Label2's place and shows only when both prompts are open.
    Label5 = addLabel("Label5", 2900, 4700, 9000, 500, 12, true);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->hide();

    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &MenuQuenza::Toolbar1_ButtonClick);
    connect(Text1, &ui::EntryBox::Enter, this, &MenuQuenza::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &MenuQuenza::Text2_KeyPress);
    connect(Text3, &ui::EntryBox::Enter, this, &MenuQuenza::text3_KeyPress);
    connect(Text4, &ui::EntryBox::Enter, this, &MenuQuenza::text4_KeyPress);
}

void MenuQuenza::Form_Load() {
    ChargeEcran("QUENZA");
    // Kept once, after ChargeEcran has placed the screen, so Disposition can always rebuild the
    // prompt line from it even after splitting it.
    PlaceInvite = Label2->geometry();
    Lire();
}

void MenuQuenza::Lire() {
    LireLangue();
    if (app_.frame) app_.frame->setWindowTitle("Menu Quenza");
    Label1->setText(T(kTitre));
    for (int k = 0; k < 13; ++k) Toolbar1->setCaption(k + 1, T(kBoutons[k]));

    Image1->show();
    for (auto* box : {Text1, Text2, Text3, Text4}) box->hide();
    // With both prompts forgotten, Disposition puts Label2 back on the whole prompt line and hides
    // Label5.
    InviteReprise = InviteConsult = nullptr;
    Label5->clear();
    Disposition();
    // Only buttons 1 to 12 are touched; button 13 keeps its state.
    for (int k = 1; k <= 12; ++k) Toolbar1->setButtonEnabled(k, true);

    // The date line keeps the French order in both languages, with the names
    // of the language in force.
    const auto aujourdhui = m.Aujourdhui();
    if (Francais()) {
        LigneDate = QString::fromStdString(quenza::DateLongue(aujourdhui, true));
    } else {
        const QStringList mots = QString::fromStdString(quenza::DateLongue(aujourdhui, false)).split(' ');
        // A four-word English date w0 w1 w2 w3 is shown as w2 w1 w0 w3; any other word count is
        // shown unchanged.
        LigneDate = mots.size() == 4 ? mots[2] + " " + mots[1] + " " + mots[0] + " " + mots[3] : mots.join(' ');
    }
    Label2->setText(LigneDate);

    m.NomMois(m.NumMois);
    Label3->setText(T(kMoisEnCours) + QString::fromStdString(m.NomDuMois));

    // The balance of the month in progress; a table without record leaves the
    // balance text as it was. One that cannot be read shows no balance at all
    // (not the one of another month or account).
    // Read from the month's first record and its count, as the hub reads it:
    // not the month's rows.
    bool lisible = true;
    // Any open table is closed before the base is read.
    m.FermeTable();
    try {
        auto& base = m.BaseOuverte();
        const quenza::EnTeteBrute entete = quenza::LitEnTeteBrute(base, m.NomDuMois);
        // A month with no record keeps the previous ResteCompte; a missing Reste becomes an empty
        // balance.
        if (db::RecordCount(base, m.NomDuMois) > 0) m.ResteCompte = entete.Reste.value_or(std::string());
    } catch (const db::Error&) {
        lisible = false;
    }

    // The account check comes after the read: without an account number the balance is not shown
    // and Avertir hides the buttons.
    if (quenza::Trim(m.NumCompteActif).empty()) {
        Avertir();
        return;
    }
    if (!lisible) {
        m.ResteCompte.clear();
        Label4->setText(T(kCompte) + QString::fromStdString(m.NumCompteActif) + "   " + T(kMoisIllisible));
        return;
    }

    // The decimal separator is turned into a point before the amount is parsed.
    m.ResteCompte = quenza::PointDecimal(m.ResteCompte);
    const auto solde = quenza::LitMontantPoint(m.ResteCompte);
    const std::string montant = quenza::FormatMontant(solde);  // euros in both languages
    Label4->setText(T(kCompte) + QString::fromStdString(m.NumCompteActif) + "   " +
                    QString::fromStdString(montant));
}

void MenuQuenza::Avertir() {
    // Buttons 1 to 12 are hidden; button 13 stays.
    for (int k = 1; k <= 12; ++k) Toolbar1->setButtonVisible(k, false);
    Label3->setText(T(kVide));
    Label4->setText(T(kRecommencez));
}

void MenuQuenza::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command1(); break;
        case 2: Command2(); break;
        case 3: Command3(); break;
        case 4: Command4(); break;
        // Button numbers follow kBoutons, but handler names do not: button 5, "Changer Rubrique",
        // runs Command11.
        case 5: Command11(); break;
        case 6: Command10(); break;
        case 7: Command9(); break;
        case 8: Command6(); break;
        case 9: Command7(); break;
        case 10: Command8(); break;
        case 11: Convertir(); break;
        case 12:
            accounts::AfficheAide(app_);
            break;
        case 13:
            ui::OuvrePage(app_, app_.siteAddress, T(kSansSite) + app_.siteAddress);
            break;
        default: break;
    }
}

void MenuQuenza::Command1() {
    // Encour must be written before the hub opens; on failure the menu stays.
    if (!quenza::EcrireEncour(m.Fichier("Encour"))) {
        MsgBox(T(kErreurFichier) + "Encour", ui::vbOKOnly | ui::vbCritical);
        return;
    }
    OuvreEcran("MoisEnCours");
}

void MenuQuenza::Command2() { OuvreEcran("MoisSuivant"); }

void MenuQuenza::Command3() {
    Image1->hide();
    // The prompt label is made once and reused while it stays open; Invite is given the other
    // prompt, or null.
    if (!InviteReprise) InviteReprise = Invite(InviteConsult);
    InviteReprise->setText(T(kReprendre));
    // Month 1 is proposed.
    Text1->setText("1");
    Disposition();
    EtapeSuivante(nullptr, Text1);
}

void MenuQuenza::Disposition() {
    const bool deux = InviteReprise && InviteConsult;
    QRect gauche = PlaceInvite, droite = PlaceInvite;
    if (deux) {
        // Two halves of the prompt line with a gap between. Each grows upwards
        // into the picture's place (hidden while a prompt is open), so that a
        // long prompt takes two lines, its last one just above its box.
        const int ecart = PlaceInvite.height() / 2;
        const int largeur = (PlaceInvite.width() - ecart) / 2;
        gauche = QRect(PlaceInvite.left(), PlaceInvite.top() - PlaceInvite.height(), largeur,
                       2 * PlaceInvite.height());
        droite = gauche.translated(PlaceInvite.width() - largeur, 0);
    }
    for (QLabel* invite : {Label2, Label5}) {
        invite->setWordWrap(deux);
        invite->setAlignment(deux ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignCenter);
    }
    Label2->setGeometry(gauche);
    Label5->setGeometry(droite);
    Label5->setVisible(deux);
    auto sous = [](QLabel* invite, ui::EntryBox* boite) {
        // Centres the box under its prompt: a prompt centred at x 450 and a box 120 wide give a
        // left edge of 450 - 59 = 391.
        boite->move(invite->geometry().center().x() - (boite->width() - 1) / 2, boite->y());
    };
    if (InviteReprise) sous(InviteReprise, Text1);
    if (InviteConsult)
        for (auto* box : {Text2, Text3, Text4}) sous(InviteConsult, box);
}

int MenuQuenza::MoisSaisi(const QString& texte) {
    const double v = quenza::ValeurTexte(texte.toStdString());
    // Only whole numbers from 1 to 12 pass: 3 gives 3, while 2.5 or 13 give 0.
    return v >= 1 && v <= 12 && v == std::floor(v) ? static_cast<int>(v) : 0;
}

void MenuQuenza::MoisRefuse() { MsgBox(T(kMoisRefuse), ui::vbOKOnly | ui::vbExclamation); }

void MenuQuenza::text1_KeyPress() {
    const QString texte = Text1->text();
    // Enter on an empty box cancels the prompt and redraws the menu.
    if (texte.isEmpty()) {
        Lire();
        return;
    }
    const int mois = MoisSaisi(texte);
    if (mois == 0) {
        MoisRefuse();
        // A refused month reopens the prompt with 1 proposed.
        Command3();
        return;
    }
    try {
        m.FermeTable();
        // On a database error the message shows and the menu stays.
        quenza::ReprendMois(m.BaseOuverte(), mois);
    } catch (const db::Error& e) {
        ErreurBase(e, kErreurFichier);
        return;
    }
    OuvreEcran("MotDePasse");
}

void MenuQuenza::Command4() {
    Image1->hide();
    for (auto* box : {Text3, Text4}) box->hide();  // the prompt starts again at the month
    if (!InviteConsult) InviteConsult = Invite(InviteReprise);
    InviteConsult->setText(T(kConsulter));
    Text2->setText("1");
    Disposition();
    EtapeSuivante(nullptr, Text2);
}

void MenuQuenza::Text2_KeyPress() {
    // Enter on a box whose prompt Lire has closed does nothing.
    if (!InviteConsult) return;
    // The month stays in Text2; Command4_Suite reads it again at the end of the chain.
    if (MoisSaisi(Text2->text().trimmed()) == 0) {
        MoisRefuse();
        Command4();
        return;
    }
    InviteConsult->setText(T(kChoix));
    Text2->hide();
    // "E" (month in progress) is proposed.
    Text3->setText("E");
    EtapeSuivante(nullptr, Text3);
}

QString MenuQuenza::AnneeProposee() const {
    std::string annee = m.AnneeFichier();
    if (annee.empty()) annee = quenza::Annee(m.Aujourdhui());
    // The proposed year is one less than the file's year, or than today's year when the file gives
    // none: a year N proposes N - 1.
    return QString::number(static_cast<int>(quenza::ValeurTexte(annee)) - 1);
}

void MenuQuenza::text3_KeyPress() {
    if (!InviteConsult) return;
    Text3->hide();
    // Only the first letter counts, in any case: "a" or "Archive" lead to the year step, anything
    // else, even empty, to the month in progress.
    if (Text3->text().left(1).toUpper() == "A") {
        InviteConsult->setText(T(kAnnee));
        Text4->setText(AnneeProposee());
        EtapeSuivante(nullptr, Text4);
    } else {
        InviteConsult->clear();
        Command4_Suite();
    }
}

void MenuQuenza::text4_KeyPress() {
    if (!InviteConsult) return;
    const QString annee = Text4->text().trimmed();
    // An empty year is accepted; Command4_Suite then uses the proposed one.
    if (!annee.isEmpty() && !quenza::AnneeValide(annee.toStdString())) {
        MsgBox(T(kAnneeRefusee), ui::vbOKOnly | ui::vbExclamation);
        InviteConsult->setText(T(kAnnee));
        Text4->setText(AnneeProposee());
        EtapeSuivante(nullptr, Text4);
        return;
    }
    InviteConsult->clear();
    Text4->hide();
    Command4_Suite();
}

void MenuQuenza::Command4_Suite() {
    // The month box may have been changed without Enter while another box of
    // the prompt was open: it is checked again here.
    const int mois = MoisSaisi(Text2->text().trimmed());
    if (mois == 0) {
        MoisRefuse();
        for (auto* box : {Text3, Text4}) box->hide();
        Command4();
        return;
    }
    bool ecrit;
    // An archive is written with the month and a year, the month in progress with the month and
    // m.NumMois.
    if (Text3->text().left(1).toUpper() == "A") {
        QString annee = Text4->text().trimmed();
        if (annee.isEmpty()) annee = AnneeProposee();
        ecrit = quenza::EcrireEncourArchive(m.Fichier("Encour"), mois, annee.toStdString());
    } else {
        ecrit = quenza::EcrireEncourConsult(m.Fichier("Encour"), mois, m.NumMois);
    }
    // On a failed write the menu is drawn afresh, closing both prompts.
    if (!ecrit) {
        MsgBox(T(kErreurFichier) + "Encour", ui::vbOKOnly | ui::vbCritical);
        Lire();
        return;
    }
    OuvreEcran("MoisConsulter");
}

void MenuQuenza::Command6() { OuvreEcran("MoisThem"); }

void MenuQuenza::Command7() { OuvreEcran("VoirDouze"); }

void MenuQuenza::Command8() { FinProgramme(); }

// The account base is dropped before the next screen opens, so it no longer holds the open
// account.
void MenuQuenza::Command9() {
    m.FermeTable();
    m.BaseCompte.reset();
    OuvreEcran("Code");
}

void MenuQuenza::Command10() {
    m.FermeTable();
    m.BaseCompte.reset();
    OuvreEcran("MotDePasse");
}

void MenuQuenza::Command11() { OuvreEcran("RubriqueVoir"); }

void MenuQuenza::Convertir() {
    // A balance that is no amount converts to no figure.
    const auto solde = quenza::LitMontantPoint(m.ResteCompte);
    const auto francs = solde ? quenza::EnFrancs(*solde, Francais()) : std::nullopt;
    // " Fr." is added even without a figure, so a balance that is no amount shows only "  Fr.".
    Tampon = (francs ? Q(quenza::TexteNombreTrim(*francs)) : QString()) + "  Fr.";
    MsgBox(Tampon, ui::vbOKOnly, T(kFrancs));
}

QUENZA_SCREEN(MenuQuenza)

}  // namespace mainmenu
