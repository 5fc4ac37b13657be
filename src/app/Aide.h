// The help action of the login and the main menu.
#pragma once

#include "platform/ui/App.h"

namespace quenza {

// Releases the main frame from the topmost windows (for the rest of the run)
// and opens the help page of the language in the desktop's viewer, without
// waiting: "Quenza.html" in French, "Quenzaeng.html" in English, from the
// program folder.
void AfficheAide(ui::App& app);

}  // namespace quenza
