// The program's pictures, drawn here: toolbar icons, the logo, the background.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui::Pictures {

// An icon for a toolbar button, drawn from its name (a coloured tile with the
// name's first letter; the colour follows the name, so a button keeps its icon).
QIcon toolbarIcon(const QString& name);
// The program's logo: a stylised coin and ledger.
QPixmap logo(int size);
// The background picture of the start-up screen.
QPixmap background(int width, int height);

}  // namespace ui::Pictures
