#include "harness/Harness.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace harness {

Harness::Harness(const std::string& langue) : app{m, dialogs} {
    folder.setLanguage(langue);
    m.DossierDonnees = folder.path();
    m.DossierArchives = folder.path() + "Archives/";
    m.RatioV = 100;
    m.RatioH = 100;
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 14;
    tm.tm_hour = 10;
    tm.tm_isdst = -1;
    now = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    m.seams.now = [this] { return now; };
    m.seams.pause = [](double) {};
    m.seams.coutMotPasse = quenza::CoutMinimal();
    m.LireLangue();
    app.programFolder = folder.path();
    app.endProgram = [this] { ended = true; };
    app.openDocument = [this](const QString& target) {
        opened.push_back(target);
        return true;
    };
    frame = std::make_unique<ui::Frame>(app);
    frame->resize(800, 600);
    frame->show();  // as in the program: screens take their size once shown
}

Harness::~Harness() {
    frame.reset();
    m.FermeTable();
    m.BaseCompte.reset();
    m.BaseAutre.reset();
    settle();
}

bool Harness::open(const std::string& screen) {
    const bool ok = frame->OuvreEcran(screen);
    settle();
    return ok;
}

QString Harness::label(const char* name) const {
    auto* l = find<QLabel>(name);
    return l ? l->text() : QString();
}

bool Harness::visible(const char* name) const {
    auto* w = find<QWidget>(name);
    return w && !w->isHidden();
}

void Harness::clickToolbar(int k, const char* toolbar) {
    auto* bar = find<ui::Toolbar>(toolbar);
    if (!bar) throw std::runtime_error(std::string("no toolbar ") + toolbar + " on " + screenName());
    bar->click(k);
    settle();
}

void Harness::typeEnter(const QString& text, const char* box) {
    ui::EntryBox* target = nullptr;
    if (box) {
        target = find<ui::EntryBox>(box);
    } else if (screen()) {
        for (auto* candidate : screen()->findChildren<ui::EntryBox*>())
            if (!candidate->isHidden()) {
                target = candidate;
                break;
            }
    }
    if (!target) throw std::runtime_error("no visible entry box on " + screenName());
    target->setFocus();
    target->selectAll();
    target->del();
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
    settle();
}

void Harness::clickGrid(int row, int col, const char* grid) {
    auto* g = find<ui::FlexGrid>(grid);
    if (!g) throw std::runtime_error(std::string("no grid ") + grid + " on " + screenName());
    g->clickCell(row, col);
    settle();
}

void Harness::clickList(int index, const char* list) {
    auto* l = find<ui::ListBox>(list);
    if (!l) throw std::runtime_error(std::string("no list ") + list + " on " + screenName());
    l->clickItem(index);
    settle();
}

void Harness::clickButton(const char* name) {
    auto* b = find<QAbstractButton>(name);
    if (!b) throw std::runtime_error(std::string("no button ") + name + " on " + screenName());
    if (!b->isHidden() && b->isEnabled()) b->click();
    settle();
}

QString Harness::cell(int row, int col, const char* grid) const {
    auto* g = find<ui::FlexGrid>(grid);
    return g ? g->textMatrix(row, col) : QString();
}

int Harness::gridRows(const char* grid) const {
    auto* g = find<ui::FlexGrid>(grid);
    return g ? g->rows() : -1;
}

void Harness::login(const std::string& name, int year, double mois) {
    m.FermeTable();
    m.NomFichierCompte = name + std::to_string(year) + ".kad";
    m.BaseCompte = db::Database::open(folder.file(m.NomFichierCompte));
    m.PrefixeFichier = name;
    m.NumCompteActif = name;
    m.NumMois = mois;
    m.LireLangue();
    m.NomMois(mois);
}

std::shared_ptr<Harness::PausesReelles> Harness::pausesReelles(std::function<void()> pendant,
                                                               std::chrono::milliseconds duree) {
    auto rapport = std::make_shared<PausesReelles>();
    m.seams.processEvents = [] { QCoreApplication::processEvents(); };
    m.seams.pause = [this, rapport, pendant = std::move(pendant), duree](double) {
        const QPointer<ui::Screen> enPause = frame->current();
        if (rapport->pauses++ == 0) QTimer::singleShot(0, frame.get(), pendant);
        const auto fin = std::chrono::steady_clock::now() + duree;
        while (std::chrono::steady_clock::now() < fin) {
            QCoreApplication::processEvents();
            QTest::qSleep(5);
        }
        if (!enPause) rapport->ecranVivantALaFin = false;
    };
    return rapport;
}

void Harness::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace harness
