// Helpers shared by the tests of the start-up and account screens.
#pragma once

#include <QApplication>
#include <QWidget>

#include "screens/startup/Copyright.h"

namespace harness {

// The splash on screen, if any (one that closed itself is not counted).
inline startup::Copyright* Splash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<startup::Copyright*>(w); c && c->isVisible()) return c;
    return nullptr;
}

// Closes what the start-up left on screen (splash, background), so that no
// timer of a finished test outlives its program folder.
inline void FermeDemarrage() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Copyright" || w->objectName() == "Fond") w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace harness
