// The backup screen: copies the data files to a folder the user chooses,
// copies them back from there, and cleans old archived years out of the
// backup. The account database is closed while the screen is open; the screen
// is left through the login.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/Sauvegarde.h"
#include "desktop/ui/Screen.h"

namespace backup {

class Sauvegarde : public ui::Screen {
    Q_OBJECT
public:
    explicit Sauvegarde(ui::App& app);
    void Form_Load() override;

private:
    void Nettoie();
    void Command1_Click();
    void Dir1_Change();
    void Drive1_Change();
    void Sauve();
    void text1_KeyPress();
    void Restoration();
    void Command2_Click();
    void Toolbar1_ButtonClick(int index);
    void Lire();

    // The backup itself (Enter in the folder box or Command1).
    void Ecrit();
    // Moves the folder list to dossier; false (and the list stays) when that
    // folder cannot be entered.
    bool Dir1_Path(const std::string& dossier);
    void RemplitDir1();
    void RemplitDrive1();
    // Selects the drive that holds dossier, without moving the folder list.
    void ChoisitDrive(const std::string& dossier);
    // A half-second pause.
    bool Pause();  // false when the screen was replaced during the pause
    // While a backup, restore or cleaning runs, nothing else can start.
    void Occupe(bool occupe);
    // Shows the file about to be copied in the frame; false when the screen
    // was replaced meanwhile.
    bool Montre(const quenza::Copie& copie);
    // The files about to be copied in the hidden file list; the progress bar
    // set to their number.
    void MontreListe(const std::vector<quenza::Copie>& copies);
    // "Sauve.ruv" (backup folder, data folder, date) written whole; a failure
    // is told. False on a failure.
    bool EcritReglages(const std::string& dossier, const std::string& donnees, const std::string& date);
    // What the copies left undone, as one message ("" when nothing).
    QString MessageEchecs(const std::vector<std::string>& endommages, const std::vector<std::string>& refusees,
                          const std::vector<std::string>& echecs) const;
    // The folder typed in the folder box, made absolute ("" when the box is empty).
    std::string DossierSaisi() const;
    // The reason the backup may not write into dossier ("" when it may).
    QString CibleRefusee(const std::string& dossier) const;
    std::string DossierPersonnel() const;

    enum class Etat { Repos, SauvePrete, RestaurePrete };

    ui::Toolbar* Toolbar1;
    ui::EntryBox* Text1;
    QLabel* Text2;
    QLabel* Label2;
    QComboBox* Drive1;
    ui::ListBox* Dir1;
    ui::ListBox* Dir2;
    ui::ListBox* File1;
    QGroupBox* Frame1;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;
    QPushButton* Command2;

    std::string DateSauvegarde;
    std::string DossierProgramme;
    std::string FichierSource;
    std::string FichierDestination;
    std::string cheminDir1_;
    std::string cheminDir2_;
    int driveCourant_ = -1;
    Etat etat_ = Etat::Repos;
    bool occupe_ = false;
};

}  // namespace backup
