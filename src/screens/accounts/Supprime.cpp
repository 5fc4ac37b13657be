/*
 * Account deletion. Lire lists the account files. A click on a row opens that file and keeps its
 * first Usager NumCompte in m.PrefixeFichier, then asks for confirmation in Text1. Any answer not
 * starting with "N" moves to the password in Text2, and m.Drapeau counts the attempts, three at
 * most. A matching password releases the database, deletes the file and returns to the login.
 * Retour returns to the login at any time.
 */
#include "screens/accounts/Supprime.h"

#include "screens/accounts/GrilleComptes.h"
#include "core/Conventions.h"
#include "core/MotPasse.h"
#include "base/files/Files.h"
#include "desktop/ui/Pictures.h"

namespace accounts {

namespace {

using ui::Texte;
const Texte kCaption{"Supprimer un Compte", "To suppress an Account"};
const Texte kRetour{"Retour Menu", "Return Menu"};
const Texte kCliquez{"CLIQUEZ SUR LE N° A SUPPRIMER", "CLICK ON THE NUMBER TO to SUPPRESS"};
const Texte kNumero{" COMPTE NUMERO ", " ACCOUNT NUMBER "};
const Texte kQuestion{" VA ÊTRE SUPPRIMER O/N ", " GOING SUPPRESS O=Yes/N "};
const Texte kGarde{" NE SERA PAS SUPPRIMER ", "  NE BE SUPPRESS "};
const Texte kPasse{" Mot de passe du Compte ", " Password of the Account "};
const Texte kRefus{"Accès refusé, Mot de Passe Incorrect !!", "Refused access, Incorrect password, !!"};
const Texte kTchao{"Accès refusé, Pour la 3° fois TCHAO !!", "Refused access, For the 3° TCHAO times, !!"};
const Texte kPatientez{" PATIENTEZ JE SUPPRIME VOS FICHIERS ", " EXERCISE PATIENCE I SUPPRESS YOUR FILES "};
// The empty row, as the other account screens answer it.
const Texte kVideNumero{"COMPTE NUMERO ", "ACCOUNT NUMBER "};
const Texte kVide{" VIDE", " EMPTINESS"};
const Texte kNonSupprime{"LE FICHIER NE PEUT PAS ETRE SUPPRIME : ", "THE FILE CANNOT BE SUPPRESSED: "};

}  // namespace

Supprime::Supprime(ui::App& app) : ui::Screen(app, "Supprime") {
    Label1 = addLabel("Label1", 1500, 500, 9000, 700, 20, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = addLabel("Label2", 300, 1400, 11400, 450, 11, true);
    Label2->setAlignment(Qt::AlignCenter);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 4150, 2100, 3700, 4800, 10);
    Text1 = place(new ui::EntryBox, "Text1", 5600, 2200, 800, 420, 12);
    Text2 = place(new ui::EntryBox, "Text2", 4500, 2200, 3000, 420, 12);
    Text2->setMaskCharacter(QChar(0xAE));
    Image1 = place(new ui::ImageReduite, "Image1", 9000, 5600, 1800, 1800);
    Image1->setScaledContents(true);  // follows the screen's scale
    // The logo pixmap is made at twice the image's scaled size, and setScaledContents fits it to
    // the label.
    Image1->setPixmap(ui::Pictures::logo(2 * px(1800)));
    Retour = place(new QPushButton, "Retour", 5000, 7600, 2000, 500, 10);

    connect(MSFlexGrid1, &ui::FlexGrid::Click, this, &Supprime::MSFlexGrid1_Click);
    connect(Text1, &ui::EntryBox::Enter, this, &Supprime::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &Supprime::Text2_KeyPress);
    connect(Retour, &QPushButton::clicked, this, &Supprime::Retour_Click);
    PremiersControles({MSFlexGrid1});
    BoutonRetour(Retour);
}

void Supprime::Form_Load() {
    MSFlexGrid1->setCols(2);
    ChargeEcran("QUENZA", {{MSFlexGrid1, {450, 3100}}});
    Lire();
}

void Supprime::Lire() {
    LireLangue();
    setWindowTitle(T(kCaption));
    Label1->setText(" QUENZA ");
    Retour->setText(T(kRetour));
    accounts::RemplitGrilleComptes(*MSFlexGrid1, m);
    MSFlexGrid1->show();
    Text1->hide();
    Text2->hide();
    Label2->setText(T(kCliquez));
}

void Supprime::MSFlexGrid1_Click() {
    const auto choix = accounts::LitChoixCompte(*MSFlexGrid1, m);
    if (choix.vide()) {
        // A row without an account name opens nothing.
        MSFlexGrid1->hide();
        // The grid stays hidden until Attente returns true and Lire lists it again.
        Label2->setText(T(kVideNumero) + QString::number(choix.N) + T(kVide));
        if (!Attente()) return;
        Lire();
        return;
    }
    N = choix.N;
    Nom = choix.nom;
    // NomFichierArchive names the chosen file until CreerFiche deletes it through m.Fichier.
    m.NomFichierArchive = choix.fichier;
    try {
        // Any open table is closed before BaseCompte is replaced by the chosen file.
        m.FermeTable();
        m.BaseCompte = db::Database::open(m.Fichier(m.NomFichierArchive));
        auto& usager = m.OuvreTable(db::Selection{"Usager", {}});
        usager.MoveFirst();
        // An empty Usager table leaves PrefixeFichier empty; the password step then finds no row
        // and compares against an empty text.
        m.PrefixeFichier = usager.EOF_() ? std::string() : quenza::Trim(usager.Text("NumCompte"));
    } catch (const db::Error& e) {
        ErreurBase(e);
        Lire();
        return;
    }
    // The table is closed, but BaseCompte stays open on the chosen file for the password step.
    m.FermeTable();
    MSFlexGrid1->hide();
    const QString dq = "\"";
    Label2->setText(T(kNumero) + QString::number(N) + "  " + dq + Nom + dq +
                    T(kQuestion));
    // The box starts at "N", so pressing Enter alone keeps the account.
    Text1->setText("N");
    EtapeSuivante(nullptr, Text1);
}

void Supprime::text1_KeyPress() {
    Text1->hide();
    const QString premier = Text1->text().left(1);
    // Only the first character counts: text starting with "N" keeps the account, and any other
    // text, empty included, goes on to the password. When the account is kept, the grid stays
    // hidden, leaving Retour as the way out.
    if (premier == "N") {
        Label2->setText(T(kNumero) + QString::number(N) + T(kGarde));
        return;
    }
    // Each confirmation gives three password attempts again.
    m.Drapeau = 0;
    Label2->setText(T(kPasse) + "\"" + Nom + "\" ");
    Text2->clear();
    EtapeSuivante(nullptr, Text2);
}

void Supprime::Text2_KeyPress() {
    Text2->hide();
    const std::string tape = quenza::Trim(Text2->text().toStdString());
    std::string protege;
    try {
        auto& usager = m.OuvreTable(db::Selection{"Usager", {{"NumCompte", m.PrefixeFichier}}});
        usager.MoveFirst();
        // This is the trimmed stored password of the first matching row; with no row it stays
        // empty.
        if (!usager.EOF_()) protege = quenza::Trim(usager.Text("Passe"));
    } catch (const db::Error& e) {
        ErreurBase(e);
        Lire();
        return;
    }
    m.FermeTable();
    // Drapeau counts every attempt before the check, so a match on the third attempt still
    // deletes, while a third miss ends the program.
    ++m.Drapeau;
    if (quenza::VerifieMotPasse(tape, protege)) {
        CreerFiche();
        return;
    }
    if (m.Drapeau >= 3) {
        MsgBox(T(kTchao), ui::vbOKOnly | ui::vbCritical);
        FinProgramme();
        return;
    }
    MsgBox(T(kRefus), ui::vbOKOnly | ui::vbCritical);
    Text2->clear();
    EtapeSuivante(nullptr, Text2);
}

void Supprime::CreerFiche() {
    Label2->setText(T(kPatientez));
    Label2->show();
    // repaint draws the waiting text before the deletion runs.
    Label2->repaint();
    m.FermeTable();
    // The database on the file is released before the file itself is deleted.
    m.BaseCompte.reset();
    // A failed delete is reported and the accounts are listed again; the account stays closed.
    if (!files::Supprime(m.Fichier(m.NomFichierArchive))) {
        MsgBox(T(kNonSupprime) + QString::fromStdString(m.NomFichierArchive),
               ui::vbOKOnly | ui::vbCritical);
        Lire();
        return;
    }
    // After a delete, the login lists the remaining files.
    OuvreEcran("MotDePasse");
}

void Supprime::Retour_Click() { OuvreEcran("MotDePasse"); }

QUENZA_SCREEN(Supprime)

}  // namespace accounts
