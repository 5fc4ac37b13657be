// The month roll-over: closes the month in progress into the next one as the
// screen opens (or, for December, runs the year end into the next year's
// file), shows what was taken and carried, prints it, and leaves to the login.
#pragma once

#include "core/Bascule.h"
#include "desktop/ui/Screen.h"

class QLabel;

namespace closing {

class MoisSuivant : public ui::Screen {
    Q_OBJECT
public:
    explicit MoisSuivant(ui::App& app);
    void Form_Load() override;

    // The summary of the last roll-over or year end (what the printout prints).
    const quenza::ResumeBascule& resume() const { return resume_; }

private:
    void Lire();
    void Travail_Load();
    void Bascule(int mois);
    void FinAnnee();
    void Tableau();
    void Termine(bool fait);
    void Echec(const QString& debut, const std::exception& e);
    void Toolbar1_ButtonClick(int index);
    void Command1_Click();
    void Imprim();

    quenza::ResumeBascule resume_;
    std::string anneeOuverte_;  // the year of the month the roll-over opened

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label2;
    ui::FlexGrid* MSFlexGrid1;
};

}  // namespace closing
