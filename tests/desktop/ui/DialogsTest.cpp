// The real message and input boxes: wide enough for their titles, whose text a
// window manager otherwise cuts in the title bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>

#include "desktop/ui/App.h"

namespace {

// The width of the dialog shown by `montre`, read once it is on screen and
// closed at once.
int LargeurMontree(const std::function<void()>& montre) {
    int largeur = -1;
    QTimer::singleShot(0, [&largeur] {
        if (QWidget* boite = QApplication::activeModalWidget()) {
            largeur = boite->width();
            boite->close();
        }
    });
    montre();
    return largeur;
}

// A title in the title bar's bold font, beside three buttons of the frame.
int TitreEntier(const QString& titre) {
    QFont police = QApplication::font();
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(titre) + 3 * 24;
}

TEST(Dialogs, AShortMessageIsWideEnoughForItsTitle) {
    ui::QtDialogs dialogs;
    // The converter's messages: a short figure under a longer title.
    for (const char* titre : {"Montant en Francs", "Going up in £"}) {
        SCOPED_TRACE(titre);
        const QString t = QString::fromUtf8(titre);
        const int largeur = LargeurMontree([&] { dialogs.message(nullptr, " 1.52  Fr.", ui::vbOKOnly, t); });
        ASSERT_GT(largeur, 0) << "no box shown";
        EXPECT_GE(largeur, TitreEntier(t));
    }
}

TEST(Dialogs, AnInputBoxIsWideEnoughForItsTitle) {
    ui::QtDialogs dialogs;
    const QString titre = "Un titre de boîte de saisie assez long pour sa barre de titre";
    const int largeur = LargeurMontree([&] { dialogs.input(nullptr, "Mois ?", titre, "1"); });
    ASSERT_GT(largeur, 0) << "no box shown";
    EXPECT_GE(largeur, TitreEntier(titre));
}

}  // namespace
