/*
 * Lets the user rename, add or erase a category by typing a letter into Text2 and then picking a
 * row or typing a name. The row picked travels between steps through the file "Lire.ruv": a list
 * click writes its index with EcritPosition, and the next step reads it back with LitPosition.
 * Every change goes through Ecrit, which writes on the open account and then calls Lire to start
 * the screen over at the letter prompt.
 */
#include "screens/categories/RubriqueVoir.h"

#include "core/Conventions.h"
#include "core/HandOff.h"
#include "core/Ecritures.h"
#include "desktop/ui/Pictures.h"

namespace categories {

namespace {

using ui::Texte;
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kNomRefuse{"Le nom d'une rubrique ne peut être ni vide ni \"0\" : tapez un autre nom.",
                       "The name of a category can be neither empty nor \"0\": type another name."};
const Texte kRienRenomme{"Aucune rubrique n'a été renommée : la ligne vide de la liste n'est pas une rubrique. "
                         "Pour en ajouter une, tapez A.",
                         "No category was renamed: the empty row of the list is not a category. "
                         "To add one, type A."};
const Texte kCaption{"Changer de Rubriques", "To change Categories"};
const Texte kTitre{" Quenza Familial ", " Domestic Quenza "};
const Texte kQuitter{"QUITTER", "To LEAVE"};
const char* const kAction = "M = Modifier  A=Ajouter E= Effacer une Rubrique";
const Texte kModification{"Modification de Rubrique", "Modification of Category"};
const Texte kAjout{"Nom de la Rubrique", "Name of the Category"};
const Texte kEffacer{"Rubrique à Effacer", "Category to Erase"};
const char* const kNouveauNom = "Nouveau Nom S.V.P.";

}  // namespace

RubriqueVoir::RubriqueVoir(ui::App& app) : ui::Screen(app, "RubriqueVoir") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 1100, 8);
    Toolbar1->addButton(T(kQuitter), "Quitter");
    Label1 = addLabel("Label1", 1500, 1300, 9000, 700, 20, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label4 = addLabel("Label4", 1500, 2200, 9000, 450, 12, true);
    Label4->setAlignment(Qt::AlignCenter);
    Text2 = place(new ui::EntryBox, "Text2", 5600, 2800, 800, 420, 12);
    // List1 and List2 share one place on the screen. Text2_KeyPress shows only the one its letter
    // asks for: List1 for renaming, List2 for erasing.
    List1 = place(new ui::ListBox, "List1", 1500, 3400, 3600, 4800, 10);
    List2 = place(new ui::ListBox, "List2", 1500, 3400, 3600, 4800, 10);
    Image1 = place(new ui::ImageReduite, "Image1", 6600, 3600, 2400, 2400);
    Image1->setScaledContents(true);  // follows the screen's scale
    Image1->setPixmap(ui::Pictures::logo(2 * px(2400)));
    Image1->setAlignment(Qt::AlignCenter);
    Label2 = addLabel("Label2", 5700, 3700, 4800, 450, 12, true);
    Label3 = addLabel("Label3", 5700, 4400, 4800, 450, 10);
    Label3->setText(kNouveauNom);
    Text1 = place(new ui::EntryBox, "Text1", 5700, 5000, 4800, 420, 12);
    Text3 = place(new ui::EntryBox, "Text3", 3600, 3400, 4800, 420, 12);

    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &RubriqueVoir::Toolbar1_ButtonClick);
    PremiersControles({List1, List2});
    BoutonRetour(Toolbar1, 1);
    connect(Text2, &ui::EntryBox::Enter, this, &RubriqueVoir::Text2_KeyPress);
    connect(Text1, &ui::EntryBox::Enter, this, &RubriqueVoir::text1_KeyPress);
    connect(Text3, &ui::EntryBox::Enter, this, &RubriqueVoir::text3_KeyPress);
    connect(List1, &ui::ListBox::Click, this, &RubriqueVoir::List1_Click);
    connect(List2, &ui::ListBox::Click, this, &RubriqueVoir::List2_Click);
}

void RubriqueVoir::Form_Load() {
    ChargeEcran("QUENZA");
    Lire();
}

std::string RubriqueVoir::TableRubriques() const { return Francais() ? "Rubriques" : "Rubriqueseng"; }

void RubriqueVoir::Lire() {
    LireLangue();
    setWindowTitle(T(kCaption));
    Label1->setText(T(kTitre));
    Toolbar1->setCaption(1, T(kQuitter));
    Image1->show();
    // Each pass starts with every input but Text2 hidden, so nothing from the previous action
    // stays on screen.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text3, Label2, Label3, List1, List2}) w->hide();
    Label4->setText(kAction);
    EtapeSuivante(nullptr, Text2);
}

void RubriqueVoir::Text2_KeyPress() {
    Text2->hide();
    // Only the first character counts, and the comparison is case-sensitive: "Modifier" picks
    // renaming, while "m" matches none of the three branches.
    const QString lettre = Text2->text().left(1);
    if (lettre == "M") {
        Label4->setText(T(kModification));
        RemplitListe(List1);
    } else if (lettre == "A") {
        Label4->setText(T(kAjout));
        EtapeSuivante(nullptr, Text3);
    } else if (lettre == "E") {
        Label4->setText(T(kEffacer));
        RemplitListe(List2);
    }
}

