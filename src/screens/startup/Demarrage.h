// Start-up of the program in a program folder.
#pragma once

#include <QString>

#include "desktop/ui/App.h"

namespace startup {

// Starts the program: the program folder taken for this copy of the program,
// what a crash cut short settled in it (core/Reprise.h) and swept
// (base/files/Temporaires.h), the splash (or the language choice on a first
// start), then the main frame with the login. Uses the application's frame,
// or makes one that lives until the program ends. When another copy holds the
// folder, or the folder cannot be taken for this copy though it can be
// written in, says so in the language of "Langue.dat" (the system's without
// it) and returns false having touched nothing: this copy then ends.
bool Demarre(ui::App& app);

// The texts of those refusals, French or English.
QString TexteDejaOuvert(bool francais);
QString TexteVerrouImpossible(bool francais);

}  // namespace startup
