/*
 * Shows a whole year of the account, the current one or an archived one, on the grid or in print.
 * Lire asks E or A in Text1, and Text2 takes an archive year. Each choice writes a context (mode,
 * category index, year) to "Lire.ruv"; every view and report reads it back through OuvreContexte
 * and opens the year's file itself. Button 2 lists every category month by month with totals and
 * the year's summary. Button 3 lists the categories, and a click shows one category over the
 * twelve months. Buttons 5 and 6 print the category and year reports, paginated by Feuille. Grid
 * rows are written at NumLigne, which AjouteLigne advances and Lire resets to 2, and cell texts
 * pass through the shared buffer cellule_.
 */
#include "screens/years/VoirDouze.h"

#include <QLabel>
#include <algorithm>
#include <climits>

#include "core/Conventions.h"
#include "core/FichiersAnnee.h"
#include "core/Impressions.h"
#include "core/VueMois.h"

namespace years {

namespace {

using ui::Texte;
const Texte kCaption{"Voir l'année", "To see the year"};
const Texte kTitre{" Quenza Familial ", " Domestic Quenza "};
const Texte kBoutons[6] = {{"Quitter", "To leave"},   {"Total", "Total"},       {"Rubriques", "Categories"},
                           {"Suite", "Following"},    {"Imprimer", "To print"}, {"Imprimer", "To print"}};
const Texte kChoix{"E = En Cours / A = Archives", "E = In progress / A = Archives"};
const Texte kAnneeArchive{"Année de L'Archive", "YEAR OF THE ARCHIVE"};
const Texte kIntitule{"INTITULE", "TITLE"};
const Texte kNumero{"NUMERO PAIEMENT", "NUMBER PAYMENT"};
const Texte kDate{"DATE", "DATE"};
const Texte kMontant{"MONTANT", "GOING UP"};
const Texte kCompte{"Compte  ", "Account  "};
const Texte kAnnee{" Année ", " Year "};
const Texte kMoisDe{"MOIS DE  ", "MONTH OF  "};
const Texte kRubrique{"Rubrique ", "Category "};
const Texte kCompteRubrique{" Compte ", " Account "};
const Texte kTotalRubrique{"Total Dépense de la Rubrique", "Total Expense of the Category"};
const Texte kTotalMois{"Total Des Dépenses", "Total Of Expenses"};
const Texte kTotalGeneral{"Total Des Dépenses Generales", "Total Of the General Expenses"};
const Texte kPourAnnee{"Pour L'Année ", "For The year "};
const Texte kTotalRevenus{"Total Des Revenus de L'année", "Total Of Incomes of The year"};
const Texte kReste{"Reste sur le Compte", "Remain on the Account"};
const Texte kTotalMoisRubrique{"Total Des Dépenses de la Rubrique", "Total Of Expenses of the Category"};
// The printed reports.
const Texte kIntituleImprime{"INTITULE", "TITLED"};
const Texte kTotalGeneralImprime{"Total Des Dépenses Generales Pour L'Année ", "Total Of the General Expenses For The year "};
const Texte kRubriqueImprime{" Rubrique ", " Category "};
const Texte kFichierRapport{"Annee", "Year"};
const Texte kFichierRubrique{"Rubrique", "Category"};
// Messages.
const Texte kAnneeRefusee{"L'année doit s'écrire avec quatre chiffres.", "The year must be written with four digits."};
const Texte kFichierAbsent{"Le fichier de l'année ne peut pas être ouvert : ", "The file of the year cannot be opened: "};
const Texte kEcritureImpossible{"Le fichier ne peut pas être écrit : ", "The file cannot be written: "};
const Texte kRubriqueAbsente{"La rubrique choisie n'existe pas dans ce fichier.",
                             "The chosen category does not exist in this file."};
const Texte kSansImprimante{"Aucune imprimante : le rapport est enregistré dans le fichier ",
                            "No printer: the report is saved in the file "};

// The amounts of the grid, in a pattern read as the program starts.
const quenza::MotifMontant kMotif("### ### ### ##0.00 €");

// The most lines a page takes; Feuille uses fewer when the printer reports fewer left.
constexpr int kLignesParPage = 64;
// The rule printed above a category or month total; the longer one goes above the year's totals
// and the category report's totals.
const QString kRegleCourte(15, '-');
const QString kRegleLongue(17, '-');

// A std::string goes through fromStdString. A view goes through fromUtf8 with its own length, so
// it needs no terminating zero.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// The printed amounts, as FormatMontant writes the value, an empty one included.
QString Montant(std::optional<quenza::Montant> valeur) { return Q(quenza::FormatMontant(valeur)); }

using LigneImprimee = std::vector<print::Item>;

// A printed report whose pages hold at most kLignesParPage lines (fewer when
// the paper holds fewer), each starting with the page head: two blank lines,
// the column headings, one blank line. Every line printed is counted, an item
// that goes on past its neighbour's column included, and lines printed as one
// group stay on one page.
class Feuille {
public:
    Feuille(print::Printer& p, LigneImprimee entete) : p_(p), sonde_(QString()), entete_(std::move(entete)) {
        for (auto* imprimante : {&p_, &sonde_}) {
            imprimante->setFontName("Arial");
            imprimante->setFontSize(10);
            imprimante->setFontBold(false);
        }
        // The budget is set once, from the lines left when the report starts, and is used for
        // every later page.
        budget_ = std::min(kLignesParPage, p_.linesLeft());
        tete();
    }

