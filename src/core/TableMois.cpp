/*
 * Reads and writes the rows of a month table, where each row is a set of text columns and a free
 * row holds "0" in Rubriques. EcritPaiement, EcritEnregistrement and AjouteEnregistrement place a
 * row's columns (a Voie) through the same Edit or AddNew, then Update, steps. LitEnTete and
 * LitEnTeteBrute read the month's header fields from its first three records. The rest handles
 * category names, reserve pairs (two amounts side by side in one string) and drawing a negative
 * balance on a reserve.
 */
#include "core/TableMois.h"

#include <algorithm>
#include <cmath>

#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/Montant.h"

namespace quenza {

Voie LigneMois::voie() const {
    return {{"Rubriques", Rubriques}, {"Libelle", Libelle}, {"NumCheque", NumCheque},
            {"Prix", Prix},           {"Date", Date},       {"Poste", Poste}};
}

// Every column "0", which LigneLibre reads as a free row.
LigneMois LigneMois::Libre() { return {"0", "0", "0", "0", "0", "0"}; }

LigneMois LitLigne(const db::Recordset& table) {
    return {table.Text("Rubriques"), table.Text("Libelle"), table.Text("NumCheque"),
            table.Text("Prix"),      table.Text("Date"),    table.Text("Poste")};
}

void AjouteEnregistrement(db::Recordset& table, const Voie& voie) {
    table.AddNew();
    // Every month column is set to "0" first, so columns the voie leaves out hold "0" and not
    // nothing.
    for (const auto& colonne : ColonnesMois()) table.Set(colonne, "0");
    for (const auto& [colonne, valeur] : voie) table.Set(colonne, valeur);
    table.Update();
}

void EcrireVoie(db::Recordset& table, const Voie& voie) {
    table.Edit();
    for (const auto& [colonne, valeur] : voie) table.Set(colonne, valeur);
    table.Update();
}

bool LigneLibre(const db::Recordset& table) { return RubriquesLibre(table.Text("Rubriques")); }

// Takes the first free row of the first `examined` rows, otherwise appends one; neverExamineLast
// keeps the last row from being reused. The RecordCount() > 0 test keeps the count of -1 on an
// empty table out of the loop.
std::int64_t EcritPaiement(db::Recordset& table, const LigneMois& ligne, bool neverExamineLast) {
    const int examined = neverExamineLast ? table.RecordCount() - 1 : table.RecordCount();
    if (table.RecordCount() > 0) {
        table.MoveFirst();
        for (int i = 0; i < examined && !table.EOF_(); ++i, table.MoveNext()) {
            if (LigneLibre(table)) {
                EcrireVoie(table, ligne.voie());
                return table.RowId();
            }
        }
    }
    AjouteEnregistrement(table, ligne.voie());
    return table.RowId();
}

// Reste and MontPrecedent come from record 1, Reserve1 to Reserve3 from the Reserve column of
// records 1 to 3; a null value or a missing record leaves that field at its default.
EnTeteMois LitEnTete(db::Recordset& table) {
    EnTeteMois e;
    e.enregistrements = table.RecordCount();
    const int reserve = table.Column("Reserve");
    std::string* reserves[] = {&e.Reserve1, &e.Reserve2, &e.Reserve3};
    table.MoveFirst();
    for (int i = 0; i < 3 && !table.EOF_(); ++i, table.MoveNext()) {
        if (i == 0) {
            e.Reste = table.Text("Reste");
            e.MontPrecedent = table.Text("MontPrecedent");
        }
        if (const auto& v = table.Value(reserve)) *reserves[i] = *v;
    }
    return e;
}

// Zero and negative amounts are skipped; an amount that reads as no figure is still passed to
// Ajoute.
void AjouteRevenuLu(Total& revenu, std::string_view montant) {
    const std::optional<Montant> valeur = MontantPointSiVue(montant);
    if (!valeur || *valeur > Montant()) revenu.Ajoute(valeur);
}

const std::vector<std::string>& ColonnesLignes() {
    static const std::vector<std::string> colonnes = {"Montant", "Rubriques", "Libelle", "NumCheque",
                                                      "Prix",    "Date",      "Poste"};
    return colonnes;
}

LigneVue LigneCurseur::Vue() const { return {Montant(), Rubriques(), Libelle(), NumCheque(), Prix(), Date(), Poste()}; }

void ExigeColonnesMois(const db::Cursor& curseur) {
    const auto& colonnes = curseur.tableColumns();
    for (const std::string& c : ColonnesMois())
        if (std::find(colonnes.begin(), colonnes.end(), c) == colonnes.end()) {
            std::string message = "a month table without column ";
            message += c;
            // Names only the first missing column, in the order of ColonnesMois().
            throw db::Error(1, message);
        }
}

// Like LitEnTete, but through a cursor limited to three rows, keeping each null value as an empty
// optional.
EnTeteBrute LitEnTeteBrute(db::Database& base, const std::string& table) {
    EnTeteBrute e;
    db::Cursor rs(base, db::Selection{table, {}}, {"Reste", "MontPrecedent", "Reserve"}, 3);
    ExigeColonnesMois(rs);
    for (std::size_t i = 0; i < 3 && rs.Next(); ++i) {
        if (i == 0) {
            if (const auto v = rs.Value(0)) e.Reste.emplace(*v);
            if (const auto v = rs.Value(1)) e.MontPrecedent.emplace(*v);
        }
        if (const auto v = rs.Value(2)) e.Reserve[i].emplace(*v);
    }
    return e;
}

// numero counts from 1. Example: a table of 2 records and numero 5 appends two all-"0" records at
// positions 3 and 4, then the voie at 5. A numero of 1 or less on a table that has records edits
// record 1.
void EcritEnregistrement(db::Recordset& table, int numero, const Voie& voie) {
    table.MoveFirst();
    int position = 1;
    while (position < numero && !table.EOF_()) {
        table.MoveNext();
        ++position;
    }
    if (!table.EOF_()) {
        EcrireVoie(table, voie);
        return;
    }
    for (; position < numero; ++position) AjouteEnregistrement(table, {});
    AjouteEnregistrement(table, voie);
}

bool NomRubriqueAcceptable(const std::string& nom) {
    const std::string t = Trim(nom);
    // "0" is the text of a free row, so it cannot name a category.
    return !t.empty() && t != "0";
}

bool RubriqueChoisissable(const std::vector<std::string>& liste, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < liste.size() &&
           NomRubriqueAcceptable(liste[static_cast<std::size_t>(position)]);
}

std::string NombreDeMois(Montant reste, Montant mensuel) {
    if (mensuel.EstNul()) return {};
    // Two amounts of the range, the second not 0: a finite quotient.
    return FormatPattern(reste.EnDouble() / mensuel.EnDouble(), "####0") + " Mois";
}

// Example: a balance of -30 and 50 available leave Reste "0" and 20 as the pair's first half. With
// -80 the balance stays -30 and the first half becomes 0; under RegleTirage::Paiement the 50 is
// also added to the second half.
Tirage TireSurReserve(Montant nouveauSolde, const std::string& paire, RegleTirage regle) {
    Tirage t{TexteNombreTrim(nouveauSolde), paire, false};
    if (!nouveauSolde.EstNegatif()) return t;
    // A reserve whose amount available is none is not drawn on: its pair
    // stays as it stands, and nothing is computed from it.
    const std::optional<Montant> disponible = MontantPremier(paire);
    // A first half that reads as no amount, or as 0 or less, returns t unchanged, with tire still
    // false.
    if (!disponible || !(*disponible > Montant())) return t;
    Montant aMettre = Exige(MontantSecond(paire), Trim(SecondDePaire(paire)));
    t.tire = true;
    // A negative balance and a positive amount: their sum is within the range.
    const Montant r = Exige(nouveauSolde.Plus(*disponible), t.Reste);
    Montant reliquat;
    if (!r.EstNegatif()) {
        t.Reste = "0";
        reliquat = r;
    } else if (regle == RegleTirage::Paiement) {
        t.Reste = TexteNombreLocal(r);
        aMettre = Exige(aMettre.Plus(*disponible), Trim(SecondDePaire(paire)));
    } else {
        t.Reste = TexteNombre(r);
    }
    t.PaireReserve = regle == RegleTirage::Paiement
                         ? FaitPaire(TexteNombreTrim(reliquat), TexteNombre(aMettre), kBlancsPaireTirage)
                         : FaitPaire(TexteNombre(reliquat), TexteNombre(aMettre), kBlancsPaireTirage);
    return t;
}

std::string PremierDePaire(const std::string& paire) { return paire.substr(0, kLargeurMoitie); }

std::string SecondDePaire(const std::string& paire) {
    // A pair no longer than one half is returned whole.
    return paire.size() <= kLargeurMoitie ? paire : paire.substr(paire.size() - kLargeurMoitie);
}

std::string FaitPaire(const std::string& premier, const std::string& second, int blancs) {
    return premier + std::string(static_cast<std::size_t>(blancs), ' ') + second;
}

}  // namespace quenza
