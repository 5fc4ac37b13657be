#include "desktop/ui/Frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QHash>
#include <QIcon>
#include <QMdiSubWindow>
#include <QProxyStyle>
#include <QTimer>
#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif
#include <cstdint>

#include "desktop/ui/Screen.h"

namespace ui {

namespace {
// The top of the allocator's heap: it rises as the memory in use grows past
// what is free.
std::uintptr_t HautDuTas() {
#ifdef __GLIBC__
    return reinterpret_cast<std::uintptr_t>(::sbrk(0));
#else
    return 0;
#endif
}

// Deletes a screen left once its handlers have returned, then gives back to
// the system the memory it held when that is much: the allocator would
// otherwise keep for the process the tens of megabytes a screen with a long
// grid leaves free. A few megabytes stay for the next screen to use.
// Counting what is free walks the allocator's lists: it is done only when the
// heap has grown since before the screen was made (the screens that hold
// little live in what the screens before them left).
void Retire(QWidget* ecran, std::uintptr_t tasAvant) {
#ifdef __GLIBC__
    QObject::connect(ecran, &QObject::destroyed, [tasAvant] {
        if (HautDuTas() <= tasAvant) return;
        QTimer::singleShot(0, [] {
            constexpr std::size_t kGarde = 8u << 20;
            if (mallinfo2().fordblks > kGarde) malloc_trim(kGarde);
        });
    });
#else
    (void)tasAvant;
#endif
    ecran->deleteLater();
}

// The application's style, with the pictures of a window's title bar made
// once: the area makes them, read from their files, for every screen's window,
// whose frameless window never shows them.
class StyleFenetres : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap image, const QStyleOption* option, const QWidget* widget) const override {
        if (option || image < SP_TitleBarMenuButton || image > SP_TitleBarContextHelpButton)
            return QProxyStyle::standardIcon(image, option, widget);
        QIcon& icone = icones_[image];
        if (icone.isNull()) icone = QProxyStyle::standardIcon(image, option, widget);
        return icone;
    }

private:
    mutable QHash<int, QIcon> icones_;
};
}  // namespace

Frame::Frame(App& app) : app_(app), area_(new QMdiArea(this)) {
    if (!dynamic_cast<StyleFenetres*>(QApplication::style()))
        QApplication::setStyle(new StyleFenetres(QApplication::style()));
    setObjectName("Menu");
    setWindowTitle("QUENZA");
    area_->setBackground(QColor(0x80, 0x80, 0x80));
    // The frame's inner area is the working screen's size: no border of its own.
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    app_.frame = this;
}

Frame::~Frame() {
    if (app_.frame == this) app_.frame = nullptr;
}

std::string Frame::currentName() const { return current_ ? current_->name() : std::string(); }

bool Frame::OuvreEcran(const std::string& target) {
    const std::uintptr_t tasAvant = HautDuTas();
    Screen* screen = createScreen(target, app_);
    if (!screen) {
        // The program opens screens by the names they register under: a name
        // that no screen registers is a fault of the program, not of the user.
        qWarning("OuvreEcran: no screen is registered under the name \"%s\"", target.c_str());
        return false;
    }
    QPointer<Screen> previous = current_;
    const std::uintptr_t tasAvantPrecedent = tasAvantCourant_;
    auto* window = area_->addSubWindow(screen, Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    current_ = screen;
    tasAvantCourant_ = tasAvant;
    screen->Form_Load();
    if (window && current_ == screen) {
        // A screen that showed itself during its loading may have been shrunk
        // to its hidden window's size: give both the size of the loading.
        screen->resize(screen->tailleEcran());
        window->resize(screen->tailleEcran());
        window->move(0, 0);
        window->show();
        screen->show();
        area_->setActiveSubWindow(window);
    }
    // The screen replaced goes now: hidden at once, deleted once its handlers
    // have returned. The deletion is posted from outside every pause: posted
    // from an event delivered inside a pause, the pause's own event processing
    // would run it while the paused handler is still in the screen.
    if (previous && previous != current_) {
        QWidget* old = qobject_cast<QMdiSubWindow*>(previous->parentWidget());
        if (!old) old = previous;
        old->hide();
        // Out of the area before it goes: a window deleted in the area has
        // the area, and the new screen over it, painted again in full. Still
        // there when the frame goes, it goes with it.
        if (auto* fenetre = qobject_cast<QMdiSubWindow*>(old)) {
            area_->removeSubWindow(fenetre);
            connect(this, &QObject::destroyed, fenetre, [fenetre] { delete fenetre; });
        }
        if (pauses_ > 0) retires_.emplace_back(old, tasAvantPrecedent);
        else Retire(old, tasAvantPrecedent);
    }
    return true;
}

void Frame::titreEcran(const Screen* screen) {
    if (screen != current_) return;
    QString titre = legende_;
    const QString propre = current_ ? current_->windowTitle().trimmed() : QString();
    if (!propre.isEmpty() && propre.compare(legende_.trimmed(), Qt::CaseInsensitive) != 0)
        titre += QString::fromUtf8(" \u2014 ") + propre;
    composeTitre_ = true;
    setWindowTitle(titre);
    composeTitre_ = false;
}

void Frame::changeEvent(QEvent* event) {
    // A caption set from outside is the frame's own; the screen's joins it.
    if (event->type() == QEvent::WindowTitleChange && !composeTitre_) {
        legende_ = windowTitle();
        titreEcran(current_);
    }
    QMainWindow::changeEvent(event);
}

void Frame::FinPause() {
    if (pauses_ > 0) --pauses_;
    if (pauses_ > 0) return;
    for (const auto& [old, tasAvant] : retires_)
        if (old) Retire(old, tasAvant);
    retires_.clear();
}

void Frame::setTopmost(bool topmost) { PremierPlan(this, topmost); }

bool Frame::topmost() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void Frame::closeEvent(QCloseEvent* event) {
    // Every record is stored when it is written: closing the frame ends the
    // program at once.
    event->accept();
    if (app_.endProgram) app_.endProgram();
}

}  // namespace ui
