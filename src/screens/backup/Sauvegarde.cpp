/*
 * Copies the data folder's files and archives to a chosen backup folder, restores them from one,
 * and deletes old archives there. The backup folder, the data folder and the last date are kept in
 * "Sauve.ruv" in the program folder. Lire rereads these settings and returns the screen to
 * Etat::Repos. Button 1 prepares a backup that Ecrit runs, button 3 prepares a restore that
 * Command2_Click runs, 5 cleans and 7 goes to the login. While copying, occupe_ makes each handler
 * return, and each step stops when Pause, Evenements or Montre returns false.
 */
#include "screens/backup/Sauvegarde.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <filesystem>

#include "core/HandOff.h"
#include "core/Sauvegarde.h"
#include "base/files/Files.h"
#include "desktop/volumes/Volumes.h"
#include "desktop/ui/Pictures.h"

namespace fs = std::filesystem;

namespace backup {

namespace {

// The screen's texts: French, English.
using ui::Texte;
const Texte kTitre{"Sauvegarde", "Safeguard"};
const Texte kBouton1{"Sauvegarde", "Safeguard"};
const Texte kBouton3{"Restaurer", "To restore"};
const Texte kBouton5{"Nettoie Archives", "Clean Archives"};
const Texte kBouton7{"Quitter", "To leave"};
const Texte kCommand1{"Ecrire la sauvegarde", "To write the safeguard"};
const Texte kCommand2{"Lire la sauvegarde", "To read the safeguard"};
const Texte kJeSauvegarde{"JE SAUVEGARDE", "I PROTECT"};
const Texte kJeRestaure{"JE RESTAURE", "I RESTORE"};
const Texte kDerniere{"DERNIERE SAUVEGARDE ", "LAST SAFEGUARD "};
const Texte kChemin{" Chemin  ", " Path  "};
const Texte kPremiere{"PREMIERE SAUVEGARDE ", "FIRST SAFEGUARD "};
const Texte kCheminPremiere{" Chemin ", " Path "};
const Texte kDossierVide{"Indiquez le dossier de la sauvegarde.", "Give the folder of the safeguard."};
const Texte kCibleRefusee{
    "La sauvegarde ne peut pas être écrite dans le dossier du programme, ni dans un de ses dossiers, "
    "ni dans un dossier qui le contient :\nchoisissez un autre dossier.",
    "The safeguard cannot be written into the program's folder, nor into one of its folders, "
    "nor into a folder that holds it:\nchoose another folder."};
const Texte kAutreProgramme{
    "La sauvegarde ne peut pas être écrite dans le dossier d'une autre copie du programme, ni dans un de ses "
    "dossiers :\nchoisissez un autre dossier.",
    "The safeguard cannot be written into the folder of another copy of the program, nor into one of its "
    "folders:\nchoose another folder."};
const Texte kRefusees{"Ces copies sont celles d'un autre dossier du programme : elles ne sont pas remplacées.",
                      "These copies are another program folder's: they are not replaced."};
const Texte kEchecs{"Ces fichiers n'ont pas pu être copiés :", "These files could not be copied:"};
const Texte kNonEcrit{"Le fichier n'a pas pu être écrit : ", "The file could not be written: "};
const Texte kEndommages{"Ces fichiers de compte sont endommagés : leur copie précédente est gardée.",
                        "These account files are damaged: their previous copy is kept."};

}  // namespace


Sauvegarde::Sauvegarde(ui::App& app) : ui::Screen(app, "Sauvegarde") {
    Toolbar1 = place(new ui::Toolbar, "Toolbar1", 0, 0, 12000, 900);
    // Seven buttons are made and 2, 4 and 6 are hidden as separators; the visible 1, 3, 5 and 7
    // are the indices that Toolbar1_ButtonClick and Occupe use.
    for (int k = 1; k <= 7; ++k) Toolbar1->addButton(QString());
    for (int k : {2, 4, 6}) Toolbar1->setButtonVisible(k, false);  // separators
    Toolbar1->button(1)->setIcon(ui::Pictures::toolbarIcon("Sauvegarde"));
    Toolbar1->button(3)->setIcon(ui::Pictures::toolbarIcon("Restaurer"));
    Toolbar1->button(5)->setIcon(ui::Pictures::toolbarIcon("Nettoie"));
    Toolbar1->button(7)->setIcon(ui::Pictures::toolbarIcon("Quitter"));

    Text1 = place(new ui::EntryBox, "Text1", 600, 1300, 7200, 420, 10);
    // The folder box keeps the letter case typed: folder names are case-sensitive here.
    Text1->setMajuscules(false);
    Text2 = place(new QLabel, "Text2", 600, 1900, 7200, 1200, 10);
    // A sunken box: dark above and left, grey below and right (a light edge
    // would vanish against the white inside).
    Text2->setAutoFillBackground(true);
    Text2->setStyleSheet("QLabel { background: white; padding: 4px; border: 2px solid #a0a0a0;"
                         " border-top-color: #404040; border-left-color: #404040; }");
    Text2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text2->setWordWrap(true);
    Command1 = place(new QPushButton, "Command1", 8200, 1300, 3200, 500, 10);
    // Command1 and Command2 share one place: Sauve shows only Command1, Restoration only Command2,
    // and Lire hides both.
    Command2 = place(new QPushButton, "Command2", 8200, 1300, 3200, 500, 10);
    Drive1 = place(new QComboBox, "Drive1", 600, 3400, 5200, 380, 10);
    Dir1 = place(new ui::ListBox, "Dir1", 600, 3900, 5200, 4200, 10);
    Dir2 = place(new ui::ListBox, "Dir2", 0, 0, 100, 100);
    // File1 and Dir2 stay hidden; File1 receives the names of each list being copied or cleaned.
    File1 = place(new ui::ListBox, "File1", 0, 0, 100, 100);
    Frame1 = place(new QGroupBox, "Frame1", 6200, 3400, 5200, 1300, 8.25);
    ProgressBar1 = place(new QProgressBar, "ProgressBar1", 150, 500, 4900, 450);
    // Reparented into Frame1, the bar's geometry counts from the frame and the bar shows and hides
    // with it.
    ProgressBar1->setParent(Frame1);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->show();
    Label2 = addLabel("Label2", 6200, 5000, 5200, 700, 16, true);
    Label2->setAlignment(Qt::AlignCenter);
    Dir2->hide();
    File1->hide();

    connect(Toolbar1, &ui::Toolbar::ButtonClick, this, &Sauvegarde::Toolbar1_ButtonClick);
    BoutonRetour(Toolbar1, 7);
    connect(Text1, &ui::EntryBox::Enter, this, &Sauvegarde::text1_KeyPress);
    connect(Command1, &QPushButton::clicked, this, &Sauvegarde::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Sauvegarde::Command2_Click);
    // activated fires only on a user choice, so the setCurrentIndex calls in Drive1_Change and
    // ChoisitDrive do not call Drive1_Change again.
    connect(Drive1, &QComboBox::activated, this, [this](int) { Drive1_Change(); });
    connect(Dir1, &ui::ListBox::Click, this, [this] {
        auto* item = Dir1->currentItem();
        // Each item keeps its full path in Qt::UserRole; clicks are ignored while copying.
        if (item && !occupe_) Dir1_Path(item->data(Qt::UserRole).toString().toStdString());
    });
}

void Sauvegarde::Form_Load() {
    ChargeEcran("QUENZA");
    DossierProgramme = files::AvecSeparateur(app_.programFolder);
    // The folder lists start on the program folder.
    cheminDir1_ = files::SansSeparateur(DossierProgramme);
    cheminDir2_ = cheminDir1_;
    RemplitDrive1();
    ChoisitDrive(cheminDir1_);
    RemplitDir1();
    Lire();
    // The account files are copied while the screen is open: the open account
    // is closed now, and the screen is left through the login.
    m.FermeTable();
    m.BaseCompte.reset();
}

std::string Sauvegarde::DossierPersonnel() const {
    // A set homeFolder wins over the system home path.
    return app_.homeFolder.empty() ? QDir::homePath().toStdString() : app_.homeFolder;
}

void Sauvegarde::Lire() {
    LireLangue();
    setWindowTitle(T(kTitre));
    Toolbar1->setCaption(1, T(kBouton1));
    Toolbar1->setCaption(3, T(kBouton3));
    Toolbar1->setCaption(5, T(kBouton5));
    Toolbar1->setCaption(7, T(kBouton7));
    Command1->setText(T(kCommand1));
    Command2->setText(T(kCommand2));
    DossierProgramme = files::AvecSeparateur(app_.programFolder);

    // Every Lire ends any prepared backup or restore: all four buttons are enabled, the lists and
    // commands are hidden, and only the folder box and the summary are left.
    etat_ = Etat::Repos;
    for (int k : {1, 3, 5, 7}) Toolbar1->setButtonEnabled(k, true);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Drive1, Command1, Command2, Frame1, Dir1, Dir2, Label2})
        w->hide();
    Text2->show();

    // When the settings can be read, an empty data line falls back to the program folder.
    if (const auto reglages = quenza::LireReglagesSauvegarde(DossierProgramme + "Sauve.ruv")) {
        m.DossierSauvegarde = files::AvecSeparateur(reglages->dossier);
        m.DossierDonnees = reglages->donnees.empty() ? DossierProgramme : files::AvecSeparateur(reglages->donnees);
        DateSauvegarde = reglages->date;
        Text1->setText(QString::fromStdString(reglages->dossier));
        Text2->setText(T(kDerniere) + QString::fromStdString(DateSauvegarde) + "\n\n" + T(kChemin) +
                       QString::fromStdString(reglages->dossier));
    } else {
        // First opening: the backup goes to Ostrel/Quenza in the home folder.
        const std::string dossier = files::SansSeparateur(DossierPersonnel()) + "/Ostrel/Quenza";
        const std::string donnees = files::SansSeparateur(DossierProgramme);
        DateSauvegarde = quenza::DateDuJour(m.Aujourdhui(), true);
        // The first opening writes the settings at once, with today's date as the last backup, so
        // the next Lire takes the other branch.
        EcritReglages(dossier, donnees, DateSauvegarde);
        m.DossierSauvegarde = files::AvecSeparateur(dossier);
        m.DossierDonnees = files::AvecSeparateur(donnees);
        Text1->clear();
        Text2->setText(T(kPremiere) + QString::fromStdString(m.DateDuJour()) + "\n\n" + T(kCheminPremiere) +
                       QString::fromStdString(dossier));
    }
    Text1->setFocus();
}

