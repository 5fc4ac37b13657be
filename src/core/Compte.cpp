/*
 * Writes what a new account file receives (the default categories of both languages, the Mois row
 * "1" and the Usager row), reads and rewrites the month in progress and the password, checks that
 * a name can become an account file name, and checks that a file on disk is an account file.
 * EcritRubriquesEtMois and EcritUsager open no transaction of their own, so the public routines
 * wrap them: PrepareNouveauCompte and InscritUsager each commit one step, while
 * RemplitNouveauCompte commits both in a single transaction. VerifieFichierCompte opens the file
 * and counts rows, turning every db::Error into the text it returns.
 */
#include "core/Compte.h"

#include <filesystem>
#include <utility>

#include "core/Conventions.h"
#include "core/Module1.h"
#include "base/files/Files.h"

namespace quenza {

namespace {

// French categories go into Rubriques before English ones go into Rubriqueseng, and avantRubriques
// runs just before each language; the single Mois row is written last, with the month as the text
// "1".
void EcritRubriquesEtMois(db::Database& base, const std::function<void(bool)>& avantRubriques) {
    for (const auto& [table, francais] : {std::pair{"Rubriques", true}, std::pair{"Rubriqueseng", false}}) {
        if (avantRubriques) avantRubriques(francais);
        db::Recordset rubriques(base, db::Selection{table, {}});
        for (const auto& rubrique : RubriquesParDefaut(francais)) {
            rubriques.AddNew();
            rubriques.Set("Rubrique", rubrique);
            rubriques.Update();
        }
    }
    db::Recordset mois(base, db::Selection{"Mois", {}});
    mois.AddNew();
    mois.Set("Encour", "1");
    mois.Update();
}

void EcritUsager(db::Database& base, const std::string& nom, const std::string& passeProtege) {
    db::Recordset usager(base, db::Selection{"Usager", {}});
    usager.AddNew();
    usager.Set("NumCompte", nom);
    usager.Set("Passe", passeProtege);
    usager.Update();
}

}  // namespace

const std::vector<std::string>& RubriquesParDefaut(bool francais) {
    static const std::vector<std::string> fr = {"ASSURANCES", "ENERGIE", "HABILLEMENT", "IMPOTS",   "MAISON",
                                                "LOISIRS",    "PRELEVEMENT", "VOITURE", "VACANCES", "SANTE"};
    static const std::vector<std::string> en = {"INSURANCES", "ENERGY", "CLOTHING", "TAXES",     "HOUSE",
                                                "LEISURES",   "TAKING", "CAR",      "VACATIONS", "HEALTH"};
    return francais ? fr : en;
}

void PrepareNouveauCompte(db::Database& base, const std::function<void(bool)>& avantRubriques) {
    db::Transaction transaction(base);
    EcritRubriquesEtMois(base, avantRubriques);
    transaction.commit();
}

void InscritUsager(db::Database& base, const std::string& nom, const std::string& passeProtege) {
    db::Transaction transaction(base);
    EcritUsager(base, nom, passeProtege);
    transaction.commit();
}

void RemplitNouveauCompte(db::Database& base, const std::string& nom, const std::string& passeProtege) {
    db::Transaction transaction(base);
    EcritRubriquesEtMois(base, {});
    EcritUsager(base, nom, passeProtege);
    transaction.commit();
}

double MoisOuverture(db::Database& base) {
    db::Recordset moisEnCours(base, db::Selection{"Mois", {}});
    // A value that is not a whole month maps to January: "7" gives 7, while "3.5", "13" and "0"
    // all give 1.
    if (moisEnCours.EOF_()) return 1;
    moisEnCours.MoveFirst();
    const double n = ValeurTexte(moisEnCours.Text("Encour"));
    return n >= 1 && n <= 12 && n == static_cast<int>(n) ? n : 1;
}

std::string ChangeMotPasse(db::Database& base, const std::string& passeProtege) {
    db::Transaction transaction(base);
    db::Recordset usager(base, db::Selection{"Usager", {}});
    // Throws before any record is edited, so nothing has been written when the file has no Usager
    // row.
    if (usager.EOF_()) throw db::Error(-1, "Usager");
    usager.MoveFirst();
    usager.Edit();
    usager.Set("Passe", Trim(passeProtege));
    usager.Update();
    const std::string compte = Trim(usager.Text("NumCompte"));
    transaction.commit();
    return compte;
}

void ReprendMois(db::Database& base, int mois) {
    db::Transaction transaction(base);
    db::Recordset table(base, db::Selection{"Mois", {}});
    table.MoveFirst();
    // Appends when the table is empty; otherwise the first row is overwritten, so any later rows
    // are left untouched.
    if (table.EOF_()) table.AddNew();
    else table.Edit();
    // TexteNombreTrim drops the leading blank of the number text, so 7 is stored as "7" rather
    // than " 7".
    table.Set("Encour", TexteNombreTrim(mois));
    table.Update();
    transaction.commit();
}

namespace {

// A limit in bytes, not characters, since NomCompteAcceptable compares it with nom.size().
constexpr std::size_t kLongueurMax = 200;

// Decodes one UTF-8 character at i; false on a malformed sequence.
bool Decode(const std::string& s, std::size_t& i, char32_t& c) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = octet(i);
    int suite = 0;
    if (b < 0x80) { c = b; suite = 0; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; suite = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; suite = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; suite = 3; }
    else return false;
    // The suite continuation bytes sit at i+1 to i+suite, so i+suite must fall inside the string;
    // for "é" (two bytes, i=0, suite=1), 1 < 2 passes.
    if (i + static_cast<std::size_t>(suite) >= s.size()) return false;
    for (int k = 1; k <= suite; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80) return false;
        c = (c << 6) | (octet(i + k) & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which is below the minimum 0x80 for a two-byte
    // sequence.
    static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[suite] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(suite) + 1;
    return true;
}

// Control characters and the invisible format characters (Unicode Cc and Cf).
bool Invisible(char32_t c) {
    // Covers C0 controls, DEL and the C1 controls; the table that follows lists only
    // format-character ranges.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    static const std::pair<char32_t, char32_t> kFormat[] = {
        {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},   {0x70F, 0x70F},
        {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F}, {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F}};
    for (const auto& [a, b] : kFormat)
        if (c >= a && c <= b) return true;
    return false;
}

}  // namespace

