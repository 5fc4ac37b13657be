// The PDF files of the printouts, written in the program folder when the
// system has no printer. A printout's file is named after what it holds, its
// parts joined by "-", so that two different printouts never share a file and
// printing the same thing again replaces it:
//   the account, the year, the month and the kind for a month's printout
//     (FAMILLE-2026-Janvier-Releve.pdf, FAMILLE-2026-Fevrier-Bascule.pdf),
//   the account, the year and the kind for a year's report, then the category
//   for a report of one category
//     (FAMILLE-2026-Annee.pdf, FAMILLE-2026-Rubrique-ASSURANCES.pdf).
#pragma once

#include <string>
#include <vector>

namespace quenza {

// One part of a printout's name as a plain piece of a file name: every
// character that cannot stand in a file name on this system or on a removable
// disk ("/", "\", ":", "*", "?", '"', "<", ">", "|", control characters), a
// leading "." and "%" itself are written "%" and two hexadecimal digits. Two
// different parts never give the same piece.
std::string PartieNomImpression(const std::string& partie);

// The path of a printout's PDF file in `dossier`: the parts made plain, joined
// by "-", and ".pdf". A name longer than a file name may be has its last part
// cut and ends with a digest of the whole name, so that it still names one
// printout. The file is always directly in `dossier`; its name ends in ".pdf"
// and, under its temporary name, is no longer than a file name may be (the
// start-up sweeps a printout cut short by that name).
std::string FichierImpression(const std::string& dossier, const std::vector<std::string>& parties);

}  // namespace quenza