    void ligne(const LigneImprimee& l) { groupe({l}); }
    void groupe(const std::vector<LigneImprimee>& lignes) {
        int besoin = 0;
        for (const auto& l : lignes) besoin += lignesDe(l);
        if (utilisees() + besoin > budget_ && utilisees() > kLignesTete) {
            p_.newPage();
            tete();
        }
        for (const auto& l : lignes) p_.printLine(l);
    }

private:
    static constexpr int kLignesTete = 4;
    // The lines on the printer's last page, the four head lines included.
    int utilisees() const { return static_cast<int>(p_.document().pages.back().lines.size()); }
    // The lines the printer gives to l: an item that starts left of the print
    // position goes to the next line. Measured on a page of its own.
    int lignesDe(const LigneImprimee& l) {
        // A line of fewer than two items cannot push an item to a new line.
        if (l.size() < 2) return 1;
        // Each measure starts a fresh page on the probe, so earlier measures do not add to its
        // count.
        sonde_.newPage();
        sonde_.printLine(l);
        return static_cast<int>(sonde_.document().pages.back().lines.size());
    }
    void tete() {
        p_.printLine({});
        p_.printLine({});
        p_.printLine(entete_);
        p_.printLine({});
    }

    print::Printer& p_;
    print::Printer sonde_;
    LigneImprimee entete_;
    int budget_ = kLignesParPage;
};

}  // namespace

VoirDouze::VoirDouze(ui::App& app) : Screen(app, "VoirDouze") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 1100, 8);
    for (const auto& b : kBoutons) Toolbar1->addButton(QString::fromUtf8(b.fr), QString::fromUtf8(b.fr));
    Label1 = addLabel("Label1", 3000, 1150, 6000, 600, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label2 = addLabel("Label2", 600, 1780, 10800, 400, 11, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = addLabel("Label3", 1500, 3300, 9000, 500, 14, true);
    Label3->setAlignment(Qt::AlignCenter);
    Text1 = place(new ui::EntryBox, "Text1", 5400, 4100, 1200, 450, 14);
    Text1->setAlignment(Qt::AlignCenter);
    Text2 = place(new ui::EntryBox, "Text2", 4800, 4100, 2400, 450, 14);
    Text2->setAlignment(Qt::AlignCenter);
    List1 = place(new ui::ListBox, "List1", 3600, 2300, 4800, 6000, 10);
    List2 = place(new ui::ListBox, "List2", 3600, 2300, 4800, 6000, 10);
    MSFlexGrid1 = place(new ui::FlexGrid, "MSFlexGrid1", 75, 2250, 11850, 6600, 8.25);
    MSFlexGrid1->setCols(4);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &VoirDouze::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 1);
    connect(Text1, &ui::EntryBox::Enter, this, &VoirDouze::text1_KeyPress);
    connect(Text2, &ui::EntryBox::Enter, this, &VoirDouze::Text2_KeyPress);
    connect(List1, &ui::ListBox::Click, this, &VoirDouze::List1_Click);
    connect(List2, &ui::ListBox::Click, this, &VoirDouze::List2_Click);
}

