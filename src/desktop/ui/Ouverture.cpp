#include "desktop/ui/Ouverture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <memory>

#include "desktop/ui/Clavier.h"
#include "desktop/ui/Frame.h"

namespace ui {

void OuvrePage(App& app, const QString& cible, const QString& siImpossible) {
    // The window that has the keyboard gets it back once the viewer has gone,
    // where no window manager gives it.
    QWidget* clavier = QApplication::activeWindow();
    ClavierApresVisionneuse(clavier ? clavier : app.frame);
    if (app.frame) app.frame->setTopmost(false);
    // The message may come once the screen that asked is gone: it stands over the frame's current screen.
    const auto dire = [&app, siImpossible] {
        SansVisionneuse();
        QPointer<Frame> frame = app.frame;
        if (frame) frame->DebutPause();
        QWidget* parent = frame ? (frame->current() ? static_cast<QWidget*>(frame->current()) : frame.data()) : nullptr;
        app.dialogs.message(parent, siImpossible, vbExclamation, QStringLiteral("Quenza"));
        if (frame) frame->FinPause();
    };
    if (!app.openDocument) {
        dire();
        return;
    }
    app.openDocument(cible, dire);
}

OuvreurBureau::OuvreurBureau(const QString& programme, int delaiEchecMs)
    : programme_(programme), delaiEchecMs_(delaiEchecMs) {}

OuvreurBureau::~OuvreurBureau() {
    for (QProcess* p : findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly)) disconnect(p, nullptr, this, nullptr);
}

void OuvreurBureau::ouvre(const QString& cible, const std::function<void()>& echec) {
    auto* p = new QProcess(this);
    auto depuis = std::make_shared<QElapsedTimer>();
    connect(p, &QProcess::finished, this, [this, p, echec, depuis](int code, QProcess::ExitStatus etat) {
        if ((etat != QProcess::NormalExit || code != 0) && depuis->elapsed() < delaiEchecMs_) echec();
        p->deleteLater();
    });
    connect(p, &QProcess::errorOccurred, this, [p, echec](QProcess::ProcessError erreur) {
        if (erreur != QProcess::FailedToStart) return;
        echec();
        p->deleteLater();
    });
    // What the opener and its viewer write goes where the program's own
    // messages go: a pipe nobody read would stop a viewer that writes much.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProgram(programme_);
    p->setArguments({cible});
    depuis->start();
    p->start();
}

}  // namespace ui
