// A working screen: one QWidget shown as the one child of the main frame,
// designed at 12000 x 9000 twips with its controls placed in twips, and scaled
// by RatioV when it loads. As on the platform the screens were designed for, a
// label lies beneath every windowed control (list, grid, entry box, button,
// toolbar), whatever the order they were made in: a label, empty or not, never
// takes a click meant for a control it overlaps.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/db/Database.h"
#include "core/Montant.h"
#include "desktop/ui/App.h"
#include "desktop/ui/Controls.h"

namespace print {
class Printer;
}

namespace ui {

// A text of the program in French and in English.
struct Texte {
    const char* fr;
    const char* en;
};

// The start of the message of a database error (Screen::ErreurBase).
inline constexpr Texte kErreurDeLaBase{"Erreur de la base ", "Database error "};
// The refusal of a typed amount past the limit of amounts (Screen::RefusMontant).
inline constexpr Texte kMontantTropGrand{"Ce montant est trop grand pour être enregistré : tapez un autre montant.",
                                         "This amount is too large to be recorded: type another amount."};

// A write refused because an amount it reads is none, or a figure it computes
// would go past the limit of an amount (quenza::MontantHorsLimite).
inline constexpr Texte kHorsLimite{
    "Un montant du compte n'est pas lisible ou dépasserait la limite d'un montant : rien n'a été enregistré.",
    "An amount of the account cannot be read or would go past the limit of an amount: nothing was recorded."};

// Twips to pixels at 100 % (15 twips to the pixel).
constexpr double kTwipsParPixel = 15.0;

class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(App& app, const char* name);
    ~Screen() override;

    // The screen's loading: set by each screen. OuvreEcran runs it right after
    // building the screen.
    virtual void Form_Load() = 0;

    const std::string& name() const { return name_; }
    // The size the loading gave the screen (its design size scaled by RatioV).
    QSize tailleEcran() const { return taille_.isValid() ? taille_ : size(); }
    App& app() const { return app_; }

    // Twips to pixels for this screen's design measures.
    static int px(double twips) { return static_cast<int>(twips / kTwipsParPixel + 0.5); }

    // The keyboard focus is looked at once control is back in the event loop
    // and no pause or message box is open: when it is on no control of the
    // screen shown and enabled, it goes to the screen's first control
    // (PremiersControles); `entree` when the screen is being entered.
    void DemandeFocus(bool entree);

protected:
    // Places a control at a design position (twips) with a design font size
    // (points). The order of these calls is the control collection's order.
    template <class W>
    W* place(W* w, const char* objectName, int left, int top, int width, int height, double fontSize = 8.25) {
        w->setParent(this);
        w->setObjectName(objectName);
        placeControl(w, left, top, width, height, fontSize);
        return w;
    }
    QLabel* addLabel(const char* objectName, int left, int top, int width, int height, double fontSize = 8.25,
                     bool bold = false);

    // The loading of a working screen: the design size 12000 x 9000 twips, the
    // frame's caption, the grid columns' design widths, SauveControles,
    // RetailleControles, then the grid widths again scaled by RatioV.
    void ChargeEcran(const QString& frameCaption = "QUENZA",
                     const std::vector<std::pair<FlexGrid*, std::vector<int>>>& grids = {});
    void SauveControles();
    void RetailleControles();

