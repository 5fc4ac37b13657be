// The hub of the month in progress: account, balance, month and date, and the
// twelve buttons that open the month's screens.
#pragma once

#include "platform/ui/Screen.h"

class QLabel;

class MoisEnCours : public ui::Screen {
    Q_OBJECT
public:
    explicit MoisEnCours(ui::App& app);
    void Form_Load() override;

    // Day number of a date for the backup reminder (whole days and a quarter day
    // a year from 1901 on).
    static double NumeroJour(double jour, double mois, double annee);
    // The days between the last backup (line 3 of "Sauve.ruv") and today,
    // counted as the reminder counts them; false when the line gives no date.
    static bool JoursDepuisSauvegarde(const std::string& ligne, bool francais, const quenza::Date& today,
                                      long& elapsed);

private:
    void Toolbar1_ButtonClick(int index);
    void Command1_Click();
    void Conver_Click();

    ui::Toolbar* Toolbar1;
    QLabel* Label1;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label6;
    QLabel* Image1;
};
