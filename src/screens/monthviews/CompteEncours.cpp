#include "screens/monthviews/CompteEncours.h"

#include <QLabel>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/FichiersAnnee.h"
#include "core/HandOff.h"
#include "core/Impressions.h"
#include "core/TableMois.h"
#include "core/VueMois.h"
#include "desktop/print/Printer.h"

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kMoisIllisible{"Ce mois ne peut pas être lu : le fichier du compte est abîmé.",
                           "This month cannot be read: the account file is damaged."};
const Texte kTitre{"Voir Compte", "To see Account"};
const Texte kBandeau{"Quenza Familial", "Domestic quenza"};
const Texte kQuitter{"QUITTER", "To LEAVE"};
const Texte kImprimer{"IMPRIMER", "To PRINT"};
const Texte kFichierReleve{"Releve", "Statement"};  // the kind of printout in its file's name
const Texte kCompte{"Compte  ", "Account  "};
const Texte kAnnee{" Année ", " Year "};
const Texte kIntitule{"INTITULE", "TITLE"};
const Texte kIntituleImprime{"INTITULE", "TITLED"};
const Texte kNumero{"NUMERO PAIEMENT", "NUMBER PAYMENT"};
const Texte kMontant{"MONTANT", "GOING UP"};
const Texte kMoisDe{"MOIS DE ", "MONTH OF "};
const Texte kMoisDeImprime{"MOIS DE  ", "MONTH OF  "};
const Texte kRubrique{"Rubrique ", "Category "};
const Texte kTotalRubrique{"Total Dépense de la Rubrique", "Total Expense of the Category"};
const Texte kReserve{"Rubrique Reserve", "Category Reserve"};
const Texte kTotalGeneral{"Total Des Dépenses Generales", "Total Of the General Expenses"};
const Texte kDuMois{"Du Mois de", "Of the Month of"};
const Texte kTotalGeneralImprime{"Total Des Dépenses Generales Du Mois ", "Total Of the General Expenses Of the Month "};
const Texte kRevenu{"Revenu du mois", "Come back of the month"};
const Texte kPrecedent{"Reste du Mois Precedent", "Remain of the Previous Month"};
const Texte kReste{"Reste sur le Compte", "Remain on the Account"};
const Texte kPdf{"Aucune imprimante : le relevé est enregistré dans le fichier ",
                 "No printer: the statement is saved in the file "};

QString Montant(double valeur) { return QString::fromStdString(quenza::FormatMontant(valeur)); }

// A row of the statement: the record and its amount.
struct LigneReleve {
    std::size_t k;
    double montant;
};
using LignesParRubrique = std::vector<std::vector<LigneReleve>>;

// The rows of the loaded month under each category shown, in table order: the
// records of the category that have a label and are not the reserve's (item
// ending in R). A category listed twice gets its rows twice.
LignesParRubrique LignesDuReleve(const quenza::Module1& m) {
    const auto nbRubriques = static_cast<std::size_t>(m.NbRubriques);
    LignesParRubrique lignes(nbRubriques);
    std::unordered_map<std::string_view, std::vector<std::size_t>> places;
    for (std::size_t c = 0; c < nbRubriques; ++c) places[m.ListeRubriques[c]].push_back(c);
    for (std::size_t k = 0; k < static_cast<std::size_t>(m.NbEnreg); ++k) {
        const std::string& poste = m.Lignes[k].Poste;
        if ((!poste.empty() && poste.back() == 'R') || m.Lignes[k].Libelle.empty()) continue;
        const auto trouve = places.find(m.Lignes[k].Rubriques);
        if (trouve == places.end()) continue;
        const double montant = quenza::MontantLigneVue(m.Lignes[k].Prix);
        for (std::size_t c : trouve->second) lignes[c].push_back({k, montant});
    }
    return lignes;
}

