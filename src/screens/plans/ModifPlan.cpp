#include "screens/plans/ModifPlan.h"

#include <cmath>

#include "core/Conventions.h"
#include "core/Echeance.h"
#include "core/HandOff.h"
#include "core/Montant.h"
#include "core/Zoom.h"

using namespace quenza;

namespace plans {

namespace {

const char* const kModif = "Modif.ruv";

// The texts the two screens share: French, English.
const ui::Texte kBandeau{" Quenza Familial ", " Domestic Quenza "};
const ui::Texte kCompte{" Compte     ", " Account     "};  // Label20, before the account name
const ui::Texte kEntetes[3] = {{"N°", "N°"}, {"Intitulé", "Intitulé"}, {"Montant", "Montant"}};
const ui::Texte kVide{"PAS DE MODIF POSSIBLE RUBRIQUE VIDE", "NOT OF MODIFICATION POSSIBLE EMPTY CATEGORY"};
const ui::Texte kQuestion{"Effacer / Modifier / Fin (E / M / F)", "E=To Erase / M=To Modify / F=End"};
// The wizard's prompts: label, amount, months, date.
const ui::Texte kInvites[4] = {{"Libelle", "Drawn"},
                               {"MONTANT DU REGLEMENT", "BRINGING UP THE REGULATION"},
                               {"NOMBRE DE MOIS", "NUMBER OF MONTH"},
                               {"DATE", "DATE"}};
const ui::Texte kResumeMois{"Nombre de Mois", "Number of Month"};
const ui::Texte kResumeDate{"Date", "Date"};
// An amount that does not fit its half of the pair.
// A hand-off file that could not be written, followed by its name.
const ui::Texte kFichier{"Ce fichier n'a pas pu être écrit : ", "This file could not be written: "};


}  // namespace

ModifPlan::ModifPlan(ui::App& app, const char* name, const TextesModif& textes, GenreLigne genre, int hauteurLigne,
                     int hauteurMax, const char* retour)
    : Screen(app, name), textes_(textes), genre_(genre), hauteurLigne_(hauteurLigne), hauteurMax_(hauteurMax),
      retour_(retour) {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 800);
    Toolbar1->addButton("ENREGISTRER", "Enregistre");
    Toolbar1->addButton("REFAIRE", "Reprendre");
    Toolbar1->addButton("QUITTER", "Quitter");
    Label1 = addLabel("Label1", 3000, 900, 6000, 500, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label23 = addLabel("Label23", 1500, 1450, 9000, 400, 13, true);
    Label23->setAlignment(Qt::AlignCenter);
    Label20 = addLabel("Label20", 1200, 2000, 5200, 300, 10, true);
    Label21 = addLabel("Label21", 6600, 2000, 3800, 300, 10, true);
    Label21->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 2850, 2500, 6300, 6400, 9);
    MSFlexGrid1->setCols(3);
    Label22 = addLabel("Label22", 1200, 2600, 9600, 400, 12, true);
    Label22->setAlignment(Qt::AlignCenter);
    Text1 = place(new ui::EntryBox, "Text1", 5200, 3200, 1600, 400, 11);
    ui::EntryBox** boites[4] = {&Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < 4; ++i) {
        const std::string nom = "Text" + std::to_string(i + 2);
        *boites[i] = place(new ui::EntryBox, nom.c_str(), 3500, 3200, 5000, 400, 11);
    }
    for (int k = 0; k < 3; ++k) {
        const std::string n2 = "Label2_" + std::to_string(k), n3 = "Label3_" + std::to_string(k);
        Label2[static_cast<std::size_t>(k)] = addLabel(n2.c_str(), 1200, 4300 + k * 800, 5200, 400, 11, true);
        Label3[static_cast<std::size_t>(k)] = addLabel(n3.c_str(), 6600, 4300 + k * 800, 3800, 400, 11, true);
        Label3[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &ModifPlan::Toolbar1_ButtonClick);
    PremiersControles({MSFlexGrid1});
    BoutonRetour(Toolbar1, 3);
    connect(MSFlexGrid1, &ui::FlexGrid::Click, this, &ModifPlan::MSFlexGrid1_Click);
    connect(Text1, &ui::EntryBox::Enter, this, &ModifPlan::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &ModifPlan::Text2_KeyPress);
    connect(Text3, &ui::EntryBox::Enter, this, &ModifPlan::text3_KeyPress);
    connect(Text4, &ui::EntryBox::Enter, this, &ModifPlan::text4_KeyPress);
    connect(Text5, &ui::EntryBox::Enter, this, &ModifPlan::Text5_KeyPress);
}

// The frame's caption stays as it is.
void ModifPlan::Form_Load() {
    ChargeEcran(QString(), {{MSFlexGrid1, {450, 3200, 2000}}});
    Lire();
}

std::vector<ModifPlan::Enreg> ModifPlan::ChargeMois() {
    std::vector<Enreg> mois;
    m.NomMois(m.NumMois);
    try {
        auto& table = m.OuvreTable(db::Selection{m.NomDuMois, {}});
        for (table.MoveFirst(); !table.EOF_(); table.MoveNext()) {
            if (mois.empty()) m.ResteCompte = table.Text("Reste");
            mois.push_back({table.RowId(), LitLigne(table)});
        }
    } catch (const db::Error&) {
        // a month that cannot be read lists what was read so far
    }
    m.FermeTable();
    m.NbEnreg = static_cast<double>(mois.size());
    return mois;
}

// The row's kind (GenreDuPoste). A free record is of no kind, whatever its
// other columns hold.
bool ModifPlan::EstDeLaSorte(const LigneMois& l) const {
    return GenreDuPoste(l.Poste) == genre_ && !RubriquesLibre(l.Rubriques);
}

void ModifPlan::AfficheCompte() {
    Label20->setText(T(kCompte) + Q(m.NumCompteActif));
    Label21->setText(Q(FormatMontant(MontantVue(m.ResteCompte), "")));
    Label20->show();
    Label21->show();
}

// The list of the month's rows of the screen's kind; also the state after a save or an erase.
void ModifPlan::Lire() {
    LireLangue();
    setWindowTitle(T(textes_.titre));
    Label1->setText(T(kBandeau));
    Label23->setText(T(textes_.ecran));
    for (int i = 0; i < 3; ++i) Toolbar1->setCaption(i + 1, T(textes_.boutons[i]));

    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    for (auto* t : {Text1, Text2, Text3, Text4, Text5}) {
        t->hide();
        t->clear();
    }
    Label20->hide();
    Label21->hide();
    for (std::size_t k = 0; k < 3; ++k) {
        Label2[k]->hide();
        Label3[k]->hide();
    }

    MSFlexGrid1->clearCells();
    MSFlexGrid1->setRows(1);
    for (int c = 0; c < 3; ++c) MSFlexGrid1->setTextMatrix(0, c, T(kEntetes[c]), ui::FlexGrid::Centre);
    show();

    const std::vector<Enreg> mois = ChargeMois();
    AfficheCompte();

    numeros_.clear();
    positions_.clear();
    ids_.clear();
    int position = -1;  // among the month's rows of the kind, listed or not
    for (std::size_t i = 0; i < mois.size(); ++i) {
        const LigneMois& l = mois[i].ligne;
        if (!EstDeLaSorte(l)) continue;
        ++position;
        // A row whose amount is no amount is listed too, without a figure: the
        // roll-over refuses it, and it is mended or erased here.
        const std::optional<Montant> montant = MontantPremier(Trim(l.Prix));
        if (montant && !(*montant > Montant())) continue;
        numeros_.push_back(static_cast<int>(i) + 1);
        positions_.push_back(position);
        ids_.push_back(mois[i].id);
        const int ligne = static_cast<int>(numeros_.size());
        MSFlexGrid1->setRows(ligne + 1);
        MSFlexGrid1->setTextMatrix(ligne, 0, QString::number(i + 1), ui::FlexGrid::Centre);
        MSFlexGrid1->setTextMatrix(ligne, 1, Q(Trim(l.Libelle)), ui::FlexGrid::Left);
        MSFlexGrid1->setTextMatrix(ligne, 2, Q(FormatMontant(montant, "")), ui::FlexGrid::Right);
    }
    // The list's height follows its rows, scaled with the screen like every
    // other measure so that a long list stays inside a small screen.
    const int n = static_cast<int>(numeros_.size());
    const int hauteur = n + 2 < 20 ? (n + 2) * hauteurLigne_ : hauteurMax_;
    MSFlexGrid1->resize(MSFlexGrid1->width(), px(Echelle(hauteur, m.RatioV)));
    if (n == 0) {
        MSFlexGrid1->hide();
        Label22->setText(T(kVide));
    } else {
        MSFlexGrid1->show();
    }
    Label22->show();
}

void ModifPlan::MSFlexGrid1_Click() {
    const int ligne = MSFlexGrid1->Row();
    if (ligne < 1 || ligne > static_cast<int>(numeros_.size())) return;  // the heading row
    const auto k = static_cast<std::size_t>(ligne - 1);
    if (!EcritChoix(numeros_[k], positions_[k], ids_[k], S(MSFlexGrid1->textMatrix(ligne, 1)))) {
        FichierNonEcrit("Ecrire.ruv");
        return;
    }
    Modification_Load();
}

void ModifPlan::LigneResume(int k, const QString& titre, const QString& valeur) {
    const auto i = static_cast<std::size_t>(k);
    Label2[i]->setText(titre);
    Label3[i]->setText(valeur);
    Label2[i]->show();
    Label3[i]->show();
}

void ModifPlan::Montre(ui::EntryBox* boite) {
    EtapeSuivante(nullptr, boite);
    boite->selectAll();
}

void ModifPlan::FichierNonEcrit(const std::string& nom) {
    choisi_.id = 0;
    EchecEcriture(T(kFichier) + Q(nom), ui::vbCritical, [this] { Lire(); });
}

void ModifPlan::LigneDisparue() {
    MsgBox(T(textes_.disparu), ui::vbExclamation);
    choisi_.id = 0;
    Lire();
}

// The chosen row, loaded from the month table by its identity.
void ModifPlan::Modification_Load() {
    for (std::size_t k = 0; k < 3; ++k) {
        Label2[k]->hide();
        Label3[k]->hide();
    }
    MSFlexGrid1->hide();

    const std::int64_t id = IdentiteChoisie();
    const std::vector<Enreg> mois = ChargeMois();
    std::size_t i = 0;
    while (i < mois.size() && mois[i].id != id) ++i;
    if (id == 0 || i == mois.size() || !EstDeLaSorte(mois[i].ligne)) {
        LigneDisparue();
        return;
    }
    choisi_ = mois[i];
    AfficheCompte();

    // The forecast reads its fields as loaded (trimmed), the direct debit as stored.
    const bool rogne = genre_ == GenreLigne::Prevision;
    const std::string prix = rogne ? Trim(choisi_.ligne.Prix) : choisi_.ligne.Prix;
    const std::optional<Montant> montant = MontantPremier(Trim(choisi_.ligne.Prix));
    LigneResume(2, Q(Trim(choisi_.ligne.Libelle)), Q(FormatMontant(montant, "")));
    // An amount that is none is proposed as the number stored when that is
    // finite (past the limit: to be typed again), as 0 otherwise. A number
    // past the limit is no Montant: the proposal is carried as a number.
    const LectureNombre stocke = LitNombre(PointDecimal(PremierDePaire(Trim(choisi_.ligne.Prix))));
    const double propose = montant ? montant->EnDouble() : stocke.deborde ? 0.0 : stocke.valeur;
    if (!EcrireFicheModif(m.Fichier(kModif), {rogne ? Trim(choisi_.ligne.Libelle) : choisi_.ligne.Libelle, propose,
                                              Trim(SecondDePaire(prix)), rogne ? Trim(choisi_.ligne.Date) : choisi_.ligne.Date})) {
        FichierNonEcrit(kModif);
        return;
    }
    if (!ChoixCharge(mois, i)) {
        FichierNonEcrit("Ecrire.ruv");
        return;
    }

    Label22->setText(T(kQuestion));
    Label22->show();
    Text1->setText("M");
    Montre(Text1);
}

void ModifPlan::text1_KeyPress() {
    const QString reponse = Text1->text().toUpper().left(1);
    Text1->hide();
    Label2[2]->hide();
    Label3[2]->hide();
    if (reponse == "F") {
        Command20_Click();
    } else if (reponse == "M") {
        Text2->setText(Q(LireFicheModif(m.Fichier(kModif)).libelle));
        Label22->setText(T(kInvites[0]));
        Montre(Text2);
    } else if (reponse == "E") {
        Effacer();
    }
    // Any other answer: only the way out is left.
}

void ModifPlan::Text2_KeyPress() {
    Text2->hide();
    Label22->setText(T(kInvites[1]));
    LigneResume(0, Q(Majuscules(Trim(S(Text2->text())))), QString());
    Text3->setText(Q(LireFicheModif(m.Fichier(kModif)).montant));
    Montre(Text3);
}

void ModifPlan::text3_KeyPress() {
    // An empty box is an amount of 0; no number, or one past the limit of an
    // amount, is typed again.
    const MontantTape lu = MontantSaisi(Text3);
    if (!lu.lu() && lu.etat != MontantTape::Etat::Vide) return;
    Text3->hide();
    Label22->setText(T(kInvites[2]));
    Label3[0]->setText(Text3->text());
    // The months still to pay at the amount now stored; no division by an amount of 0.
    const FicheModifLue fiche = LireFicheModif(m.Fichier(kModif));
    const std::optional<Montant> stocke = LitMontantVirgule(fiche.montant);
    const std::optional<Montant> reste = LitMontantVirgule(fiche.reste);
    const double mois = stocke && reste && !stocke->EstNul() ? reste->EnDouble() / stocke->EnDouble() : 0;
    Text4->setText(Q(TexteNombreLocal(std::isfinite(mois) ? mois : 0)));
    Montre(Text4);
}

void ModifPlan::text4_KeyPress() {
    if (!PrixSaisi()) {
        Montre(Text4);
        return;
    }
    Text4->hide();
    Label22->setText(T(kInvites[3]));
    LigneResume(1, T(kResumeMois), Text4->text());
    Text5->setText(Q(LireFicheModif(m.Fichier(kModif)).date));
    Montre(Text5);
}

void ModifPlan::Text5_KeyPress() {
    Text5->hide();
    Label22->setText(QString());
    LigneResume(2, T(kResumeDate), Text5->text());
    Toolbar1->setButtonVisible(1, true);
    Toolbar1->setButtonVisible(2, true);
    AttendConfirmation(Toolbar1, 1);
}

void ModifPlan::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Command18_Click(); break;
        case 2: Command19_Click(); break;
        case 3: Command20_Click(); break;
        default: break;
    }
}