void Sauvegarde::Toolbar1_ButtonClick(int index) {
    // Nothing starts while a copy runs.
    if (occupe_) return;
    switch (index) {
        case 1: Sauve(); break;
        case 3: Restoration(); break;
        case 5: Nettoie(); break;
        case 7: OuvreEcran("MotDePasse"); break;
        default: break;
    }
}

// --- Drive and folder lists ---------------------------------------------

void Sauvegarde::RemplitDrive1() {
    Drive1->clear();
    // There is one entry per volume, and ChoisitDrive finds a folder's root among them by its
    // text.
    for (const std::string& r : volumes::Volumes()) Drive1->addItem(QString::fromStdString(r));
}

void Sauvegarde::ChoisitDrive(const std::string& dossier) {
    // Selects the entry equal to the folder's volume root; without a match, the list and
    // driveCourant_ stay as they were.
    const int i = Drive1->findText(QString::fromStdString(volumes::RacineVolume(dossier)));
    if (i < 0) return;
    Drive1->setCurrentIndex(i);
    driveCourant_ = i;
}

void Sauvegarde::Drive1_Change() {
    const std::string racine = Drive1->currentText().toStdString();
    // A drive without medium keeps the list on the previous drive.
    if (!volumes::VolumePret(racine) || !Dir1_Path(racine)) {
        // driveCourant_ holds the last drive accepted, which is the one restored here.
        Drive1->setCurrentIndex(driveCourant_);
        return;
    }
    driveCourant_ = Drive1->currentIndex();
}

