/*
 * Runs the account-creation screen in steps. Lire lists the accounts; only a click on a positive,
 * unnamed slot leads to the name step in Text1. CreerFiche refuses an empty, unacceptable or
 * already used name, copies the template under a making name, opens it as BaseAutre and prepares
 * it; Text2 then takes the password, which is written to the Usager table before the closed file
 * is renamed to its final name. fichierEnCours_ holds the making file until that rename, and
 * Refuse, Retour_Click and the destructor delete it through AbandonneFichier.
 */
#include "screens/accounts/Creer.h"

#include <QMdiSubWindow>

#include "screens/accounts/GrilleComptes.h"
#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/MotPasse.h"
#include "base/files/Files.h"
#include "desktop/ui/Frame.h"
#include "desktop/ui/Pictures.h"

namespace accounts {

namespace {

using ui::Texte;
const Texte kLegende{"Creer un Compte", "To create an Account"};
const Texte kTitre{" QUENZA FAMILIAL ", " DOMESTIC QUENZA "};
const Texte kLibre{" CLIQUEZ SUR LE N° LIBRE ", " CLICK ON THE FREE NUMBER "};
const Texte kOccupe{" COMPTE NUMERO ", " ACCOUNT NUMBER "};
const Texte kOccupeFin{" EST OCCUPE ", " is OCCUPIES "};
const Texte kNom{" COMPTE N° ", " ACCOUNT NUMBER "};
const Texte kNomFin{" : NUMERO DE COMPTE A CREER S.V.P. ", " : NAME TO to CREATE IF PLEASES "};
const Texte kPasse{"Mot de Passe du compte ", "Password of the account "};
// Shown in the language of the category table being filled.
const Texte kPatientez{" PATIENTEZ JE CREE VOS FICHIERS ", " EXERCISE PATIENCE I CREATE YOUR FILES "};

const Texte kNomVide{"Le nom du compte est vide : tapez un nom S.V.P.",
                     "The account name is empty: please type a name."};
const Texte kNomInterdit{
    "Ce nom ne peut pas devenir un nom de fichier : ni / ni \\, ni .., ni caractère de contrôle, "
    "200 octets au plus.",
    "This name cannot become a file name: no / or \\, no .., no control character, 200 bytes at most."};
const Texte kExiste{"Le compte existe déjà pour cette année : ", "The account already exists for this year: "};
const Texte kModele{"Le modèle des comptes \"Base.ruv\" est introuvable dans le dossier du programme.",
                    "The account template \"Base.ruv\" is missing from the program folder."};
const Texte kEchec{"Le fichier du compte n'a pas pu être créé : ", "The account file could not be made: "};

}  // namespace

Creer::Creer(ui::App& app) : Screen(app, "Creer") {
    Label1 = addLabel("Label1", 0, 300, 12000, 700, 24, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #28509f;");
    Label2 = addLabel("Label2", 1200, 1300, 9600, 500, 12, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet("color: #202060;");
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 4140, 2100, 3720, 5200, 10);
    Text1 = place(new ui::EntryBox, "Text1", 3000, 2400, 6000, 500, 14);
    Text2 = place(new ui::EntryBox, "Text2", 4200, 2400, 3600, 500, 14);
    Text2->setMaskCharacter(QChar(0xAE));
    Text2->setAlignment(Qt::AlignCenter);
    Retour = place(new QPushButton(QString::fromUtf8("Retour Menu")), "Retour", 9600, 7800, 1800, 600, 10);
    Image1 = place(new ui::ImageReduite, "Image1", 600, 6900, 1500, 1500);
    Image1->setScaledContents(true);
    Image1->setPixmap(ui::Pictures::logo(200));

    connect(MSFlexGrid1, &ui::FlexGrid::Click, this, &Creer::MSFlexGrid1_Click);
    connect(Retour, &QPushButton::clicked, this, &Creer::Retour_Click);
    PremiersControles({MSFlexGrid1});
    BoutonRetour(Retour);
    connect(Text1, &ui::EntryBox::Enter, this, &Creer::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &Creer::Text2_KeyPress);
}

// A screen closed mid-creation leaves no half-made account file behind.
Creer::~Creer() { AbandonneFichier(); }

void Creer::Form_Load() {
    // The columns keep their design widths: only the controls are scaled.
    ChargeEcran("QUENZA");
    MSFlexGrid1->setColWidth(0, 450);
    MSFlexGrid1->setColWidth(1, 3200);
    accounts::TientColonnes(*MSFlexGrid1);
    Lire();
}

void Creer::Lire() {
    Text2->hide();
    LireLangue();
    if (app_.frame) app_.frame->setWindowTitle(T(kLegende));
    Label1->setText(T(kTitre));
    MSFlexGrid1->clearCells();
    MSFlexGrid1->hide();
    // The 1 asks RemplitGrilleComptes for the listing used to find a free slot.
    accounts::RemplitGrilleComptes(*MSFlexGrid1, m, 1);
    MSFlexGrid1->show();
    Text1->hide();
    Label2->setText(T(kLibre));
    Label2->show();
}

void Creer::MSFlexGrid1_Click() {
    const accounts::ChoixCompte choix = accounts::LitChoixCompte(*MSFlexGrid1, m);
    // The heading row reads as number 0 with its heading as a name: occupied.
    const bool occupe = choix.N <= 0 || !choix.nom.trimmed().isEmpty();
    const QString n = QString::number(choix.N);
    if (occupe) {
        Label2->setText(T(kOccupe) + n + T(kOccupeFin));
        // When Attente returns false, the screen is left as it is, without relisting.
        if (!Attente()) return;
        Lire();
        return;
    }
    numero_ = choix.N;
    MSFlexGrid1->hide();
    DemandeNom();
}

void Creer::DemandeNom() {
    Label2->setText(T(kNom) + QString::number(numero_) + T(kNomFin));
    Label2->show();
    EtapeSuivante(nullptr, Text1);
}

void Creer::text1_KeyPress() {
    Text1->hide();
    CreerFiche();
}

void Creer::CreerFiche() {
    Label2->show();
    nomCompte_ = quenza::Trim(Text1->text().toStdString());
    // The account file name is the trimmed name followed by the year of m.Aujourdhui() and ".kad".
    const std::string fichier = nomCompte_ + quenza::Annee(m.Aujourdhui()) + ".kad";

    if (nomCompte_.empty()) {
        MsgBox(T(kNomVide), ui::vbExclamation);
        DemandeNom();
        return;
    }
    if (!quenza::NomCompteAcceptable(nomCompte_)) {
        MsgBox(T(kNomInterdit), ui::vbExclamation);
        DemandeNom();
        return;
    }
    // An existing account file is never overwritten, whatever the case of its name.
    if (!files::TrouveFichier(m.DossierDonnees, fichier).empty()) {
        MsgBox(T(kExiste) + QString::fromStdString(fichier), ui::vbExclamation);
        DemandeNom();
        return;
    }
    const std::string modele = files::AvecSeparateur(app_.programFolder) + "Base.ruv";
    if (!files::Existe(modele)) {
        MsgBox(T(kModele), ui::vbExclamation);
        Lire();
        return;
    }
    // Made under its making name: the login lists it only once it is complete.
    const std::string chemin = m.DossierDonnees + quenza::NomEnCreation(fichier);
    // The template is copied before fichierEnCours_ is set, so a failed copy leaves nothing for
    // AbandonneFichier to delete.
    if (!files::CopieSure(modele, chemin)) {
        Refuse(T(kEchec) + QString::fromStdString(fichier));
        return;
    }
    // From here on, any refusal deletes the file at chemin.
    fichierEnCours_ = chemin;
    // NomFichierCompte carries the final name to Text2_KeyPress for the last check and the rename.
    m.NomFichierCompte = fichier;

    try {
        m.BaseAutre = db::Database::open(chemin);
        // The callback shows the patience message in the language PrepareNouveauCompte passes, not
        // in the screen's language.
        quenza::PrepareNouveauCompte(*m.BaseAutre, [this](bool francais) {
            Label2->setText(QString::fromUtf8(francais ? kPatientez.fr : kPatientez.en));
        });
    } catch (const db::Error&) {
        Refuse(T(kEchec) + QString::fromStdString(fichier));
        return;
    }

    // The label shows the name as typed, untrimmed.
    Label2->setText(T(kPasse) + Text1->text() + " ");
    Text2->clear();
    EtapeSuivante(nullptr, Text2);
}

void Creer::Text2_KeyPress() {
    Text2->hide();
    // The password is uppercased and trimmed before it is protected.
    const std::string motPasse = quenza::Trim(quenza::Majuscules(Text2->text().toStdString()));
    const std::string protege = quenza::ProtegeMotPasse(motPasse, m.seams.coutMotPasse);
    try {
        // A failed protection or a missing base is thrown as a db::Error so it takes the same
        // refusal path, deleting the file.
        if (protege.empty() || !m.BaseAutre) throw db::Error(-1, "the password could not be protected");
        quenza::InscritUsager(*m.BaseAutre, nomCompte_, protege);
    } catch (const db::Error&) {
        Refuse(T(kEchec) + QString::fromStdString(m.NomFichierCompte));
        return;
    }
    // The account is complete: closed, it takes its account name in one rename
    // (never over a file of that name made meanwhile).
    m.BaseAutre.reset();
    // The final name is checked again: a file of that name may have appeared since CreerFiche.
    if (!files::TrouveFichier(m.DossierDonnees, m.NomFichierCompte).empty()) {
        Refuse(T(kExiste) + QString::fromStdString(m.NomFichierCompte));
        return;
    }
    if (!files::MetEnPlace(fichierEnCours_, m.DossierDonnees + m.NomFichierCompte)) {
        Refuse(T(kEchec) + QString::fromStdString(m.NomFichierCompte));
        return;
    }
    // After the rename the making file no longer exists; clearing fichierEnCours_ stops
    // AbandonneFichier from acting on it.
    fichierEnCours_.clear();
    OuvreEcran("MotDePasse");
}

void Creer::Refuse(const QString& message) {
    AbandonneFichier();
    MsgBox(message, ui::vbExclamation);
    // Lire runs only when Courant() holds after the message box.
    if (!Courant()) return;
    Lire();
}

void Creer::AbandonneFichier() {
    if (fichierEnCours_.empty()) return;
    // Any open table is closed before BaseAutre is released and the file deleted.
    if (m.Table) m.FermeTable();
    m.BaseAutre.reset();
    files::Supprime(fichierEnCours_);
    fichierEnCours_.clear();
}

void Creer::Retour_Click() {
    AbandonneFichier();
    // Going back deletes any half-made account file first.
    OuvreEcran("MotDePasse");
}

QUENZA_SCREEN(Creer)

}  // namespace accounts
