// The help action of the login and the main menu.
#pragma once

#include <string>

#include "desktop/ui/App.h"

namespace quenza {

// Releases the main frame from the topmost windows (for the rest of the run)
// and opens the help page of the language in the desktop's viewer, without
// waiting: "Quenza.html" in French, "Quenzaeng.html" in English, from the
// program folder. Returns false when no viewer could open it.
bool AfficheAide(ui::App& app);

// The help page's path (for the message when it cannot be opened).
std::string PageAide(const ui::App& app);

}  // namespace quenza
