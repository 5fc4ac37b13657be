// How the program has Qt run on this platform: set before the application
// object is made, the same for the program, its tests, benches and pictures.
#pragma once

namespace ui {

// Qt's own event loop on Unix instead of glib's, unless the user chose
// (QT_NO_GLIB set either way): glib's wakes the loop with a system call at
// every event posted (about fifty for opening a screen), Qt's once until the
// loop runs. The program uses no part of the desktop that needs glib's loop
// (its dialogs are Qt's own).
void PrepareQt();

}  // namespace ui
