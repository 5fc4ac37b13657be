// The twelve months of one year of the open account, the current year or an
// archived one: every category of every month with its payments and totals and
// the year's summary, or one category over the twelve months; both printed.
#pragma once

#include <string>
#include <vector>

#include "core/Douze.h"
#include "core/HandOff.h"
#include "desktop/print/Printer.h"
#include "desktop/ui/Screen.h"

class QLabel;

namespace years {

class VoirDouze : public ui::Screen {
    Q_OBJECT
public:
    explicit VoirDouze(ui::App& app);
    void Form_Load() override;

    // The totals of the last view or report, as it showed or printed them.
    std::optional<quenza::Montant> TotalDepenses = quenza::Montant();
    std::optional<quenza::Montant> TotalRevenus = quenza::Montant();

private:
    void Lire();
    void text1_KeyPress();
    void Text2_KeyPress();
    void Affiche();
    void Toolbar1_ButtonClick(int index);
    void VoirImprim();
    void Travail_Load();
    void TotalEcrire(const quenza::MoisDouze& mois);
    void Retour();
    void Suite();
    void CharRubriques();
    void List1_Click();
    void List2_Click();
    void ChoixRubrique(ui::ListBox* liste, const std::string& mode, const std::string& annee);
    void Total();
    void LireRub(const quenza::MoisDouze& mois, const std::string& rubrique);
    void Imprim();
    void ImprimTot();

    // The first character of the choice box, blanks aside ("A" for an archived year).
    std::string Choix() const;
    bool EcritContexte(const std::string& mode, double nombre, const std::string& annee);
    // Reads the month context and opens the year file it names as BaseCompte.
    // False, with a message and the open file left as it was, when the year is
    // not four digits or its file cannot be opened.
    bool OuvreContexte(quenza::ContexteMois& contexte);
    // A grid row added at the end (NumLigne grows by one); returns its index.
    int AjouteLigne();
    void EnTetes();
    void LignePaiement(int ligne, const quenza::PaiementDouze& p);
    // An amount in the last column of a row, as it is shown ("" for no figure).
    void MontantCellule(int ligne, std::optional<quenza::Montant> valeur);

    // The text of the cell being written, its room kept from cell to cell.
    std::string cellule_;

    std::string Annee;
    double IndexLu = 0;
    int NumLigne = 2;

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    ui::ListBox* List1;
    ui::ListBox* List2;
    ui::FlexGrid* MSFlexGrid1;
};

}  // namespace years
