// The way back to the main menu from the screens that open an archived year
// (the twelve-month view, the consulted month, the year-wide search): an
// archived year open, the current year's file made unreadable meanwhile, each
// way out taken; the main menu then works on no file, never on the archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "harness/AnneesEssai.h"
#include "core/FichiersAnnee.h"
#include "base/files/Files.h"

namespace fs = std::filesystem;

namespace {

// One way out of a screen that opens an archived year. The check in
// TheMainMenuNeverWorksOnAnArchivedYear fails unless suit calls rendIllisible at least once, and
// calls it while the archive is the open account database.
struct Sortie {
    const char* cas;
    // Opens the archived year through the screen and leaves it once the
    // current year's file is unreadable (rendIllisible).
    std::function<void(harness::Harness& h, const std::function<void()>& rendIllisible)> suit;
};

// Starts from the main menu and gets to MoisConsulter: it types 4 in Text2 and the year choice in
// Text3, and for "A" it also types 2024 in Text4. An ASSERT here only returns from this helper, so
// the caller goes on after a failure.
void ConsulteAvril(harness::Harness& h, const char* choix) {
    ASSERT_TRUE(h.open("MenuQuenza"));
    h.clickToolbar(4);
    h.typeEnter("4", "Text2");
    h.typeEnter(choix, "Text3");
    if (std::string(choix) == "A") h.typeEnter("2024", "Text4");
    ASSERT_EQ(h.screenName(), "MoisConsulter");
}

// Picks the current year (E) or the archived year 2024 on MoisThem. It then runs criterion 3 with
// an empty text, which the year-wide search tests show lists every row.
void Recherche(harness::Harness& h, bool archive) {
    h.typeEnter(archive ? "A" : "E", "Text5");
    if (archive) h.typeEnter("2024", "Text6");
    h.clickToolbar(3);
    h.typeEnter("");
}

// Seven ways out. In each one the current year's file is damaged after the archive has been opened
// and before the button that leaves is pressed.
const Sortie kSorties[] = {
    {"VoirDouze: the year chosen, then Quitter",
     [](harness::Harness& h, const std::function<void()>& rendIllisible) {
         ASSERT_TRUE(h.open("VoirDouze"));
         h.typeEnter("A", "Text1");
         h.typeEnter("2024", "Text2");
         // Here the archive is only chosen, not yet viewed, when the file is damaged.
         rendIllisible();
         h.clickToolbar(1);
     }},
    {"VoirDouze: the year viewed, then Quitter",
     [](harness::Harness& h, const std::function<void()>& rendIllisible) {
         ASSERT_TRUE(h.open("VoirDouze"));
         h.typeEnter("A", "Text1");
         h.typeEnter("2024", "Text2");
         h.clickToolbar(2);
         rendIllisible();
         h.clickToolbar(1);
     }},
    {"MoisConsulter: an archived month, then QUITTER",
     [](harness::Harness& h, const std::function<void()>& rendIllisible) {
         ConsulteAvril(h, "A");
         rendIllisible();
         h.clickToolbar(4);
     }},
    {"MoisConsulter: an archived month, a view, then QUITTER",
     [](harness::Harness& h, const std::function<void()>& rendIllisible) {
         ConsulteAvril(h, "A");
         // The view's button 1 brings the screen back to MoisConsulter, which the next check
         // confirms, before QUITTER is pressed.
         h.clickToolbar(1);
         rendIllisible();
         h.clickToolbar(1);
         ASSERT_EQ(h.screenName(), "MoisConsulter");
         h.clickToolbar(4);
     }},
    {"MoisConsulter: a month of the current year, another year opened meanwhile, then QUITTER",
     [](harness::Harness& h, const std::function<void()>& rendIllisible) {
         ConsulteAvril(h, "E");
         // Core opens 2024 directly while the screen still shows a month of the current year, so
         // the open database is the archive without the screen having chosen it.
         ASSERT_TRUE(quenza::OuvreAnnee(h.m, true, "2024"));
         rendIllisible();
         h.clickToolbar(4);
     }},
    {"MoisThem: an archived year searched, then QUITTER",
     [](harness::Harness& h, const std::function<void()>& rendIllisible) {
         ASSERT_TRUE(h.open("MoisThem"));
         Recherche(h, true);
         rendIllisible();
         h.clickToolbar(6);
     }},
    {"MoisThem: an archived year searched, the current year refused, then QUITTER",
     [](harness::Harness& h, const std::function<void()>& rendIllisible) {
         ASSERT_TRUE(h.open("MoisThem"));
         Recherche(h, true);
         rendIllisible();
         h.clickToolbar(5);
         // This current-year search runs after the damage, so it is refused; the way out then
         // starts from that refusal.
         Recherche(h, false);
         h.clickToolbar(6);
     }},
};

TEST(RetourAnneeCourante, TheMainMenuNeverWorksOnAnArchivedYear) {
    for (const Sortie& s : kSorties) {
        SCOPED_TRACE(s.cas);
        // A new harness and new accounts for each case, so no file or open database carries over
        // from one case to the next.
        harness::Harness h("Français");
        const harness::Comptes comptes = harness::Cree(h);
        const std::string archive = harness::readBytes(comptes.archive);
        bool illisible = false;
        // Checks that the archive is the open database, then puts non-database bytes in place of
        // the current year's file.
        s.suit(h, [&] {
            ASSERT_TRUE(h.m.BaseCompte);
            EXPECT_EQ(h.m.BaseCompte->path(), comptes.archive);
            fs::remove(comptes.courant);
            harness::writeBytes(comptes.courant, "no longer a database");
            illisible = true;
        });
        ASSERT_TRUE(illisible);
        ASSERT_EQ(h.screenName(), "MenuQuenza");
        // The streamed path is only built when the check fails, which is when BaseCompte is set,
        // so the dereference only happens on a live database.
        EXPECT_FALSE(h.m.BaseCompte) << h.m.BaseCompte->path();
        // The month roll-over from the main menu changes no file.
        h.clickToolbar(2);
        // Button 2 on the main menu must leave both files byte for byte as they were.
        EXPECT_EQ(harness::readBytes(comptes.archive), archive);
        EXPECT_EQ(harness::readBytes(comptes.courant), "no longer a database");
        // No new .kad file may appear in the data folder or in the archives folder.
        EXPECT_EQ(files::ListeFichiers(h.folder.path(), "*.kad"), std::vector<std::string>{"FAMILLE2026.kad"});
        EXPECT_EQ(files::ListeFichiers(h.m.DossierArchives, "*.kad"), std::vector<std::string>{"FAMILLE2024.kad"});
    }
}

}  // namespace
