#include "base/files/Verrou.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// A folder this process cannot write in.
bool LectureSeule(const std::string& dossier) {
    struct stat s {};
    if (::stat(dossier.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) return false;
    return ::access(dossier.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

}  // namespace

// The folder opened as a folder (O_DIRECTORY: never a file, a link followed to
// a file, or a pipe to wait on) and locked with flock, not fcntl's record
// locks: a flock lock belongs to the open file, so that two openings in one
// process exclude each other as two processes do. The descriptor is closed on
// exec, so that a viewer the program starts does not keep the folder once the
// program has ended.
VerrouDossier::VerrouDossier(const std::string& dossier) {
    const std::string chemin = dossier.empty() ? std::string(".") : dossier;
    do {
        fd_ = ::open(chemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ >= 0) {
        int r;
        do {
            r = ::flock(fd_, LOCK_EX | LOCK_NB);
        } while (r != 0 && errno == EINTR);
        if (r == 0) {
            etat_ = Etat::Pris;
            return;
        }
        const bool tenu = errno == EWOULDBLOCK;
        ::close(fd_);
        fd_ = -1;
        if (tenu) {
            etat_ = Etat::DejaPris;
            return;
        }
    }
    etat_ = LectureSeule(chemin) ? Etat::LectureSeule : Etat::Impossible;
}

VerrouDossier::~VerrouDossier() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace files
