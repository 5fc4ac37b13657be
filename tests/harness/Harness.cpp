/*
 * Drives the program's frame the way a person would, with a fixed clock and with pauses that take
 * no time. The constructor points the model `m` at the test folder and shows and activates the
 * frame. `open` then loads a screen into it. Every click first goes through `obstacle`, which
 * returns an empty string when the target can be reached. `unreachable` runs the same checks over
 * every control of the current screen. Each gesture ends with `settle`, so the next check sees the
 * screen as the gesture left it.
 */
#include "harness/Harness.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QListWidgetItem>
#include <QToolButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <ctime>
#include <algorithm>

namespace harness {

Harness::Harness(const std::string& langue) : app{m, dialogs} {
    folder.setLanguage(langue);
    m.DossierDonnees = folder.path();
    m.DossierArchives = folder.path() + "Archives/";
    m.RatioV = 100;
    m.RatioH = 100;
    now = Instant(2026, 12, 14);
    // The clock reads the member `now` on every call, so a test that assigns `h.now` later moves
    // the program's time with it.
    m.seams.now = [this] { return now; };
    m.seams.pause = [](double) {};
    m.seams.coutMotPasse = quenza::CoutMinimal();
    m.LireLangue();
    app.programFolder = folder.path();
    // Ending the program and opening a document are only recorded in `ended` and `opened`, so a
    // test can check them without leaving the process.
    app.endProgram = [this] { ended = true; };
    app.openDocument = [this](const QString& target, const std::function<void()>&) { opened.push_back(target); };
    frame = std::make_unique<ui::Frame>(app);
    frame->resize(800, 600);
    frame->show();  // as in the program: screens take their size once shown
    // The frame is the active window, as on a desktop: the box the program
    // gives the focus receives it, and the keys.
    frame->activateWindow();
    settle();
}

// The frame and its screens are destroyed first, then the open table and both databases are
// released. `settle` then runs the deletions that these steps posted.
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

// Names a widget in messages: its class name, then its own object name. An unnamed widget instead
// takes "in" and the class and name of its nearest named ancestor. A label also shows its text.
std::string Harness::describe(const QWidget* w) {
    if (!w) return "nothing";
    std::string d = w->metaObject()->className();
    const QWidget* nomme = w;
    while (nomme && nomme->objectName().isEmpty()) nomme = nomme->parentWidget();
    if (nomme == w) d += " \"" + w->objectName().toStdString() + "\"";
    else if (nomme) d += " in " + std::string(nomme->metaObject()->className()) + " \"" + nomme->objectName().toStdString() + "\"";
    if (auto* l = qobject_cast<const QLabel*>(w)) d += " (text \"" + l->text().toStdString() + "\")";
    return d;
}

QWidget* Harness::require(QWidget* w, const char* kind, const char* name) const {
    if (!w) throw std::runtime_error(std::string("no ") + kind + " " + name + " on " + screenName());
    return w;
}

// The checks run in a fixed order: exists, shown, enabled, point inside the widget, point inside
// the frame, and nothing else on top at that point. The first that fails gives the message. A
// point of (0, 0) is null and so is replaced by the centre.
std::string Harness::obstacle(QWidget* target, QPoint pos) const {
    if (!target) return "it does not exist";
    if (pos.isNull()) pos = target->rect().center();
    if (!target->isVisible()) return describe(target) + " is hidden";
    if (!target->isEnabled()) return describe(target) + " is disabled";
    if (!target->rect().contains(pos)) return describe(target) + " has no room there";
    const QPoint dansCadre = target->mapTo(frame.get(), pos);
    if (!frame->rect().contains(dansCadre)) return describe(target) + " lies outside the visible part of the frame";
    // `childAt` returns the deepest widget under the point. The target counts as reached when that
    // widget is the target itself or one of its children, such as a list's viewport. A label lying
    // under the control does not block it.
    QWidget* dessus = frame->childAt(dansCadre);
    if (dessus != target && !target->isAncestorOf(dessus)) return describe(target) + " is covered by " + describe(dessus);
    return {};
}

// Callers may pass a null point, so the centre is chosen again here before the check.
void Harness::clickAt(QWidget* target, QPoint pos, const std::string& what) {
    if (pos.isNull()) pos = target->rect().center();
    const std::string gene = obstacle(target, pos);
    if (!gene.empty()) throw std::runtime_error("cannot click " + what + " on " + screenName() + ": " + gene);
    const QPoint dansCadre = target->mapTo(frame.get(), pos);
    QWidget* dessus = frame->childAt(dansCadre);
    // The press goes to the widget actually found at the point, in that widget's own coordinates,
    // so the event arrives where a real click would land.
    QTest::mouseClick(dessus, Qt::LeftButton, Qt::NoModifier, dessus->mapFrom(frame.get(), dansCadre));
    settle();
}

// Returns two points in list coordinates: one on the row's text and the row's centre. It returns
// nothing when the item is missing or has no visible rectangle after scrolling to it.
std::vector<QPoint> Harness::rowPoints(ui::ListBox* l, int index) {
    QListWidgetItem* item = l->item(index);
    if (!item) return {};
    l->scrollToItem(item);
    const QRect r = l->visualItemRect(item);
    if (r.isEmpty()) return {};
    // A person aims at the name, which stands at the row's left; the row's
    // centre must answer as well.
    const int nom = std::min(QFontMetrics(l->font()).horizontalAdvance(item->text().trimmed()), r.width() - 8);
    const QPoint surLeNom(r.left() + 4 + std::max(nom, 0) / 2, r.center().y());
    return {l->viewport()->mapTo(l, surLeNom), l->viewport()->mapTo(l, r.center())};
}

// Scrolls the cell into view and returns its centre in grid coordinates. It returns a null point
// for a cell that does not exist or takes no room.
QPoint Harness::cellCentre(ui::FlexGrid* g, int row, int col) {
    const QModelIndex index = g->model()->index(row, col);
    if (!index.isValid()) return {};
    g->scrollTo(index);
    const QRect r = g->visualRect(index);
    return r.isEmpty() ? QPoint() : g->viewport()->mapTo(g, r.center());
}

void Harness::clickToolbar(int k, const char* toolbar) {
    auto* bar = static_cast<ui::Toolbar*>(require(find<ui::Toolbar>(toolbar), "toolbar", toolbar));
    QToolButton* b = bar->button(k);
    if (!b) throw std::runtime_error(std::string("no button ") + std::to_string(k) + " on " + toolbar + " of " + screenName());
    clickAt(b, QPoint(), std::string(toolbar) + " button " + std::to_string(k));
}

std::string Harness::obstacleToolbar(int k, const char* toolbar) {
    auto* bar = find<ui::Toolbar>(toolbar);
    return bar && bar->button(k) ? obstacle(bar->button(k)) : "no such button";
}

void Harness::clickGrid(int row, int col, const char* grid) {
    auto* g = static_cast<ui::FlexGrid*>(require(find<ui::FlexGrid>(grid), "grid", grid));
    const std::string what = std::string(grid) + " cell (" + std::to_string(row) + ", " + std::to_string(col) + ")";
    // The bounds are checked here so that a bad index gives the grid's size in the message rather
    // than "no room".
    if (row < 0 || col < 0 || row >= g->rows() || col >= g->cols())
        throw std::runtime_error("cannot click " + what + " on " + screenName() + ": the grid has " +
                                 std::to_string(g->rows()) + " rows and " + std::to_string(g->cols()) + " columns");
    const QPoint centre = cellCentre(g, row, col);
    if (centre.isNull()) throw std::runtime_error("cannot click " + what + " on " + screenName() + ": the cell has no room");
    clickAt(g, centre, what);
}

std::string Harness::obstacleGrid(int row, int col, const char* grid) {
    auto* g = find<ui::FlexGrid>(grid);
    if (!g) return "no such grid";
    const QPoint centre = cellCentre(g, row, col);
    return centre.isNull() ? "the cell has no room" : obstacle(g, centre);
}

void Harness::clickList(int index, const char* list) {
    auto* l = static_cast<ui::ListBox*>(require(find<ui::ListBox>(list), "list", list));
    const std::string what = std::string(list) + " row " + std::to_string(index);
    if (index < 0 || index >= l->count())
        throw std::runtime_error("cannot click " + what + " on " + screenName() + ": the list has " +
                                 std::to_string(l->count()) + " rows");
    // A click aims only at the row's text. `obstacleList` checks both points.
    clickAt(l, rowPoints(l, index).front(), what);
}

std::string Harness::obstacleList(int index, const char* list) {
    auto* l = find<ui::ListBox>(list);
    if (!l) return "no such list";
    const std::vector<QPoint> points = rowPoints(l, index);
    if (points.empty()) return "the row has no room";
    // The row counts as reachable only when both points are reachable. The first obstacle found is
    // reported.
    for (const QPoint& p : points)
        if (std::string gene = obstacle(l, p); !gene.empty()) return gene;
    return {};
}

void Harness::clickButton(const char* name) {
    clickAt(require(find<QAbstractButton>(name), "button", name), QPoint(), std::string("button ") + name);
}

void Harness::clickBox(const char* name) {
    clickAt(require(find<ui::EntryBox>(name), "entry box", name), QPoint(), std::string("entry box ") + name);
}

// The focus must be on a shown entry box that nothing covers. Otherwise the message says where the
// focus is, and adds "hidden" when that widget is not visible.
ui::EntryBox* Harness::focusedBox() const {
    QWidget* focus = frame->focusWidget();
    auto* box = qobject_cast<ui::EntryBox*>(focus);
    if (!box || !box->isVisible())
        throw std::runtime_error("cannot type on " + screenName() + ": the keyboard focus is on " +
                                 (focus ? describe(focus) + (focus->isVisible() ? "" : ", hidden,") : "nothing") +
                                 " not on a visible entry box");
    const std::string gene = obstacle(box);
    if (!gene.empty()) throw std::runtime_error("cannot type into " + describe(box) + " on " + screenName() + ": " + gene);
    return box;
}

void Harness::typeEnter(const QString& text, const char* box) {
    ui::EntryBox* target = nullptr;
    // A named box is checked, given the focus and emptied, so the typed text replaces whatever it
    // held.
    if (box) {
        target = static_cast<ui::EntryBox*>(require(find<ui::EntryBox>(box), "entry box", box));
        const std::string gene = obstacle(target);
        if (!gene.empty()) throw std::runtime_error("cannot type into " + describe(target) + " on " + screenName() + ": " + gene);
        target->setFocus();
        target->selectAll();
        target->del();
    } else {
        // Without a name, the keys go to the focused box as it stands. Any text selected there
        // when it took the focus is replaced by the typing.
        target = focusedBox();
    }
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
    settle();
}

void Harness::enter(const char* box) {
    ui::EntryBox* b = focusedBox();
    // Enter is refused unless the focused box carries the expected name.
    if (b->objectName() != box)
        throw std::runtime_error(std::string("cannot press Enter in ") + box + " on " + screenName() +
                                 ": the keyboard focus is on " + describe(b));
    QTest::keyClick(b, Qt::Key_Return);
    settle();
}

void Harness::key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QWindow* fenetre = frame->windowHandle();
    if (!fenetre) throw std::runtime_error("cannot press a key: the frame has no window");
    // The key goes to the window rather than to a widget, so Qt routes it through the focus and
    // shortcut handling, as it does a real key.
    QTest::keyClick(fenetre, k, modifiers);
    settle();
}