bool Sauvegarde::Dir1_Path(const std::string& dossier) {
    // An empty or unreadable folder returns false and changes nothing. The same normalized path
    // returns true without refilling; otherwise the list is rebuilt and the path goes into Text1.
    if (dossier.empty() || !files::DossierLisible(dossier)) return false;
    const std::string chemin = files::Normalise(dossier);
    if (chemin == cheminDir1_) return true;
    cheminDir1_ = chemin;
    RemplitDir1();
    Dir1_Change();
    return true;
}

void Sauvegarde::RemplitDir1() {
    Dir1->clear();
    const fs::path courant(cheminDir1_);
    int niveau = 0;
    fs::path cumul;
    // Example with "/data/q": the items are "/", "  data" and "    q", each holding its cumulated
    // path, followed by q's subfolders indented six spaces. An empty part, from a trailing
    // separator, is skipped.
    for (const auto& partie : courant) {
        cumul /= partie;
        if (partie.empty()) continue;
        auto* item = new QListWidgetItem(QString(niveau * 2, ' ') + QString::fromStdString(partie.string()));
        item->setData(Qt::UserRole, QString::fromStdString(cumul.string()));
        Dir1->addItem(item);
        ++niveau;
    }
    // The current folder, the last ancestor, stays selected above its subfolders.
    Dir1->setCurrentRow(Dir1->count() - 1);
    for (const auto& nom : files::ListeDossiers(cheminDir1_)) {
        auto* item = new QListWidgetItem(QString(niveau * 2, ' ') + QString::fromStdString(nom));
        item->setData(Qt::UserRole, QString::fromStdString((courant / nom).string()));
        Dir1->addItem(item);
    }
}

