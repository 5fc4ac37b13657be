#include "screens/startup/Language.h"

#include <QMdiSubWindow>

#include "screens/startup/Copyright.h"
#include "core/HandOff.h"
#include "desktop/ui/Frame.h"

namespace startup {

namespace {

using ui::Texte;
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const char* const kFrancais = "Français";
const char* const kAnglais = "English";
}  // namespace

Language::Language(ui::App& app) : Screen(app, "Language") {
    Combo1 = place(new QComboBox, "Combo1", 4500, 3600, 3000, 420, 12);
    Command1 = place(new QPushButton("OK"), "Command1", 5250, 4500, 1500, 500, 10);
    connect(Command1, &QPushButton::clicked, this, &Language::Command1_Click);
}

void Language::Form_Load() {
    ChargeEcran("Language");
    Combo1->clear();
    Combo1->addItem(QString::fromUtf8(kFrancais));
    Combo1->addItem(QString::fromUtf8(kAnglais));
    Combo1->setCurrentIndex(0);
}

void Language::Command1_Click() {
    m.Langue = Combo1->currentText().toStdString();
    // Not written, the choice still holds until the program ends.
    if (!quenza::EcrireLangue(m.Fichier("Langue.dat"), m.Langue))
        MsgBox(T(kNonEcrit) + "Langue.dat", ui::vbOKOnly | ui::vbExclamation);
    const int appel = m.CodeAppel;
    m.CodeAppel = 0;
    if (appel == 33) {
        // First start: the start-up goes on with the splash; the frame waits,
        // hidden, until the splash loads it with the login.
        startup::LanceCopyright(app_);
        if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            window->hide();
            window->deleteLater();
        }
        if (app_.frame) app_.frame->hide();
    } else {
        // From the login's toolbar (and any other caller): the login again, in
        // the language just chosen.
        OuvreEcran("MotDePasse");
    }
}

QUENZA_SCREEN(Language)

}  // namespace startup
