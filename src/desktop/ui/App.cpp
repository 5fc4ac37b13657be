#include "desktop/ui/App.h"

#include "desktop/ui/Clavier.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>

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