void VoirDouze::Form_Load() {
    ChargeEcran("QUENZA", {{MSFlexGrid1, {4950, 3000, 1500, 2000}}});
    Lire();
}

// The choice of the year, at load and after "Suite".
void VoirDouze::Lire() {
    LireLangue();
    setWindowTitle(T(kCaption));
    Label1->setText(T(kTitre));
    for (int k = 1; k <= 6; ++k) Toolbar1->setCaption(k, T(kBoutons[k - 1]));
    Label3->setText(T(kChoix));

    Label3->show();
    Toolbar1->show();
    // Total and Rubriques are shown disabled until a year is settled; Affiche enables them.
    for (int k : {2, 3}) {
        Toolbar1->setButtonVisible(k, true);
        Toolbar1->setButtonEnabled(k, false);
    }
    // Suite and both prints stay hidden until a view or report is reached.
    for (int k : {4, 5, 6}) Toolbar1->setButtonVisible(k, false);
    List1->hide();
    List2->hide();
    QFont police = MSFlexGrid1->font();
    police.setItalic(false);
    police.setBold(true);
    MSFlexGrid1->setFont(police);
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->hide();
    Text2->hide();
    Label2->hide();

    show();
    // The next grid row to write; rows 0 and 1 are the headings and a blank row.
    NumLigne = 2;
    Text1->setText("E");
    EtapeSuivante(nullptr, Text1);
}

std::string VoirDouze::Choix() const {
    const QString texte = Text1->text().trimmed();
    // Only the first letter, in capitals, is used: "a" and "A" both choose the archives. An empty
    // box gives an empty choice, which text1_KeyPress treats as the current year.
    return texte.isEmpty() ? std::string() : texte.left(1).toUpper().toStdString();
}

bool VoirDouze::EcritContexte(const std::string& mode, double nombre, const std::string& annee) {
    // nombre is the category index the views read back; mode is ENCOUR or ARCHIVE.
    if (quenza::EcrireContexteMois(m.Fichier("Lire.ruv"), {mode, nombre, annee})) return true;
    MsgBox(T(kEcritureImpossible) + Q(m.Fichier("Lire.ruv")), ui::vbOKOnly | ui::vbExclamation);
    return false;
}

void VoirDouze::text1_KeyPress() {
    Text1->hide();
    const std::string annee = m.AnneeFichier();
    if (Choix() == "A") {
        Label3->setText(T(kAnneeArchive));
        // The year before the open account's year.
        const int courante = quenza::AnneeValide(annee)
                                 ? std::stoi(annee)
                                 : static_cast<int>(m.Aujourdhui().year());
        Text2->setText(QString::number(courante - 1));
        EtapeSuivante(nullptr, Text2);
        return;
    }
    // Any answer but A means the current year. Its file is opened again in case an archive has
    // replaced it.
    if (!quenza::RouvreAnneeCourante(m)) {
        MsgBox(T(kFichierAbsent) + Q(m.DossierDonnees + m.NomFichierCompte), ui::vbOKOnly | ui::vbExclamation);
        EtapeSuivante(nullptr, Text1);
        return;
    }
    // Encour is written before the context. If either write fails, Text1 shows again and no view
    // is offered.
    const bool encour = quenza::EcrireEncourRetourAnnee(m.Fichier("Encour"), annee, Annee);
    if (!encour) {
        MsgBox(T(kEcritureImpossible) + Q(m.Fichier("Encour")), ui::vbOKOnly | ui::vbExclamation);
        Text1->show();
        return;
    }
    // IndexLu carries the last category index chosen on this screen.
    if (!EcritContexte("ENCOUR", IndexLu, annee)) {
        Text1->show();
        return;
    }
    Affiche();
}

