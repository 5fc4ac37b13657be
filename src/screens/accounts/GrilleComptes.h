// The account grid shared by the login, account creation, password change and
// account deletion: one numbered row per account file of the data folder.
#pragma once

#include <QString>
#include <string>

#include "core/Module1.h"
#include "desktop/ui/Controls.h"

namespace accounts {

// Clears the grid and fills it: row 0 the headings "N°" and "BANQUE" / "BANK"
// (centred), then one row per "*.kad" file of the data folder (any letter case,
// sorted by name): the row number centred, the account name (the file name
// without its year and ".kad", blanks removed) left-aligned. ListeFichiers
// receives the file names (element k - 1 for row k). extraRows free rows are
// added at the end (account creation adds one). Returns the number of files.
int RemplitGrilleComptes(ui::FlexGrid& grid, quenza::Module1& m, int extraRows = 0);

// What a click on the grid designates.
struct ChoixCompte {
    int N = 0;              // the number read in column 0 of the clicked row
    QString nom;            // the account name of row N
    std::string fichier;    // ListeFichiers(N - 1) when the row holds an account
    bool vide() const { return N <= 0 || nom.trimmed().isEmpty() || fichier.empty(); }
};
ChoixCompte LitChoixCompte(const ui::FlexGrid& grid, const quenza::Module1& m);

// A grid whose columns keep their design widths (account creation, password
// change) while the screen scales down is widened about its middle to hold
// them: a scaled grid narrower than its columns would show a scroll bar for a
// few pixels of the last column. A grid wide enough is left as it is.
void TientColonnes(ui::FlexGrid& grid);

}  // namespace accounts
