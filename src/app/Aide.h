// The help action of the login and the main menu: the frame leaves the topmost
// windows for the rest of the run, then the help page of the language in force
// opens in the desktop's viewer.
#pragma once

#include "platform/ui/App.h"

namespace quenza {

void AfficheAide(ui::App& app);

}  // namespace quenza