// Text1 follows the list, with a trailing separator, so Enter or a command uses the folder just
// chosen.
void Sauvegarde::Dir1_Change() { Text1->setText(QString::fromStdString(files::AvecSeparateur(cheminDir1_))); }

// --- Shared steps ---------------------------------------------------------

bool Sauvegarde::Pause() { return Attente(0.5); }

void Sauvegarde::Occupe(bool occupe) {
    occupe_ = occupe;
    // Occupe(false) enables all four buttons again, Quitter included.
    for (int k : {1, 3, 5, 7}) Toolbar1->setButtonEnabled(k, !occupe);
    Command1->setEnabled(!occupe);
    Command2->setEnabled(!occupe);
}

std::string Sauvegarde::DossierSaisi() const {
    const std::string texte = Text1->text().toStdString();
    // A blank box gives an empty folder, which CibleRefusee reports as Vide.
    if (quenza::Trim(texte).empty()) return {};
    fs::path p(texte);
    // A relative path counts from the program folder: "B/../C" becomes DossierProgramme + "C/".
    if (p.is_relative()) p = fs::path(DossierProgramme) / p;
    return files::AvecSeparateur(p.lexically_normal().string());
}

QString Sauvegarde::CibleRefusee(const std::string& dossier) const {
    switch (quenza::CibleRefusee(dossier, DossierProgramme, m.DossierDonnees)) {
        case quenza::RefusCible::Vide: return T(kDossierVide);
        case quenza::RefusCible::CeProgramme: return T(kCibleRefusee);
        case quenza::RefusCible::AutreProgramme: return T(kAutreProgramme);
        // Aucun returns an empty text, which the callers take as accepted.
        case quenza::RefusCible::Aucun: break;
    }
    return {};
}