void Harness::keys(const QString& text) {
    QWindow* fenetre = frame->windowHandle();
    if (!fenetre) throw std::runtime_error("cannot type: the frame has no window");
    for (const QChar c : text) {
        const QString texte(c);
        // The key that writes the character, as QTest names keys after their Latin-1 upper case.
        const int touche = c.toUpper().unicode() <= 0xff ? c.toUpper().unicode() : 0;
        QTest::sendKeyEvent(QTest::Press, fenetre, static_cast<Qt::Key>(touche), texte, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, fenetre, static_cast<Qt::Key>(touche), texte, Qt::NoModifier);
    }
    settle();
}

QWidget* Harness::focus() const { return frame ? frame->focusWidget() : nullptr; }

std::string Harness::focusName() const {
    QWidget* f = focus();
    if (!f) return "nothing";
    return f->objectName().isEmpty() ? describe(f) : f->objectName().toStdString();
}

void Harness::erase() {
    ui::EntryBox* box = focusedBox();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}

// Lists one line per control a person cannot reach, as "what: obstacle". An empty string means
// everything shown and enabled can be reached. Hidden or disabled controls are skipped, because
// nobody is meant to reach them.
std::string Harness::unreachable() {
    ui::Screen* s = screen();
    if (!s) return "no screen\n";
    std::string rapport;
    auto note = [&](const std::string& what, const std::string& gene) {
        if (!gene.empty()) rapport += what + ": " + gene + "\n";
    };
    for (auto* bar : s->findChildren<ui::Toolbar*>()) {
        if (!bar->isVisible()) continue;
        // Toolbar buttons are numbered from 1 to `count()`, as `clickToolbar` numbers them.
        for (int k = 1; k <= bar->count(); ++k)
            if (bar->button(k)->isVisible() && bar->button(k)->isEnabled())
                note(bar->objectName().toStdString() + " button " + std::to_string(k), obstacle(bar->button(k)));
    }
    // Buttons on a toolbar are already covered by the loop above. Unnamed buttons are left out
    // because a test cannot name them.
    for (auto* b : s->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !qobject_cast<ui::Toolbar*>(b->parentWidget()) &&
            !b->objectName().isEmpty())
            note("button " + b->objectName().toStdString(), obstacle(b));
    for (auto* box : s->findChildren<ui::EntryBox*>())
        if (box->isVisible() && box->isEnabled()) note(describe(box), obstacle(box));
    for (auto* l : s->findChildren<ui::ListBox*>()) {
        if (!l->isVisible() || !l->isEnabled()) continue;
        const std::string nom = l->objectName().toStdString();
        // Each row is checked through `obstacleList`, which scrolls the list to the row first.
        for (int i = 0; i < l->count(); ++i) note(nom + " row " + std::to_string(i), obstacleList(i, nom.c_str()));
    }
    for (auto* g : s->findChildren<ui::FlexGrid*>()) {
        if (!g->isVisible() || !g->isEnabled()) continue;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) {
                if (g->columnWidth(c) <= 0 || g->rowHeight(r) <= 0) continue;  // a column or row hidden on purpose
                const QPoint centre = cellCentre(g, r, c);
                note(g->objectName().toStdString() + " cell (" + std::to_string(r) + ", " + std::to_string(c) + ")",
                     centre.isNull() ? "the cell has no room" : obstacle(g, centre));
            }
    }
    return rapport;
}

