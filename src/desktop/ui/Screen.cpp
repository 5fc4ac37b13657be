#include "desktop/ui/Screen.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStylePainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "core/Conventions.h"
#include "core/Zoom.h"
#include "desktop/print/Printer.h"
#include "desktop/ui/Copies.h"
#include "desktop/ui/Frame.h"
#include "desktop/ui/Ouverture.h"

namespace ui {

namespace {
std::map<std::string, ScreenFactory>& registry() {
    static std::map<std::string, ScreenFactory> factories;
    return factories;
}
}  // namespace

bool registerScreen(const std::string& name, ScreenFactory factory) {
    registry()[name] = std::move(factory);
    return true;
}

Screen* createScreen(const std::string& name, App& app) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second(app);
}

bool screenExists(const std::string& name) { return registry().count(name) != 0; }

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : registry()) names.push_back(name);
    return names;
}

Screen::Screen(App& app, const char* name) : app_(app), m(app.m), name_(name) {
    setObjectName(name);
    setAutoFillBackground(true);
    QFont f("Liberation Sans");
    f.setPointSizeF(8.25);
    setFont(f);
}

Screen::~Screen() = default;

void Screen::changeEvent(QEvent* event) {
    // The screen sits in a frameless window: its caption shows in the frame's title.
    if (event->type() == QEvent::WindowTitleChange && app_.frame) app_.frame->titreEcran(this);
    QWidget::changeEvent(event);
}

void Screen::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->type() == QEvent::ChildPolished) EtiquettesDessous(this);
}

void EtiquettesDessous(QWidget* parent) {
    std::vector<QWidget*> etiquettes;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (qobject_cast<QLabel*>(w)) etiquettes.push_back(w);
        else EtiquettesDessous(w);
    }
    // children() lists the stacking order from the bottom: lowering the labels
    // from the last to the first keeps their order.
    for (auto it = etiquettes.rbegin(); it != etiquettes.rend(); ++it) (*it)->lower();
}

namespace {
// A screen's label: a caption at rest over the screen's colour is painted once
// for each look it takes, then copied.
class EtiquetteEcran : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!peintParCopie()) QLabel::paintEvent(event);
    }

private:
    // A plain text on its own over its parent's colour: no frame, picture,
    // rich text, selection or mnemonic, and no control under it.
    bool copiable() const {
        if (text().isEmpty() || frameShape() != QFrame::NoFrame || indent() > 0 || !pixmap().isNull() || movie() ||
            buddy() ||
            (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)))
            return false;
        const Qt::TextFormat format = textFormat();
        if (format != Qt::PlainText && (format != Qt::AutoText || Qt::mightBeRichText(text()))) return false;
        // The controls painted before this one, under it.
        for (const QObject* o : parentWidget()->children()) {
            if (o == this) break;
            const auto* w = qobject_cast<const QWidget*>(o);
            if (w && !w->isWindow() && !w->isHidden() && w->geometry().intersects(geometry())) return false;
        }
        return true;
    }

    bool peintParCopie() {
        const auto fond = FondUniDuParent(this);
        if (!fond || !copiable()) return false;
        static constexpr char kSorte[] = "EtiquetteEcran";
        const QMargins marges = contentsMargins();
        Apparence a;
        a.sorte = kSorte;
        a.texte = text();
        a.police = font();
        a.palette = palette();
        a.taille = size();
        a.valeurs = {static_cast<int>(alignment()),
                     indent(),
                     margin(),
                     wordWrap(),
                     isEnabled(),
                     isActiveWindow(),
                     static_cast<int>(foregroundRole()),
                     static_cast<int>(layoutDirection()),
                     logicalDpiY(),
                     marges.left(),
                     marges.top(),
                     marges.right() * 65536 + marges.bottom()};
        a.style = style();
        QPainter p(this);
        return PeintParCopie(this, p, *fond, a, [this](QImage& image) {
            // As a label draws its plain text: within its margins, in its
            // alignment, in the text's own direction, tabs expanded.
            // The painter as a painter opened on the label starts.
            QStylePainter peintre(&image, this);
            peintre.setFont(font());
            peintre.setPen(palette().color(foregroundRole()));
            peintre.setBrush(palette().brush(backgroundRole()));
            peintre.setLayoutDirection(layoutDirection());
            QRect cadre = contentsRect();
            cadre.adjust(margin(), margin(), -margin(), -margin());
            const Qt::LayoutDirection sens = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            const int drapeaux = static_cast<int>(QStyle::visualAlignment(sens, alignment())) | Qt::TextExpandTabs |
                                 (wordWrap() ? Qt::TextWordWrap : 0) |
                                 (sens == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
            QStyleOption opt;
            opt.initFrom(this);
            peintre.drawItemText(QRectF(cadre).toAlignedRect(), drapeaux, opt.palette, isEnabled(), text(),
                                 foregroundRole());
        });
    }
};
}  // namespace