    // Message boxes, input boxes, screen change, end of the program.
    int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = "Quenza");
    QString InputBox(const QString& prompt, const QString& title = "Quenza", const QString& proposed = QString());
    void OuvreEcran(const std::string& target);
    // Ends a printout. A failure is told wholly in the screen's language; a
    // printout written to a PDF file (no printer) is named after
    // sansImprimante ("No printer: ... saved in the file "), then opened in
    // the viewer (OuvrePage) once that message is closed.
    void FinImpression(print::Printer& p, const Texte& sansImprimante);
    void FinProgramme();
    // A pause of `secondes` while window events keep being processed (5
    // seconds: the pause that shows a message before the screen reads again).
    // Returns whether this screen is still the current one: a handler whose
    // screen was replaced during its pause returns at once (the screen stays
    // alive until the handler is over).
    bool Attente(double secondes = 5.0);
    // This screen is the frame's current one (true when there is no frame).
    // A screen replaced during a pause or a message box stays alive until the
    // handler that waited has returned, so a handler may ask this after one.
    bool Courant() const;
    // Window events are processed once, as in a pause; false when this
    // screen was replaced meanwhile.
    bool Evenements();

    // The language of "Langue.dat", read into Langue; true for French.
    bool LireLangue();
    bool Francais() const { return m.Francais(); }
    // A text of the screen's table (its French/English constants at the top of
    // its .cpp), in the language in force.
    QString T(const Texte& texte) const { return QString::fromUtf8(Francais() ? texte.fr : texte.en); }

    // Text of the core (UTF-8) to Qt and back.
    static QString Q(const std::string& s) { return QString::fromStdString(s); }
    static std::string S(const QString& s) { return s.toStdString(); }

    // A database or file error: the record set is closed, then a critical
    // message shows `debut` (by default "Erreur de la base " / "Database
    // error "), the error's code and its text.
    void ErreurBase(const db::Error& e, const Texte& debut = kErreurDeLaBase);
    // A typed amount past the limit of amounts, refused at its step or by the
    // write (quenza::MontantTropGrand): the one message that says so.
    void RefusMontant();
    // The end of a write that failed: the record set is closed, the message is
    // shown, then `recharge` puts the screen back in its first state.
    void EchecEcriture(const QString& message, int style, const std::function<void()>& recharge);
    // Loads the categories and lists them in `liste` (emptied first): the first
    // NbRubriques of them, in upper case with Casse::Majuscules, or every loaded
    // element, the empty last one included, as they are with Casse::TellesQuelles.
    enum class Casse { Majuscules, TellesQuelles };
    void RemplitRubriques(QListWidget* liste, Casse casse = Casse::Majuscules);
    // The amount typed into box, read whole (quenza::LitMontantTape). A text
    // that is no number is refused with a message that shows what was typed, a
    // number past the limit of an amount with the one message of RefusMontant;
    // either way the box keeps the text, shown and selected, with the focus. A
    // blank box comes back Vide without a message: its step's rule decides.
    quenza::MontantTape MontantSaisi(QLineEdit* box);
    // The entry is complete and waits for its confirmation: the keyboard focus
    // goes to button `bouton` of `barre` (shown and enabled), which Enter and
    // Space then press.
    void AttendConfirmation(Toolbar* barre, int bouton);

    // One step of a wizard over: the box of the step (`fini`, none at the
    // first step) is hidden, the control of the next step shown and given the
    // keyboard focus, so the keys go on where the work goes on.
    void EtapeSuivante(QWidget* fini, QWidget* suivant);
    // The controls a person uses first on this screen, in order: the first of
    // them shown and enabled takes the keyboard focus when the screen is
    // entered (a box its loading gave the focus to keeps it), and again
    // whenever a step of the screen's work ends with the focus on none (a box
    // hidden, a save, a printout, a message closed). A screen entered without
    // one shown gives the focus to its toolbar's first button, or else to its
    // first control that Tab reaches. The focus shows its mark, as after a Tab.
    void PremiersControles(std::initializer_list<QWidget*> controles);
    // The screen's way back: Escape presses button `bouton` of `barre`, or the
    // command button, when it is shown and enabled. A screen without one
    // leaves Escape to the control that has the focus.
    void BoutonRetour(Toolbar* barre, int bouton);
    void BoutonRetour(QAbstractButton* bouton);

    // A control that has the keyboard focus and is hidden or disabled (a box
    // whose step is over) hands it to no other control: the screen keeps it
    // until it gives it to the control where the work goes on, so a key meant
    // for the box never reaches a button that leaves or starts again. Tab and
    // Shift+Tab move it as usual.
    bool focusNextPrevChild(bool next) override;
    // Enter (Return or keypad Enter) presses the command button that has the
    // focus, as Space does; Escape presses the way back (BoutonRetour).
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    App& app_;
    quenza::Module1& m;

private:
    void changeEvent(QEvent* event) override;
    // Each child polished (the first time it is shown, or on joining the
    // screen once shown) puts the labels beneath the controls again.
    void childEvent(QChildEvent* event) override;
    void placeControl(QWidget* w, int left, int top, int width, int height, double fontSize);
    // Gives the focus as DemandeFocus says, once asked.
    void DonneFocus();
    // The first button of the screen's toolbar, or else its first control in
    // Tab's order, shown and enabled.
    QWidget* PremierParTab() const;

    struct Mesures {
        QWidget* control;
        double top, left, height, width, fontSize;
    };
    std::string name_;
    QSize taille_;
    std::vector<QWidget*> controls_;
    std::vector<Mesures> recorded_;
    std::vector<QPointer<QWidget>> premiers_;
    QPointer<Toolbar> barreRetour_;
    int boutonRetour_ = 0;
    QPointer<QAbstractButton> retour_;
    bool focusDemande_ = false;
    bool entree_ = false;
};

// Screens are built by name: each screen's .cpp registers a factory.
using ScreenFactory = std::function<Screen*(App&)>;
bool registerScreen(const std::string& name, ScreenFactory factory);
Screen* createScreen(const std::string& name, App& app);  // nullptr when unknown
bool screenExists(const std::string& name);
std::vector<std::string> screenNames();

// Lowers every label among the children of `parent`, and of the controls
// within it, beneath its sibling controls; the labels keep their order among
// themselves, the controls theirs.
void EtiquettesDessous(QWidget* parent);

}  // namespace ui

#define QUENZA_SCREEN(Class)                                                              \
    namespace {                                                                          \
    const bool Class##_registered =                                                      \
        ::ui::registerScreen(#Class, [](::ui::App& app) -> ::ui::Screen* { return new Class(app); }); \
    }
