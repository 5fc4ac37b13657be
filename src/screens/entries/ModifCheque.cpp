/*
 * Changes or erases one payment of the month in progress. Lire lists the categories with a
 * non-blank name, and a click writes the choice to Lire.ruv. Travail_Load then fills Grid1 with
 * that category's payments from the month table. Clicking a payment reloads the rows, finds it
 * again by record id, keeps it in choisi_, writes its old values to Modif.ruv and asks M, E or F.
 * M runs a wizard through Text2 to Text5 (label, amount, number, date), each step proposing an old
 * value, and ENREGISTRE saves through ModifiePaiement; E erases through EffacePaiement. Both
 * writes go through Ecrit, which ends back at the list.
 */
#include "screens/entries/ModifCheque.h"

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/Ecritures.h"
#include "core/GenreLigne.h"
#include "core/HandOff.h"
#include "core/VueMois.h"

using namespace quenza;

namespace entries {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Modif Paiement", "To modify Payment"};
const Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const Texte kBoutons[3] = {{"ENREGISTRE", "RECORD"}, {"REPRENDRE", "To TAKE"}, {"QUITTER", "To LEAVE"}};
const Texte kCompte{"Compte     ", "Account     "};
const Texte kEntetes[3] = {{"Intitulé", "Titled"}, {"N°", "N°"}, {"Montant", "Going up"}};
const Texte kQuestion{"Modification Effacement Fin >>----------->", "M=Modification E=Erasing F=end >>----------->"};
const Texte kEtapes[4] = {{"ENREGISTREMENT DE PAIEMENT", "REGISTRATION OF PAYMENT"},
                          {"MONTANT DU REGLEMENT", "BRINGING UP THE REGULATION"},
                          {"NUMERO CHEQUE OU CARTE", "NUMBER CHECK OR MAP"},
                          {"DATE (JJ/MM/AAAA)", "DATE (JJ/MM/AAAA)"}};
const Texte kDisparu{"Ce paiement a été changé ou effacé entre-temps. Choisissez-le à nouveau.",
                     "This payment was changed or erased meanwhile. Choose it again."};
const Texte kRubriqueInconnue{"La rubrique choisie n'est pas dans la liste des rubriques : rien n'a été enregistré.",
                              "The chosen category is not in the category list: nothing was recorded."};
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kEchec{"Le mois n'a pas pu être modifié : ", "The month could not be changed: "};

// Modif.ruv holds the picked payment's category and old number, date, label and amount between
// Grid1_Click and the save; Lire.ruv holds the chosen category between List1_Click and the later
// steps.
const char* const kModif = "Modif.ruv";
const char* const kLire = "Lire.ruv";

}  // namespace

