// What a new account file receives besides the template's tables. The account
// creation screen and the tests make accounts through these same routines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/db/Database.h"

namespace quenza {

// The ten default categories of each language, in list order.
const std::vector<std::string>& RubriquesParDefaut(bool francais);

// The name step of an account creation, on a fresh copy of the template: the
// ten categories of each language and the Mois row "1", in one transaction.
// avantRubriques(francais), when given, runs before the categories of each
// language are written (French first).
void PrepareNouveauCompte(db::Database& base, const std::function<void(bool francais)>& avantRubriques = {});

// The password step: the Usager row (name and protected password).
void InscritUsager(db::Database& base, const std::string& nom, const std::string& passeProtege);

// Both steps in one transaction.
void RemplitNouveauCompte(db::Database& base, const std::string& nom, const std::string& passeProtege);

// The month an account opens on: its Mois row, or 1 (January) when the file
// has no Mois row or its value is no month from 1 to 12. Throws db::Error when
// the table cannot be read.
double MoisOuverture(db::Database& base);

// The password change: the protected password written into the first Usager
// row, in one transaction. Returns that row's account name, trimmed. Throws
// db::Error, the file then as it was, when the file has no Usager row or the
// write fails.
std::string ChangeMotPasse(db::Database& base, const std::string& passeProtege);

// The take-back of a month: the month written as a number into the first Mois
// row (appended when the file has none), in one transaction. Throws db::Error,
// the file then as it was.
void ReprendMois(db::Database& base, int mois);

// What is wrong with the account file at path, "" when it is sound: a sound
// database (db::VerifieFichier) that is also an account file, not empty, with
// its user row, its month in progress and the twelve month tables of one
// language.
std::string VerifieFichierCompte(const std::string& path);

// A name that can make a plain file name of the data folder, and so an account
// name: not empty, 200 bytes at most, sound UTF-8, no "/" or "\\", no "..", no
// control or invisible format character. Names typed at creation and names read
// back from an account file both pass this rule.
bool NomCompteAcceptable(const std::string& nom);

// The name a new account file bears while it is being made: the login lists
// only "*.kad" files, so a half-made account is never offered. The file takes
// its account name in one rename once its password is stored; what a creation
// cut short leaves is swept at the next start (files::BalaieRestes).
std::string NomEnCreation(const std::string& fichier);

}  // namespace quenza
