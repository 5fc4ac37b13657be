// What the start of the program settles in the data folder before the login
// lists its files: a year end cut short (a crash, a kill, a power cut). The
// temporary files of the other writes cut short are swept by name
// (files::BalaieRestes).
#pragma once

#include <string>

namespace quenza {

// Finishes or undoes each year end that the data folder `dossier` shows half
// done, from what is on disk, so that the login lists one year of the account
// and the year end can run again:
// - the new year's file in place beside the old one (cut short before the old
//   file's removal): the old file is removed when its archive copy is the old
//   file byte for byte and the new file is a whole account file of the same
//   user (the old file has no journal beside it);
// - the new year's file still under its making name (NomEnConstruction) while
//   the old year is in place: the unfinished file and its journal are removed,
//   and so is an archive copy of the old year that is that file byte for byte
//   unless the new year's file is in place too (then the state above is
//   settled next, with the archive copy it needs).
// Any other state is left as it is: a file the person may need is never
// removed on a guess. Returns how many files were removed.
int ReprendFinsAnnee(const std::string& dossier);

}  // namespace quenza