void VoirDouze::Text2_KeyPress() {
    const std::string annee = quenza::Trim(Text2->text().toStdString());
    // The year becomes part of a file name: four digits, and a file that opens.
    if (!quenza::AnneeValide(annee)) {
        MsgBox(T(kAnneeRefusee), ui::vbOKOnly | ui::vbExclamation);
        Text2->setFocus();
        return;
    }
    // The file must open, not only exist. The message shows its path: archives folder, prefix,
    // year and ".kad".
    if (!quenza::OuvreAnnee(m, true, annee)) {
        MsgBox(T(kFichierAbsent) + Q(m.DossierArchives + m.PrefixeFichier + annee + ".kad"),
               ui::vbOKOnly | ui::vbExclamation);
        Text2->setFocus();
        return;
    }
    // Annee changes only once the archive's file has opened.
    Annee = annee;
    if (!EcritContexte("ARCHIVE", IndexLu, Annee)) return;
    Label3->hide();
    Text2->hide();
    Affiche();
}

void VoirDouze::Affiche() {
    for (int k : {2, 3}) {
        Toolbar1->setButtonVisible(k, true);
        Toolbar1->setButtonEnabled(k, true);
    }
    Toolbar1->show();
    // Suite stays hidden until a view has been shown.
    Toolbar1->setButtonVisible(4, false);
    MSFlexGrid1->hide();
    Label3->hide();
}

void VoirDouze::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 1: Retour(); break;
        case 2: VoirImprim(); break;
        case 3: CharRubriques(); break;
        case 4: Suite(); break;
        case 5: Imprim(); break;
        case 6: ImprimTot(); break;
        default: break;
    }
}

bool VoirDouze::OuvreContexte(quenza::ContexteMois& contexte) {
    contexte = quenza::LireContexteMois(m.Fichier("Lire.ruv"));
    const bool archive = contexte.mode == "ARCHIVE";
    // A mode other than ARCHIVE opens the file in the data folder. The context's year must be four
    // digits before any file is tried.
    if (quenza::AnneeValide(contexte.annee) && quenza::OuvreAnnee(m, archive, contexte.annee)) return true;
    MsgBox(T(kFichierAbsent) + Q((archive ? m.DossierArchives : m.DossierDonnees) + m.PrefixeFichier +
                                 contexte.annee + ".kad"),
           ui::vbOKOnly | ui::vbExclamation);
    return false;
}

int VoirDouze::AjouteLigne() {
    // Returns the row at NumLigne and moves on, growing the grid only when it is too short. E.g.
    // NumLigne 2 with 2 rows: returns 2, leaving NumLigne 3 and the grid at 3 rows.
    ++NumLigne;
    if (MSFlexGrid1->rows() < NumLigne) MSFlexGrid1->setRows(NumLigne);
    return NumLigne - 1;
}

void VoirDouze::EnTetes() {
    auto* g = MSFlexGrid1;
    g->setTextMatrix(0, 0, T(kIntitule), ui::FlexGrid::Centre);
    g->setTextMatrix(0, 1, T(kNumero), ui::FlexGrid::Centre);
    g->setTextMatrix(0, 2, T(kDate), ui::FlexGrid::Centre);
    g->setTextMatrix(0, 3, T(kMontant), ui::FlexGrid::Centre);
}

// The cells get their texts as the file holds them (UTF-8): the grid keeps
// them so until it shows them.
void VoirDouze::LignePaiement(int ligne, const quenza::PaiementDouze& p) {
    auto* g = MSFlexGrid1;
    // Six spaces go before each text. Every call rewrites cellule_, so each view is handed to the
    // grid before the next call.
    const auto retrait = [this](std::string_view texte) -> std::string_view {
        return cellule_.assign("      ").append(texte);
    };
    g->setTextMatrix(ligne, 0, retrait(p.Libelle()), ui::FlexGrid::Left);
    g->setTextMatrix(ligne, 1, retrait(p.NumCheque()), ui::FlexGrid::Right);
    g->setTextMatrix(ligne, 2, retrait(p.Date()), ui::FlexGrid::Right);
    MontantCellule(ligne, p.montant());
}

void VoirDouze::MontantCellule(int ligne, std::optional<quenza::Montant> valeur) {
    // An empty value writes an empty text, which clears whatever the cell held.
    cellule_.clear();
    if (valeur) kMotif.Ecrit(*valeur, cellule_);
    MSFlexGrid1->setTextMatrix(ligne, 3, std::string_view(cellule_), ui::FlexGrid::Right);
}

// Button 2: the year view of the year chosen.
void VoirDouze::VoirImprim() {
    const bool archive = Choix() == "A";
    // In archive mode the year is Text2's as typed; the category index written is 0.
    Annee = archive ? quenza::Trim(Text2->text().toStdString()) : m.AnneeFichier();
    if (!EcritContexte(archive ? "ARCHIVE" : "ENCOUR", 0, Annee)) return;
    Travail_Load();
}

