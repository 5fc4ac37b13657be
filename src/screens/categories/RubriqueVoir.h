// Category maintenance: rename, add or erase the spending categories of the
// language in force. Month rows keep the names they were recorded under.
#pragma once

#include <QLabel>
#include <functional>

#include "core/Ecritures.h"
#include "desktop/ui/Controls.h"
#include "desktop/ui/Screen.h"

namespace categories {

class RubriqueVoir : public ui::Screen {
    Q_OBJECT
public:
    explicit RubriqueVoir(ui::App& app);
    void Form_Load() override;

private:
    void Efface();
    // Runs a write of the category list on the open account, tells a database
    // error, and starts the screen over.
    void Ecrit(const std::function<void(quenza::EcrituresCompte&)>& ecriture);
    void Travail_Load();
    void List1_Click();
    void List2_Click();
    void text1_KeyPress();
    void Text2_KeyPress();
    void text3_KeyPress();
    void Travail_Suite();
    void Command2();
    void Lire();
    void Toolbar1_ButtonClick(int index);

    // The category table of the language in force.
    std::string TableRubriques() const;
    void RemplitListe(ui::ListBox* liste);
    // Writes the position into "Lire.ruv"; false (after a message) when it
    // cannot be written.
    bool EcritPosition(int position);
    int LitPosition() const;

    QLabel* Label1;
    QLabel* Label4;
    ui::EntryBox* Text2;
    ui::ListBox* List1;
    ui::ListBox* List2;
    QLabel* Label2;
    QLabel* Label3;
    ui::EntryBox* Text1;
    ui::EntryBox* Text3;
    QLabel* Image1;
    ui::Toolbar* Toolbar1;
};

}  // namespace categories
