// The main frame's loading: on top of other windows, sized to the screen, with
// the login as its first working screen.
#pragma once

#include "desktop/ui/App.h"

namespace startup::Menu {

// Shows the frame (creating it when the application has none) on top of other
// windows at its scaled size, without a working screen.
void AfficheCadre(ui::App& app);

// The frame's loading: AfficheCadre, then the login. When the login found no
// account file it has already given way to the account creation (CodeAppel 22),
// which stays as the one screen in the frame.
void MDIForm_Load(ui::App& app);

}  // namespace startup::Menu
