// Category maintenance: rename, add and erase in the table of the language in
// force; the other language's table and the month rows stay as they were.
#include <gtest/gtest.h>

#include "harness/MonthTable.h"
#include "harness/Harness.h"

namespace {

// Returns the Rubrique column of each row of the table, in row order, so tests can compare a whole
// table, order included, to a snapshot. at() throws if a row has no such column.
std::vector<std::string> noms(const std::string& fichier, const std::string& table) {
    std::vector<std::string> out;
    for (const auto& r : harness::rows(fichier, table)) out.push_back(r.at("Rubrique"));
    return out;
}

// Per-language fixture. It creates a fresh account and reads both category tables before logging
// in and opening the screen, so later comparisons see only what the screen changed.
struct Rubriques {
    explicit Rubriques(const std::string& langue) : h(langue) {
        // The returned path is the account file that noms, rows and MonthTable read and write.
        fichier = h.folder.createAccount("FAMILLE", "SECRET", 2026);
        francais = langue == "Français";
        // French works on Rubriques and English on Rubriqueseng. autre names the other table,
        // which every test expects to stay untouched.
        table = francais ? "Rubriques" : "Rubriqueseng";
        autre = francais ? "Rubriqueseng" : "Rubriques";
        avant = noms(fichier, table);
        autreAvant = noms(fichier, autre);
        h.login("FAMILLE");
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a constructor;
        // a failed open is reported and the test goes on.
        EXPECT_TRUE(h.open("RubriqueVoir"));
    }
    harness::Harness h;
    std::string fichier, table, autre;
    bool francais;
    std::vector<std::string> avant, autreAvant;
};

TEST(RubriqueVoir, RenameRewritesOnlyTheChosenCategoryOfTheLanguage) {
    // Each language gets its own fresh fixture, and SCOPED_TRACE tags any failure with the
    // language it came from.
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Rubriques t(langue);
        // A payment recorded under the old name.
        const std::string mois = t.francais ? "Janvier" : "January";
        harness::MonthTable().set(1, {{"Rubriques", t.avant[1]}}).write(t.fichier, mois);

        t.h.typeEnter("m", "Text2");
        EXPECT_EQ(t.h.label("Label4"), t.francais ? "Modification de Rubrique" : "Modification of Category");
        auto* liste = t.h.find<ui::ListBox>("List1");
        // The list holds one entry per category plus a trailing empty row, so ten categories give
        // eleven entries.
        ASSERT_EQ(liste->count(), static_cast<int>(t.avant.size()) + 1);
        EXPECT_EQ(liste->List(liste->count() - 1), "");
        t.h.clickList(1);
        // Picking index 1 writes the index into Lire.ruv as " 1 " followed by CRLF.
        EXPECT_EQ(harness::readBytes(t.h.folder.file("Lire.ruv")), " 1 \r\n");
        EXPECT_EQ(t.h.label("Label2"), QString::fromStdString(t.avant[1]));
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), QString::fromStdString(t.avant[1]));
        EXPECT_FALSE(t.h.visible("Image1"));
        // The typed name is stored in capitals with its leading and trailing spaces kept: "
        // chauffage " becomes "  CHAUFFAGE ".
        t.h.typeEnter("  chauffage ", "Text1");

        auto attendu = t.avant;
        attendu[1] = "  CHAUFFAGE ";
        EXPECT_EQ(noms(t.fichier, t.table), attendu);
        EXPECT_EQ(noms(t.fichier, t.autre), t.autreAvant);
        EXPECT_EQ(harness::rows(t.fichier, mois).at(0).at("Rubriques"), t.avant[1]);
        // Back to the choice, the letter kept.
        EXPECT_TRUE(t.h.visible("Text2"));
        // The letter typed as "m" comes back in capitals.
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text2")->text(), "M");

        // The next rename of another category rewrites that name trimmed.
        t.h.typeEnter("M", "Text2");
        // The list shows the stored "  CHAUFFAGE " trimmed.
        EXPECT_EQ(t.h.find<ui::ListBox>("List1")->List(1), "CHAUFFAGE");
        t.h.clickList(0);
        t.h.typeEnter("BANQUE", "Text1");
        attendu[0] = "BANQUE";
        // After renaming row 0, row 1 is expected to be stored trimmed as well.
        attendu[1] = "CHAUFFAGE";
        EXPECT_EQ(noms(t.fichier, t.table), attendu);
    }
}