void Screen::placeControl(QWidget* w, int left, int top, int width, int height, double fontSize) {
    w->setGeometry(px(left), px(top), px(width), px(height));
    QFont f = w->font();
    f.setPointSizeF(fontSize);
    w->setFont(f);
    controls_.push_back(w);
}

QLabel* Screen::addLabel(const char* objectName, int left, int top, int width, int height, double fontSize, bool bold) {
    auto* label = place(new EtiquetteEcran, objectName, left, top, width, height, fontSize);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

void Screen::SauveControles() {
    recorded_.clear();
    for (QWidget* w : controls_) {
        const QRect g = w->geometry();
        recorded_.push_back({w, g.y() * kTwipsParPixel, g.x() * kTwipsParPixel, g.height() * kTwipsParPixel,
                             g.width() * kTwipsParPixel, w->font().pointSizeF()});
    }
}

void Screen::RetailleControles() {
    const int ratio = m.RatioV;
    for (const auto& r : recorded_) {
        const double h = quenza::Echelle(r.height, ratio), w = quenza::Echelle(r.width, ratio);
        const double t = quenza::Echelle(r.top, ratio), l = quenza::Echelle(r.left, ratio);
        r.control->setGeometry(px(l), px(t), px(w), px(h));
        if (r.fontSize > 0) {
            QFont f = r.control->font();
            f.setPointSizeF(std::max(1.0, quenza::Echelle(r.fontSize, ratio)));
            r.control->setFont(f);
        }
    }
}

void Screen::ChargeEcran(const QString& frameCaption, const std::vector<std::pair<FlexGrid*, std::vector<int>>>& grids) {
    if (app_.frame && !frameCaption.isEmpty()) app_.frame->setWindowTitle(frameCaption);
    if (app_.frame) app_.frame->titreEcran(this);
    resize(px(12000), px(9000));
    for (const auto& [grid, widths] : grids)
        for (std::size_t c = 0; c < widths.size(); ++c) grid->setColWidth(static_cast<int>(c), widths[c]);
    SauveControles();
    RetailleControles();
    taille_ = QSize(px(quenza::Echelle(12000, m.RatioV)), px(quenza::Echelle(9000, m.RatioV)));
    resize(taille_);
    for (const auto& [grid, widths] : grids)
        for (std::size_t c = 0; c < widths.size(); ++c)
            grid->setColWidth(static_cast<int>(c),
                              static_cast<int>(quenza::ArrondiPair(quenza::Echelle(widths[c], m.RatioV))));
}

namespace {
// While a handler waits (a pause, a modal dialog's own event loop), window
// events run: a screen replaced meanwhile is kept until the waits are over.
class AttenteEvenements {
public:
    explicit AttenteEvenements(Frame* frame) : frame_(frame) {
        if (frame_) frame_->DebutPause();
    }
    ~AttenteEvenements() {
        if (!frame_) return;
        frame_->FinPause();
        // The last pause over: the focus where the work left it is looked at.
        if (!frame_->enPause() && frame_->current()) frame_->current()->DemandeFocus(false);
    }
    AttenteEvenements(const AttenteEvenements&) = delete;
    AttenteEvenements& operator=(const AttenteEvenements&) = delete;

private:
    QPointer<Frame> frame_;
};
}  // namespace

int Screen::MsgBox(const QString& text, int style, const QString& title) {
    AttenteEvenements attente(app_.frame);
    return app_.dialogs.message(this, text, style, title);
}

QString Screen::InputBox(const QString& prompt, const QString& title, const QString& proposed) {
    AttenteEvenements attente(app_.frame);
    return app_.dialogs.input(this, prompt, title, proposed);
}

namespace {
const Texte kPasUnMontant{"« %1 » n'est pas un montant : tapez-le à nouveau.",
                          "\"%1\" is not an amount: type it again."};
}  // namespace

quenza::MontantTape Screen::MontantSaisi(QLineEdit* box) {
    const QString tape = box->text();
    const quenza::MontantTape lu = quenza::LitMontantTape(S(tape));
    using E = quenza::MontantTape::Etat;
    if (lu.etat == E::Illisible || lu.etat == E::HorsLimite) {
        MsgBox(lu.etat == E::Illisible ? T(kPasUnMontant).arg(tape.trimmed()) : T(kMontantTropGrand),
               vbOKOnly | vbExclamation);
        box->setText(tape);
        box->show();
        box->selectAll();
        box->setFocus();
    }
    return lu;
}

namespace {
const Texte kImpressionRatee{"L'impression n'a pas pu se faire : ", "Printing could not be done: "};
const Texte kFichierPdfFerme{"le fichier ne peut pas être écrit ", "the file cannot be written "};
const Texte kImprimanteMuette{"l'imprimante ne répond pas ", "the printer does not answer "};
const Texte kPageRatee{"une nouvelle page n'a pas pu commencer", "a new page could not be started"};
const Texte kDocumentInacheve{"le document n'a pas pu être terminé", "the document could not be finished"};
const Texte kPdfSansVisionneuse{"Le fichier PDF ne peut pas être affiché : aucun programme ne sait ouvrir ",
                                "The PDF file cannot be shown: no program can open "};
}  // namespace

void Screen::FinImpression(print::Printer& p, const Texte& sansImprimante) {
    const print::Result r = p.endDoc();
    if (r.ok) {
        if (!r.toPdf) return;
        // Where the file is, told first; then the viewer opens in front,
        // where a window manager gives it the keyboard (a viewer shown under
        // the message would take the Enter meant for it).
        App& app = app_;
        const QString sansVisionneuse = T(kPdfSansVisionneuse) + r.output;
        MsgBox(T(sansImprimante) + r.output, vbOKOnly | vbInformation);
        OuvrePage(app, r.output, sansVisionneuse);
        return;
    }
    QString raison = T(kDocumentInacheve);
    if (r.failure == print::Failure::CannotOpen) raison = T(r.toPdf ? kFichierPdfFerme : kImprimanteMuette) + r.output;
    else if (r.failure == print::Failure::CannotNewPage) raison = T(kPageRatee);
    MsgBox(T(kImpressionRatee) + raison, vbOKOnly | vbExclamation);
}

void Screen::OuvreEcran(const std::string& target) {
    if (app_.frame) app_.frame->OuvreEcran(target);
}

bool Screen::Attente(double secondes) {
    {
        AttenteEvenements attente(app_.frame);
        m.seams.pause(secondes);
    }
    return Courant();
}

bool Screen::Evenements() {
    {
        AttenteEvenements attente(app_.frame);
        m.seams.processEvents();
    }
    return Courant();
}

bool Screen::Courant() const { return !app_.frame || app_.frame->current() == this; }

void Screen::FinProgramme() {
    if (app_.endProgram) app_.endProgram();
}

void Screen::ErreurBase(const db::Error& e, const Texte& debut) {
    m.FermeTable();
    MsgBox(T(debut) + QString::number(e.code()) + " " + QString::fromUtf8(e.what()), vbOKOnly | vbCritical);
}

void Screen::RefusMontant() { MsgBox(T(kMontantTropGrand), vbOKOnly | vbExclamation); }

void Screen::EchecEcriture(const QString& message, int style, const std::function<void()>& recharge) {
    m.FermeTable();
    MsgBox(message, style);
    if (recharge) recharge();
}

void Screen::RemplitRubriques(QListWidget* liste, Casse casse) {
    liste->clear();
    m.ChargeRubriques();
    if (casse == Casse::TellesQuelles) {
        for (const auto& nom : m.ListeRubriques) liste->addItem(Q(nom));
        return;
    }
    const auto nombre = std::min(m.ListeRubriques.size(), static_cast<std::size_t>(std::max(0.0, m.NbRubriques)));
    for (std::size_t i = 0; i < nombre; ++i) liste->addItem(Q(quenza::Majuscules(m.ListeRubriques[i])));
}

void Screen::AttendConfirmation(Toolbar* barre, int bouton) {
    QToolButton* b = barre ? barre->button(bouton) : nullptr;
    if (b && !b->isHidden() && b->isEnabled()) b->setFocus(Qt::OtherFocusReason);
}

bool Screen::focusNextPrevChild(bool next) {
    // Qt passes the focus of a control hidden or disabled on as Tab does: to
    // the next control that takes it, often a button that leaves the screen.
    QWidget* f = QApplication::focusWidget();
    if (isVisible() && f && f != this && isAncestorOf(f) && (!f->isVisible() || !f->isEnabled())) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Screen::EtapeSuivante(QWidget* fini, QWidget* suivant) {
    if (fini && fini != suivant) fini->hide();
    if (!suivant) return;
    suivant->show();
    suivant->setFocus();
}

void Screen::PremiersControles(std::initializer_list<QWidget*> controles) {
    premiers_.assign(controles.begin(), controles.end());
}

void Screen::BoutonRetour(Toolbar* barre, int bouton) {
    barreRetour_ = barre;
    boutonRetour_ = bouton;
    retour_ = nullptr;
}

void Screen::BoutonRetour(QAbstractButton* bouton) {
    retour_ = bouton;
    barreRetour_ = nullptr;
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    DemandeFocus(true);
}

void Screen::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The screen itself holds the focus: a step ended in a box hidden.
    DemandeFocus(false);
}

void Screen::DemandeFocus(bool entree) {
    entree_ = entree_ || entree;
    if (focusDemande_) return;
    focusDemande_ = true;
    QMetaObject::invokeMethod(this, &Screen::DonneFocus, Qt::QueuedConnection);
}

QWidget* Screen::PremierParTab() const {
    for (Toolbar* barre : findChildren<Toolbar*>())
        if (barre->isVisible() && barre->isEnabled())
            for (int k = 1; k <= barre->count(); ++k)
                if (barre->button(k)->isVisible() && barre->button(k)->isEnabled()) return barre->button(k);
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    return nullptr;
}

void Screen::DonneFocus() {
    focusDemande_ = false;
    // A pause or a message box: asked again once the last one is over.
    if (!app_.frame || app_.frame->enPause() || !Courant() || !isVisible()) return;
    const bool entree = entree_;
    entree_ = false;
    QWidget* f = window()->focusWidget();
    const bool surUnControle = f && f != this && isAncestorOf(f) && f->isVisible() && f->isEnabled();
    // Given for the keyboard: the control shows its focus mark, as after a Tab.
    if (entree) window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // Entered, the box the loading gave the focus to keeps it; the control the
    // window chose on its own gives way to the screen's first one.
    if (surUnControle && (!entree || qobject_cast<EntryBox*>(f))) return;
    QWidget* cible = nullptr;
    for (const auto& w : premiers_)
        if (w && w->isVisible() && w->isEnabled()) {
            cible = w;
            break;
        }
    if (!cible && entree) cible = PremierParTab();
    if (!cible) return;
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    cible->setFocus(Qt::OtherFocusReason);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && (barreRetour_ || retour_)) {
        event->accept();
        if (event->isAutoRepeat()) return;
        if (barreRetour_) barreRetour_->click(boutonRetour_);
        else if (retour_->isVisible() && retour_->isEnabled()) retour_->click();
        return;
    }
    const bool entree = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // A held Enter repeats: the repeats do not press a button that took the
    // focus from the box where Enter was first pressed.
    if (entree && !event->isAutoRepeat() && b && isAncestorOf(b) && b->isVisible() && b->isEnabled()) {
        event->accept();
        b->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Screen::LireLangue() {
    m.LireLangue();
    return Francais();
}

}  // namespace ui
