// The balance of the month as the screens that show it beside their own
// figures read it: a stored balance that is no amount, or a number past the
// range of amounts, shows no figure, as the month's views show none.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "harness/MonthTools.h"

using namespace harness;

TEST(SoldeSansChiffre, ABalanceThatIsNoAmountShowsNoFigure) {
    const std::function<void(Harness&)> rien = [](Harness&) {};
    const struct {
        const char* ecran;
        const char* etiquette;              // the label that shows the balance
        std::function<void(Harness&)> geste;  // what shows it
    } ecrans[] = {
        {"EnregisReserve", "Label4", rien},
        {"Reserve", "Label3", rien},
        {"VoirPrelev", "Label3", [](Harness& h) { h.clickToolbar(2); }},
        {"EnregisPrelev", "Label4", rien},
        {"ModifPrel", "Label21", rien},
        {"ModifCheque", "Label21", [](Harness& h) { h.clickList(7); }},  // VOITURE
        {"BanqueUn", "Label3", rien},
        {"EnregisUn", "Label3", rien},
    };
    const QRegularExpression chiffre("[0-9]");
    for (const char* solde : {"1e999", "-1E400", "1E+16", "12345678901234", "812,40"}) {
        const bool montant = std::string(solde) == "812,40";
        for (const auto& e : ecrans) {
            SCOPED_TRACE(std::string(e.ecran) + " " + solde);
            Harness h("Français");
            const std::string path = december(h);
            fillTable(path, "Decembre",
                      {{{"Reste", solde}, {"Reserve", "150"}},
                       {{"Reserve", Pair("300", " 1800")}},
                       {{"Reserve", "01/10/2026"}}});
            h.m.ResteCompte = solde;
            ASSERT_TRUE(h.open(e.ecran));
            e.geste(h);
            const QString texte = h.label(e.etiquette);
            if (montant) {
                EXPECT_TRUE(texte.contains("812")) << texte.toStdString();
            } else {
                EXPECT_FALSE(texte.contains(chiffre)) << texte.toStdString();
            }
        }
    }
}
