/*
 * Runs the password-change screen in steps, each hiding the last. Lire lists the accounts in the
 * grid; a click on an empty slot shows a message and relists, otherwise Text2 takes the old
 * password, which is checked against the protected value in the Usager table of the chosen account
 * file. A wrong password leads to FinProgramme. Text3 then takes the new password, which is
 * protected and written to the open database; the account number it returns, and its opening
 * month, become the active account before MenuQuenza opens. Database errors relist the accounts.
 */
#include "screens/accounts/Code.h"

#include "screens/accounts/GrilleComptes.h"
#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/MotPasse.h"
#include "desktop/ui/Frame.h"

namespace accounts {

namespace {

using ui::Texte;
const Texte kTitre{" QUENZA FAMILIAL ", " DOMESTIC QUENZA "};
const Texte kCliquez{"CLIQUEZ SUR LE N° QUE VOUS DESIREZ MODIFIER LE MOT DE PASSE",
                     "CLICK ON THE N° THAT YOU WANT to MODIFY"};
const Texte kAncien{"ANCIEN MOT DE PASSE DE ", "OLD WORD OF PASSES OF "};
const Texte kNumero{"COMPTE NUMERO ", "ACCOUNT NUMBER "};
const Texte kVide{" VIDE", " EMPTINESS"};
const Texte kMauvais{"  CODE MAUVAIS", "  BAD CODE"};
const Texte kNouveau{"NOUVEAU MOT DE PASSE", "NEW WORD OF PASSES"};
// The password protection could not be computed.
const Texte kErreur{"Erreur de la base ", "Database error "};

}  // namespace

Code::Code(ui::App& app) : ui::Screen(app, "Code") {
    Label1 = addLabel("Label1", 1500, 600, 9000, 700, 20, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = addLabel("Label2", 600, 1500, 10800, 450, 11, true);
    Label2->setAlignment(Qt::AlignCenter);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 4100, 2200, 3800, 4800, 10);
    // Text2 and Text3 share one place on the screen: Lire hides both and each step shows only its
    // own.
    Text2 = place(new ui::EntryBox, "Text2", 4500, 2400, 3000, 420, 12);
    Text2->setMaskCharacter(QChar(0xAE));
    Text3 = place(new ui::EntryBox, "Text3", 4500, 2400, 3000, 420, 12);
    Text3->setMaskCharacter(QChar(0xA7));
    Retour = place(new QPushButton("Retour"), "Retour", 5100, 7600, 1800, 500, 10);

    connect(MSFlexGrid1, &ui::FlexGrid::Click, this, &Code::MSFlexGrid1_Click);
    connect(Text2, &ui::EntryBox::Enter, this, &Code::Text2_KeyPress);
    connect(Text3, &ui::EntryBox::Enter, this, &Code::text3_KeyPress);
    connect(Retour, &QPushButton::clicked, this, &Code::Retour_Click);
    PremiersControles({MSFlexGrid1});
    BoutonRetour(Retour);
}

void Code::Form_Load() {
    // The column widths are set at their design values only: they are not
    // scaled with the rest of the screen.
    MSFlexGrid1->setCols(2);
    // At 15 twips a pixel: 30 pixels for the number column, 213 for the name column.
    MSFlexGrid1->setColWidth(0, 450);
    MSFlexGrid1->setColWidth(1, 3200);
    ChargeEcran("QUENZA");
    accounts::TientColonnes(*MSFlexGrid1);
    Lire();
}

void Code::Lire() {
    LireLangue();
    if (app_.frame) app_.frame->setWindowTitle("CODE");
    Label1->setText(T(kTitre));
    Label2->setText(T(kCliquez));
    Text2->hide();
    Text3->hide();
    MSFlexGrid1->clearCells();
    // The grid stays hidden while RemplitGrilleComptes fills it and is shown once it is complete.
    MSFlexGrid1->hide();
    accounts::RemplitGrilleComptes(*MSFlexGrid1, m);
    MSFlexGrid1->show();
}

void Code::MSFlexGrid1_Click() {
    const auto choix = accounts::LitChoixCompte(*MSFlexGrid1, m);
    MSFlexGrid1->hide();
    if (choix.vide()) {
        Label2->setText(T(kNumero) + QString::number(choix.N) + T(kVide));
        // When Attente returns false, the screen is left as it is, without relisting.
        if (!Attente()) return;
        Lire();
        return;
    }
    Label2->setText(T(kAncien) + choix.nom);
    // The chosen file is kept in m so Text2_KeyPress can open it.
    m.NomFichierCompte = choix.fichier;
    Text2->clear();
    EtapeSuivante(nullptr, Text2);
}

void Code::Text2_KeyPress() {
    Text2->hide();
    std::string protege;
    try {
        // Any open table is closed before BaseCompte is replaced by the chosen account's database.
        m.FermeTable();
        m.BaseCompte = db::Database::open(m.Fichier(m.NomFichierCompte));
        auto& usager = m.OuvreTable(db::Selection{"Usager", {}});
        usager.MoveFirst();
        // An account whose Usager table has no row leaves protege empty.
        if (!usager.EOF_()) protege = quenza::Trim(usager.Text("Passe"));
    } catch (const db::Error& e) {
        // The file is gone or is no account file: nothing was checked, the
        // accounts are listed again.
        ErreurBase(e);
        Lire();
        return;
    }
    m.FermeTable();
    // The typed password is trimmed before checking.
    if (!quenza::VerifieMotPasse(quenza::Trim(Text2->text().toStdString()), protege)) {
        MsgBox(QString(), ui::vbOKOnly, T(kMauvais));
        FinProgramme();
        return;
    }
    Label2->setText(T(kNouveau));
    Text3->clear();
    EtapeSuivante(nullptr, Text3);
}

void Code::text3_KeyPress() {
    Text3->hide();
    // The new password is trimmed and protected at the cost m.seams.coutMotPasse; an empty result
    // means protection failed.
    const std::string protege = quenza::ProtegeMotPasse(quenza::Trim(Text3->text().toStdString()), m.seams.coutMotPasse);
    if (protege.empty()) {
        // The protection could not be computed: the old password stays.
        MsgBox(T(kErreur), ui::vbOKOnly | ui::vbCritical);
        // The new-password step is offered again on the same box.
        EtapeSuivante(nullptr, Text3);
        return;
    }
    std::string compte;
    double mois = 1;
    try {
        compte = quenza::ChangeMotPasse(m.BaseOuverte(), protege);
        // mois keeps 1 only if an error stops this block, and then the method returns without
        // using it.
        mois = quenza::MoisOuverture(m.BaseOuverte());
    } catch (const db::Error& e) {
        ErreurBase(e);
        Lire();
        return;
    }
    m.FermeTable();
    m.NumCompteActif = compte;
    m.PrefixeFichier = compte;
    m.NumMois = mois;
    // NomMois runs after NumMois is set, and the main menu opens only once the account, prefix and
    // month are in place.
    m.NomMois(m.NumMois);
    OuvreEcran("MenuQuenza");
}

void Code::Retour_Click() { OuvreEcran("MotDePasse"); }

QUENZA_SCREEN(Code)

}  // namespace accounts
