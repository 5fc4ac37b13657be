/*
 * Builds and reads the two-column account grid that the account screens share.
 * RemplitGrilleComptes lists the "*.kad" files of m.DossierDonnees into numbered rows and keeps
 * their names in m.ListeFichiers. LitChoixCompte turns the selected row back into a number, a name
 * and a file through that same list, so it relies on the latest fill. TientColonnes widens a grid
 * that is narrower than its columns.
 */
#include "screens/accounts/GrilleComptes.h"

#include "core/Conventions.h"
#include "base/files/Files.h"
#include "desktop/ui/Screen.h"

namespace {
const ui::Texte kBanque{"BANQUE", "BANK"};
}  // namespace

namespace accounts {

using namespace quenza;

int RemplitGrilleComptes(ui::FlexGrid& grid, Module1& m, int extraRows) {
    std::vector<std::string> fichiers;
    for (const auto& nom : files::ListeFichiers(m.DossierDonnees, "*.kad"))
        if (!nom.empty()) fichiers.push_back(nom);
    m.ListeFichiers = fichiers;
    // The trailing empty entry makes the list one element longer than the file rows.
    m.ListeFichiers.emplace_back();

    grid.clearCells();
    grid.setCols(2);
    grid.setRows(static_cast<int>(fichiers.size()) + 1 + extraRows);
    grid.setTextMatrix(0, 0, QString::fromUtf8("N°"), ui::FlexGrid::Centre);
    grid.setTextMatrix(0, 1, m.Francais() ? kBanque.fr : kBanque.en, ui::FlexGrid::Centre);
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const std::string& nom = fichiers[i];
        // Drops the last eight characters: "EPARGNE1234.kad" (15 characters) gives "EPARGNE". A
        // name of eight characters or fewer gives an empty account name.
        const std::string compte = nom.size() > 8 ? Trim(nom.substr(0, nom.size() - 8)) : std::string();
        grid.setTextMatrix(k, 0, QString::number(k), ui::FlexGrid::Centre);
        grid.setTextMatrix(k, 1, QString::fromStdString(compte), ui::FlexGrid::Left);
    }
    for (int e = 1; e <= extraRows; ++e) {
        const int k = static_cast<int>(fichiers.size()) + e;
        grid.setTextMatrix(k, 0, QString::number(k), ui::FlexGrid::Centre);
        grid.setTextMatrix(k, 1, QString(), ui::FlexGrid::Left);
    }
    return static_cast<int>(fichiers.size());
}

ChoixCompte LitChoixCompte(const ui::FlexGrid& grid, const Module1& m) {
    ChoixCompte choix;
    const double n = ValeurTexte(grid.textMatrix(grid.Row(), 0).toStdString());
    // Non-numeric text or a value outside [0, 1e9) gives 0. A row reading "3" gives N 3, its name
    // from row 3 and ListeFichiers[2]. Row 0 and numbers past the last row return with no name and
    // no file.
    choix.N = n >= 0 && n < 1e9 ? static_cast<int>(n) : 0;
    if (choix.N <= 0 || choix.N >= grid.rows()) return choix;
    choix.nom = grid.textMatrix(choix.N, 1);
    const auto k = static_cast<std::size_t>(choix.N - 1);
    // Extra rows have a blank name, so their file stays empty and vide() holds.
    if (!choix.nom.trimmed().isEmpty() && k < m.ListeFichiers.size()) choix.fichier = m.ListeFichiers[k];
    return choix;
}

void TientColonnes(ui::FlexGrid& grid) {
    int besoin = 2 * grid.frameWidth();
    for (int c = 0; c < grid.cols(); ++c) besoin += ui::Screen::px(grid.colWidth(c));
    // Example: a frame of 2 and scaled columns of 30 and 210 need 244. A width of 240 lacks 4, so
    // the grid moves 2 to the left and becomes 244 wide, keeping its centre.
    const int manque = besoin - grid.width();
    if (manque <= 0) return;
    grid.setGeometry(grid.x() - manque / 2, grid.y(), besoin, grid.height());
}

}  // namespace accounts
