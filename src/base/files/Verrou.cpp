#include "base/files/Verrou.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/files/Files.h"

namespace sys {

// flock, not fcntl's record locks: a flock lock belongs to the open file, so
// two openings in one process exclude each other as two processes do; the
// descriptor is closed on exec, so that a viewer the program starts does not
// keep the folder once the program has ended.
VerrouDossier::VerrouDossier(const std::string& dossier) {
    const std::string chemin = AvecSeparateur(dossier) + kFichierVerrou;
    do {
        fd_ = ::open(chemin.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return;
    int r;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        etat_ = Etat::Pris;
        return;
    }
    etat_ = errno == EWOULDBLOCK ? Etat::DejaPris : Etat::Impossible;
    ::close(fd_);
    fd_ = -1;
}

VerrouDossier::~VerrouDossier() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace sys
