// The test program's entry: one QApplication on the offscreen platform for the
// whole run (screen tests need it, core tests ignore it), then every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>
#include <clocale>
#include <cstring>

#include "desktop/ui/Plateforme.h"

// The children of the kill tests of the account creation
// (tests/screens/accounts/CreerTest.cpp) and of the year end
// (tests/screens/closing/FinAnneeTueeTest.cpp).
int CreationEnfant(int argc, char** argv);
int FinAnneeEnfant(int argc, char** argv);

int main(int argc, char** argv) {
    // Also when CTest lists the tests, which runs the program without the
    // environment of the test properties: no display is ever needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::PrepareQt();
    if (argc > 1 && std::strcmp(argv[1], "--creation-child") == 0) {
        QApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return CreationEnfant(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--year-end-child") == 0) {
        QApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        return FinAnneeEnfant(argc, argv);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // QApplication takes the user's locale for everything; numbers in the tests
    // must not depend on the machine, so the C convention holds for LC_NUMERIC.
    // A test that needs the decimal comma fixes it with FixeSeparateurDecimal.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