bool Sauvegarde::Montre(const quenza::Copie& copie) {
    FichierSource = copie.source;
    FichierDestination = copie.destination;
    Frame1->setTitle(QString::fromStdString(FichierSource));
    // The result of Evenements lets each copy loop stop before the next file.
    return Evenements();
}

void Sauvegarde::MontreListe(const std::vector<quenza::Copie>& copies) {
    File1->clear();
    for (const auto& c : copies) File1->addItem(QString::fromStdString(fs::path(c.source).filename().string()));
    // The range runs from 0 to n - 1, so value i fills the bar at the last file; an empty list
    // gives 0 to 0.
    ProgressBar1->setRange(0, std::max(0, static_cast<int>(copies.size()) - 1));
    ProgressBar1->setValue(0);
}

bool Sauvegarde::EcritReglages(const std::string& dossier, const std::string& donnees, const std::string& date) {
    // A failed write is reported with the file's name and returns false.
    if (quenza::EcrireReglagesSauvegarde(DossierProgramme + "Sauve.ruv", {dossier, donnees, date})) return true;
    MsgBox(T(kNonEcrit) + "Sauve.ruv", ui::vbExclamation);
    return false;
}

QString Sauvegarde::MessageEchecs(const std::vector<std::string>& endommages, const std::vector<std::string>& refusees,
                                  const std::vector<std::string>& echecs) const {
    QString message;
    auto ajoute = [&](const Texte& titre, const std::vector<std::string>& fichiers) {
        if (fichiers.empty()) return;
        // Each non-empty group gets its title and one file per line, with a blank line between
        // groups, in the order damaged, refused, failed. With no files, the text is empty and the
        // callers show no message.
        if (!message.isEmpty()) message += "\n\n";
        message += T(titre);
        for (const auto& f : fichiers) message += "\n" + QString::fromStdString(f);
    };
    ajoute(kEndommages, endommages);
    ajoute(kRefusees, refusees);
    ajoute(kEchecs, echecs);
    return message;
}

// --- Backup -----------------------------------------------------------------

void Sauvegarde::Sauve() {
    // Once a backup is prepared, only Quitter stays usable; the lists start at the saved backup
    // folder.
    for (int k : {1, 3, 5}) Toolbar1->setButtonEnabled(k, false);
    Toolbar1->setButtonEnabled(7, true);
    etat_ = Etat::SauvePrete;
    Text1->setText(QString::fromStdString(m.DossierSauvegarde));
    Dir1_Path(m.DossierSauvegarde);
    Drive1->show();
    Dir1->show();
    Command1->show();
    Text1->setFocus();
}

void Sauvegarde::text1_KeyPress() {
    // Enter while a restore is prepared must not write over the folder about
    // to be read; nothing starts while something runs.
    if (occupe_ || etat_ == Etat::RestaurePrete) return;
    Ecrit();
}

void Sauvegarde::Command1_Click() {
    if (occupe_) return;
    Ecrit();
}

