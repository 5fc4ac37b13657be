#include "desktop/ui/App.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>
#include <QPointer>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ui {

namespace {
// The least width of a dialog whose title bar shows `title` whole.
int LargeurPourTitre(const QString& title) {
    // The window manager writes the title in bold beside the window's icon and
    // its buttons (close, and often minimise and maximise): room for four
    // squares as tall as a title bar, and the margins.
    QFont police = QApplication::font();
    police.setBold(true);
    const int barre = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 24);
    return QFontMetrics(police).horizontalAdvance(title) + 4 * barre + 16;
}
// Gives the keyboard back, when a message box closes, to the window that had
// it when the box opened: where no window manager runs, a window that closes
// leaves the keyboard to the display's root, and the program's window (or,
// for a second copy's refusal, the first copy's) would get no key until
// clicked. A window manager gives the keyboard to a window itself: then
// nothing is done.
//
// When that window is no longer on screen, or none had the keyboard (the
// frame was just shown anew, leaving the topmost windows), the keyboard goes
// to the window of the box's parent.
class ClavierRendu {
public:
    explicit ClavierRendu(QWidget* parent) : c_(connexion()), parent_(parent) {
        if (!c_ || GestionnaireDeFenetres()) {
            c_ = nullptr;
            return;
        }
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        if (focus && !SansFenetre(focus->focus)) fenetre_ = focus->focus;
        std::free(focus);
    }
    ~ClavierRendu() {
        if (!c_) return;
        // The box's window was taken off the screen by requests sent before
        // this question: the answer tells where the keyboard went then.
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const bool perdu = focus && SansFenetre(focus->focus);
        std::free(focus);
        if (!perdu) return;
        // The window may go meanwhile: the error then is only this request's.
        if (fenetre_ != XCB_NONE && Visible(fenetre_))
            std::free(xcb_request_check(
                c_, xcb_set_input_focus_checked(c_, XCB_INPUT_FOCUS_PARENT, fenetre_, XCB_CURRENT_TIME)));
        else if (parent_ && parent_->window()->isVisible())
            parent_->window()->activateWindow();
    }
    ClavierRendu(const ClavierRendu&) = delete;
    ClavierRendu& operator=(const ClavierRendu&) = delete;

private:
    static xcb_connection_t* connexion() {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }
    bool Visible(xcb_window_t w) const {
        xcb_get_window_attributes_reply_t* etat =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool visible = etat && etat->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(etat);
        return visible;
    }
    // No window has the keyboard: none, the pointer's root, or a screen's root.
    bool SansFenetre(xcb_window_t w) const {
        if (w == XCB_NONE || w == XCB_INPUT_FOCUS_POINTER_ROOT) return true;
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c_)); it.rem; xcb_screen_next(&it))
            if (it.data->root == w) return true;
        return false;
    }
    // A window manager that follows the desktop's conventions names its
    // window on the root.
    bool GestionnaireDeFenetres() const {
        static const char kNom[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atome = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 1, static_cast<uint16_t>(std::strlen(kNom)), kNom), nullptr);
        bool present = false;
        if (atome && atome->atom != XCB_NONE) {
            const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
            xcb_get_property_reply_t* valeur = xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, racine, atome->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            present = valeur && xcb_get_property_value_length(valeur) >= 4;
            std::free(valeur);
        }
        std::free(atome);
        return present;
    }

    xcb_connection_t* c_;
    QPointer<QWidget> parent_;
    xcb_window_t fenetre_ = XCB_NONE;
};
}  // namespace

int QtDialogs::message(QWidget* parent, const QString& text, int style, const QString& title) {
    const ClavierRendu clavier(parent);
    QMessageBox box(parent);
    box.setText(text);
    box.setWindowTitle(title);
    switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    switch (style & 0x0f) {
        case vbOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case vbYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The box sizes itself for its text when shown: a row of the title's width
    // keeps the title whole, however short the text.
    if (auto* grille = qobject_cast<QGridLayout*>(box.layout()))
        grille->addItem(new QSpacerItem(LargeurPourTitre(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                        grille->rowCount(), 0, 1, std::max(grille->columnCount(), 1));
    switch (box.exec()) {
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        default: return vbOK;
    }
}

QString QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) {
    const ClavierRendu clavier(parent);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The dialog takes its layout's size: its label keeps the title's width.
    if (auto* texte = dialog.findChild<QLabel*>()) texte->setMinimumWidth(LargeurPourTitre(title));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

int RecordedDialogs::message(QWidget*, const QString& text, int style, const QString& title) {
    shown.push_back({text, style, title, false, QString()});
    if (answers.empty()) return vbOK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

QString RecordedDialogs::input(QWidget*, const QString& prompt, const QString& title, const QString& proposed) {
    shown.push_back({prompt, 0, title, true, proposed});
    if (inputs.empty()) return proposed;
    const QString answer = inputs.front();
    inputs.pop_front();
    return answer;
}

}  // namespace ui
