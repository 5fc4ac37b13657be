// The showcase the screen pictures (tools/screens.cpp) and the test that every
// screen can be reached share: a program folder holding the account
// FAMILLE2026 (password "SECRET"), logged in, whose January has a few
// payments, an income, a reserve, direct debits and forecasts; and the screens
// in the working states that some gestures reach.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/Module1.h"
#include "harness/ProgramFolder.h"
#include "desktop/ui/Frame.h"

namespace harness {

inline constexpr const char* kCompte = "FAMILLE";
inline constexpr const char* kFichier = "FAMILLE2026.kad";

// The day of the showcase: 15 January 2026, 10:00.
std::chrono::system_clock::time_point Jour();

// Makes the account and fills its January in both languages.
void RemplitCompte(ProgramFolder& dossier);

// The state after a login on the account, with the month header and the
// hand-off files of the month hub. Call it before opening each screen.
void Connecte(quenza::Module1& m);

// What opening a screen of the showcase needs beforehand (the roll-over needs
// items to take, the consultation a month of the open year). Returns what
// Apres puts back once the screen was seen.
std::string Avant(quenza::Module1& m, const std::string& ecran);
void Apres(quenza::Module1& m, const std::string& sauve);

// Gestures on the screen shown, as a person makes them.
struct Gestes {
    std::function<void(int)> bouton;                          // button k of "Toolbar1"
    std::function<void(int)> liste;                           // row i of "List1"
    std::function<void(const char*, const QString&)> tape;    // a box emptied, typed into, Enter
    std::function<void(const char*)> entre;                   // Enter in a box, its text as it stands
};

class Harness;
// The gestures as the harness makes them: real clicks and keys.
Gestes GestesDe(Harness& h);

// A screen in a state that some gestures reach.
struct Etat {
    const char* fichier;
    const char* ecran;
    std::function<void(ui::Frame&, const Gestes&)> gestes;
};
const std::vector<Etat>& Etats();

}  // namespace harness
