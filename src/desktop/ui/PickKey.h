// The key that picks the current row or cell of a list or a grid.
#pragma once

#include <QKeyEvent>

namespace ui {

// Enter (Return or the keypad's) or Space without Shift, Ctrl or Alt: the key
// that picks the current row or cell of a list or a grid. A key held down
// picks once.
enum class Choix { Non, Oui, Repete };
inline Choix ToucheDeChoix(const QKeyEvent* event) {
    const auto touche = event->key();
    if (touche != Qt::Key_Return && touche != Qt::Key_Enter && touche != Qt::Key_Space) return Choix::Non;
    if (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return Choix::Non;
    return event->isAutoRepeat() ? Choix::Repete : Choix::Oui;
}

}  // namespace ui