ModifCheque::ModifCheque(ui::App& app) : Screen(app, "ModifCheque") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 800);
    Toolbar1->addButton("ENREGISTRE", "Enregistre");
    Toolbar1->addButton("REPRENDRE", "Reprendre");
    Toolbar1->addButton("QUITTER", "Quitter");
    Label1 = addLabel("Label1", 3000, 900, 6000, 500, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label20 = addLabel("Label20", 800, 1550, 5000, 300, 10, true);
    Label21 = addLabel("Label21", 6200, 1550, 3400, 300, 10, true);
    Label21->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label22 = addLabel("Label22", 800, 1950, 8800, 350, 12, true);
    List1 = place(new ui::ListBox, "List1", 3500, 2500, 5000, 5800, 10);
    Grid1 = place(new ui::FlexGrid, "Grid1", 1700, 2500, 5800, 5800, 9);
    Grid1->setCols(3);
    for (int i = 0; i < 6; ++i) {
        // Pair 5 is drawn at the grid's top (y 2500) and shows the picked payment; pairs 0 to 4
        // step down by 900 from 3100 and carry the question and the wizard's prompts and values.
        const int y = i == 5 ? 2500 : 3100 + i * 900;
        const std::string n2 = "Label2_" + std::to_string(i), n3 = "Label3_" + std::to_string(i);
        Label2[i] = addLabel(n2.c_str(), 800, y, 4700, 330, 10, true);
        Label3[i] = addLabel(n3.c_str(), 5700, y, 4400, 330, 10);
    }
    ui::EntryBox** boites[5] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < 5; ++i) {
        const std::string nom = "Text" + std::to_string(i + 1);
        *boites[i] = place(new ui::EntryBox, nom.c_str(), 5700, 3100 + i * 900 + 360, 4400, 360, 10);
    }

    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &ModifCheque::Toolbar1_ButtonClick);
    PremiersControles({List1, Grid1});
    BoutonRetour(Toolbar1, 3);
    connect(List1, &ui::ListBox::Click, this, &ModifCheque::List1_Click);
    connect(Grid1, &ui::FlexGrid::Click, this, &ModifCheque::Grid1_Click);
    connect(Text1, &ui::EntryBox::Enter, this, &ModifCheque::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &ModifCheque::Text2_KeyPress);
    connect(Text3, &ui::EntryBox::Enter, this, &ModifCheque::text3_KeyPress);
    connect(Text4, &ui::EntryBox::Enter, this, &ModifCheque::text4_KeyPress);
    connect(Text5, &ui::EntryBox::Enter, this, &ModifCheque::Text5_KeyPress);
}

void ModifCheque::Form_Load() {
    ChargeEcran("QUENZA", {{Grid1, {2800, 600, 2000}}});
    Lire();
}

// Back to the category list: every step's controls hidden and emptied.
void ModifCheque::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    for (int i = 0; i < 3; ++i) Toolbar1->setCaption(i + 1, T(kBoutons[i]));
    List1->clear();
    List1->show();
    Grid1->hide();
    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    for (auto* t : {Text1, Text2, Text3, Text4, Text5}) {
        t->hide();
        t->clear();
    }
    for (int i = 0; i < 6; ++i) {
        Label2[i]->hide();
        Label3[i]->hide();
    }
    Label20->hide();
    Label21->hide();
    Label22->hide();
    show();
    // positions_ maps each List1 row to its index in m.ListeRubriques, skipping blank names: with
    // names {"A", " ", "B"} the list shows two rows and positions_ is {0, 2}.
    m.ChargeRubriques();
    positions_.clear();
    for (int i = 0; i < static_cast<int>(m.NbRubriques); ++i) {
        const std::string& nom = m.ListeRubriques[static_cast<std::size_t>(i)];
        if (Trim(nom).empty()) continue;
        List1->addItem(Q(Majuscules(nom)));
        positions_.push_back(i);
    }
}

void ModifCheque::List1_Click() {
    const int position = List1->ListIndex();
    if (position < 0) return;
    // The stored position is the List1 row, not the category's index; AfficheCompte turns it back
    // into an index through positions_.
    if (!EcrireChoixRubrique(m.Fichier(kLire), {S(List1->List(position)), static_cast<double>(position)})) {
        EchecEcriture(T(kNonEcrit) + kLire, ui::vbOKOnly | ui::vbExclamation, {});
        return;
    }
    List1->hide();
    Travail_Load();
}

void ModifCheque::ChargeLignes(const std::string& rubrique) {
    // Travail_Load and Grid1_Click read m.Lignes[i] for each i below ids_.size(), taking ids_ and
    // m.Lignes as row-aligned; one empty row is then appended to m.Lignes.
    ids_ = ChargeLignesRubrique(m, rubrique);
    m.Lignes.emplace_back();
}

