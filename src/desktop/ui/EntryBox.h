// The box a person types into, one value at a time, in upper case unless told otherwise.
#pragma once

#include <QLineEdit>

namespace ui {

// Entry box: every typed character is turned into upper case before the box
// receives it, unless the box is told to keep the letter case; Enter is reported. A mask character may hide what is typed.
// Typed texts go through files written in Windows-1252: a character that code
// page cannot hold is refused, typed or pasted (a paste holding one is refused
// whole). Texts the program sets are not checked. A text the program put in
// the box (a proposal) or that the box holds when shown again (an earlier
// entry) is selected when the box takes the focus, other than by a click, or
// at once when the program puts it in the box that has the focus: what is
// typed replaces it. A click places the cursor; a text the person is typing
// stays as it is.
class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);
    void setMaskCharacter(QChar c);
    // false: typed characters keep their letter case (a folder name, where
    // case matters); true, the default: they are turned into upper case.
    void setMajuscules(bool majuscules) { majuscules_ = majuscules; }
    bool majuscules() const { return majuscules_; }

signals:
    void Enter();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The person is editing the box (keys, input method, mouse, menu, drop):
    // the text changed is theirs, not the program's.
    bool saisie_ = false;
    // The text was put there by the program, or the box was hidden since,
    // and the person has not touched it since.
    bool propose_ = false;
    bool majuscules_ = true;
};

}  // namespace ui