void VoirDouze::Travail_Load() {
    auto* g = MSFlexGrid1;
    Toolbar1->setButtonVisible(6, true);
    Toolbar1->setButtonVisible(3, false);
    Toolbar1->setButtonVisible(2, false);
    TotalDepenses = quenza::Montant();
    TotalRevenus = quenza::Montant();
    Label2->show();
    // Dropping to 0 rows discards the earlier view's cells; the heading rows then come back before
    // the headings are written.
    g->setRows(0);
    g->hide();
    g->setRows(NumLigne);
    EnTetes();
    // When Evenements returns false, the view stops here with the grid hidden.
    if (!Evenements()) return;

    quenza::ContexteMois contexte;
    if (!OuvreContexte(contexte)) {
        Suite();
        return;
    }
    Annee = contexte.annee;
    m.ChargeRubriques();
    const auto rubriques = quenza::RubriquesChargees(m);
    // Each month is written as soon as it is read, and its rows let go: the
    // grid's cells and texts alone take room. The room of every row the view
    // may write is set aside at once, each record of the year under each
    // place its category holds, so that the cells never move as the months
    // come; the grid takes the rows of each month as it is written.
    std::size_t fois = 1;
    // fois is how often the most repeated category name appears in the list; e.g. a name listed
    // twice gives 2.
    for (const auto& nom : rubriques)
        fois = std::max(fois, static_cast<std::size_t>(std::count(rubriques.begin(), rubriques.end(), nom)));
    // Per month, at most 5 rows of its own (title, two blanks, total and its blank) and 4 per
    // category (title, blank, total and its blank), plus six summary rows. E.g. NumLigne 2, 10
    // categories, 300 records, no repeat: 2 + 6 + 540 + 300 = 848.
    const std::size_t place = static_cast<std::size_t>(NumLigne) + 6 + 12 * (5 + 4 * rubriques.size()) +
                              fois * quenza::EnregistrementsDouze(m);
    g->reserveRows(static_cast<int>(std::min<std::size_t>(place, INT_MAX)));
    const quenza::Douze annee = quenza::LitDouzeParMois(m, rubriques, [this, g](const quenza::MoisDouze& mois) {
        // The rows the month needs. E.g. NumLigne 2 and one category of 3 rows, with both totals
        // shown, gives 2 + 3 + 2 + 2 + 3 + 2 = 14; TotalEcrire then fills rows 2 to 13.
        int lignes = NumLigne + 3 + (quenza::TotalMontre(mois.depenses) ? 2 : 0);
        for (const auto& r : mois.rubriques)
            lignes += 2 + static_cast<int>(r.paiements.size()) + (quenza::TotalMontre(r.total) ? 2 : 0);
        g->setRows(lignes);
        TotalEcrire(mois);
    });
    Label2->setText(T(kCompte) + Q(m.NumCompteActif) + T(kAnnee) + Q(Annee));
    // Room for the summary: three pairs of a blank row and a labelled row.
    g->setRows(NumLigne + 6);

    // The year's summary, in red: its rows are the second, fourth and sixth of six.
    TotalDepenses = annee.TotalDepenses;
    TotalRevenus = annee.TotalRevenus;
    const struct {
        Texte libelle;
        QString annee;
        std::optional<quenza::Montant> valeur;
    } resume[] = {{kTotalGeneral, T(kPourAnnee) + Q(Annee), TotalDepenses},
                  {kTotalRevenus, QString(), TotalRevenus},
                  {kReste, QString(), annee.Reste}};
    for (const auto& r : resume) {
        AjouteLigne();
        const int ligne = AjouteLigne();
        g->setTextMatrix(ligne, 0, T(r.libelle), ui::FlexGrid::Right);
        g->setTextMatrix(ligne, 1, r.annee, ui::FlexGrid::Left);
        MontantCellule(ligne, r.valeur);
        for (int c : {0, 1, 3}) g->setCellForeColor(ligne, c, 255);
    }
    // NumLigne now equals the count set above, since the six rows came through AjouteLigne.
    g->setRows(NumLigne);
    g->show();
    Toolbar1->setButtonVisible(4, true);
}

