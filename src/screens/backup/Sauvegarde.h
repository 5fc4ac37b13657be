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

#include "base/files/Files.h"
#include "desktop/ui/Screen.h"

class Sauvegarde : public ui::Screen {
    Q_OBJECT
public:
    explicit Sauvegarde(ui::App& app);
    void Form_Load() override;

    // The patterns of the files that make a backup.
    static constexpr const char* kMotifs = "*.Ruv;*.kad;*.dat";
    // The list the backups keep in their folder of the files they wrote there,
    // by program folder: the only files a later backup of the same program
    // folder may delete.
    static constexpr const char* kListe = "SAUVEGARDE.LST";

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
    // Copies one file, showing it in the frame; a failure is noted. With
    // verifie, an account file is first opened (a journal left by a crash is
    // rolled back) and checked: a file that is not sound is not copied and is
    // noted apart, and the destination keeps its old copy.
    // False when the screen was replaced while the copy was shown.
    bool CopieFichier(const std::string& source, const std::string& destination, int index, bool verifie);
    // "Sauve.ruv" (backup folder, data folder, date) and the backup's list of
    // its own files (the sections of other program folders, then this one's),
    // written whole; a failure is told. False on a failure.
    bool EcritReglages(const std::string& dossier, const std::string& donnees, const std::string& date);
    bool EcritListe(const std::string& liste, std::vector<sys::SectionListe> autres, const std::string& auteur,
                    const std::vector<std::string>& noms);
    // The failures noted by the copies, as one message ("" when none).
    QString MessageEchecs() const;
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
    std::vector<std::string> echecs_;
    std::vector<std::string> endommages_;
    int comptesCopies_ = 0;  // the account files the backup copied
};
