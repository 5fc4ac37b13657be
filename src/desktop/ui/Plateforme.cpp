#include "desktop/ui/Plateforme.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

namespace ui {

void PrepareQt() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

}  // namespace ui

// Painting on the GUI thread alone.
//
// Qt's raster engine cuts any fill of more than about a hundred spans (a
// button's rounded frame, a background taller than 96 pixels, a picture
// converted or scaled) into pieces handed to the global thread pool, and waits
// for them, unless the painting thread is one of the pool's own: it asks the
// pool whether it contains the current thread. For the program's screens the
// hand-over (a wake-up per piece, then a wait) costs more than the fill it
// shares, and it comes back at every paint: measured on the month's hub, about
// a sixth of its opening. Qt offers no switch for it before 6.12
// (QT_NO_GUI_THREADPOOL there), so the program answers that question itself:
// for the global pool asked from the GUI thread the answer is yes, and the
// fill is done where it is asked; every other question goes to Qt's own
// answer. The program starts no work on the global pool from the GUI thread
// that would rely on the answer (it uses no Qt Concurrent).
bool QThreadPool::contains(const QThread* thread) const {
    const QCoreApplication* application = QCoreApplication::instance();
    if (thread && application && thread == application->thread() && this == QThreadPool::globalInstance())
        return true;
    using Reponse = bool (*)(const QThreadPool*, const QThread*);
    static const auto qt =
        reinterpret_cast<Reponse>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return qt ? qt(this, thread) : false;
}