void ModifCheque::AfficheCompte() {
    const ChoixRubrique choix = LireChoixRubrique(m.Fichier(kLire));
    // A position PositionDansListe rejects (negative) falls back to the name stored in Lire.ruv,
    // which is the list's uppercased text; otherwise the name comes from m.ListeRubriques as
    // written there.
    const long ligne = PositionDansListe(choix.position, positions_.size());
    std::string nom = choix.rubrique;
    if (ligne >= 0) nom = m.ListeRubriques[static_cast<std::size_t>(positions_[static_cast<std::size_t>(ligne)])];
    Label22->setText(Q(nom));
    Label22->show();
    Label20->setText(T(kCompte) + Q(m.NumCompteActif));
    Label20->show();
    Label21->setText(Q(FormatMontant(MontantVue(m.ResteCompte), " ") + " € "));
    Label21->show();
}

// The chosen category's payments in the grid.
void ModifCheque::Travail_Load() {
    show();
    const ChoixRubrique choix = LireChoixRubrique(m.Fichier(kLire));
    m.NomMois(m.NumMois);
    try {
        // The balance is refreshed from the first record's Reste; if the table cannot be opened or
        // holds no record, the balance already in m.ResteCompte is kept.
        auto& table = m.OuvreTable(db::Selection{m.NomDuMois, {}});
        table.MoveFirst();
        if (!table.EOF_()) m.ResteCompte = table.Text("Reste");
    } catch (const db::Error&) {
    }
    m.FermeTable();
    ChargeLignes(choix.rubrique);
    AfficheCompte();

    Grid1->clearCells();
    // The grid keeps one empty row below the last payment: rows = payments shown + 2, counting the
    // heading row.
    Grid1->setRows(2);
    for (int c = 0; c < 3; ++c) Grid1->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);
    Grid1->show();
    int ligne = 0;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        // Only payment rows are shown, but column 1 holds i + 1, the row's 1-based place in ids_,
        // not its grid row: with rows 0 and 2 payments and row 1 not, the grid shows 1 and 3.
        if (!EstPaiement(GenrePremierCaractere(m.Lignes[i].Poste))) continue;
        ++ligne;
        Grid1->setRows(ligne + 2);
        Grid1->setTextMatrix(ligne, 0, Q(m.Lignes[i].Libelle), ui::FlexGrid::Left);
        Grid1->setTextMatrix(ligne, 1, QString::number(i + 1), ui::FlexGrid::Centre);
        Grid1->setTextMatrix(ligne, 2, Q(FormatMontant(MontantPremier(m.Lignes[i].Prix), " € ")), ui::FlexGrid::Right);
    }
    // A category with no payment goes straight back to the list.
    if (ligne == 0) Lire();
}

void ModifCheque::Grid1_Click() {
    // The heading row is not a payment.
    if (Grid1->Row() < 1) return;
    const QString numero = Grid1->textMatrix(Grid1->Row(), 1).trimmed();
    if (numero.isEmpty()) return;
    // toInt gives 0 for text that is not a number, so position wraps to the largest size_t and the
    // range check turns it away; the spare empty row is stopped earlier by the isEmpty test.
    const std::size_t position = static_cast<std::size_t>(numero.toInt() - 1);
    if (position >= ids_.size()) return;
    const std::int64_t id = ids_[position];

    const ChoixRubrique choix = LireChoixRubrique(m.Fichier(kLire));
    Grid1->hide();
    // Rows are reloaded before use, so the id is matched against the table as it is now, not as
    // the grid showed it.
    ChargeLignes(choix.rubrique);
    // The picked payment is found again by its record, not by its place.
    std::size_t i = 0;
    while (i < ids_.size() && ids_[i] != id) ++i;
    if (i == ids_.size()) {
        LigneDisparue();
        return;
    }
    // choisi_ keeps the id and a copy of the row as picked; ModifiePaiement and EffacePaiement
    // receive it, and Ecrit treats a false result as the row having gone.
    choisi_ = {id, m.Lignes[i]};
    const LigneMois& ligne = choisi_.ligne;
    AfficheCompte();
    Label2[5]->setText(Q(ligne.Libelle));
    Label2[5]->show();
    Label3[5]->setText(Q(FormatMontant(MontantPremier(ligne.Prix), " € ")));
    Label3[5]->show();

    // The amount written is the first value of the Prix pair, trimmed and normalised by
    // PointDecimal; the amount step later proposes it.
    if (!EcrireFicheCheque(m.Fichier(kModif), {choix.rubrique, ligne.NumCheque, ligne.Date, ligne.Libelle,
                                               PointDecimal(Trim(PremierDePaire(ligne.Prix)))})) {
        // If Modif.ruv cannot be written, the wizard does not start; the callback returns to the
        // list.
        EchecEcriture(T(kNonEcrit) + kModif, ui::vbOKOnly | ui::vbExclamation, [this] { Lire(); });
        return;
    }
    Label2[0]->setText(T(kQuestion));
    Label2[0]->show();
    Label3[0]->setText("M / E / F");
    Label3[0]->show();
    // M is proposed, so Enter alone starts the change.
    Text1->setText("M");
    EtapeSuivante(nullptr, Text1);
}