// The empty last row, picked by keys (End, Enter) as by a click, changes no
// category; the name typed for it is not stored, and the person is told so.
TEST(RubriqueVoir, TheEmptyLastEntryChangesNoCategoryAndSaysSo) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Rubriques t(langue);
        const QString message = t.francais ? QString::fromUtf8("Aucune rubrique n'a été renommée : la ligne vide de la "
                                                               "liste n'est pas une rubrique. Pour en ajouter une, tapez A.")
                                           : QString("No category was renamed: the empty row of the list is not a "
                                                     "category. To add one, type A.");
        t.h.typeEnter("M", "Text2");
        auto* liste = t.h.find<ui::ListBox>("List1");
        // At most 20 Tabs, so the loop ends even if focus never reaches the list; the ASSERT after
        // it then stops the test.
        for (int i = 0; i < 20 && t.h.focus() != liste; ++i) t.h.key(Qt::Key_Tab);
        ASSERT_EQ(t.h.focus(), liste);
        t.h.key(Qt::Key_End);
        t.h.key(Qt::Key_Return);
        // End then Return selects index avant.size(), which is the empty row and not a category.
        ASSERT_EQ(liste->currentRow(), static_cast<int>(t.avant.size()));
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text1")->text(), "");
        ASSERT_EQ(t.h.focusName(), "Text1");
        t.h.keys("nouveau");
        t.h.key(Qt::Key_Return);
        EXPECT_EQ(noms(t.fichier, t.table), t.avant);
        // Exactly one message: the one for the empty row.
        ASSERT_EQ(t.h.dialogs.shown.size(), 1u);
        EXPECT_EQ(t.h.lastMessage(), message);
        EXPECT_TRUE(t.h.visible("Text2"));
        EXPECT_FALSE(t.h.visible("Text1"));

        // A category's own row says nothing.
        t.h.typeEnter("M", "Text2");
        t.h.clickList(2);
        t.h.typeEnter("NOUVEAU", "Text1");
        auto attendu = t.avant;
        attendu[2] = "NOUVEAU";
        EXPECT_EQ(noms(t.fichier, t.table), attendu);
        // Still one dialog, so a valid rename adds no message.
        EXPECT_EQ(t.h.dialogs.shown.size(), 1u);

        // The erase list's empty row deletes nothing.
        t.h.typeEnter("E", "Text2");
        // Index avant.size() in List2 is its empty row as well.
        t.h.clickList(static_cast<int>(t.avant.size()), "List2");
        EXPECT_EQ(noms(t.fichier, t.table), attendu);
    }
}

TEST(RubriqueVoir, AddAppendsATrimmedNameAndOffersAdditionAgain) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Rubriques t(langue);
        t.h.typeEnter("A", "Text2");
        EXPECT_EQ(t.h.label("Label4"), t.francais ? "Nom de la Rubrique" : "Name of the Category");
        t.h.typeEnter("  jardin ", "Text3");
        auto attendu = t.avant;
        attendu.push_back("JARDIN");
        EXPECT_EQ(noms(t.fichier, t.table), attendu);
        EXPECT_EQ(noms(t.fichier, t.autre), t.autreAvant);

        // Enter with the letter unchanged: the addition box again, with its last text.
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text2")->text(), "A");
        t.h.typeEnter("A", "Text2");
        EXPECT_TRUE(t.h.visible("Text3"));
        // The addition box keeps its last text in capitals with the spaces, "  JARDIN ", although
        // the table stored the trimmed "JARDIN".
        EXPECT_EQ(t.h.find<ui::EntryBox>("Text3")->text(), "  JARDIN ");
    }
}

TEST(RubriqueVoir, EraseDeletesTheRowAtTheClickedPosition) {
    // Covers the first row, a middle row and row 9. Row 9 needs the new account to start with at
    // least ten categories, or erase at begin()+9 goes past the end.
    for (int position : {0, 4, 9}) {
        for (const char* langue : {"Français", "English"}) {
            SCOPED_TRACE(std::string(langue) + " " + std::to_string(position));
            Rubriques t(langue);
            t.h.typeEnter("E", "Text2");
            EXPECT_EQ(t.h.label("Label4"), QString::fromUtf8(t.francais ? "Rubrique à Effacer" : "Category to Erase"));
            t.h.clickList(position, "List2");
            auto attendu = t.avant;
            attendu.erase(attendu.begin() + position);
            EXPECT_EQ(noms(t.fichier, t.table), attendu);
            EXPECT_EQ(noms(t.fichier, t.autre), t.autreAvant);
            EXPECT_TRUE(t.h.visible("Text2"));
            EXPECT_FALSE(t.h.visible("List2"));
        }
    }
}