// The number of grid rows of the statement.
std::size_t NombreDeLignes(const LignesParRubrique& parRubrique) {
    std::size_t lignes = 5;  // headings, month line and the empty rows around them
    for (const auto& rubrique : parRubrique) {
        lignes += 2 + rubrique.size();
        double total = 0;
        for (const LigneReleve& l : rubrique) total += l.montant;
        if (quenza::TotalMontre(total)) lignes += 2;
    }
    return lignes + 2 + 2 + 7;  // reserve, general expenses and the closing lines
}

}  // namespace

CompteEncours::CompteEncours(ui::App& app) : Screen(app, "CompteEncours") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    Toolbar1->addButton("QUITTER");
    Toolbar1->addButton("IMPRIMER");
    Label1 = addLabel("Label1", 3000, 1000, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label2 = addLabel("Label2", 600, 1650, 10800, 400, 11, true);
    Label2->setAlignment(Qt::AlignCenter);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 300, 2150, 11400, 6650, 8.25);
    MSFlexGrid1->setCols(4);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &CompteEncours::Toolbar1_ButtonClick);
    PremiersControles({MSFlexGrid1});
    BoutonRetour(Toolbar1, 1);
}

void CompteEncours::Form_Load() {
    ChargeEcran("QUENZA", {{MSFlexGrid1, {4400, 2000, 2600, 2200}}});
    Lire();
}

void CompteEncours::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Label1->setText(T(kBandeau));
    Toolbar1->setCaption(1, T(kQuitter));
    Toolbar1->setCaption(2, T(kImprimer));
    Toolbar1->setEnabled(true);
    MSFlexGrid1->clearCells();
    MSFlexGrid1->hide();
    show();
    Travail_Load();
}

QString CompteEncours::LigneCompte(const std::string& annee) const {
    return T(kCompte) + Q(m.NumCompteActif) + T(kAnnee) + Q(annee);
}

std::string CompteEncours::OuvreFichierCompte() {
    // A context that is short or names a file that cannot be opened shows the
    // database that is open.
    if (const auto contexte = quenza::LireContexteMoisComplet(m.Fichier("Lire.ruv"))) {
        const std::string annee = quenza::Trim(contexte->annee);
        if (quenza::OuvreAnnee(m, contexte->mode == "ARCHIVE", annee)) return annee;
    }
    return m.BaseCompte ? quenza::AnneeDuNom(m.BaseCompte->path()) : std::string();
}