void Sauvegarde::Ecrit() {
    const std::string cible = DossierSaisi();
    // The target is checked before anything is hidden, so a refused folder leaves the prepared
    // screen as it was.
    if (const QString refus = CibleRefusee(cible); !refus.isEmpty()) {
        MsgBox(refus, ui::vbExclamation);
        Text1->setFocus();
        return;
    }
    Dir1->hide();
    Drive1->hide();
    Command1->hide();
    Occupe(true);

    m.DossierSauvegarde = cible;
    // A backup always reads the program folder, whatever the settings' data line said.
    m.DossierDonnees = DossierProgramme;
    const std::string& dest = m.DossierSauvegarde;
    const std::string& source = m.DossierDonnees;
    // The previous date is kept for the case where not every account file gets saved.
    const std::string dateAvant = DateSauvegarde;

    Label2->setText(T(kJeSauvegarde));
    Label2->show();
    Frame1->show();

    files::CreeDossier(dest);
    files::CreeDossier(dest + "Archives");
    // From here on, a false Pause or Evenements ends the backup where it stands.
    if (!Pause()) return;

    // The files of the data folder; the list names them before any copy.
    quenza::EcritureSauvegarde sauvegarde(source, dest, DossierProgramme);
    // The list is shown before Prepare's result is acted on; a failed listing is reported with
    // Liste() and the screen is read again.
    const bool listee = sauvegarde.Prepare();
    const auto& fichiers = sauvegarde.Fichiers();
    MontreListe(fichiers);
    if (!Evenements()) return;
    if (!listee) {
        MsgBox(T(kNonEcrit) + QString::fromStdString(sauvegarde.Liste()), ui::vbExclamation);
        Occupe(false);
        Lire();
        return;
    }
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        if (!Montre(fichiers[i])) return;
        // Failures are not handled per file: the object collects them for Endommages, Refusees and
        // Echecs, which are reported after the settings are written.
        sauvegarde.CopieFichier(fichiers[i]);
        ProgressBar1->setValue(static_cast<int>(i));
    }
    // A failed cleanup is reported, but the archives are still copied.
    if (!sauvegarde.Nettoie())
        MsgBox(T(kNonEcrit) + QString::fromStdString(sauvegarde.Liste()), ui::vbExclamation);

    // The archives.
    if (!Pause()) return;
    const auto& archives = sauvegarde.Archives();
    MontreListe(archives);
    if (!Pause()) return;
    for (std::size_t i = 0; i < archives.size(); ++i) {
        if (!Montre(archives[i])) return;
        sauvegarde.CopieFichier(archives[i]);
        ProgressBar1->setValue(static_cast<int>(i));
    }

    // The copies are done: the settings name the backup's folder, and today's
    // date once every account file was saved (the reminder goes on from the
    // last backup otherwise; a backup cut short never got here). The backup's
    // copy of "Sauve.ruv" is brought up to date with them.
    EcritReglages(dest, source, sauvegarde.ComptesSauves() ? m.DateDuJour() : dateAvant);
    sauvegarde.ActualiseReglages();
    Occupe(false);
    if (const QString message = MessageEchecs(sauvegarde.Endommages(), sauvegarde.Refusees(), sauvegarde.Echecs());
        !message.isEmpty())
        MsgBox(message, ui::vbExclamation);
    Lire();
}

// --- Restore ----------------------------------------------------------------

void Sauvegarde::Restoration() {
    // Until the restore is started the screen can still be left, as from a
    // prepared backup: nothing has been read yet.
    for (int k : {1, 3, 5}) Toolbar1->setButtonEnabled(k, false);
    Toolbar1->setButtonEnabled(7, true);
    etat_ = Etat::RestaurePrete;
    // The lists start at the backup folder named in the settings.
    m.DossierSauvegarde = files::AvecSeparateur(quenza::LireDossierSauvegarde(DossierProgramme + "Sauve.ruv"));
    // The restore fills the folder the program reads, whatever an older line 2
    // says (the program may have moved since).
    m.DossierDonnees = DossierProgramme;
    // cheminDir2_ takes the data folder, without a separator.
    cheminDir2_ = files::SansSeparateur(m.DossierDonnees);
    ChoisitDrive(m.DossierSauvegarde);
    Text1->setText(QString::fromStdString(m.DossierSauvegarde));
    Dir1_Path(m.DossierSauvegarde);
    Drive1->show();
    Dir1->show();
    Command2->show();
    Text1->setFocus();
}