void ModifCheque::text1_KeyPress() {
    // Only the first letter counts, in either case: "modifier" reads as M and "fin" as F.
    const QString reponse = Text1->text().toUpper().left(1);
    Text1->hide();
    if (reponse == "F") {
        Lire();
    } else if (reponse == "M") {
        Label2[0]->hide();
        Label3[0]->hide();
        Label2[1]->setText(T(kEtapes[0]));
        Label2[1]->show();
        Label3[1]->setText(Q(choisi_.ligne.Libelle));
        Label3[1]->show();
        // The label step proposes the current label from choisi_; the later steps take their old
        // values from Modif.ruv.
        Text2->setText(Q(choisi_.ligne.Libelle));
        EtapeSuivante(nullptr, Text2);
    } else if (reponse == "E") {
        Modification_Efface();
    }
}

// One wizard step: the box entered hidden, its value line shows the entry, the
// next prompt and value line shown, the next box proposing the old value.
void ModifCheque::Etape(ui::EntryBox* boite, QLabel* valeur, const QString& entree, QLabel* invite,
                        const QString& texteInvite, QLabel* valeurSuivante, ui::EntryBox* suivante,
                        const QString& ancienne) {
    valeur->setText(entree);
    invite->setText(texteInvite);
    invite->show();
    valeurSuivante->setText(ancienne);
    valeurSuivante->show();
    suivante->setText(ancienne);
    EtapeSuivante(boite, suivante);
}

void ModifCheque::Text2_KeyPress() {
    // The label is uppercased with Majuscules before it is echoed in Label3[1]; the amount step
    // then proposes the old amount.
    Etape(Text2, Label3[1], Q(Majuscules(S(Text2->text()))), Label2[2], T(kEtapes[1]), Label3[2],
          Text3, Q(LireFicheCheque(m.Fichier(kModif)).montant));
}

void ModifCheque::text3_KeyPress() {
    // No number, or past the limit of an amount (an older file may hold one):
    // the amount step again. A blank box goes on; the save then changes nothing.
    const MontantTape lu = MontantSaisi(Text3);
    if (!lu.lu() && lu.etat != MontantTape::Etat::Vide) return;
    Etape(Text3, Label3[2], Text3->text(), Label2[3], T(kEtapes[2]), Label3[3], Text4,
          Q(LireFicheCheque(m.Fichier(kModif)).numCheque));
}

void ModifCheque::text4_KeyPress() {
    Etape(Text4, Label3[3], Q(Majuscules(S(Text4->text()))), Label2[4], T(kEtapes[3]), Label3[4],
          Text5, Q(LireFicheCheque(m.Fichier(kModif)).date));
}

