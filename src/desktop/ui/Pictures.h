// The program's pictures, drawn here: toolbar icons, the logo, the background.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace ui::Pictures {

// The icon theme the program's pictures come from (a package of the desktop).
extern const char* const kThemeIcones;

// An icon for a toolbar button from its action's name (the screen it opens or
// what it does: "Quitter", "CompteEncours"...): the theme's picture of that
// action, or the drawn one where the theme has none.
QIcon toolbarIcon(const QString& name);
// Forgets the icons read, the logos drawn and the pictures reduced: the next
// ones are read and drawn again.
void oublieIcones();
// The theme's picture of an action and its name in the theme (null and empty
// when the program gives the action no theme picture or the theme lacks it).
QIcon themeIcon(const QString& name);
QString themeIconName(const QString& name);
// The theme's picture of that name (as themeIconName gives it) as the toolbars
// take it, read from its file without QIcon; null where QIcon would choose
// among several files or take a picture of another size. The toolbars' pictures
// are read so ahead, away from the screens, from the first toolbar on.
QImage themePicture(const QString& themeName);
// A coloured tile with the name's first letter; the colour follows the name,
// so a button keeps its icon.
QIcon drawnIcon(const QString& name);
// The program's logo: a stylised coin and ledger, drawn once a run for each
// size (the screens that show it draw the same one at every opening).
QPixmap logo(int size);
// A picture brought to `size` as a label scaling its contents brings it
// (smooth, the proportions given up), made once a run for each picture and size.
QPixmap reduction(const QPixmap& picture, const QSize& size);
// `picture` brought to `size` as QPixmap::scaled brings it smoothly (the
// proportions given up), without keeping it; a reduction to exactly half is
// made here, pixel for pixel the same.
QPixmap reductionLisse(const QPixmap& picture, const QSize& size);
// The background picture of the start-up screen.
QPixmap background(int width, int height);

}  // namespace ui::Pictures

namespace ui {

// A label showing its picture scaled to its box, as a QLabel with scaled
// contents shows it, from a reduction made once a run: a screen opened again
// does not scale its picture again.
class ImageReduite : public QLabel {
    Q_OBJECT
public:
    explicit ImageReduite(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