void Sauvegarde::Command2_Click() {
    // Runs only after button 3 has prepared a restore.
    if (occupe_ || etat_ != Etat::RestaurePrete) return;
    const std::string source = DossierSaisi();
    // Only a blank folder is refused as the source; CibleRefusee is not applied here.
    if (source.empty()) {
        MsgBox(T(kDossierVide), ui::vbExclamation);
        Text1->setFocus();
        return;
    }
    Dir1->hide();
    Drive1->hide();
    Command2->hide();
    Occupe(true);
    Frame1->show();
    Label2->setText(T(kJeRestaure));
    Label2->show();
    if (!Pause()) return;

    const std::string donnees = m.DossierDonnees;
    const std::string archivesDonnees = donnees + "Archives/";
    files::CreeDossier(donnees);
    files::CreeDossier(archivesDonnees);
    // The typed source becomes the backup folder written to the settings at the end.
    m.DossierSauvegarde = source;

    // Only what a backup holds comes back: its files of the patterns, and its archives.
    std::vector<std::string> echecs;
    // Shows a list, restores each file into dossier, collects failures in echecs, and returns
    // false once Montre or Evenements asks to stop. programme is true for the data files and false
    // for the archives.
    const auto restaure = [&](const std::vector<std::string>& sources, const std::string& dossier, bool programme) {
        std::vector<quenza::Copie> copies;
        // Listed entries carry only the source, whose file name MontreListe shows.
        for (const auto& f : sources) copies.push_back({f, {}});
        MontreListe(copies);
        if (!Evenements()) return false;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            // The name is taken at the copy: an earlier copy may have made it.
            const quenza::Copie copie = quenza::CopieRestauree(sources[i], dossier, programme);
            if (!Montre(copie)) return false;
            if (!quenza::RestaureFichier(copie)) echecs.push_back(copie.source);
            ProgressBar1->setValue(static_cast<int>(i));
        }
        return true;
    };
    // Data files come back before the archives; a stop skips the failure report and the settings.
    if (!restaure(quenza::FichiersARestaurer(source), donnees, true)) return;
    if (!Pause()) return;
    if (!restaure(quenza::ArchivesARestaurer(source), archivesDonnees, false)) return;

    if (const QString message = MessageEchecs({}, {}, echecs); !message.isEmpty()) MsgBox(message, ui::vbExclamation);
    // A finished restore writes today's date, with the source as the backup folder.
    EcritReglages(m.DossierSauvegarde, donnees, m.DateDuJour());
    Occupe(false);
    // The login follows and lists the account files again.
    OuvreEcran("MotDePasse");
}

// --- Cleaning of the backup's archives --------------------------------------------

void Sauvegarde::Nettoie() {
    const std::string dossier = DossierSaisi();
    // The same folders are refused as for the backup: the program's own
    // archives are never cleaned from here.
    if (const QString refus = CibleRefusee(dossier); !refus.isEmpty()) {
        MsgBox(refus, ui::vbExclamation);
        Text1->setFocus();
        return;
    }
    Occupe(true);
    // Cleaning works on the Archives folder under the typed folder.
    const std::string archives = dossier + "Archives/";
    // The current year is passed to ArchiveANettoyer, which decides for each name whether that
    // archive goes.
    const int annee = static_cast<int>(m.Aujourdhui().year());

    if (!Pause()) return;
    // Every file of that folder is listed. Skipped names leave the bar where it was, and the next
    // deletion sets the bar to its own index.
    const auto noms = files::ListeFichiers(archives, "*");
    File1->clear();
    for (const auto& n : noms) File1->addItem(QString::fromStdString(n));
    if (!Evenements()) return;
    Frame1->show();
    ProgressBar1->setRange(0, std::max(0, static_cast<int>(noms.size()) - 1));
    ProgressBar1->setValue(0);
    for (std::size_t i = 0; i < noms.size(); ++i) {
        if (!quenza::ArchiveANettoyer(noms[i], annee)) continue;
        FichierSource = archives + noms[i];
        Frame1->setTitle(QString::fromStdString(FichierSource));
        if (!Evenements()) return;
        files::Supprime(FichierSource);
        ProgressBar1->setValue(static_cast<int>(i));
    }
    Occupe(false);
    // Lire rereads the settings and brings the screen back to rest.
    Lire();
}

QUENZA_SCREEN(Sauvegarde)

}  // namespace backup
