// Quenza: household accounts.
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <clocale>
#include <cstdlib>

#include "app/Demarrage.h"
#include "core/Module1.h"
#include "platform/system/Files.h"
#include "platform/ui/App.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Numbers shown to the user follow the system's decimal separator.
    std::setlocale(LC_NUMERIC, "");

    quenza::Module1 module;
    module.seams.processEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); };
    ui::QtDialogs dialogs;
    ui::App app{module, dialogs};
    app.programFolder = sys::AvecSeparateur(QCoreApplication::applicationDirPath().toStdString());
    module.DossierDonnees = app.programFolder;
    module.DossierArchives = module.DossierDonnees + "Archives/";
    app.endProgram = [] { std::exit(0); };
    app.openDocument = [](const QString& target) {
        const QUrl url = target.contains("://") ? QUrl(target) : QUrl::fromLocalFile(target);
        return QDesktopServices::openUrl(url);
    };
    quenza::Demarre(app);
    return application.exec();
}
