#include "desktop/ui/Clavier.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <set>
#include <xcb/xcb.h>

namespace ui {

namespace {

xcb_connection_t* Connexion() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Racine(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

bool Visible(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_window_attributes_reply_t* etat = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool visible = etat && etat->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(etat);
    return visible;
}

// No window has the keyboard: none, the pointer's root, or a screen's root.
bool SansFenetre(xcb_connection_t* c, xcb_window_t w) {
    if (w == XCB_NONE || w == XCB_INPUT_FOCUS_POINTER_ROOT) return true;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
        if (it.data->root == w) return true;
    return false;
}

xcb_window_t Focus(xcb_connection_t* c) {
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t w = focus ? focus->focus : XCB_NONE;
    std::free(focus);
    return w;
}

// A window manager that follows the desktop's conventions names its window on
// the root.
bool GestionnaireDeFenetres(xcb_connection_t* c) {
    static const char kNom[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atome =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(kNom)), kNom), nullptr);
    bool present = false;
    if (atome && atome->atom != XCB_NONE) {
        xcb_get_property_reply_t* valeur = xcb_get_property_reply(
            c, xcb_get_property(c, 0, Racine(c), atome->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        present = valeur && xcb_get_property_value_length(valeur) >= 4;
        std::free(valeur);
    }
    std::free(atome);
    return present;
}

// Gives the keyboard to w at once. The request carries the server's current
// time: one carrying the time of the last event the program read (as a
// window's activation does) is older than the moment the keyboard fell back
// to the root when another program's window closed, and the server ignores it.
void DonneClavier(xcb_connection_t* c, xcb_window_t w) {
    // The window may go meanwhile: the error then is only this request's.
    std::free(xcb_request_check(c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME)));
}

// The X window of a top-level widget as it stands (a widget's window is made
// again when it leaves or joins the topmost windows).
xcb_window_t FenetreX(QWidget* w) {
    QWindow* handle = w ? w->windowHandle() : nullptr;
    return handle && handle->handle() ? static_cast<xcb_window_t>(handle->winId()) : XCB_NONE;
}

// The windows other programs show on the root while a viewer is awaited,
// followed through the root's structure events.
class Visionneuses : public QAbstractNativeEventFilter {
public:
    static Visionneuses& Instance() {
        static Visionneuses* v = new Visionneuses;  // lives with the program: its filter stays installed
        return *v;
    }

    void Attend(xcb_connection_t* c, QWidget* fenetre) {
        fenetre_ = fenetre;
        if (c_) return;
        c_ = c;
        // The root's events this connection asked for, and the structure of
        // its children as well.
        const xcb_window_t racine = Racine(c_);
        xcb_get_window_attributes_reply_t* etat =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, racine), nullptr);
        masque_ = etat ? etat->your_event_mask : 0;
        std::free(etat);
        const uint32_t masque = masque_ | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, racine, XCB_CW_EVENT_MASK, &masque);
        xcb_flush(c_);
        if (!installe_) {
            qGuiApp->installNativeEventFilter(this);
            installe_ = true;
        }
    }

    void Fin() {
        if (!c_) return;
        xcb_change_window_attributes(c_, Racine(c_), XCB_CW_EVENT_MASK, &masque_);
        xcb_flush(c_);
        c_ = nullptr;
        dehors_.clear();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!c_ || type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const auto* m = static_cast<const xcb_map_notify_event_t*>(message);
                if (m->event == Racine(c_) && !m->override_redirect && !DuProgramme(m->window))
                    dehors_.insert(m->window);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto* u = static_cast<const xcb_unmap_notify_event_t*>(message);
                if (u->event == Racine(c_)) Partie(u->window);
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const auto* d = static_cast<const xcb_destroy_notify_event_t*>(message);
                if (d->event == Racine(c_)) Partie(d->window);
                break;
            }
            default: break;
        }
        return false;
    }

private:
    static bool DuProgramme(xcb_window_t w) {
        const auto fenetres = QGuiApplication::allWindows();
        for (QWindow* f : fenetres)
            if (f->handle() && static_cast<xcb_window_t>(f->winId()) == w) return true;
        return false;
    }

    // An outside window gone: once none is left, the keyboard goes back if no
    // window has it.
    void Partie(xcb_window_t w) {
        if (dehors_.erase(w) == 0 || !dehors_.empty()) return;
        xcb_connection_t* c = c_;
        const QPointer<QWidget> fenetre = fenetre_;
        Fin();
        const xcb_window_t focus = Focus(c);
        if (!SansFenetre(c, focus) && Visible(c, focus)) return;
        const xcb_window_t cible = fenetre && fenetre->isVisible() ? FenetreX(fenetre) : XCB_NONE;
        if (cible != XCB_NONE && Visible(c, cible)) DonneClavier(c, cible);
    }

    xcb_connection_t* c_ = nullptr;
    QPointer<QWidget> fenetre_;
    uint32_t masque_ = 0;
    std::set<xcb_window_t> dehors_;
    bool installe_ = false;
};

}  // namespace

ClavierRendu::ClavierRendu(QWidget* parent) : c_(Connexion()), parent_(parent) {
    if (!c_ || GestionnaireDeFenetres(c_)) {
        c_ = nullptr;
        return;
    }
    const xcb_window_t focus = Focus(c_);
    if (!SansFenetre(c_, focus)) fenetre_ = focus;
}

ClavierRendu::~ClavierRendu() {
    if (!c_) return;
    // The box's window was taken off the screen by requests sent before this
    // question: the answer tells where the keyboard went then.
    if (!SansFenetre(c_, Focus(c_))) return;
    if (fenetre_ != XCB_NONE && Visible(c_, fenetre_)) DonneClavier(c_, fenetre_);
    else if (parent_ && parent_->window()->isVisible())
        parent_->window()->activateWindow();
}

void ClavierApresVisionneuse(QWidget* fenetre) {
    xcb_connection_t* c = Connexion();
    if (!c || GestionnaireDeFenetres(c)) return;
    Visionneuses::Instance().Attend(c, fenetre);
}

void SansVisionneuse() { Visionneuses::Instance().Fin(); }

}  // namespace ui
