// Account creation: the free slot of the account grid, the account name, then
// the password. The new file is a copy of the template named after the account
// and today's year.
#pragma once

#include <QPushButton>
#include <string>

#include "desktop/ui/Screen.h"

namespace accounts {

class Creer : public ui::Screen {
    Q_OBJECT
public:
    explicit Creer(ui::App& app);
    ~Creer() override;
    void Form_Load() override;

    void Lire();
    void MSFlexGrid1_Click();
    void Retour_Click();
    void text1_KeyPress();
    void CreerFiche();
    void Text2_KeyPress();

private:
    // The name step again, after a refused name.
    void DemandeNom();
    // A message in the screen's language; the file being made, if any, goes.
    void Refuse(const QString& message);
    // Closes BaseAutre and removes the file whose Usager row was never written.
    void AbandonneFichier();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Image1;
    ui::FlexGrid* MSFlexGrid1;
    ui::EntryBox* Text1;
    ui::EntryBox* Text2;
    QPushButton* Retour;

    int numero_ = 0;               // the free slot's number
    std::string nomCompte_;        // the account name, blanks removed at both ends
    std::string fichierEnCours_;   // the file made at the name step, until its Usager row exists
};

}  // namespace accounts
