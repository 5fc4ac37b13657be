// The month in progress that cannot be read: the menu, the hub and the
// statement say so and show no value of another month or account.
#include <gtest/gtest.h>

#include "harness/EcransEssai.h"
#include "harness/MonthTools.h"
#include "base/files/Files.h"

using namespace harness;

namespace {

struct Cas {
    const char* quoi;
    bool recree;  // the table dropped, then made again without its columns
};
const Cas kCas[] = {{"missing table", false}, {"table without its columns", true}};

// An account whose December balance is 777, logged in, then spoiled; the
// balance of an account open before is 999.
void Prepare(harness::Harness& h, const Cas& c) {
    const std::string path = december(h);
    const std::string table = h.m.Francais() ? "Decembre" : "December";
    fillTable(path, table, {{{"Reste", "777"}}, {}, {}});
    h.m.BaseCompte->exec("DROP TABLE " + table);
    if (c.recree) h.m.BaseCompte->exec("CREATE TABLE " + table + " (x INTEGER)");
    h.m.ResteCompte = "999";
}

void SansValeur(const QString& texte) {
    EXPECT_FALSE(texte.contains("999")) << texte.toStdString();
    EXPECT_FALSE(texte.contains("0.00")) << texte.toStdString();
    EXPECT_FALSE(texte.contains("0,00")) << texte.toStdString();
}

}  // namespace

TEST(MoisIllisible, MenuHubAndStatementSaySo) {
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.quoi);
        {
            harness::Harness h("Français");
            Prepare(h, c);
            ASSERT_TRUE(h.open("MenuQuenza"));
            EXPECT_TRUE(h.label("Label4").contains("ne peut pas être lu")) << h.label("Label4").toStdString();
            SansValeur(h.label("Label4"));
        }
        {
            harness::Harness h("English");
            Prepare(h, c);
            ASSERT_TRUE(h.open("MoisEnCours"));
            EXPECT_TRUE(h.label("Label8").contains("cannot be read")) << h.label("Label8").toStdString();
            SansValeur(h.label("Label8"));
        }
        {
            harness::Harness h("Français");
            Prepare(h, c);
            ASSERT_TRUE(h.open("CompteEncours"));
            EXPECT_TRUE(h.label("Label2").contains("ne peut pas être lu")) << h.label("Label2").toStdString();
            for (int r = 0; r < h.gridRows(); ++r)
                for (int col = 0; col < 4; ++col) SansValeur(h.cell(r, col));
            EXPECT_LE(h.gridRows(), 2) << "no row of the statement";
            // Nor a printout.
            h.clickToolbar(2);
            EXPECT_TRUE(h.lastMessage().contains("ne peut pas être lu")) << h.lastMessage().toStdString();
            EXPECT_TRUE(files::ListeFichiers(h.folder.path(), "*.pdf").empty());
        }
    }
}
