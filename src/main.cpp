// Quenza: household accounts.
#include <QApplication>
#include <QMetaObject>
#include <clocale>

#include "screens/startup/Demarrage.h"
#include "core/Module1.h"
#include "base/files/Files.h"
#include "desktop/ui/Frame.h"
#include "desktop/ui/App.h"
#include "desktop/ui/Ouverture.h"
#include "desktop/ui/Plateforme.h"

int main(int argc, char** argv) {
    ui::PrepareQt();
    QApplication application(argc, argv);
    // Numbers shown to the user follow the system's decimal separator.
    std::setlocale(LC_NUMERIC, "");

    quenza::Module1 module;
    module.seams.processEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); };
    ui::QtDialogs dialogs;
    ui::App app{module, dialogs};
    app.programFolder = files::AvecSeparateur(QCoreApplication::applicationDirPath().toStdString());
    module.DossierDonnees = app.programFolder;
    module.DossierArchives = module.DossierDonnees + "Archives/";
    // The program ends through the way out of its event loop: the frame and its
    // screens are then destroyed, and each tidies what it holds.
    app.endProgram = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
    // Help pages, the maker's page and PDF printouts open through the
    // desktop's opener, whose answer is read.
    ui::OuvreurBureau ouvreur;
    app.openDocument = [&ouvreur](const QString& target, const std::function<void()>& echec) {
        ouvreur.ouvre(target, echec);
    };
    // A second copy on the same program folder says so and ends, having
    // touched nothing.
    if (!startup::Demarre(app)) return 1;
    const int code = application.exec();
    delete app.frame;  // nothing when the closed frame is already gone
    return code;
}
