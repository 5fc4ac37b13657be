// One copy of the program per program folder: a lock that the kernel holds on
// the folder itself for the process that took it, and releases when that
// process ends, however it ends (killed included). It needs no file: nothing
// a file in the folder can be (a folder, a link, a pipe, another user's file)
// keeps it from being taken, or lets two copies take it.
#pragma once

#include <string>

namespace files {

// The file that earlier versions locked in the program folder, no longer made
// or opened. One they left stays where it is: its name is one that none of the
// program's patterns (account files, hand-off and settings files, printouts,
// what a crash leaves) takes in, so that neither the backup, the restore nor
// the start-up's sweep copies, brings back or removes it.
inline constexpr const char* kFichierVerrou = ".Quenza.verrou";

class VerrouDossier {
public:
    enum class Etat {
        Pris,         // this copy holds the folder
        DejaPris,     // another process holds it
        LectureSeule, // not taken, and this process cannot write in the folder either
        Impossible    // not taken for another reason (a folder missing, or that cannot be locked)
    };
    // Tries once, without waiting, to take the folder.
    explicit VerrouDossier(const std::string& dossier);
    ~VerrouDossier();
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;
    Etat etat() const { return etat_; }

private:
    int fd_ = -1;
    Etat etat_ = Etat::Impossible;
};

}  // namespace files