// Every element of the loaded list, the empty last one included.
void RubriqueVoir::RemplitListe(ui::ListBox* liste) {
    RemplitRubriques(liste, Casse::TellesQuelles);
    liste->show();
}

bool RubriqueVoir::EcritPosition(int position) {
    // The index is stored in Lire.ruv, where LitPosition finds it in the following step.
    if (quenza::EcrireRubriqueAVoir(m.Fichier("Lire.ruv"), position)) return true;
    MsgBox(T(kNonEcrit) + "Lire.ruv", ui::vbOKOnly | ui::vbExclamation);
    return false;
}

int RubriqueVoir::LitPosition() const {
    // A missing value reads as 0, the first row; anything negative or from 1e6 up reads as -1. So
    // a stored 3 gives 3, while a stored -1 or 2e6 gives -1.
    const double position = quenza::LireRubriqueAVoir(m.Fichier("Lire.ruv")).value_or(0);
    return position >= 0 && position < 1e6 ? static_cast<int>(position) : -1;
}

void RubriqueVoir::List1_Click() {
    if (!EcritPosition(List1->ListIndex())) return;
    Travail_Load();
}

void RubriqueVoir::Travail_Load() {
    Image1->hide();
    Label2->show();
    Label3->show();
    m.ChargeRubriques();
    const int position = LitPosition();
    // A position outside ListeRubriques, such as -1, gives an empty name in both the label and the
    // rename box.
    const bool categorie = position >= 0 && position < static_cast<int>(m.ListeRubriques.size());
    const QString nom = categorie ? QString::fromStdString(m.ListeRubriques[static_cast<std::size_t>(position)]) : QString();
    Label2->setText(nom);
    Text1->setText(nom);
    EtapeSuivante(nullptr, Text1);
}

// A category is never renamed to an empty name nor to "0", the mark of a free
// record in the month tables: the rename box again.
void RubriqueVoir::text1_KeyPress() {
    const int position = LitPosition();
    // The name is checked only for a real category, positions 0 to NbRubriques-1; for the empty
    // row or -1, the box is accepted as it stands.
    if (position >= 0 && position < static_cast<int>(m.NbRubriques) &&
        !quenza::NomRubriqueAcceptable(Text1->text().toStdString())) {
        MsgBox(T(kNomRefuse), ui::vbOKOnly | ui::vbExclamation);
        Text1->selectAll();
        Text1->setFocus();
        return;
    }
    Text1->hide();
    // The empty last row names no category: the name typed for it goes
    // nowhere, and the person is told so.
    if (position == static_cast<int>(m.NbRubriques)) MsgBox(T(kRienRenomme), ui::vbOKOnly | ui::vbInformation);
    Travail_Suite();
}

void RubriqueVoir::Travail_Suite() {
    const int position = LitPosition();
    // A rename is stored in capitals. The list is reloaded just before the write, so
    // RenommeRubrique gets the current names and count.
    const std::string nouveau = quenza::Majuscules(Text1->text().toStdString());
    m.ChargeRubriques();
    Ecrit([&](quenza::EcrituresCompte& ecritures) {
        ecritures.RenommeRubrique(TableRubriques(), m.ListeRubriques, static_cast<int>(m.NbRubriques), position,
                                  nouveau);
    });
}

void RubriqueVoir::Ecrit(const std::function<void(quenza::EcrituresCompte&)>& ecriture) {
    // m's loaded table is closed before the writer is opened on the account base.
    m.FermeTable();
    try {
        quenza::EcrituresCompte ecritures(m.BaseOuverte());
        ecriture(ecritures);
    } catch (const db::Error& e) {
        ErreurBase(e);
    }
    Lire();
}

void RubriqueVoir::text3_KeyPress() {
    // The check comes before Text3 is hidden, so a refused name leaves the box open with its text
    // selected for retyping. An added name is passed as typed, not put in capitals as a rename is.
    if (!quenza::NomRubriqueAcceptable(Text3->text().toStdString())) {
        MsgBox(T(kNomRefuse), ui::vbOKOnly | ui::vbExclamation);
        Text3->selectAll();
        Text3->setFocus();
        return;
    }
    Text3->hide();
    Ecrit([&](quenza::EcrituresCompte& ecritures) {
        ecritures.AjouteRubrique(TableRubriques(), Text3->text().toStdString());
    });
}

void RubriqueVoir::List2_Click() {
    // The clicked row is erased at once, with no confirmation between the click and Efface.
    if (!EcritPosition(List2->ListIndex())) return;
    Efface();
}

void RubriqueVoir::Efface() {
    const int position = LitPosition();
    Ecrit([&](quenza::EcrituresCompte& ecritures) { ecritures.EffaceRubrique(TableRubriques(), position); });
}

void RubriqueVoir::Command2() { OuvreEcran("MenuQuenza"); }

void RubriqueVoir::Toolbar1_ButtonClick(int index) {
    if (index == 1) Command2();
}

QUENZA_SCREEN(RubriqueVoir)

}  // namespace categories
