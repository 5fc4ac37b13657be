#include "core/Module1.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <thread>

#include "core/FichiersAnnee.h"
#include "core/GenreLigne.h"
#include "core/HandOff.h"
#include "core/Montant.h"

namespace quenza {

namespace {

const char* const kMoisFrancais[] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                                     "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};
const char* const kMoisAnglais[] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string NomTableMois(double n, bool francais) {
    for (int m = 1; m <= 12; ++m)
        if (n == m) return francais ? kMoisFrancais[m - 1] : kMoisAnglais[m - 1];
    return {};
}

Module1::Module1() {
    seams.pause = [this](double seconds) {
        using clock = std::chrono::steady_clock;
        const auto start = clock::now();
        const auto length = std::chrono::duration<double>(seconds);
        while (clock::now() - start < length) {
            seams.processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
}

db::Database& Module1::BaseOuverte() {
    if (!BaseCompte) throw db::Error(-1, "no account database is open");
    return *BaseCompte;
}

db::Recordset& Module1::OuvreTable(const db::Selection& selection) {
    if (!BaseCompte) FermeTable();
    return OuvreTable(BaseOuverte(), selection);
}

db::Recordset& Module1::OuvreTable(db::Database& base, const db::Selection& selection) {
    FermeTable();
    Requete = selection.text();
    Table = std::make_unique<db::Recordset>(base, selection);
    return *Table;
}

void Module1::LireLangue() { Langue = quenza::LireLangue(Fichier("Langue.dat")); }

Date Module1::Aujourdhui() const {
    const auto now = seams.now();
    const auto local = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&local, &tm);
    return Date{std::chrono::year{tm.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

std::string Module1::AnneeFichier() const { return AnneeDuNom(NomFichierCompte); }

void Module1::NomMois(double n) {
    const std::string nom = NomTableMois(n, Francais());
    if (!nom.empty()) NomDuMois = nom;
}

void Module1::FermeTable() { Table.reset(); }

void Module1::ChargeRubriques() {
    ListeRubriques.assign(1, std::string());
    NbRubriques = 0;
    try {
        auto& table = OuvreTable(db::Selection{Francais() ? "Rubriques" : "Rubriqueseng", {}});
        NbRubriques = table.RecordCount();
        ListeRubriques.assign(static_cast<std::size_t>(NbRubriques) + 1, std::string());
        table.MoveFirst();
        for (std::size_t i = 0; i < static_cast<std::size_t>(NbRubriques) && !table.EOF_(); ++i, table.MoveNext())
            ListeRubriques[i] = Trim(table.Text("Rubrique"));
    } catch (const db::Error&) {
        // a missing table leaves the list empty
    }
    FermeTable();
}

void Module1::LigneVide(int i) {
    const auto k = static_cast<std::size_t>(i);
    if (k < Lignes.size()) Lignes[k] = LigneMois::Libre();
}

namespace {

// Row n of the rows filled in order (n is at most their count): the rows of
// the month read before are written over, keeping their room.
LigneMois& Element(std::vector<LigneMois>& lignes, std::size_t n) {
    if (n == lignes.size()) lignes.emplace_back();
    return lignes[n];
}

}  // namespace

void Module1::PoseEnTete(const EnTeteBrute& entete) {
    // A balance carried by the month roll-over may hold a decimal comma: read
    // it with the comma step so that its decimals are kept.
    if (entete.MontPrecedent) ValPrecedent = MontantVue(*entete.MontPrecedent);
    if (entete.Reste) ResteCompte = *entete.Reste;
    std::string* cibles[] = {&Reserve1, &Reserve2, &Reserve3};
    for (std::size_t i = 0; i < 3; ++i)
        if (entete.Reserve[i]) *cibles[i] = *entete.Reserve[i];
}

template <class F>
bool Module1::ParcourtMois(const std::string& table, F&& lit) {
    // What fails to be read leaves the month as a table without records: no
    // rows, no income, and the header values (previous balance, balance,
    // reserve) as they were.
    Cumul = Montant();
    NbEnreg = 0;
    EnTeteBrute entete;
    Total cumul;
    std::size_t n = 0;
    bool lu = true;
    FermeTable();
    try {
        const db::Selection selection{table, {}};
        auto& base = BaseOuverte();
        Requete = selection.text();
        // The rows walk the columns they hold; the header values are those of
        // the first three records alone.
        n = quenza::ParcourtMois(base, table, [&](const LigneCurseur& lue) { AjouteRevenu(cumul, lit(lue)); });
        if (n > 0) entete = LitEnTeteBrute(base, table);
    } catch (const db::Error&) {
        n = 0;
        cumul = Total();
        lu = false;
    }
    NbEnreg = static_cast<double>(n);
    if (lu && n > 0) {
        Cumul = cumul.Valeur();
        PoseEnTete(entete);
    }
    RevenuMois = Cumul;
    return lu;
}

bool Module1::LireMois(const std::string& table) {
    std::size_t k = 0;
    const bool lu = ParcourtMois(table, [&](const LigneCurseur& lue) {
        const LigneVue l = lue.Vue();
        LigneMois& ligne = Element(Lignes, k++);
        ligne.Rubriques.assign(l.Rubriques);
        ligne.Libelle.assign(l.Libelle);
        ligne.NumCheque.assign(l.NumCheque);
        ligne.Prix.assign(l.Prix);
        ligne.Date.assign(l.Date);
        ligne.Poste.assign(l.Poste);
        return l.Montant;
    });
    // Element NbEnreg is empty.
    Lignes.resize(static_cast<std::size_t>(NbEnreg) + 1);
    Lignes.back() = LigneMois{};
    return lu;
}

bool Module1::LireMoisParChamps(const std::string& table, const std::function<void(const LigneCurseur&)>& lit) {
    // The rows are the reader's.
    Lignes.assign(1, LigneMois{});
    return ParcourtMois(table, [&lit](const LigneCurseur& lue) {
        lit(lue);
        return lue.Montant();
    });
}

namespace {
// Several reads that make one: the engine takes the file's shared lock and
// checks the file once, for all of them, instead of at each statement. A
// connection that cannot begin it (one already inside a transaction) reads as
// it would without it.
class LectureUnique {
public:
    explicit LectureUnique(db::Database& base) : base_(base) {
        try {
            base_.exec("BEGIN");
            ouverte_ = true;
        } catch (const db::Error&) {
        }
    }
    ~LectureUnique() {
        if (!ouverte_) return;
        try {
            base_.exec("COMMIT");
        } catch (const db::Error&) {
            try {
                base_.exec("ROLLBACK");
            } catch (const db::Error&) {
                // the engine has ended it already
            }
        }
    }
    LectureUnique(const LectureUnique&) = delete;
    LectureUnique& operator=(const LectureUnique&) = delete;

private:
    db::Database& base_;
    bool ouverte_ = false;
};
}  // namespace

bool Module1::LireEnTeteMois(const std::string& table) {
    // The rows and the income are read by LireMois, for the screens that show them.
    Lignes.assign(1, LigneMois{});
    Cumul = RevenuMois = Montant();
    NbEnreg = 0;
    EnTeteBrute entete;
    std::int64_t n = 0;
    FermeTable();
    try {
        auto& base = BaseOuverte();
        Requete = db::Selection{table, {}}.text();
        const LectureUnique lecture(base);
        entete = LitEnTeteBrute(base, table);
        n = db::RecordCount(base, table);
    } catch (const db::Error&) {
        return false;
    }
    NbEnreg = static_cast<double>(n);
    if (n > 0) PoseEnTete(entete);
    return true;
}

}  // namespace quenza
