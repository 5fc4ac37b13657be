/*
 * The login screen. Lire points the data folder at the program folder, lists the account files,
 * and opens the account creation when there are none. A grid click opens the chosen file and reads
 * the first Usager row's NumCompte; if that name is acceptable, the file becomes m.BaseCompte and
 * the password box appears. Enter checks the typed password against the Usager rows of that name:
 * a match opens MenuQuenza, and the third refusal, counted in m.Drapeau, ends the program. The
 * toolbar opens the other account screens, the help and the language screen, or quits.
 */
#include "screens/accounts/MotDePasse.h"

#include "screens/accounts/Aide.h"
#include "screens/accounts/GrilleComptes.h"
#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/MotPasse.h"
#include "base/files/Files.h"
#include "desktop/ui/Frame.h"

namespace accounts {

namespace {

using ui::Texte;
const Texte kLegende{"Mot de Passe", "Password"};
const Texte kTitre{" QUENZA FAMILIAL ", " DOMESTIC QUENZA "};
// kBoutons and kImages are read with the same index, so button k + 1 has text kBoutons[k] and
// image kImages[k]; Toolbar1_ButtonClick depends on this order.
const Texte kBoutons[5] = {{"CREER COMPTE", "To CREATE ACCOUNT"},
                           {"SUPPRIMER COMPTE", "To SUPPRESS ACCOUNT"},
                           {"LISEZ MOI", "READ ME"},
                           {"QUITTER", "To LEAVE"},
                           {"LANGUAGE", "LANGUAGE"}};
const char* const kImages[5] = {"creer", "supprimer", "aide", "quitter", "langue"};
const Texte kCodeAcces{"CODE D'ACCES S.V.P.", "CODE OF ACCESS PLEASES"};
const Texte kCliquez{"Cliquez Sur le Compte de Votre Choix", "Click On the Account of Your Choice"};
const Texte kCompteVide{"COMPTE NUMERO ", "ACCOUNT NUMBER "};
const Texte kVide{" VIDE", " EMPTINESS"};
const Texte kMotDePasse{"Mot de Passe, Puis Entrée", "Mot de Passe, Puis Entrée"};
const Texte kRefus{"Accès refusé, Utilisateur ou Mot de Passe Incorrect !!",
                   "Refused access, User or Incorrect password, !!"};
const Texte kTchao{"Accès refusé, Pour la 3° fois TCHAO !!", "Refused access, For the 3° TCHAO times !!"};
const Texte kIllisible{"Ce fichier ne peut pas être ouvert comme un compte : ",
                       "This file cannot be opened as an account: "};

}  // namespace

MotDePasse::MotDePasse(ui::App& app) : Screen(app, "MotDePasse") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 900, 8.25);
    // French captions are set at construction; Lire replaces them with the chosen language's
    // captions through the 1-based setCaption.
    for (int k = 0; k < 5; ++k) Toolbar1->addButton(QString::fromUtf8(kBoutons[k].fr), kImages[k]);
    Label1 = addLabel("Label1", 0, 1150, 12000, 700, 24, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #28509f;");
    Label2 = addLabel("Label2", 2400, 2100, 7200, 500, 12, true);
    Label2->setAlignment(Qt::AlignCenter);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 4140, 2900, 3720, 5200, 10);
    Label3 = addLabel("Label3", 2400, 3400, 7200, 600, 16, true);
    Label3->setAlignment(Qt::AlignCenter);
    Text1 = place(new ui::EntryBox, "Text1", 4200, 4300, 3600, 500, 14);
    Text1->setMaskCharacter(QChar(0xAE));
    Text1->setAlignment(Qt::AlignCenter);

    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &MotDePasse::Toolbar1_ButtonClick);
    PremiersControles({MSFlexGrid1});
    connect(MSFlexGrid1, &ui::FlexGrid::Click, this, &MotDePasse::MSFlexGrid1_Click);
    connect(Text1, &ui::EntryBox::Enter, this, &MotDePasse::Text1_Enter);
}

void MotDePasse::Form_Load() {
    ChargeEcran("QUENZA", {{MSFlexGrid1, {450, 3200}}});
    Lire();
}

void MotDePasse::Lire() {
    Label3->hide();
    Text1->hide();
    // When the program folder is known it replaces the data folder; otherwise the previous value
    // is kept. Either way the path ends with a separator, and the archives folder is derived from
    // it.
    m.DossierDonnees = files::AvecSeparateur(app_.programFolder.empty() ? m.DossierDonnees : app_.programFolder);
    m.DossierArchives = m.DossierDonnees + "Archives/";
    // The language is read before any text goes through T.
    LireLangue();
    auto t = [this](const Texte& x) { return T(x); };

    setWindowTitle(t(kLegende));
    Label1->setText(t(kTitre));
    for (int k = 0; k < 5; ++k) Toolbar1->setCaption(k + 1, t(kBoutons[k]));
    Label2->setText(t(kCodeAcces));
    Label2->setStyleSheet("background-color: rgb(128, 128, 255); color: rgb(0, 255, 0);");
    Label2->setAutoFillBackground(true);
    Toolbar1->hide();
    MSFlexGrid1->clearCells();
    MSFlexGrid1->hide();

    // The grid is filled while hidden and shown, with the toolbar, once it is complete.
    const int comptes = accounts::RemplitGrilleComptes(*MSFlexGrid1, m);
    MSFlexGrid1->show();
    Toolbar1->show();
    Label2->setText(t(kCliquez));
    Label2->show();
    // Drapeau counts refused passwords in Text1_Enter; each listing starts it again at zero.
    m.Drapeau = 0;

    if (comptes == 0) {
        // No account yet: the account creation takes the login's place (it
        // replaces the login in the frame, at start-up as later).
        m.CodeAppel = 22;
        OuvreEcran("Creer");
        m.CodeAppel = 0;
    }
}

