#include "desktop/ui/App.h"

#include <QInputDialog>
#include <QMessageBox>

namespace ui {

int QtDialogs::message(QWidget* parent, const QString& text, int style, const QString& title) {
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
    switch (box.exec()) {
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        default: return vbOK;
    }
}

QString QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title, const QString& proposed) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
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
