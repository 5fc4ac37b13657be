// Drives the program as a person does, on a temporary program folder made from
// the built template (harness/ProgramFolder.h), with the month tables built by
// harness/MonthTable.h: click toolbar button k, type into the visible box and
// press Enter, click a grid row or a list item; then read labels, grid cells,
// message boxes, files and the database.
#pragma once

#include <QApplication>
#include <QLabel>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Module1.h"
#include "harness/ProgramFolder.h"
#include "base/db/Database.h"
#include "desktop/ui/App.h"
#include "desktop/ui/Controls.h"
#include "desktop/ui/Frame.h"
#include "desktop/ui/Screen.h"

namespace harness {

class Harness {
public:
    // A program folder with "Langue.dat" in the given language, a fixed date
    // (14 December 2026, 10:00), instant pauses, recorded message boxes and a
    // recorded end of the program. RatioV and RatioH are 100.
    explicit Harness(const std::string& langue = "Français");
    ~Harness();

    ProgramFolder folder;
    quenza::Module1 m;
    ui::RecordedDialogs dialogs;
    ui::App app;
    std::unique_ptr<ui::Frame> frame;
    bool ended = false;
    std::vector<QString> opened;  // documents and addresses opened in the desktop's viewer
    std::chrono::system_clock::time_point now;

    // Opens a screen in the frame as OuvreEcran does.
    bool open(const std::string& screen);
    ui::Screen* screen() const { return frame->current(); }
    std::string screenName() const { return frame->currentName(); }

    // Finds a control of the current screen by name (nullptr when none).
    template <class W>
    W* find(const char* name) const {
        return screen() ? screen()->findChild<W*>(name) : nullptr;
    }
    QString label(const char* name) const;
    bool visible(const char* name) const;  // the control exists and is not hidden

    // Gestures made where a person makes them. A click finds the widget at the
    // centre of the toolbar button, grid cell or button, or on the name in a
    // list row, through the frame's own widget tree (a list row or grid cell
    // out of view is first scrolled into view, as a person does), then
    // presses and releases the mouse there. It throws, naming what is in the way, when the control is
    // missing, hidden, disabled, outside the visible part of the frame or
    // covered by another widget.
    void clickToolbar(int k, const char* toolbar = "Toolbar1");
    // Types text and presses Enter. With no box named, the keys go to the
    // widget that has the keyboard focus, which must be a visible entry box
    // within reach; what the box holds stays, so a text the screen did not
    // select is typed after. A named box must be within reach: it takes the
    // focus and is emptied first, as a person clicking into it and clearing it.
    void typeEnter(const QString& text, const char* box = nullptr);
    // Enter in the named box, its text as it stands: the box must have the
    // keyboard focus and be within reach.
    void enter(const char* box);
    // Empties the box that has the focus as a person does (Ctrl+A, Delete).
    void erase();
    // Keys on the keyboard alone, as the window system delivers them to the
    // frame's window: to the widget that has the keyboard focus there (Tab
    // moves it, a shortcut is looked up first). No mouse event is sent.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types each character of `text` as a key of the keyboard, to whatever has the focus.
    void keys(const QString& text);
    // The widget that has the keyboard focus in the frame (nullptr when none)
    // and its name ("nothing", or describe() of a widget without a name).
    QWidget* focus() const;
    std::string focusName() const;
    void clickGrid(int row, int col = 1, const char* grid = "MSFlexGrid1");
    void clickList(int index, const char* list = "List1");
    void clickButton(const char* name);
    // A click into the named entry box, at its centre, as a person moves into it with the mouse.
    void clickBox(const char* name);

    // Why a person cannot click `target` at `pos` (its own coordinates; its
    // centre when null), or "" when the click reaches it.
    std::string obstacle(QWidget* target, QPoint pos = QPoint()) const;
    // The same for a toolbar button, a list row or a grid cell (scrolled into view first).
    std::string obstacleToolbar(int k, const char* toolbar = "Toolbar1");
    std::string obstacleList(int index, const char* list = "List1");
    std::string obstacleGrid(int row, int col, const char* grid = "MSFlexGrid1");
    // What can be reached on the current screen: every toolbar button, named
    // button, list row, grid cell of some width and entry box that is shown
    // and enabled. Returns one line for each that cannot ("" when all can).
    std::string unreachable();
    QString cell(int row, int col, const char* grid = "MSFlexGrid1") const;
    int gridRows(const char* grid = "MSFlexGrid1") const;
    // The cells the grid shows highlighted, as (row, column).
    std::vector<std::pair<int, int>> highlighted(const char* grid = "MSFlexGrid1") const;
    // The text of the last message box ("" when none).
    QString lastMessage() const { return dialogs.lastText(); }

    // Opens the account file as the program does after a login: BaseCompte,
    // NomFichierCompte, PrefixeFichier, NumCompteActif, NumMois, NomDuMois.
    void login(const std::string& name, int year = 2026, double mois = 1);

    // Lets deferred deletions and events run.
    static void settle();
    // A short name of a widget for messages: its class, its name or that of
    // its nearest named parent, a label's text.
    static std::string describe(const QWidget* w);

    // Makes every pause real and short (`duree`): window events are processed
    // during it as in the program. At the first pause, `pendant` runs from the
    // event queue, as a person's click made meanwhile does. The record says how
    // the pauses went.
    struct PausesReelles {
        int pauses = 0;
        bool ecranVivantALaFin = true;  // every paused screen still existed when its pause ended
    };
    std::shared_ptr<PausesReelles> pausesReelles(std::function<void()> pendant,
                                                 std::chrono::milliseconds duree = std::chrono::milliseconds(60));

private:
    QWidget* require(QWidget* w, const char* kind, const char* name) const;
    // The visible entry box within reach that has the keyboard focus; throws when none.
    ui::EntryBox* focusedBox() const;
    // A person's click on `target` at `pos`; throws `what` and the obstacle.
    void clickAt(QWidget* target, QPoint pos, const std::string& what);
    // Where a person clicks a list row (its name, then its centre) or a grid
    // cell (its centre), scrolled into view, in the control's coordinates.
    static std::vector<QPoint> rowPoints(ui::ListBox* l, int index);
    static QPoint cellCentre(ui::FlexGrid* g, int row, int col);
};

// The name of an object's class without its namespace: a screen is registered
// under it ("EnregisUn" for entries::EnregisUn).
std::string NomDeClasse(const QObject* o);

// The names of the program's own screens, in registration order: a test's
// stand-in registered beside them (no class named after it) is left out.
std::vector<std::string> EcransDuProgramme(ui::App& app);

// A moment of the local clock (a test's "today"), month from 1.
std::chrono::system_clock::time_point Instant(int year, int month, int day, int hour = 10);

}  // namespace harness
