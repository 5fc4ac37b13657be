/*
 * A QLineEdit that refuses characters outside Windows-1252, upper-cases what the person types and
 * reports Return as Enter. event() raises saisie_ while the base class handles anything the person
 * does, and keeps it raised only for that handling. The textChanged handler reads saisie_ to tell
 * a text the person typed from one the program set. Only a program-set text, or the text held when
 * the box is shown again, is marked in propose_ and selected on focus, so typing replaces it.
 */
#include "desktop/ui/EntryBox.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QValidator>

#include "core/Conventions.h"

namespace ui {

namespace {
// Shows a chosen character in place of each typed one.
class MaskStyle : public QProxyStyle {
public:
    explicit MaskStyle(QChar c) : c_(c) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        // SH_LineEdit_PasswordMaskDelay at 0 means a typed character is never shown, even briefly,
        // before it is masked.
        if (hint == SH_LineEdit_PasswordCharacter) return c_.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    QChar c_;
};
}  // namespace

namespace {
// Accepts only texts that come back unchanged from Windows-1252.
class ValideCp1252 : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // The text is passed as UTF-8. Invalid, rather than Intermediate, has QLineEdit undo the
        // whole edit.
        return quenza::TientEnCp1252(input.toStdString()) ? Acceptable : Invalid;
    }
};
}  // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new ValideCp1252(this));
    connect(this, &QLineEdit::returnPressed, this, &EntryBox::Enter);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // When saisie_ is false the change came from the program, so the text becomes a proposal,
        // selected at once if the box has focus.
        propose_ = !saisie_;
        if (propose_ && hasFocus()) selectAll();
    });
}

void EntryBox::setMaskCharacter(QChar c) {
    auto* style = new MaskStyle(c);
    // setStyle does not take ownership, so the box as parent deletes the style.
    style->setParent(this);
    setStyle(style);
    setEchoMode(QLineEdit::Password);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // A key is rewritten only when its text is printable and changes in upper case. For example,
    // 'a' becomes 'A', while a digit or a control character passes through unchanged.
    if (majuscules_ && !text.isEmpty() && text.at(0).isPrint() && text != text.toUpper()) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), text.toUpper(), event->isAutoRepeat(),
                        static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&upper);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is upper-cased; the text still being composed is shown as it is.
    if (majuscules_ && !event->commitString().isEmpty()) {
        QInputMethodEvent upper(event->preeditString(), event->attributes());
        upper.setCommitString(event->commitString().toUpper(), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&upper);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A click places the cursor, so focus taken by the mouse selects nothing.
    if (propose_ && event->reason() != Qt::MouseFocusReason) selectAll();
}

bool EntryBox::event(QEvent* event) {
    bool parLaPersonne = false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Enter changes no text: what its handler puts in the box is the program's.
            const int touche = static_cast<QKeyEvent*>(event)->key();
            // Return counts as the program's, so a text the Enter handler puts in the box becomes
            // a proposal.
            parLaPersonne = touche != Qt::Key_Return && touche != Qt::Key_Enter;
            break;
        }
        case QEvent::MouseButtonPress:
            propose_ = false;  // the person puts the cursor where they want it
            parLaPersonne = true;
            break;
        case QEvent::Hide:
            propose_ = true;  // shown again, the box proposes what it holds
            break;
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            parLaPersonne = true;
            break;
        default: break;
    }
    // The OR keeps saisie_ raised for events nested inside an edit, and the rollback restores it
    // once the base class returns.
    const QScopedValueRollback<bool> saisie(saisie_, saisie_ || parLaPersonne);
    const bool traite = QLineEdit::event(event);
    // Shown again while it kept the focus (no other control could take it).
    if (event->type() == QEvent::Show && propose_ && hasFocus()) selectAll();
    return traite;
}

}  // namespace ui
