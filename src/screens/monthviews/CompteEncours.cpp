#include "screens/monthviews/CompteEncours.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <string_view>
#include <vector>

#include "core/Conventions.h"
#include "core/FichiersAnnee.h"
#include "core/HandOff.h"
#include "core/Impressions.h"
#include "core/Releve.h"
#include "core/TableMois.h"
#include "core/VueMois.h"
#include "desktop/print/Printer.h"

namespace monthviews {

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

QString Montant(const quenza::MontantReleve& valeur) { return QString::fromStdString(quenza::FormatMontant(valeur)); }

// A row's text, in UTF-8 as stored.
QString Utf8(std::string_view texte) { return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())); }

// The number of grid rows of the statement.
std::size_t NombreDeLignes(const quenza::Releve& releve) {
    std::size_t lignes = 5;  // headings, month line and the empty rows around them
    for (const auto& rubrique : releve.rubriques)
        lignes += 2 + rubrique.lignes.size() + (rubrique.TotalMontre() ? 2 : 0);
    return lignes + 2 + 2 + 7;  // reserve, general expenses and the closing lines
}

}  // namespace

CompteEncours::CompteEncours(ui::App& app) : Screen(app, "CompteEncours") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 930, 8);
    Toolbar1->addButton("QUITTER");
    Toolbar1->addButton("IMPRIMER");
    Label1 = addLabel("Label1", 3000, 1000, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    // Navy in every state, as a style sheet's colour would show it: a label
    // with a style sheet is polished and painted through the style sheet's
    // rules, never from the copy a plain caption is painted from.
    QPalette bleu = Label1->palette();
    bleu.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Label1->setPalette(bleu);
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
    releve_.reset();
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
    // The month is read straight into the statement.
    releve_ = quenza::LitReleve(m);
    if (!releve_) {
        // No statement of a month that cannot be read: no row, no total.
        Label2->setText(LigneCompte(annee) + "   " + T(kMoisIllisible));
        g->setRows(1);
        g->show();
        return;
    }
    const quenza::Releve& releve = *releve_;
    Label2->setText(LigneCompte(annee));

    // ligne is the next row to write. The grid receives the rows the layout
    // uses, all at once (growing it row by row costs more than the rest).
    int ligne = 2;
    g->setRows(static_cast<int>(NombreDeLignes(releve)));
    int lignes = g->rows();
    auto nouvelle = [&] {
        if (ligne >= lignes) {
            g->setRows(ligne + 1);
            lignes = g->rows();
        }
        return ligne++;
    };
    const int mois = nouvelle();
    g->setTextMatrix(mois, 1, T(kMoisDe), ui::FlexGrid::Centre);
    g->setTextMatrix(mois, 2, quenza::Majuscules(releve.NomDuMois), ui::FlexGrid::Centre);
    nouvelle();
    nouvelle();

    // A field of the record is set off from the category's name; an amount
    // is written as it is shown ("### ### ### ##0.00 €"), in one buffer that
    // ends with the currency, the text of each cell written before it.
    constexpr std::string_view kRetrait = "      ";
    constexpr std::string_view kEuro = " €";
    constexpr std::size_t kOctetsEuro = kEuro.size();
    char chiffre[quenza::kLongueurMontantEcrans + kOctetsEuro];
    char* const euro = chiffre + quenza::kLongueurMontantEcrans;
    kEuro.copy(euro, kOctetsEuro);
    const char separateur = quenza::SeparateurDecimal();
    const auto montant = [euro, separateur](const quenza::MontantReleve& valeur) -> std::string_view {
        if (!valeur) return {};
        const char* debut = quenza::EcritMontantEcrans(*valeur, euro, separateur);
        return {debut, static_cast<std::size_t>(euro - debut) + kOctetsEuro};
    };
    for (const quenza::RubriqueReleve& rubrique : releve.rubriques) {
        g->setTextMatrix(nouvelle(), 0, T(kRubrique) + Q(rubrique.nom), ui::FlexGrid::Centre);
        nouvelle();
        for (const quenza::LigneReleve& l : rubrique.lignes) {
            // The row's four cells at once.
            g->setRowTexts(nouvelle(), {{kRetrait, l.Libelle, ui::FlexGrid::Left},
                                        {kRetrait, l.NumCheque, ui::FlexGrid::Right},
                                        {kRetrait, l.Date, ui::FlexGrid::Right},
                                        {{}, montant(l.montant), ui::FlexGrid::Right}});
        }
        if (rubrique.TotalMontre()) {
            const int r = nouvelle();
            g->setTextMatrix(r, 0, T(kTotalRubrique), ui::FlexGrid::Left);
            g->setTextMatrix(r, 3, montant(rubrique.TotalRubrique), ui::FlexGrid::Right);
            nouvelle();
        }
    }

    // The reserve: its monthly amount, in red.
    nouvelle();
    const int reserve = nouvelle();
    g->setCellForeColor(reserve, 3, 255);
    g->setTextMatrix(reserve, 0, T(kReserve), ui::FlexGrid::Centre);
    g->setTextMatrix(reserve, 3, montant(releve.Reserve), ui::FlexGrid::Right);

    nouvelle();
    nouvelle();
    const int general = nouvelle();
    g->setTextMatrix(general, 0, T(kTotalGeneral), ui::FlexGrid::Left);
    g->setTextMatrix(general, 1, T(kDuMois), ui::FlexGrid::Right);
    g->setTextMatrix(general, 2, releve.NomDuMois, ui::FlexGrid::Right);
    g->setTextMatrix(general, 3, montant(releve.TotalDepenses), ui::FlexGrid::Right);
    const struct {
        const Texte& texte;
        quenza::MontantReleve valeur;
    } fin[] = {{kRevenu, releve.TotalRevenus}, {kPrecedent, releve.ValPrecedent}, {kReste, releve.Reste}};
    for (const auto& l : fin) {
        nouvelle();
        const int r = nouvelle();
        g->setTextMatrix(r, 0, T(l.texte), ui::FlexGrid::Right);
        g->setTextMatrix(r, 3, montant(l.valeur), ui::FlexGrid::Right);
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

// The printed statement: the rows and category totals in the printout's
// reading of the amounts, the closing figures the statement's.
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
    // The statement shown; a screen that could not read its month prints the
    // month read now.
    if (!releve_) releve_ = quenza::FaitReleve(m);
    const quenza::Releve& releve = *releve_;

    p.printLine({});
    Label2->setText(LigneCompte(annee));
    p.printLine({{50, T(kMoisDeImprime) + Q(quenza::Majuscules(releve.NomDuMois))}});
    p.printLine({});
    NumLigne += 2;

    for (const quenza::RubriqueReleve& rubrique : releve.rubriques) {
        // A category without a name is not printed.
        if (quenza::Trim(rubrique.nom).empty()) continue;
        p.printLine({{50, QString::fromStdString(rubrique.nom)}});
        p.printLine({});
        NumLigne += 2;
        for (const quenza::LigneReleve& l : rubrique.lignes) {
            p.printLine({{5, Utf8(l.Libelle)}, {35, Utf8(l.Date)}, {60, Utf8(l.NumCheque)},
                         {95, Montant(l.montantImprime)}});
            ++NumLigne;
            if (NumLigne >= 62) {
                p.newPage();
                NumLigne = 2;
                enTete();
            }
        }
        if (rubrique.TotalImprime()) {
            p.printLine({{95, "---------------"}});
            p.printLine({{5, T(kTotalRubrique)}, {95, Montant(rubrique.TotalRubriqueImprime)}});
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
        quenza::MontantReleve valeur;
    } fin[] = {{T(kTotalGeneralImprime) + Q(releve.NomDuMois), releve.TotalDepenses},
               {T(kRevenu), releve.TotalRevenus},
               {T(kPrecedent), releve.ValPrecedent},
               {T(kReste), releve.Reste}};
    for (const auto& l : fin) {
        p.printLine({});
        p.printLine({{5, l.texte}, {95, Montant(l.valeur)}});
    }

    FinImpression(p, kPdf);
    Toolbar1->setEnabled(true);
}

QUENZA_SCREEN(CompteEncours)

}  // namespace monthviews
