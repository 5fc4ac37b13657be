// The keyboard given back where no window manager gives it: when a message
// box closes, and once an outside viewer's windows have gone. Without a
// window manager a window that closes leaves the keyboard to the display's
// root, and the program's window would get no key until clicked. Under a
// window manager (or off X) none of this does anything.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

struct xcb_connection_t;

namespace ui {

// For the life of a message box: when it closes, the keyboard goes back to
// the window that had it when the box opened. When that window is no longer
// on screen, or none had the keyboard (the frame was just shown anew, leaving
// the topmost windows), it goes to the window of the box's parent.
class ClavierRendu {
public:
    explicit ClavierRendu(QWidget* parent);
    ~ClavierRendu();
    ClavierRendu(const ClavierRendu&) = delete;
    ClavierRendu& operator=(const ClavierRendu&) = delete;

private:
    xcb_connection_t* c_;
    QPointer<QWidget> parent_;
    std::uint32_t fenetre_ = 0;
};

// An outside page is being opened (a viewer or a browser started by the
// program): once every window of another program shown from now on has gone
// again, the keyboard goes back to `fenetre` (or, when it is gone, to no
// window of the program) if no window has it then. While such a window is on
// screen the keyboard is left where the person puts it.
void ClavierApresVisionneuse(QWidget* fenetre);
// No viewer came (the page could not be opened): nothing is awaited any more.
void SansVisionneuse();

}  // namespace ui
