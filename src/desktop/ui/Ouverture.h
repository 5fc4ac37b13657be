// Documents and addresses opened outside the program: the help pages, the
// maker's web page, a printout written to a PDF file.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "desktop/ui/App.h"

namespace ui {

// Opens a document (a path) or an address in the desktop's viewer or browser.
// The frame leaves the topmost windows first, for the rest of the run, so the
// viewer stands in front of it. When no program can open it, `siImpossible`
// is shown in a message box, maybe later, once the desktop has said so.
// Where no window manager runs, the window that had the keyboard gets it back
// once the viewer's windows have gone (ClavierApresVisionneuse).
void OuvrePage(App& app, const QString& cible, const QString& siImpossible);

// The desktop's opener: `xdg-open` started on the document, its exit status
// read without waiting for it. An opener that ends with an error within
// delaiEchecMs found no program for the document; one still running then has
// started a viewer (some wait for the viewer to close), and nothing it does
// after counts as a failure.
class OuvreurBureau : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelaiEchecMs = 10000;

    explicit OuvreurBureau(const QString& programme = QStringLiteral("xdg-open"), int delaiEchecMs = kDelaiEchecMs);
    // Openers still running are ended (the viewers they started stay) and
    // report nothing more.
    ~OuvreurBureau() override;
    void ouvre(const QString& cible, const std::function<void()>& echec);

private:
    QString programme_;
    int delaiEchecMs_;
};

}  // namespace ui