void CompteEncours::Travail_Load() {
    auto* g = MSFlexGrid1;
    TotalRevenus = 0;
    TotalDepenses = 0;
    Label2->setVisible(true);
    g->setRows(0);
    g->hide();

    // Headings.
    g->setRows(2);
    g->setTextMatrix(0, 0, T(kIntitule), ui::FlexGrid::Centre);
    g->setTextMatrix(0, 1, T(kNumero), ui::FlexGrid::Centre);
    g->setTextMatrix(0, 2, "DATE", ui::FlexGrid::Centre);
    g->setTextMatrix(0, 3, T(kMontant), ui::FlexGrid::Centre);
    if (!Evenements()) return;  // the screen was left meanwhile

    const std::string annee = OuvreFichierCompte();
    m.ChargeRubriques();
    m.NomMois(m.NumMois);
    if (!m.LireMois(m.NomDuMois)) {
        // No statement of a month that cannot be read: no row, no total.
        Label2->setText(LigneCompte(annee) + "   " + T(kMoisIllisible));
        g->setRows(1);
        g->show();
        return;
    }
    TotalRevenus = m.RevenuMois;
    Label2->setText(LigneCompte(annee));

    // ligne is the next row to write. The grid receives the rows the layout
    // uses, all at once (growing it row by row costs more than the rest).
    const LignesParRubrique parRubrique = LignesDuReleve(m);
    int ligne = 2;
    g->setRows(static_cast<int>(NombreDeLignes(parRubrique)));
    auto nouvelle = [&] {
        if (ligne >= g->rows()) g->setRows(ligne + 1);
        return ligne++;
    };
    const int mois = nouvelle();
    g->setTextMatrix(mois, 1, T(kMoisDe), ui::FlexGrid::Centre);
    g->setTextMatrix(mois, 2, quenza::Majuscules(m.NomDuMois), ui::FlexGrid::Centre);
    nouvelle();
    nouvelle();

    const auto nbRubriques = static_cast<std::size_t>(m.NbRubriques);
    double sommeRubriques = 0;
    // A field of the record, set off from the category's name.
    std::string decale;
    const auto enRetrait = [&decale](const std::string& champ) -> const std::string& {
        return decale.assign("      ").append(champ);
    };
    for (std::size_t c = 0; c < nbRubriques; ++c) {
        const std::string& rubrique = m.ListeRubriques[c];
        g->setTextMatrix(nouvelle(), 0, T(kRubrique) + Q(rubrique), ui::FlexGrid::Centre);
        nouvelle();
        double totalRubrique = 0;
        for (const auto& [k, montant] : parRubrique[c]) {
            const int r = nouvelle();
            g->setTextMatrix(r, 0, enRetrait(m.Lignes[k].Libelle), ui::FlexGrid::Left);
            g->setTextMatrix(r, 1, enRetrait(m.Lignes[k].NumCheque), ui::FlexGrid::Right);
            g->setTextMatrix(r, 2, enRetrait(m.Lignes[k].Date), ui::FlexGrid::Right);
            g->setTextMatrix(r, 3, quenza::FormatMontant(montant), ui::FlexGrid::Right);
            totalRubrique += montant;
        }
        if (quenza::TotalMontre(totalRubrique)) {
            const int r = nouvelle();
            g->setTextMatrix(r, 0, T(kTotalRubrique), ui::FlexGrid::Left);
            g->setTextMatrix(r, 3, quenza::FormatMontant(totalRubrique), ui::FlexGrid::Right);
            sommeRubriques += totalRubrique;
            nouvelle();
        }
    }
    TotalDepenses += sommeRubriques;

    // The reserve: its monthly amount, in red.
    nouvelle();
    const int reserve = nouvelle();
    g->setCellForeColor(reserve, 3, 255);
    const double montantReserve = m.NbEnreg >= 1 ? quenza::LitMontantVue(m.Reserve1) : 0;
    g->setTextMatrix(reserve, 0, T(kReserve), ui::FlexGrid::Centre);
    g->setTextMatrix(reserve, 3, quenza::FormatMontant(montantReserve), ui::FlexGrid::Right);
    TotalDepenses += montantReserve;

    nouvelle();
    nouvelle();
    const int general = nouvelle();
    g->setTextMatrix(general, 0, T(kTotalGeneral), ui::FlexGrid::Left);
    g->setTextMatrix(general, 1, T(kDuMois), ui::FlexGrid::Right);
    g->setTextMatrix(general, 2, m.NomDuMois, ui::FlexGrid::Right);
    g->setTextMatrix(general, 3, quenza::FormatMontant(TotalDepenses), ui::FlexGrid::Right);
    const struct {
        const Texte& texte;
        double valeur;
    } fin[] = {{kRevenu, TotalRevenus},
               {kPrecedent, m.ValPrecedent},
               {kReste, m.ValPrecedent + TotalRevenus - TotalDepenses}};
    for (const auto& l : fin) {
        nouvelle();
        const int r = nouvelle();
        g->setTextMatrix(r, 0, T(l.texte), ui::FlexGrid::Right);
        g->setTextMatrix(r, 3, quenza::FormatMontant(l.valeur), ui::FlexGrid::Right);
    }
    g->show();
}

void CompteEncours::Toolbar1_ButtonClick(int index) {
    if (index == 1) Command1_Click();
    else if (index == 2) Imprim();
}

void CompteEncours::Command1_Click() {
    OuvreEcran(quenza::RetourVersMoisEnCours(m.Fichier("Encour")) ? "MoisEnCours" : "MoisConsulter");
}

