// A toolbar of buttons numbered from 1, as the screens address them.
#pragma once

#include <QToolButton>
#include <QWidget>
#include <vector>

namespace ui {

// Toolbar with buttons numbered from 1.
class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);
    // Appends button number count()+1 with a caption and a picture name
    // (one of the pictures drawn by Pictures::toolbarIcon).
    int addButton(const QString& caption, const QString& picture = QString());
    int count() const { return static_cast<int>(buttons_.size()); }
    QToolButton* button(int index) const;  // index from 1
    void setCaption(int index, const QString& caption);
    QString caption(int index) const;
    void setButtonVisible(int index, bool visible);
    bool buttonVisible(int index) const;
    void setButtonEnabled(int index, bool enabled);
    bool buttonEnabled(int index) const;
    // A click on button index, as the user makes it (nothing when it is hidden or disabled).
    void click(int index);
    // Forgets the captions' measures and the buttons' sizes the bars keep from
    // one fitting to the next, and the copies of the controls painted: the
    // next fittings measure again, the next paintings draw again.
    static void oublieMesures();

signals:
    void ButtonClick(int index);

protected:
    bool event(QEvent* event) override;
    // Enter (Return or keypad Enter) presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    // The arrows move the focus from button to button within the bar, from
    // the last one back to the first: they never leave it (Tab does).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A row of buttons shares the bar's width: a caption too wide for its
    // share goes on two lines, then the captions' font shrinks (not below
    // kPlusPetitePolice points) until every visible button fits; the pictures
    // take the height the captions leave.
    void ajuste();
    // The captions, the buttons shown, the size or the font changed: they are
    // fitted once, at the bar's next layout.
    void ajusteBientot();
    static constexpr double kPlusPetitePolice = 7.0;
    std::vector<QToolButton*> buttons_;
    std::vector<QString> legendes_;  // each button's caption as given, before a fitting cuts it
    bool ajustement_ = false;
    bool ajusteDemande_ = false;
    QSize ajustee_;  // the size the captions were last fitted to
};

}  // namespace ui
