// The entry box takes only what the hand-off files (Windows-1252) can hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include "platform/ui/Controls.h"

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

TEST(EntryBox, EnterIsReportedForHeldText) {
    ui::EntryBox box;
    box.show();
    int entrees = 0;
    QObject::connect(&box, &ui::EntryBox::Enter, [&] { ++entrees; });
    Tape(&box, QString::fromUtf8("é€"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(entrees, 1);
}

}  // namespace
