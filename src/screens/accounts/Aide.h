// The help action of the login and the main menu.
#pragma once

#include <string>

#include "desktop/ui/App.h"

namespace accounts {

// Opens the help page of the language in the desktop's viewer, without
// waiting (ui::OuvrePage: the main frame leaves the topmost windows for the
// rest of the run): "Quenza.html" in French, "Quenzaeng.html" in English, from
// the program folder. When no program can open it, a message says so.
void AfficheAide(ui::App& app);

// The help page's path.
std::string PageAide(const ui::App& app);

}  // namespace accounts
