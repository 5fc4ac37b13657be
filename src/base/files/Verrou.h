// One copy of the program per program folder: a lock that the kernel holds on
// a file of the folder for the process that took it, and releases when that
// process ends, however it ends (killed included). The file itself stays; it
// is empty and is never written.
#pragma once

#include <string>

namespace sys {

// The lock's file in the program folder: a name that none of the program's
// patterns (account files, hand-off and settings files, printouts, what a
// crash leaves) takes in, so that neither the backup, the restore nor the
// start-up's cleaning copies, brings back or removes it.
inline constexpr const char* kFichierVerrou = ".Quenza.verrou";

class VerrouDossier {
public:
    enum class Etat {
        Pris,       // this copy holds the folder
        DejaPris,   // another process holds it
        Impossible  // the lock's file cannot be opened (a folder that is missing or read-only)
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

}  // namespace sys
