// What every screen is handed: the shared state, the dialogs, the frame, and the
// few ways the program reaches outside itself (ending, opening a document).
#pragma once

#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Module1.h"
#include "base/files/Verrou.h"

namespace ui {

class Frame;

// Message box styles and answers, as the screens use them.
enum MsgStyle {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64
};
enum MsgAnswer { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Modal dialogs. The application shows real ones; a test records them and
// answers as it was told.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box; returns the answer (vbOK, vbCancel, vbYes, vbNo).
    virtual int message(QWidget* parent, const QString& text, int style, const QString& title) = 0;
    // An input box with a proposed text; "" when cancelled.
    virtual QString input(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) = 0;
};

// Real dialogs on screen.
class QtDialogs : public Dialogs {
public:
    int message(QWidget* parent, const QString& text, int style, const QString& title) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) override;
};

// Dialogs that a test scripts: each message or input is recorded; answers are
// taken from the queues (vbOK / the proposed text when a queue is empty).
class RecordedDialogs : public Dialogs {
public:
    struct Shown {
        QString text;
        int style;
        QString title;
        bool input;  // an input box rather than a message box
        QString proposed;
    };
    std::vector<Shown> shown;
    std::deque<int> answers;
    std::deque<QString> inputs;
    int message(QWidget* parent, const QString& text, int style, const QString& title) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) override;
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
};

struct App {
    App(quenza::Module1& module, Dialogs& d) : m(module), dialogs(d) {}
    quenza::Module1& m;
    Dialogs& dialogs;
    Frame* frame = nullptr;
    // Ends the program at once (the application quits; a test records it).
    std::function<void()> endProgram;
    // Starts the desktop's viewer or browser on a document or an address
    // (OuvrePage in desktop/ui/Ouverture.h is how the screens ask it).
    // `echec` is called, at once or later from the event loop, when no
    // program could open it.
    std::function<void(const QString& pathOrUrl, const std::function<void()>& echec)> openDocument;
    // The maker's web page.
    QString siteAddress = "https://quenza.example.org/";
    // The program folder: where Base.ruv and the help pages lie.
    std::string programFolder;
    std::string homeFolder;  // the user's home folder ("" = QDir::homePath()); tests point it at a temporary folder
    // The program folder held by this copy of the program, from its start on.
    std::unique_ptr<files::VerrouDossier> verrou;
};

}  // namespace ui