QString Harness::cell(int row, int col, const char* grid) const {
    auto* g = find<ui::FlexGrid>(grid);
    return g ? g->textMatrix(row, col) : QString();
}

int Harness::gridRows(const char* grid) const {
    auto* g = find<ui::FlexGrid>(grid);
    return g ? g->rows() : -1;
}

// Returns the selected cells as (row, column) pairs sorted by row, then column. The result is
// empty when the grid does not exist.
std::vector<std::pair<int, int>> Harness::highlighted(const char* grid) const {
    std::vector<std::pair<int, int>> cells;
    if (auto* g = find<ui::FlexGrid>(grid))
        for (const QModelIndex& i : g->selectionModel()->selectedIndexes()) cells.emplace_back(i.row(), i.column());
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Closes any open table before switching files. The account file is named from the name and the
// year, for example FAMILLE and 2026 give FAMILLE2026.kad, opened in the test folder.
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

// Replaces the instant pauses with real waits of `duree` that keep processing events. The first
// pause schedules `pendant` to run within that wait. The returned report counts the pauses and
// notes whether the screen current at the start of a pause was deleted during it.
std::shared_ptr<Harness::PausesReelles> Harness::pausesReelles(std::function<void()> pendant,
                                                               std::chrono::milliseconds duree) {
    auto rapport = std::make_shared<PausesReelles>();
    m.seams.processEvents = [] { QCoreApplication::processEvents(); };
    m.seams.pause = [this, rapport, pendant = std::move(pendant), duree](double) {
        const QPointer<ui::Screen> enPause = frame->current();
        // Only the first pause schedules `pendant`, so later pauses just wait.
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

// Reads the fields as local time. With `tm_isdst` at -1, `mktime` works out whether daylight
// saving applies on that date.
std::chrono::system_clock::time_point Instant(int year, int month, int day, int hour) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

void Harness::settle() {
    // Deferred deletions are delivered first, so the event processing that follows no longer
    // reaches widgets that are waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Drops any namespace prefix, for example "a::b::Screen" gives "Screen".
std::string NomDeClasse(const QObject* o) {
    const std::string nom = o->metaObject()->className();
    const auto fin = nom.rfind("::");
    return fin == std::string::npos ? nom : nom.substr(fin + 2);
}

std::vector<std::string> EcransDuProgramme(ui::App& app) {
    std::vector<std::string> noms;
    for (const std::string& nom : ui::screenNames()) {
        // Each registered name is created once as a trial and destroyed at the end of the pass. A
        // name is kept only when it creates a screen whose class carries that same name.
        const std::unique_ptr<ui::Screen> essai(ui::createScreen(nom, app));
        if (essai && nom == NomDeClasse(essai.get())) noms.push_back(nom);
    }
    return noms;
}

}  // namespace harness
