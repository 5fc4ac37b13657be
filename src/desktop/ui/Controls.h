// The controls the screens are built from, with the behaviour the screens expect
// of them: a toolbar of numbered buttons, a grid addressed by row and column, an
// entry box that turns every typed character into upper case, and a list box.
// Each control has its own header; this one brings them all to a screen.
#pragma once

#include <QLabel>

#include "desktop/ui/EntryBox.h"
#include "desktop/ui/FlexGrid.h"
#include "desktop/ui/ListBox.h"
#include "desktop/ui/Toolbar.h"