std::optional<std::string> ModifPlan::PrixSaisi() {
    // The amount box was read whole at its step (empty: 0).
    const Montant montant = LitMontantTape(S(Text3->text())).montant;
    const auto prix = PrixModifie(montant, NombreVirgule(Trim(S(Text4->text()))), FormeDuMensuel());
    if (!prix) RefusMontant();
    return prix;
}

bool ModifPlan::Ecrit(const std::function<bool()>& ecriture) {
    bool ecrit = false;
    try {
        ecrit = ecriture();
    } catch (const MontantTropGrand&) {
        RefusMontant();
        return false;
    } catch (const MontantHorsLimite&) {
        MsgBox(T(ui::kHorsLimite), ui::vbOKOnly | ui::vbExclamation);
        Lire();
        return false;
    } catch (const db::Error& e) {
        ErreurBase(e, textes_.erreurBase);
        Lire();
        return false;
    }
    if (!ecrit) {
        LigneDisparue();
        return false;
    }
    choisi_.id = 0;
    return true;
}

// Save: label, pair and date written into the chosen record only.
void ModifPlan::Command18_Click() {
    // The amount box was read whole at its step (empty: 0).
    const Montant montant = LitMontantTape(S(Text3->text())).montant;
    const auto ecriture = [&] {
        return EcrituresCompte(m.BaseOuverte())
            .ModifieEcheance(NomTableMois(m.NumMois, m.Francais()), choisi_, Majuscules(Trim(S(Text2->text()))),
                             montant, NombreVirgule(Trim(S(Text4->text()))), FormeDuMensuel(), Trim(S(Text5->text())));
    };
    if (Ecrit(ecriture)) Lire();
}

// Restart: the same row loaded again, its stored values proposed again.
void ModifPlan::Command19_Click() {
    Toolbar1->setButtonVisible(1, false);
    Toolbar1->setButtonVisible(2, false);
    Modification_Load();
}

void ModifPlan::Command20_Click() { OuvreEcran(retour_); }

// Erase, without confirmation: the chosen record becomes a free row.
void ModifPlan::Effacer() {
    const auto ecriture = [&] {
        return EcrituresCompte(m.BaseOuverte()).EffaceEcheance(NomTableMois(m.NumMois, m.Francais()), choisi_);
    };
    if (Ecrit(ecriture)) Lire();
}

}  // namespace plans