void ModifCheque::Text5_KeyPress() {
    Text5->hide();
    // The date is echoed as typed, not uppercased; the screen then waits on ENREGISTRE.
    Label3[4]->setText(Text5->text());
    Toolbar1->setButtonVisible(1, true);
    Toolbar1->setButtonVisible(2, true);
    AttendConfirmation(Toolbar1, 1);
}

void ModifCheque::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command1(); break;
        case 2: Command2(); break;
        case 3: Command3(); break;
        default: break;
    }
}

// Reached when the picked row cannot be found again or a write reports it changed; the screen
// starts over from the category list.
void ModifCheque::LigneDisparue() {
    MsgBox(T(kDisparu), ui::vbExclamation);
    Lire();
}

// Saves the wizard's values into the picked row, and moves the balance by the
// difference between the previous amount and the new one. A larger amount that
// takes the balance below zero draws on the reserve by the modification's rule
// (the amount still to set aside is left as it was).
void ModifCheque::Command1() {
    // The parsed amount must be non-zero and the number box non-empty; a blank amount parses to
    // zero, so a blank amount box returns to the list with nothing written.
    if (LitMontantTape(S(Text3->text())).montant.EstNul() || Text4->text().isEmpty()) {
        Lire();
        return;
    }
    // A payment is never moved to a category the list does not hold.
    const std::string rubrique = LireFicheCheque(m.Fichier(kModif)).rubrique;
    if (!RubriqueListee(rubrique, m.ListeRubriques, m.NbRubriques)) {
        MsgBox(T(kRubriqueInconnue), ui::vbOKOnly | ui::vbExclamation);
        Lire();
        return;
    }
    m.NomMois(m.NumMois);
    // Without an open account base nothing is written and the list comes back.
    if (!m.BaseCompte) {
        Lire();
        return;
    }
    // The new values are passed as typed, in the order label, number, amount, date; label and
    // number are not uppercased here, unlike their echoes.
    const PaiementModifie nouveau{rubrique, S(Text2->text()), S(Text4->text()), S(Text3->text()), S(Text5->text())};
    Ecrit([&] { return EcrituresCompte(*m.BaseCompte).ModifiePaiement(m.NomDuMois, choisi_, nouveau); });
}

void ModifCheque::Ecrit(const std::function<bool()>& ecriture) {
    // The month table is closed before the write runs.
    m.FermeTable();
    bool fait = false;
    try {
        fait = ecriture();
    } catch (const MontantTropGrand&) {
        // Each failure path returns to the list, either directly or through EchecEcriture's
        // callback.
        RefusMontant();
        Lire();
        return;
    } catch (const MontantHorsLimite&) {
        EchecEcriture(T(ui::kHorsLimite), ui::vbOKOnly | ui::vbExclamation, [this] { Lire(); });
        return;
    } catch (const db::Error& e) {
        EchecEcriture(T(kEchec) + Q(e.what()), ui::vbCritical, [this] { Lire(); });
        return;
    }
    // A false result means the row was no longer the one picked, and nothing was changed.
    if (!fait) {
        LigneDisparue();
        return;
    }
    // The pick is cleared once written, so choisi_ no longer names a row.
    choisi_.id = 0;
    Lire();
}

// REPRENDRE goes back to the payment grid of the same category, read again from Lire.ruv, with the
// confirm buttons hidden.
void ModifCheque::Command2() {
    Grid1->hide();
    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    Travail_Load();
}

// QUITTER goes to MoisEnCours without writing.
void ModifCheque::Command3() { OuvreEcran("MoisEnCours"); }

// Erases the picked payment: its row becomes free and the balance gets its
// amount back, both in one step, and only when the row is still the one picked.
void ModifCheque::Modification_Efface() {
    m.NomMois(m.NumMois);
    if (!m.BaseCompte) {
        Lire();
        return;
    }
    Ecrit([&] { return EcrituresCompte(*m.BaseCompte).EffacePaiement(m.NomDuMois, choisi_); });
}

QUENZA_SCREEN(ModifCheque)

}  // namespace entries
