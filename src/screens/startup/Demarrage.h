// Start-up of the program in a program folder.
#pragma once

#include "desktop/ui/App.h"

namespace quenza {

// Starts the program: what a crash cut short settled in the program folder
// (core/Compte.h, core/Reprise.h), the splash (or the language choice on a
// first start), then the main frame with the login. Uses the application's
// frame, or makes one that lives until the program ends.
void Demarre(ui::App& app);

}  // namespace quenza
