// The entry box takes only what the hand-off files (Windows-1252) can hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "desktop/ui/Controls.h"

namespace {

// Types a text character by character, as key presses carrying each character
// (beyond Latin-1 too, which QTest's key clicks cannot send).
void Tape(QWidget* box, const QString& texte) {
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &relache);
    }
}

TEST(EntryBox, CharactersTheHandOffFilesCannotHoldAreRefusedTypedOrPasted) {
    struct Cas {
        const char* nom;
        QString tape;     // typed key by key
        QString colle;    // then pasted at the end
        QString attendu;  // what the box holds
    };
    const std::vector<Cas> cas = {
        {"held characters, turned to upper case", QString::fromUtf8("café œuvre"), QString::fromUtf8(" 12,50 €"),
         QString::fromUtf8("CAFÉ ŒUVRE 12,50 €")},
        {"a typed Ł is refused, the rest kept", QString::fromUtf8("AŁB"), QString(), "AB"},
        {"a paste holding a Ł is refused whole", "A", QString::fromUtf8("ŁÓDŹ"), "A"},
        {"a paste of another script is refused", "A", QString::fromUtf8("日本"), "A"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ui::EntryBox box;
        box.show();
        Tape(&box, c.tape);
        if (!c.colle.isEmpty()) {
            QApplication::clipboard()->setText(c.colle);
            ASSERT_EQ(QApplication::clipboard()->text(), c.colle);
            box.end(false);
            box.paste();
        }
        EXPECT_EQ(box.text(), c.attendu);
    }
}

// A box told to keep the letter case (a folder name) takes what is typed, by
// keys or through an input method, as it stands; the others turn it into
// upper case.
TEST(EntryBox, ABoxCanKeepTheLetterCaseTyped) {
    for (const bool majuscules : {true, false}) {
        SCOPED_TRACE(majuscules ? "upper case" : "case kept");
        ui::EntryBox box;
        box.setMajuscules(majuscules);
        box.show();
        Tape(&box, QString::fromUtf8("/home/Zoé/"));
        QInputMethodEvent methode;
        methode.setCommitString(QString::fromUtf8("Sauvé"));
        QApplication::sendEvent(&box, &methode);
        EXPECT_EQ(box.text(), majuscules ? QString::fromUtf8("/HOME/ZOÉ/SAUVÉ") : QString::fromUtf8("/home/Zoé/Sauvé"));
    }
}

TEST(EntryBox, EnterIsReportedForHeldText) {
    ui::EntryBox box;
    box.show();
    int entrees = 0;
    QObject::connect(&box, &ui::EntryBox::Enter, [&] { ++entrees; });
    Tape(&box, QString::fromUtf8("é€"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(entrees, 1);
}

// A text the box holds when the program gives it the focus, or puts in it
// while it has the focus, is replaced by what is typed; a text typed by the
// person stays as typed, and a click places the cursor.
TEST(EntryBox, AProposedTextIsReplacedByWhatIsTyped) {
    struct Cas {
        const char* nom;
        std::function<void(ui::EntryBox&)> avant;  // the box holds "FIOUL" and has no focus
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"focus from the program", [](ui::EntryBox& b) { b.setFocus(); }, "TAXE"},
        {"text set once focused",
         [](ui::EntryBox& b) {
             b.setFocus();
             b.setText("GAZ");
         },
         "TAXE"},
        {"the person's own typing stays",
         [](ui::EntryBox& b) {
             b.setFocus();
             b.clear();
             Tape(&b, "AB");
         },
         "ABTAXE"},
        {"a click places the cursor",
         [](ui::EntryBox& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.width() - 3, b.height() / 2)); },
         "FIOULTAXE"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QWidget fenetre;
        auto* autre = new QLineEdit(&fenetre);
        auto* box = new ui::EntryBox(&fenetre);
        box->setGeometry(0, 30, 200, 24);
        box->setText("FIOUL");
        fenetre.show();
        fenetre.activateWindow();
        autre->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(autre->hasFocus());
        c.avant(*box);
        Tape(box, "TAXE");
        EXPECT_EQ(box->text(), c.attendu);
    }
}

}  // namespace
