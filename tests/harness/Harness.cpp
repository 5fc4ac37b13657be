#include "harness/Harness.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/Compte.h"
#include "core/HandOff.h"
#include "core/MotPasse.h"
#include "platform/system/Files.h"

namespace fs = std::filesystem;

namespace harness {

ProgramFolder::ProgramFolder() {
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("quenza-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path_ = dir.string() + "/";
    fs::copy_file(QUENZA_TEMPLATE_PATH, path_ + "Base.ruv");
}

ProgramFolder::~ProgramFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ProgramFolder::setLanguage(const std::string& langue) { quenza::EcrireLangue(file("Langue.dat"), langue); }

std::string ProgramFolder::createAccount(const std::string& name, const std::string& password, int year) {
    const std::string path = file(name + std::to_string(year) + ".kad");
    fs::copy_file(file("Base.ruv"), path, fs::copy_options::overwrite_existing);
    auto base = db::Database::open(path);
    quenza::RemplitNouveauCompte(*base, name, quenza::ProtegeMotPasse(password));
    return path;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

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

std::vector<std::map<std::string, std::string>> rows(const std::string& dbPath, const std::string& table) {
    auto base = db::Database::open(dbPath);
    db::Recordset rs(*base, db::Selection{table, {}});
    std::vector<std::map<std::string, std::string>> out;
    static const std::vector<std::string> monthColumns = {"Depot",   "Montant",   "Reste",   "MontPrecedent",
                                                          "Reserve", "Rubriques", "Libelle", "NumCheque",
                                                          "Prix",    "Date",      "Poste"};
    std::vector<std::string> columns;
    if (table == "Usager") columns = {"NumCompte", "Passe"};
    else if (table == "Mois") columns = {"Encour"};
    else if (table == "Rubriques" || table == "Rubriqueseng") columns = {"Rubrique"};
    else columns = monthColumns;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        std::map<std::string, std::string> row;
        for (const auto& c : columns) {
            auto v = rs.Value(c);
            row[c] = v ? *v : std::string("<NULL>");
        }
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace harness