TEST(RubriqueVoir, TheLastCategoryCanBeErased) {
    Rubriques t("Français");
    // Erasing row 0 once per starting category empties the table.
    for (std::size_t k = 0; k < t.avant.size(); ++k) {
        t.h.typeEnter("E", "Text2");
        t.h.clickList(0, "List2");
    }
    EXPECT_TRUE(noms(t.fichier, t.table).empty());
    t.h.typeEnter("E", "Text2");
    // With no categories left, List2 still holds its one empty row.
    EXPECT_EQ(t.h.find<ui::ListBox>("List2")->count(), 1);
    t.h.clickList(0, "List2");
    t.h.typeEnter("M", "Text2");
    // Row 0 of the rename list is now the empty row, so the X typed next changes nothing and
    // brings up the message.
    t.h.clickList(0);
    t.h.typeEnter("X", "Text1");
    EXPECT_TRUE(noms(t.fichier, t.table).empty());
    // The rename of the empty row is the only one that says why nothing changed.
    ASSERT_EQ(t.h.dialogs.shown.size(), 1u);
    EXPECT_TRUE(t.h.lastMessage().startsWith(QString::fromUtf8("Aucune rubrique n'a été renommée")));
}

TEST(RubriqueVoir, AnyOtherLetterShowsNothingAndTheToolbarLeadsToTheMenu) {
    Rubriques t("English");
    // The prompt stays in French even for the English account.
    EXPECT_EQ(t.h.label("Label4"), "M = Modifier  A=Ajouter E= Effacer une Rubrique");
    // "X", an empty letter and " M" with a leading space all leave every control hidden. The
    // screen is reopened after each one to get the prompt back.
    for (const char* lettre : {"X", "", " M"}) {
        SCOPED_TRACE(lettre);
        t.h.typeEnter(lettre, "Text2");
        for (const char* c : {"Text1", "Text2", "Text3", "List1", "List2"}) EXPECT_FALSE(t.h.visible(c)) << c;
        t.h.open("RubriqueVoir");
    }
    // Toolbar button 1 leaves for MenuQuenza, and the table stays as it was.
    t.h.clickToolbar(1);
    EXPECT_EQ(t.h.screenName(), "MenuQuenza");
    EXPECT_EQ(noms(t.fichier, t.table), t.avant);
}

}  // namespace

// No category bears an empty name, nor "0", the mark of a free record in the
// month tables: the rename and the addition give the message and ask again.
TEST(RubriqueVoir, EmptyNameOrZeroIsRefused) {
    for (const char* langue : {"Français", "English"}) {
        SCOPED_TRACE(langue);
        Rubriques t(langue);
        const QString message = t.francais
                                    ? QString::fromUtf8("Le nom d'une rubrique ne peut être ni vide ni \"0\" : tapez un autre nom.")
                                    : QString("The name of a category can be neither empty nor \"0\": type another name.");
        t.h.typeEnter("M", "Text2");
        t.h.clickList(2);
        std::size_t messages = 0;
        // Empty, spaces only, "0" and "0" with spaces are each refused. The messages counter is
        // cumulative, so every refusal must add exactly one dialog. Text1 stays open and Label2
        // keeps the old name.
        for (const char* nom : {"", "   ", "0", " 0 "}) {
            SCOPED_TRACE(std::string("rename to \"") + nom + "\"");
            t.h.typeEnter(nom, "Text1");
            ASSERT_EQ(t.h.dialogs.shown.size(), ++messages);
            EXPECT_EQ(t.h.lastMessage(), message);
            EXPECT_TRUE(t.h.visible("Text1"));
            EXPECT_EQ(t.h.label("Label2"), QString::fromStdString(t.avant[2]));
            EXPECT_EQ(noms(t.fichier, t.table), t.avant);
        }
        t.h.typeEnter("JARDIN", "Text1");
        auto attendu = t.avant;
        attendu[2] = "JARDIN";
        EXPECT_EQ(noms(t.fichier, t.table), attendu);

        t.h.typeEnter("A", "Text2");
        // The addition applies the same refusal, and the dialog count keeps climbing from the
        // rename checks.
        for (const char* nom : {"", "  ", "0", "  0"}) {
            SCOPED_TRACE(std::string("add \"") + nom + "\"");
            t.h.typeEnter(nom, "Text3");
            ASSERT_EQ(t.h.dialogs.shown.size(), ++messages);
            EXPECT_EQ(t.h.lastMessage(), message);
            EXPECT_TRUE(t.h.visible("Text3"));
            EXPECT_EQ(noms(t.fichier, t.table), attendu);
        }
        // An inner space and a digit that is not a lone 0 are accepted.
        t.h.typeEnter("MAISON 2", "Text3");
        attendu.push_back("MAISON 2");
        EXPECT_EQ(noms(t.fichier, t.table), attendu);
        EXPECT_EQ(noms(t.fichier, t.autre), t.autreAvant);
    }
}
