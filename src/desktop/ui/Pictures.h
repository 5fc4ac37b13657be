// The program's pictures, drawn here: toolbar icons, the logo, the background.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui::Pictures {

// The icon theme the program's pictures come from (a package of the desktop).
extern const char* const kThemeIcones;

// An icon for a toolbar button from its action's name (the screen it opens or
// what it does: "Quitter", "CompteEncours"...): the theme's picture of that
// action, or the drawn one where the theme has none.
QIcon toolbarIcon(const QString& name);
// Forgets the icons toolbarIcon read: the next ones are read again.
void oublieIcones();
// The theme's picture of an action and its name in the theme (null and empty
// when the program gives the action no theme picture or the theme lacks it).
QIcon themeIcon(const QString& name);
QString themeIconName(const QString& name);
// A coloured tile with the name's first letter; the colour follows the name,
// so a button keeps its icon.
QIcon drawnIcon(const QString& name);
// The program's logo: a stylised coin and ledger.
QPixmap logo(int size);
// The background picture of the start-up screen.
QPixmap background(int width, int height);

}  // namespace ui::Pictures