// One month of the year view.
void VoirDouze::TotalEcrire(const quenza::MoisDouze& mois) {
    auto* g = MSFlexGrid1;
    // The month title, followed by two blank rows.
    g->setTextMatrix(AjouteLigne(), 1, T(kMoisDe) + Q(quenza::Majuscules(mois.nom)), ui::FlexGrid::Centre);
    AjouteLigne();
    AjouteLigne();
    for (const auto& r : mois.rubriques) {
        g->setTextMatrix(AjouteLigne(), 0, T(kRubrique) + Q(r.nom), ui::FlexGrid::Centre);
        AjouteLigne();
        for (const auto& p : r.paiements) LignePaiement(AjouteLigne(), p);
        // TotalMontre decides whether a total and its blank row appear. The row counts in
        // Travail_Load use the same test, so the rows set match the rows written.
        if (quenza::TotalMontre(r.total)) {
            const int ligne = AjouteLigne();
            g->setTextMatrix(ligne, 0, T(kTotalRubrique), ui::FlexGrid::Left);
            MontantCellule(ligne, r.total);
            AjouteLigne();
        }
    }
    if (quenza::TotalMontre(mois.depenses)) {
        const int ligne = AjouteLigne();
        g->setTextMatrix(ligne, 0, T(kTotalMois), ui::FlexGrid::Left);
        MontantCellule(ligne, mois.depenses);
        AjouteLigne();
    }
}

// Button 1: back to the main menu on the current year's file, or on none when
// it cannot be opened again.
void VoirDouze::Retour() {
    // The main menu opens whether or not the current file opened again.
    if (!quenza::RetourAnneeCourante(m))
        MsgBox(T(kFichierAbsent) + Q(m.DossierDonnees + m.NomFichierCompte), ui::vbOKOnly | ui::vbExclamation);
    OuvreEcran("MenuQuenza");
}

// Button 4: start again from the choice of the year.
void VoirDouze::Suite() {
    Label2->hide();
    // Both prints disable their buttons when they run; only Suite enables them again.
    Toolbar1->setButtonEnabled(5, true);
    Toolbar1->setButtonEnabled(6, true);
    Lire();
}

// Button 3: the categories of the year chosen.
void VoirDouze::CharRubriques() {
    for (int k : {5, 3, 2}) Toolbar1->setButtonVisible(k, false);
    if (!Evenements()) return;
    const auto contexte = quenza::LireContexteMois(m.Fichier("Lire.ruv"));
    Annee = contexte.annee;
    ui::ListBox* liste = List1;
    // Archive mode reopens that year's file and uses List2. The current year uses List1, on the
    // file already open.
    if (contexte.mode == "ARCHIVE") {
        quenza::ContexteMois relu;
        if (!OuvreContexte(relu)) {
            Suite();
            return;
        }
        liste = List2;
    }
    RemplitRubriques(liste);
    liste->show();
}

void VoirDouze::List1_Click() { ChoixRubrique(List1, "ENCOUR", m.AnneeFichier()); }

void VoirDouze::List2_Click() {
    // The archive year is the first four characters of Text2, trimmed.
    ChoixRubrique(List2, "ARCHIVE", quenza::Trim(Text2->text().trimmed().left(4).toStdString()));
}

void VoirDouze::ChoixRubrique(ui::ListBox* liste, const std::string& mode, const std::string& annee) {
    IndexLu = liste->ListIndex();
    // With no line selected, nothing happens and the list stays shown.
    if (IndexLu < 0) return;
    liste->hide();
    Annee = annee;
    if (!EcritContexte(mode, IndexLu, Annee)) {
        Suite();
        return;
    }
    // The category print becomes available once a category is chosen.
    Toolbar1->setButtonVisible(5, true);
    Total();
}

