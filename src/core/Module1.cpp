#include "core/Module1.h"

#include <cmath>
#include <thread>

#include "core/FichiersAnnee.h"
#include "core/HandOff.h"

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
    for (auto* tab : {&TabRubriques, &TabLibelle, &TabNumCheque, &TabPrix, &TabDate, &TabPoste}) {
        if (k < tab->size()) (*tab)[k].assign(1, '0');
    }
}

bool Module1::LireMois(const std::string& table) {
    // Every step runs with errors ignored: a step that fails leaves its target
    // as it was, and the next one still runs; the answer says whether all went.
    Cumul = 0;
    bool lu = true;
    db::Recordset* rs = nullptr;
    try {
        rs = &OuvreTable(db::Selection{table, {}});
        NbEnreg = rs->RecordCount();
        for (const char* colonne : {"Depot", "Montant", "Reste", "MontPrecedent", "Reserve", "Rubriques", "Libelle",
                                    "NumCheque", "Prix", "Date", "Poste"})
            rs->Column(colonne);
    } catch (const db::Error&) {
        rs = nullptr;
        NbEnreg = 0;
        lu = false;
    }
    const auto n = static_cast<std::size_t>(NbEnreg);
    for (auto* tab : {&TabRubriques, &TabLibelle, &TabNumCheque, &TabPrix, &TabDate, &TabPoste})
        tab->assign(n + 1, std::string());
    if (!rs || n == 0) {
        FermeTable();
        RevenuMois = Cumul;
        return lu;
    }
    try {
        const int montant = rs->Column("Montant");
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            const auto& v = rs->Value(montant);
            // An income that is no finite number makes the month's income no
            // figure (NaN): the views show none.
            const double valeur = !v ? 0 : MontantNonFini(*v) ? LitMontantVue(*v) : ValeurTexte(*v);
            if (valeur > 0 || std::isnan(valeur)) Cumul += valeur;
        }
    } catch (const db::Error&) {
        lu = false;
    }
    try {
        rs->MoveFirst();
        // A balance carried by the month roll-over may hold a decimal comma:
        // read it with the comma step so that its decimals are kept.
        if (auto v = rs->Value("MontPrecedent")) ValPrecedent = LitMontantVue(*v);
        if (auto v = rs->Value("Reste")) ResteCompte = *v;
    } catch (const db::Error&) {
        lu = false;
    }
    try {
        const int rubriques = rs->Column("Rubriques");
        const std::pair<std::vector<std::string>*, int> colonnes[] = {{&TabLibelle, rs->Column("Libelle")},
                                                                      {&TabNumCheque, rs->Column("NumCheque")},
                                                                      {&TabPrix, rs->Column("Prix")},
                                                                      {&TabDate, rs->Column("Date")},
                                                                      {&TabPoste, rs->Column("Poste")}};
        std::size_t i = 0;
        for (rs->MoveFirst(); !rs->EOF_() && i < n; rs->MoveNext(), ++i) {
            const auto& rubrique = rs->Value(rubriques);
            TabRubriques[i] = rubrique ? Trim(*rubrique) : std::string();
            if (TabRubriques[i] == "0") {
                LigneVide(static_cast<int>(i));
                continue;
            }
            for (const auto& [tab, colonne] : colonnes) {
                const auto& v = rs->Value(colonne);
                if (v) (*tab)[i] = Trim(*v);
            }
        }
    } catch (const db::Error&) {
        lu = false;
    }
    try {
        const int reserve = rs->Column("Reserve");
        rs->MoveFirst();
        std::string* reserves[] = {&Reserve1, &Reserve2, &Reserve3};
        for (auto* r : reserves) {
            if (rs->EOF_()) break;
            if (const auto& v = rs->Value(reserve)) *r = *v;
            rs->MoveNext();
        }
    } catch (const db::Error&) {
        lu = false;
    }
    FermeTable();
    RevenuMois = Cumul;
    return lu;
}

}  // namespace quenza
