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
#include "platform/db/Database.h"
#include "platform/ui/App.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Screen.h"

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

    // A click on toolbar button k of "Toolbar1" (or the named toolbar).
    void clickToolbar(int k, const char* toolbar = "Toolbar1");
    // Types text into the named box (or the one visible entry box) and presses Enter.
    void typeEnter(const QString& text, const char* box = nullptr);
    void clickGrid(int row, int col = 1, const char* grid = "MSFlexGrid1");
    void clickList(int index, const char* list = "List1");
    void clickButton(const char* name);
    QString cell(int row, int col, const char* grid = "MSFlexGrid1") const;
    int gridRows(const char* grid = "MSFlexGrid1") const;
    // The text of the last message box ("" when none).
    QString lastMessage() const { return dialogs.lastText(); }

    // Opens the account file as the program does after a login: BaseCompte,
    // NomFichierCompte, PrefixeFichier, NumCompteActif, NumMois, NomDuMois.
    void login(const std::string& name, int year = 2026, double mois = 1);

    // Lets deferred deletions and events run.
    static void settle();

    // Makes every pause real and short (`duree`): window events are processed
    // during it as in the program. At the first pause, `pendant` runs from the
    // event queue, as a person's click made meanwhile does; it must click
    // directly (no settle()). The record says how the pauses went.
    struct PausesReelles {
        int pauses = 0;
        bool ecranVivantALaFin = true;  // every paused screen still existed when its pause ended
    };
    std::shared_ptr<PausesReelles> pausesReelles(std::function<void()> pendant,
                                                 std::chrono::milliseconds duree = std::chrono::milliseconds(60));
};

}  // namespace harness
