// The statement of one month: every category's payments and total, the
// reserve, the month's expenses and income, the previous balance and what
// remains; printed by toolbar button 2.
#pragma once

#include <optional>
#include <string>

#include "core/Releve.h"

#include "desktop/print/Printer.h"
#include "desktop/ui/Screen.h"

class QLabel;

namespace monthviews {

class CompteEncours : public ui::Screen {
    Q_OBJECT
public:
    explicit CompteEncours(ui::App& app);
    void Form_Load() override;

private:
    void Command1_Click();
    void Travail_Load();
    void Toolbar1_ButtonClick(int index);
    void Imprim();
    void Lire();

    // Opens the account file named by the month context of "Lire.ruv" as the
    // account database. When the context holds no usable year or the file
    // cannot be opened, the database that was open stays open. Returns the
    // year of the file now open.
    std::string OuvreFichierCompte();
    QString LigneCompte(const std::string& annee) const;

    // The statement shown, which the printout prints; none while the month
    // could not be read.
    std::optional<quenza::Releve> releve_;

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label2;
    ui::FlexGrid* MSFlexGrid1;
};

}  // namespace monthviews