// The category view: the chosen category over the twelve months.
void VoirDouze::Total() {
    auto* g = MSFlexGrid1;
    Toolbar1->show();
    Label2->show();
    g->setRows(0);
    g->hide();
    g->setRows(NumLigne);
    EnTetes();
    TotalDepenses = quenza::Montant();
    if (!Evenements()) return;

    quenza::ContexteMois contexte;
    if (!OuvreContexte(contexte)) {
        Suite();
        return;
    }
    IndexLu = contexte.nombre;
    Annee = contexte.annee;
    m.ChargeRubriques();
    const auto rubriques = quenza::RubriquesChargees(m);
    // The index read back is a number held in the context. It must name one of the categories
    // loaded from the file just opened.
    if (IndexLu < 0 || IndexLu >= static_cast<double>(rubriques.size())) {
        MsgBox(T(kRubriqueAbsente), ui::vbOKOnly | ui::vbExclamation);
        Suite();
        return;
    }
    const std::string& rubrique = rubriques[static_cast<std::size_t>(IndexLu)];
    const quenza::Douze annee = quenza::LitDouze(m, {rubrique});

    int lignes = NumLigne + 1;
    for (const auto& mois : annee.mois) {
        // LitDouze was given one category, so each month holds only it, at the front. Per month:
        // title, blank, then each row with a blank after it and the total, or a single blank when
        // empty; e.g. 3 rows give 2 + 7 = 9.
        const auto n = static_cast<int>(mois.rubriques.front().paiements.size());
        lignes += 2 + (n > 0 ? 2 * n + 1 : 1);
    }
    g->setRows(lignes);
    for (const auto& mois : annee.mois) LireRub(mois, rubrique);

    const int ligne = AjouteLigne();
    g->setTextMatrix(ligne, 0, T(kTotalGeneral), ui::FlexGrid::Right);
    g->setTextMatrix(ligne, 1, T(kPourAnnee) + Q(Annee), ui::FlexGrid::Left);
    MontantCellule(ligne, TotalDepenses);
    for (int c : {0, 1, 3}) g->setCellForeColor(ligne, c, 255);
    // Same count as set above; the year's total row is the extra one counted first.
    g->setRows(NumLigne);
    g->show();
    Toolbar1->show();
    Toolbar1->setButtonVisible(4, true);
}

// One month of the category view.
void VoirDouze::LireRub(const quenza::MoisDouze& mois, const std::string& rubrique) {
    auto* g = MSFlexGrid1;
    Label2->setText(T(kRubrique) + Q(rubrique) + T(kCompteRubrique) + Q(m.NumCompteActif) + T(kAnnee) + Q(Annee));
    g->setTextMatrix(AjouteLigne(), 1, T(kMoisDe) + Q(quenza::Majuscules(mois.nom)), ui::FlexGrid::Centre);
    AjouteLigne();
    const auto& r = mois.rubriques.front();
    for (const auto& p : r.paiements) {
        LignePaiement(AjouteLigne(), p);
        AjouteLigne();
    }
    // A month with no row gets one blank row and no total.
    if (r.paiements.empty()) {
        AjouteLigne();
    } else {
        const int ligne = AjouteLigne();
        g->setTextMatrix(ligne, 0, T(kTotalMoisRubrique), ui::FlexGrid::Left);
        MontantCellule(ligne, r.total);
    }
    // Every month's total enters the year's total, whether or not the month has rows.
    TotalDepenses = quenza::Plus(TotalDepenses, r.total);
}

namespace {

LigneImprimee LignePaiementImprimee(const quenza::PaiementDouze& p) {
    // The printed column order differs from the grid's: label, date, then number, at positions 5,
    // 35, 60 and 95.
    return {{5, Q(p.Libelle())}, {35, Q(p.Date())}, {60, Q(p.NumCheque())}, {95, Montant(p.montant())}};
}

}  // namespace