bool NomCompteAcceptable(const std::string& nom) {
    if (nom.empty() || nom.size() > kLongueurMax) return false;
    if (nom.find('/') != std::string::npos || nom.find('\\') != std::string::npos) return false;
    // Refuses any run of two dots anywhere in the name, so "a..b" is rejected as well as "..".
    if (nom.find("..") != std::string::npos) return false;
    // Decode advances i on success and the loop returns on failure, so the loop can never stall on
    // a byte.
    for (std::size_t i = 0; i < nom.size();) {
        char32_t c = 0;
        if (!Decode(nom, i, c) || Invisible(c)) return false;
    }
    return true;
}

std::string NomEnCreation(const std::string& fichier) { return files::EnTemporaire(fichier, files::Ecriture::Creation); }

std::string VerifieFichierCompte(const std::string& path) {
    // An empty file is an empty, sound database to the engine.
    std::error_code ec;
    // file_size reports an error as the largest unsigned value, never 0, so a missing file falls
    // through to db::VerifieFichier.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0)
        return "the file is empty";
    if (std::string probleme = db::VerifieFichier(path); !probleme.empty()) return probleme;
    try {
        auto base = db::Database::open(path);
        auto lignes = [&](const std::string& table) {
            return db::Recordset(*base, db::Selection{table, {}}).RecordCount();
        };
        // lignes throws db::Error for a missing table; the catch below turns that into the
        // returned text.
        if (lignes("Usager") == 0) return "the table Usager holds no row";
        if (lignes("Mois") == 0) return "the table Mois holds no row";
        std::string manque;
        // A language passes only when all twelve month tables read; manque is cleared for each
        // language, so when neither language is complete the message names the first English table
        // that could not be read.
        for (bool francais : {true, false}) {
            manque.clear();
            for (int mois = 1; mois <= 12 && manque.empty(); ++mois) {
                const std::string table = NomTableMois(mois, francais);
                try {
                    lignes(table);
                } catch (const db::Error&) {
                    manque = table;
                }
            }
            if (manque.empty()) return {};
        }
        return "no month table " + manque;
    } catch (const db::Error& e) {
        return e.what();
    }
}

}  // namespace quenza