void MotDePasse::MSFlexGrid1_Click() {
    MSFlexGrid1->hide();
    const accounts::ChoixCompte choix = accounts::LitChoixCompte(*MSFlexGrid1, m);
    // A heading row, an extra row or an out-of-range row shows its number as empty. The grid is
    // listed again only when Attente returns true.
    if (choix.vide()) {
        Toolbar1->hide();
        Label2->setText(T(kCompteVide) +
                        QString::fromStdString(quenza::TexteNombreLocal(choix.N)) + T(kVide));
        if (!Attente()) return;
        Lire();
        return;
    }

    // The chosen file becomes the open account; a file that cannot serve as
    // one is refused and the previous account stays as it was.
    std::unique_ptr<db::Database> base;
    std::string nom;
    bool lisible = false;
    try {
        // The file is opened into a local, so BaseCompte is replaced only after the first Usager
        // row has given an acceptable name.
        base = db::Database::open(m.DossierDonnees + choix.fichier);
        db::Recordset usager(*base, db::Selection{"Usager", {}});
        // An empty Usager table leaves lisible false, exactly as a database error does.
        if (!usager.EOF_()) {
            usager.MoveFirst();
            nom = usager.Text("NumCompte");
            // The name becomes part of paths: it follows the rule of the names
            // typed at creation.
            lisible = quenza::NomCompteAcceptable(quenza::Trim(nom));
        }
    } catch (const db::Error&) {
        lisible = false;
    }
    if (!lisible) {
        FichierIllisible(choix.fichier);
        return;
    }
    // The current table is closed before the move releases the old database.
    m.FermeTable();
    m.BaseCompte = std::move(base);
    m.NomFichierCompte = choix.fichier;
    // The label keeps the name as stored; Text1_Enter trims it into PrefixeFichier.
    Label3->setText(QString::fromStdString(nom));
    Label3->show();
    Text1->clear();
    Text1->show();
    Label2->setText(T(kMotDePasse));
    Text1->setFocus();
}

void MotDePasse::FichierIllisible(const std::string& fichier) {
    MsgBox(T(kIllisible) + QString::fromStdString(fichier), ui::vbExclamation);
    // When Courant() returns false, the accounts are not listed again.
    if (!Courant()) return;
    Lire();
}

void MotDePasse::Text1_Enter() {
    m.PrefixeFichier = quenza::Trim(Label3->text().toStdString());
    // The typed text is upper-cased and trimmed before VerifieMotPasse compares it with each
    // stored Passe.
    const std::string motPasse = quenza::Trim(quenza::Majuscules(Text1->text().toStdString()));

    bool trouve = false;
    double mois = 1;
    try {
        // With no account open, the same refusal as for a database error follows.
        if (!m.BaseCompte) throw db::Error(-1, "no account open");
        db::Recordset usager(*m.BaseCompte, db::Selection{"Usager", {{"NumCompte", m.PrefixeFichier}}});
        // Every Usager row of that account name is tried; the first whose password matches becomes
        // NumCompteActif.
        for (usager.MoveFirst(); !usager.EOF_(); usager.MoveNext()) {
            if (quenza::VerifieMotPasse(motPasse, usager.Text("Passe"))) {
                trouve = true;
                m.NumCompteActif = usager.Text("NumCompte");
                break;
            }
        }
        // The opening month is read only after a match; otherwise mois stays 1 and is unused.
        if (trouve) mois = quenza::MoisOuverture(*m.BaseCompte);
    } catch (const db::Error&) {
        FichierIllisible(m.NomFichierCompte);
        return;
    }

    if (trouve) {
        m.NumMois = mois;
        m.NomMois(m.NumMois);
        OuvreEcran("MenuQuenza");
        return;
    }
    // Drapeau goes 1, 2, 3: the first two refusals clear the box for another try, and the third
    // ends the program.
    ++m.Drapeau;
    if (m.Drapeau >= 3) {
        MsgBox(T(kTchao), ui::vbCritical);
        FinProgramme();
        return;
    }
    MsgBox(T(kRefus), ui::vbCritical);
    Text1->clear();
    Text1->setFocus();
}

void MotDePasse::Toolbar1_ButtonClick(int index) {
    // Indices are 1-based and follow kBoutons: 1 creates, 2 deletes, 3 opens the help, 4 quits, 5
    // changes the language.
    switch (index) {
        case 1: OuvreEcran("Creer"); break;
        case 2: OuvreEcran("Supprime"); break;
        case 3:
            accounts::AfficheAide(app_);
            break;
        case 4: Quitte(); break;
        case 5:
            // CodeAppel is set to 44 before the language screen opens and is not reset here.
            m.CodeAppel = 44;
            OuvreEcran("Language");
            break;
        default: break;
    }
}

void MotDePasse::Quitte() { FinProgramme(); }

QUENZA_SCREEN(MotDePasse)

}  // namespace accounts