// Button 6: the year report.
void VoirDouze::ImprimTot() {
    // Both print buttons stay disabled until Suite.
    Toolbar1->setButtonEnabled(5, false);
    Toolbar1->setButtonEnabled(6, false);
    quenza::ContexteMois contexte;
    if (!OuvreContexte(contexte)) return;
    m.ChargeRubriques();
    std::vector<std::string> rubriques;
    // Blank category names are left out of the year report.
    for (const auto& nom : quenza::RubriquesChargees(m))
        if (!quenza::Trim(nom).empty()) rubriques.push_back(nom);
    const quenza::Douze annee = quenza::LitDouze(m, rubriques);

    // The output file name is built from the program folder, the account prefix, the year and the
    // report word of the language read.
    print::Printer p(Q(quenza::FichierImpression(app_.programFolder,
                                                 {m.PrefixeFichier, contexte.annee, S(T(kFichierRapport))})));
    Feuille f(p, {{5, T(kIntituleImprime)}, {35, T(kDate)}, {60, T(kNumero)}, {95, T(kMontant)}});
    for (const auto& mois : annee.mois) {
        // The month title, with a blank line before and after, is kept on one page.
        f.groupe({{}, {{50, T(kMoisDe) + Q(quenza::Majuscules(mois.nom))}}, {}});
        for (const auto& r : mois.rubriques) {
            f.groupe({{{50, Q(r.nom)}}, {}});
            for (const auto& paiement : r.paiements) f.ligne(LignePaiementImprimee(paiement));
            // The rule and the category total stay together on one page.
            if (quenza::TotalMontre(r.total)) f.groupe({{{95, kRegleCourte}}, {{5, T(kTotalRubrique)}, {95, Montant(r.total)}}});
        }
        if (quenza::TotalMontre(mois.depenses))
            f.groupe({{}, {{95, kRegleCourte}}, {{5, T(kTotalMois)}, {95, Montant(mois.depenses)}}});
    }
    TotalDepenses = annee.TotalDepenses;
    TotalRevenus = annee.TotalRevenus;
    // The summary's eight lines form one group, moved whole to a new page when they do not fit.
    f.groupe({{},
              {{95, kRegleLongue}},
              {},
              {{5, T(kTotalGeneralImprime) + Q(contexte.annee)}, {95, Montant(TotalDepenses)}},
              {},
              {{5, T(kTotalRevenus)}, {95, Montant(TotalRevenus)}},
              {},
              {{5, T(kReste)}, {95, Montant(annee.Reste)}}});
    FinImpression(p, kSansImprimante);
}

// Button 5: the category report.
void VoirDouze::Imprim() {
    Toolbar1->setButtonEnabled(5, false);
    Toolbar1->setButtonEnabled(6, false);
    quenza::ContexteMois contexte;
    if (!OuvreContexte(contexte)) return;
    m.ChargeRubriques();
    const auto rubriques = quenza::RubriquesChargees(m);
    if (contexte.nombre < 0 || contexte.nombre >= static_cast<double>(rubriques.size())) {
        MsgBox(T(kRubriqueAbsente), ui::vbOKOnly | ui::vbExclamation);
        return;
    }
    const std::string rubrique = rubriques[static_cast<std::size_t>(contexte.nombre)];
    const quenza::Douze annee = quenza::LitDouze(m, {rubrique});

    print::Printer p(Q(quenza::FichierImpression(
        app_.programFolder, {m.PrefixeFichier, contexte.annee, S(T(kFichierRubrique)), rubrique})));
    Feuille f(p, {{5, T(kIntituleImprime)}, {35, T(kDate)}, {60, T(kNumero)}, {95, T(kMontant)}});
    std::optional<quenza::Montant> total = quenza::Montant();
    for (const auto& mois : annee.mois) {
        // Each month opens with a group: a line naming the month, account and year, then the
        // category name, kept on one page.
        f.groupe({{{30, T(kMoisDe) + Q(quenza::Majuscules(mois.nom)) + T(kCompteRubrique) + Q(m.NumCompteActif) +
                            T(kAnnee) + Q(contexte.annee)}},
                  {},
                  {{50, Q(rubrique)}},
                  {}});
        const auto& r = mois.rubriques.front();
        for (const auto& paiement : r.paiements) f.ligne(LignePaiementImprimee(paiement));
        if (quenza::TotalMontre(r.total)) {
            f.groupe({{}, {{95, kRegleLongue}}, {}, {{5, T(kTotalMoisRubrique)}, {95, Montant(r.total)}}, {}});
            // Only month totals that TotalMontre shows enter the report's year total.
            total = quenza::Plus(total, r.total);
        }
    }
    // The screen's total takes the report's total.
    TotalDepenses = total;
    f.groupe({{},
              {{95, kRegleLongue}},
              {},
              {{5, T(kTotalGeneralImprime) + Q(contexte.annee) + T(kRubriqueImprime) + Q(rubrique)},
               {95, Montant(total)}}});
    FinImpression(p, kSansImprimante);
}

QUENZA_SCREEN(VoirDouze)

}  // namespace years
