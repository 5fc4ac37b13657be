#include "screens/years/MoisConsulter.h"

#include <QLabel>
#include <cmath>

#include "core/Conventions.h"
#include "core/Montant.h"
#include "core/FichiersAnnee.h"
#include "core/HandOff.h"

using namespace quenza;

namespace years {

namespace {

// The screen's texts, French then English.
using ui::Texte;
const Texte kLegende{"Mois Consulté", "Consulted month"};
const Texte kTitre{" QUENZA FAMILIAL ", " DOMESTIC QUENZA "};
const Texte kMoisConsulte{"Mois Consulter  ", "Month to Consult  "};
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kAnneeAbsente{"Le fichier de l'année archivée %1 ne peut pas être ouvert.",
                          "The file of the archived year %1 cannot be opened."};

struct Bouton {
    Texte legende;
    const char* cible;  // the view it opens ("" for QUITTER)
};
const Bouton kBoutons[4] = {
    {{"VOIR COMPTE", "To SEE ACCOUNT"}, "CompteEncours"},
    {{"VOIR THEME", "To SEE THEME"}, "Theme"},
    {{"VOIR RUBRIQUES", "To SEE CATEGORIES"}, "LireRubriques"},
    {{"QUITTER", "To LEAVE"}, ""},
};
const char* const kImages[4] = {"Compte", "Theme", "Rubriques", "Quitter"};

const char* const kMotif = "### ### ### ##0.00 €";

}  // namespace

MoisConsulter::MoisConsulter(ui::App& app) : Screen(app, "MoisConsulter") {
    Label1 = addLabel("Label1", 2400, 300, 7200, 800, 22, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #000080;");
    Label6 = addLabel("Label6", 1200, 1250, 9600, 450, 12);
    Label6->setAlignment(Qt::AlignCenter);
    Label8 = addLabel("Label8", 600, 1850, 10800, 550, 15, true);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);
    List1 = place(new ui::ListBox, "List1", 3600, 2600, 4800, 4400, 10);
    Label7 = addLabel("Label7", 1200, 7150, 9600, 500, 14, true);
    Label7->setAlignment(Qt::AlignCenter);
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 7750, 12000, 1150, 8);
    for (int k = 0; k < 4; ++k) Toolbar1->addButton(QString::fromUtf8(kBoutons[k].legende.fr), kImages[k]);
    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &MoisConsulter::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 4);
}

void MoisConsulter::Form_Load() {
    // The frame keeps the caption the main menu gave it.
    ChargeEcran(QString());

    LireLangue();
    setWindowTitle(T(kLegende));
    Label1->setText(T(kTitre));
    for (int k = 0; k < 4; ++k) {
        Toolbar1->setCaption(k + 1, T(kBoutons[k].legende));
        Toolbar1->setButtonVisible(k + 1, true);
    }
    Label6->setText(Q(m.DateLongue()));
    Label8->hide();
    show();

    const EtatEncour etat = LireEncour(m.Fichier("Encour"));

    // The categories of the database open now: the current year's coming from
    // the main menu, the archived year's coming back from a view that opened it.
    RemplitRubriques(List1);

    m.NumMois = etat.mois;
    m.NomMois(m.NumMois);
    Label7->setText(T(kMoisConsulte) + Q(m.NomDuMois));

    if (etat.mot == "ARCHIVE") {
        const std::string annee = Trim(etat.ligne3);
        if (!OuvreAnnee(m, true, annee)) {
            // The account file that was open stays open; nothing can be viewed.
            Label8->setText(T(kAnneeAbsente).arg(Q(annee)));
            Label8->setStyleSheet("color: #b00000;");
            Label8->show();
            for (int k = 1; k <= 3; ++k) Toolbar1->setButtonVisible(k, false);
            return;
        }
        m.LireEnTeteMois(m.NomDuMois);
        MontreSolde();
        EcritContexte({"ARCHIVE", m.NumMois, annee});
        return;
    }

    m.LireEnTeteMois(m.NomDuMois);
    MontreSolde();
    EcritContexte({"ENCOUR", m.NumMois, AnneeDuNom(m.NomFichierCompte)});
}

// The month context the statement reads. When it cannot be written, the
// statement is not offered: it would show whatever month and year the old
// context names.
void MoisConsulter::EcritContexte(const ContexteMois& contexte) {
    if (EcrireContexteMois(m.Fichier("Lire.ruv"), contexte)) return;
    Toolbar1->setButtonVisible(1, false);
    MsgBox(T(kNonEcrit) + "Lire.ruv", ui::vbOKOnly | ui::vbExclamation);
}

void MoisConsulter::MontreSolde() {
    const std::optional<Montant> solde = MontantVue(m.ResteCompte);
    Label8->setStyleSheet(QString());
    Label8->setText(Q(m.NumCompteActif + "   " + FormatPattern(solde, kMotif)));
    Label8->show();
}

void MoisConsulter::Toolbar1_ButtonClick(int index) {
    if (index < 1 || index > 4) return;
    if (index == 4) return Command1_Click();
    OuvreEcran(kBoutons[index - 1].cible);
}

// Back to the main menu with the month in progress, on the current year's file.
void MoisConsulter::Command1_Click() {
    // Whatever year the hub or a view opened since, the main menu finds the
    // current year's file open, or none when it cannot be opened again.
    RetourAnneeCourante(m);
    const EtatEncour etat = LireEncour(m.Fichier("Encour"));
    if (etat.mot != "ARCHIVE") {
        // The month in progress as the main menu wrote it; read from the file
        // when that line holds no month.
        const double mois = ValeurTexte(etat.ligne3);
        if (mois >= 1 && mois <= 12 && mois == std::floor(mois)) {
            m.NumMois = mois;
            OuvreEcran("MenuQuenza");
            return;
        }
    }
    try {
        auto& table = m.OuvreTable(db::Selection{"Mois", {}});
        table.MoveFirst();
        if (!table.EOF_())
            if (auto encour = table.Value("Encour")) m.NumMois = ValeurTexte(*encour);
    } catch (const db::Error&) {
        // the month in memory stays as it was
    }
    m.FermeTable();
    OuvreEcran("MenuQuenza");
}

QUENZA_SCREEN(MoisConsulter)

}  // namespace years
