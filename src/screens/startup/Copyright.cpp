/*
 * The start-up splash, a frameless window kept on top over the background. Form_Load either starts
 * the timer or, on a first start without "Langue.dat", hands over to the language choice in the
 * main frame and closes. Each timer tick shows and advances m.Progression from 1 up to 100; at 100
 * the main frame loads and Unload closes the splash and the background. fond_ is a QPointer, so a
 * background closed elsewhere leaves it null.
 */
#include "screens/startup/Copyright.h"

#include <QGuiApplication>
#include <QScreen>

#include "screens/startup/Menu.h"
#include "base/files/Files.h"
#include "desktop/ui/Frame.h"
#include "desktop/ui/Pictures.h"
#include "desktop/ui/Placement.h"
#include "desktop/ui/Screen.h"

namespace startup {

using namespace quenza;

namespace {
// The splash's texts: French, English.
using ui::Texte;
const Texte kNom{"QUENZA", "ADDRESS"};
const Texte kContinu{"Chargement Des paramètres, Patientez", "Loading Of parameters, Exercise patience"};
}  // namespace

QString Copyright::TexteVersion() {
    return QString("Version %1.%2.%3").arg(QUENZA_VERSION_MAJOR).arg(QUENZA_VERSION_MINOR).arg(QUENZA_VERSION_PATCH);
}

Copyright::Copyright(ui::App& app)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::SplashScreen | Qt::WindowStaysOnTopHint),
      app_(app),
      Frame1(new QFrame(this)),
      imgLogo(new QLabel(Frame1)),
      LabelNom(new QLabel(Frame1)),
      LabelVersion(new QLabel(Frame1)),
      LabelContinu(new QLabel(Frame1)),
      ProgressBar1(new QProgressBar(Frame1)),
      Timer1(new QTimer(this)) {
    setObjectName("Copyright");
    // close() in Unload also deletes the splash, so the pointer LanceCopyright returns must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(540, 320);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(236, 236, 244));
    setPalette(p);

    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setLineWidth(2);
    Frame1->setGeometry(8, 8, 524, 304);

    imgLogo->setObjectName("imgLogo");
    imgLogo->setGeometry(20, 30, 150, 150);
    imgLogo->setPixmap(ui::Pictures::logo(150));

    QFont titre("Liberation Sans", 30, QFont::Bold);
    LabelNom->setObjectName("LabelNom");
    LabelNom->setFont(titre);
    LabelNom->setGeometry(190, 40, 320, 60);
    LabelNom->setStyleSheet("color: #28509f;");

    LabelVersion->setObjectName("LabelVersion");
    LabelVersion->setFont(QFont("Liberation Sans", 12));
    LabelVersion->setGeometry(190, 110, 320, 30);
    LabelVersion->setText(TexteVersion());

    LabelContinu->setObjectName("LabelContinu");
    LabelContinu->setFont(QFont("Liberation Sans", 10));
    LabelContinu->setGeometry(20, 200, 484, 30);
    LabelContinu->setAlignment(Qt::AlignCenter);

    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(20, 245, 484, 24);

    Timer1->setObjectName("Timer1");
    // With 100 ms ticks, going from 1 to 100 takes 99 ticks, about 9.9 seconds.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &Copyright::Timer1_Timer);
}

Copyright::~Copyright() {
    // The background is closed only while it still exists; the QPointer is null once it is gone.
    if (fond_) fond_->close();
}

void Copyright::Form_Load() {
    // The background a first start kept behind the language choice, or a new one.
    if (!fond_) fond_ = Fond::Present();
    // A background from a first start is taken over; otherwise a new one is made and loaded, which
    // also computes the ratios.
    if (!fond_) {
        fond_ = new Fond(app_);
        fond_->Form_Load();
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
    ui::PorteDevant(*fond_, *this);
    ui::PremierPlan(this);
    quenza::Module1& m = app_.m;
    if (files::Existe(m.Fichier("Langue.dat"))) {
        m.LireLangue();
        const bool fr = m.Francais();
        LabelNom->setText(QString::fromUtf8(fr ? kNom.fr : kNom.en));
        LabelVersion->setText(TexteVersion());
        LabelContinu->setText(QString::fromUtf8(fr ? kContinu.fr : kContinu.en));
        // Timer1_Timer ignores any value outside 1 to 99, so the count must start at 1.
        m.Progression = 1;
        Timer1->start();
    } else {
        // First start: the language is chosen before anything else; its OK
        // starts this screen again.
        // The background stays behind it until the splash that follows.
        m.CodeAppel = 33;
        Menu::AfficheCadre(app_);
        if (app_.frame) {
            ui::PorteDevant(*fond_, *app_.frame);
            app_.frame->OuvreEcran("Language");
        }
        // fond_ is dropped before Unload, so neither Unload nor the destructor closes the
        // background that stays behind the language choice.
        fond_ = nullptr;
        Unload();
    }
}

void Copyright::Timer1_Timer() {
    quenza::Module1& m = app_.m;
    if (m.Progression < 1 || m.Progression >= 100) return;
    ProgressBar1->setValue(m.Progression);
    ++m.Progression;
    // The timer is stopped before the frame loads, so no further tick runs once the count reaches
    // 100.
    if (m.Progression == 100) {
        Timer1->stop();
        Menu::MDIForm_Load(app_);
        Unload();
    }
}

void Copyright::Unload() {
    Timer1->stop();
    if (fond_) fond_->close();
    close();
}

Copyright* LanceCopyright(ui::App& app) {
    auto* splash = new Copyright(app);
    splash->Form_Load();
    return splash;
}

}  // namespace startup