// The printed statement. Its expenses and income are the statement's totals.
void CompteEncours::Imprim() {
    // No printout of a month that cannot be read.
    const std::string anneeImprimee = OuvreFichierCompte();
    m.NomMois(m.NumMois);
    if (!m.LireMois(m.NomDuMois)) {
        MsgBox(T(kMoisIllisible), ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    Toolbar1->setEnabled(false);
    print::Printer p(Q(quenza::FichierImpression(
        app_.programFolder,
        {m.PrefixeFichier, anneeImprimee, quenza::NomTableMois(m.NumMois, Francais()), S(T(kFichierReleve))})));
    p.setFontName("Arial");
    p.setFontSize(10);
    p.setFontBold(false);
    const std::vector<print::Item> entete = {
        {5, T(kIntituleImprime)}, {35, "DATE"}, {60, T(kNumero)}, {95, T(kMontant)}};
    auto enTete = [&] {
        p.printLine(entete);
        p.printLine({});
    };
    enTete();
    int NumLigne = 2;

    const std::string annee = OuvreFichierCompte();
    m.ChargeRubriques();
    m.NomMois(m.NumMois);
    m.LireMois(m.NomDuMois);

    p.printLine({});
    Label2->setText(LigneCompte(annee));
    p.printLine({{50, T(kMoisDeImprime) + Q(quenza::Majuscules(m.NomDuMois))}});
    p.printLine({});
    NumLigne += 2;

    const auto nbEnreg = static_cast<std::size_t>(m.NbEnreg);
    for (std::size_t c = 0; c <= static_cast<std::size_t>(m.NbRubriques) && c < m.ListeRubriques.size(); ++c) {
        const std::string& rubrique = m.ListeRubriques[c];
        if (quenza::Trim(rubrique).empty()) continue;
        p.printLine({{50, QString::fromStdString(rubrique)}});
        p.printLine({});
        NumLigne += 2;
        double totalRubrique = 0;
        for (std::size_t k = 0; k < nbEnreg; ++k) {
            const std::string& poste = m.Lignes[k].Poste;
            if (m.Lignes[k].Rubriques != rubrique || (!poste.empty() && poste.back() == 'R') || m.Lignes[k].Libelle.empty())
                continue;
            const std::string texte = quenza::Trim(quenza::PremierDePaire(m.Lignes[k].Prix));
            const double montant = quenza::MontantNonFini(texte) ? std::nan("") : quenza::ValeurTexte(texte);
            p.printLine({{5, QString::fromStdString(m.Lignes[k].Libelle)},
                         {35, QString::fromStdString(m.Lignes[k].Date)},
                         {60, QString::fromStdString(m.Lignes[k].NumCheque)},
                         {95, Montant(montant)}});
            totalRubrique += montant;
            ++NumLigne;
            if (NumLigne >= 62) {
                p.newPage();
                NumLigne = 2;
                enTete();
            }
        }
        if (quenza::TotalMontre(totalRubrique)) {
            p.printLine({{95, "---------------"}});
            p.printLine({{5, T(kTotalRubrique)}, {95, Montant(totalRubrique)}});
            NumLigne += 2;
        }
    }

    // The closing block stays on one page.
    constexpr int kLignesFin = 8;
    if (p.linesLeft() < kLignesFin) {
        p.newPage();
        enTete();
    }
    const struct {
        QString texte;
        double valeur;
    } fin[] = {{T(kTotalGeneralImprime) + Q(m.NomDuMois), TotalDepenses},
               {T(kRevenu), TotalRevenus},
               {T(kPrecedent), m.ValPrecedent},
               {T(kReste), m.ValPrecedent + TotalRevenus - TotalDepenses}};
    for (const auto& l : fin) {
        p.printLine({});
        p.printLine({{5, l.texte}, {95, Montant(l.valeur)}});
    }

    FinImpression(p, kPdf);
    Toolbar1->setEnabled(true);
}

QUENZA_SCREEN(CompteEncours)
