// Modify or erase a payment of the month in progress: a category, one of its
// payments ("X" and "C" rows), the question M / E / F, then the four-step
// wizard that proposes the old values, and the save or the erase.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Ecritures.h"
#include "desktop/ui/Screen.h"

namespace entries {

class ModifCheque : public ui::Screen {
    Q_OBJECT
public:
    explicit ModifCheque(ui::App& app);
    void Form_Load() override;

private:
    void Etape(ui::EntryBox* boite, QLabel* valeur, const QString& entree, QLabel* invite, const QString& texteInvite,
               QLabel* valeurSuivante, ui::EntryBox* suivante, const QString& ancienne);
    void Lire();
    void List1_Click();
    void Travail_Load();
    void Grid1_Click();
    void text1_KeyPress();
    void Text2_KeyPress();
    void text3_KeyPress();
    void text4_KeyPress();
    void Text5_KeyPress();
    void Toolbar1_ButtonClick(int index);
    void Command1();
    void Command2();
    void Command3();
    void Modification_Efface();

    // Loads the chosen category's rows (every kind, table order) with their
    // stored identities; database errors leave the rows found so far.
    void ChargeLignes(const std::string& rubrique);
    // Runs a write of the picked payment and shows its outcome: the category
    // list again, or why nothing was written (a database error; the payment
    // changed or erased meanwhile, when the write returns false).
    void Ecrit(const std::function<bool()>& ecriture);
    void LigneDisparue();
    void AfficheCompte();

    QLabel* Label1;
    ui::ListBox* List1;
    ui::FlexGrid* Grid1;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label22;
    std::array<QLabel*, 6> Label2{};
    std::array<QLabel*, 6> Label3{};
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    ui::EntryBox* Text3;
    ui::EntryBox* Text4;
    ui::EntryBox* Text5;
    ui::Toolbar* Toolbar1;

    // List line -> position in ListeRubriques (blank names are not listed).
    std::vector<int> positions_;
    // Stored identities of the chosen category's rows, in the order of the month-row arrays.
    std::vector<std::int64_t> ids_;
    // The picked payment: its record and its lane as read when it was picked.
    quenza::LigneChoisie choisi_;
};

}  // namespace entries
