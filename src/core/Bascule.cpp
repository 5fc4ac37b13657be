/*
 * Closes a month of an account database into the next one, and closes a year into a new year's
 * file. CalculeBascule works only on memory: it reads what LitMoisCloture returned and computes
 * both the summary and the next month's lines, reserve and balance. The database is written only
 * after that computation has succeeded. FinAnnee is meant to be called in this order: Construit,
 * then Installe or Abandonne, then Nettoie. Etape marks each step for the etapeFinAnnee hook.
 */
#include "core/Bascule.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Conventions.h"
#include "core/FichiersAnnee.h"
#include "core/GenreLigne.h"
#include "core/Montant.h"
#include "core/TableMois.h"
#include "base/files/Files.h"

namespace quenza {

namespace {

// A column holding no value reads as an empty text.
std::string Texte(const db::Recordset& rs, int colonne) {
    const auto& v = rs.Value(colonne);
    return v ? *v : std::string();
}

// One half of a pair, refused when it does not fit.
const std::string& Moitie(const std::string& texte) {
    if (!TientDansMoitie(texte)) throw ErreurCloture(ErreurCloture::MontantTropLong, Trim(texte));
    return texte;
}

// An amount the roll-over reads, refused when it is none: nothing is computed
// from it, nothing written. A text beyond the range of a double is no finite
// number; a finite one outside the range of amounts does not fit its half.
Montant Lu(const std::string& texte) {
    // The non-finite check comes first, so an infinite text is reported as non-finite and not as
    // too long.
    if (MontantNonFini(texte)) throw ErreurCloture(ErreurCloture::MontantNonFini, Trim(texte));
    const std::optional<Montant> lu = LitMontantVirgule(texte);
    if (!lu) throw ErreurCloture(ErreurCloture::MontantTropLong, Trim(texte));
    return *lu;
}

// An amount the roll-over computes (a sum, a difference), refused when it
// leaves the range of amounts: source is the stored text it was computed from.
Montant Calcule(std::optional<Montant> montant, const std::string& source) {
    // An empty optional means the sum or difference left the range of amounts.
    if (!montant) throw ErreurCloture(ErreurCloture::MontantTropLong, Trim(source));
    return *montant;
}

std::string MontantTrim(Montant v) { return TexteNombreTrim(v); }

// Every record of a month table deleted (a name of the fixed list only).
void VideTable(db::Database& base, const std::string& table) {
    // The name is pasted into the SQL text, so only names on the fixed list pass; any other name
    // throws before anything is deleted.
    if (!db::isKnownTable(table)) throw db::Error(-1, "unknown table " + table);
    base.exec("DELETE FROM \"" + table + "\"");
}

}  // namespace

// The column indexes are looked up once, outside the loop. A line whose Rubriques marks it free is
// replaced whole by LigneMois::Libre, and its other columns are never read.
MoisCloture LitMoisCloture(db::Database& base, const std::string& table) {
    db::Recordset rs(base, db::Selection{table, {}});
    MoisCloture mois;
    const EnTeteMois entete = LitEnTete(rs);
    mois.Reste = entete.Reste;
    mois.Reserve1 = entete.Reserve1;
    mois.Reserve2 = entete.Reserve2;
    mois.Reserve3 = entete.Reserve3;
    const int colonnes[] = {rs.Column("Rubriques"), rs.Column("Libelle"), rs.Column("NumCheque"),
                            rs.Column("Prix"),      rs.Column("Date"),    rs.Column("Poste")};
    mois.lignes.reserve(static_cast<std::size_t>(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        LigneMois l;
        l.Rubriques = Trim(Texte(rs, colonnes[0]));
        if (RubriquesLibre(l.Rubriques)) {
            l = LigneMois::Libre();
        } else {
            l.Libelle = Trim(Texte(rs, colonnes[1]));
            l.NumCheque = Trim(Texte(rs, colonnes[2]));
            l.Prix = Trim(Texte(rs, colonnes[3]));
            l.Date = Trim(Texte(rs, colonnes[4]));
            l.Poste = Trim(Texte(rs, colonnes[5]));
        }
        mois.lignes.push_back(std::move(l));
    }
    return mois;
}

// Prix holds a pair: the instalment first, then the total still to pay. For example, with (50,
// 200) a debit adds 50 to Cumul and carries a line priced (50, 150). With (50, 50) nothing is
// left, so the line is not carried.
Bascule CalculeBascule(const MoisCloture& mois, const std::string& titre) {
    Bascule b;
    ResumeBascule& r = b.resume;
    MoisOuvert& s = b.suivant;
    const std::size_t n = mois.lignes.size();
    r.titre = titre;
    // Each table has one entry per line position. Lines that are neither debits nor forecasts keep
    // empty entries, so positions still line up with rows.
    for (auto* tab : {&r.TabPrelLibelle, &r.TabPrelMontant, &r.TabPreviLibelle, &r.TabPreviMontant})
        tab->assign(n + 1, std::string());
    r.ResteFinMois = mois.Reste;

    // The direct debits and forecasts: one instalment each; those with a total
    // still to pay are carried.
    for (std::size_t i = 0; i < n; ++i) {
        const LigneMois& l = mois.lignes[i];
        const GenreLigne genre = GenreDuPoste(l.Poste);
        if (RubriquesLibre(l.Rubriques) || (genre != GenreLigne::Prelevement && genre != GenreLigne::Prevision) ||
            l.Libelle.empty())
            continue;
        const Montant a = Lu(Trim(PremierDePaire(l.Prix)));
        const Montant reste = Calcule(Lu(Trim(SecondDePaire(l.Prix))).Moins(a), l.Prix);
        const std::string texteA = MontantTrim(a);
        if (genre == GenreLigne::Prelevement) {
            r.TabPrelLibelle[i] = l.Libelle;
            r.TabPrelMontant[i] = texteA;
            r.Cumul = Calcule(r.Cumul.Plus(a), l.Prix);
        } else {
            r.TabPreviLibelle[i] = l.Libelle;
            r.TabPreviMontant[i] = texteA;
            r.TotalRubrique = Calcule(r.TotalRubrique.Plus(a), l.Prix);
        }
        // A line paid off, or overpaid (a negative rest), is not carried.
        if (reste > Montant()) {
            LigneMois carried = l;
            carried.Prix = FaitPaire(Moitie(texteA), Moitie(MontantTrim(reste)), kBlancsPaireBascule);
            s.lignes.push_back(std::move(carried));
        }
    }

    // The reserve: its monthly amount set aside, at most what is still to set
    // aside. A reserve with nothing left keeps what it has accumulated.
    s.Reserve1 = mois.Reserve1;
    s.Reserve2 = mois.Reserve2;
    s.Reserve3 = mois.Reserve3;
    // Reserve1 is the monthly amount; Reserve2 is a pair of what has accumulated and what is still
    // to set aside. For example, 100 monthly with (300, 250) gives a part of 100 and a new pair of
    // (400, 150). With (300, 80), the part is 80, Reserve1 is cleared and Reserve2 becomes (380,
    // 0).
    if (!Trim(mois.Reserve1).empty()) {
        const Montant mensuel = Lu(mois.Reserve1);
        const Montant accumule = Lu(Trim(PremierDePaire(mois.Reserve2)));
        const Montant aMettre = Lu(Trim(SecondDePaire(mois.Reserve2)));
        // The max with zero keeps a negative amount still to set aside from reducing the
        // accumulated total.
        const Montant part = std::max(Montant(), std::min(mensuel, aMettre));
        const Montant acc = Calcule(accumule.Plus(part), mois.Reserve2);
        // What is still to set aside less at most itself: within the range.
        const Montant reste = Calcule(aMettre.Moins(part), mois.Reserve2);
        r.MontantReserve = part;
        r.Cumul = Calcule(r.Cumul.Plus(part), mois.Reserve1);
        if (reste > Montant()) {
            s.Reserve2 = FaitPaire(Moitie(EcritMontant(acc)), Moitie(EcritMontant(reste)), kBlancsPaireBascule);
        } else {
            s.Reserve1.clear();
            // A reserve that ends with nothing accumulated is cleared entirely.
            s.Reserve2 = !acc.EstNul() ? FaitPaire(Moitie(EcritMontant(acc)), EcritMontant(Montant()), kBlancsPaireBascule)
                                       : std::string();
        }
    }

    // The balance carried: the closing balance less what was taken, in the
    // system's form.
    const Montant solde = Calcule(Moins(Lu(mois.Reste).Moins(r.Cumul), r.TotalRubrique), mois.Reste);
    // The carried balance is Reste less Cumul less TotalRubrique. For example, 1000 less 150
    // (debits plus reserve) less 200 (forecasts) gives 650.
    s.MontPrecedent = mois.Reste;
    s.Reste = TexteNombreLocal(solde);
    return b;
}

// Reads only the first row of Mois. An empty table throws instead of returning a month.
double LitMoisEnCours(db::Database& base) {
    db::Recordset rs(base, db::Selection{"Mois", {}});
    if (rs.RecordCount() == 0) throw db::Error(-1, "the table Mois holds no row");
    rs.MoveFirst();
    return ValeurTexte(rs.Text("Encour"));
}

// Edits the first row, or adds one when the table is empty, so that the month can be written on a
// fresh file.
void EcritMoisEnCours(db::Database& base, int mois) {
    db::Recordset rs(base, db::Selection{"Mois", {}});
    if (rs.RecordCount() == 0) {
        rs.AddNew();
    } else {
        rs.MoveFirst();
        rs.Edit();
    }
    rs.Set("Encour", TexteNombreTrim(mois));
    rs.Update();
}

// Appends the carried lines, then sets the header fields in records 1 to 3. Callers empty the
// table first.
void EcritMoisOuvert(db::Database& base, const std::string& table, const MoisOuvert& suivant) {
    db::Recordset rs(base, db::Selection{table, {}});
    for (const LigneMois& l : suivant.lignes)
        AjouteEnregistrement(rs, l.voie());
    EcritEnregistrement(rs, 1, {{"MontPrecedent", suivant.MontPrecedent}, {"Reste", suivant.Reste}});
    EcritEnregistrement(rs, 1, {{"Reserve", suivant.Reserve1}});
    EcritEnregistrement(rs, 2, {{"Reserve", suivant.Reserve2}});
    EcritEnregistrement(rs, 3, {{"Reserve", suivant.Reserve3}});
}

// A month counts as used if any row holds a real category that is neither a debit nor a forecast,
// or a deposit other than empty or "0". A month holding only carried debits and forecasts does not
// count as used.
bool MoisOccupe(db::Database& base, const std::string& table) {
    db::Recordset rs(base, db::Selection{table, {}});
    const int rubriques = rs.Column("Rubriques"), poste = rs.Column("Poste"), depot = rs.Column("Depot");
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        const std::string rubrique = Texte(rs, rubriques);
        const GenreLigne genre = GenreDuPoste(Texte(rs, poste));
        if (!SansBlancs(rubrique).empty() && !RubriquesLibre(rubrique) && genre != GenreLigne::Prelevement &&
            genre != GenreLigne::Prevision)
            return true;
        const std::string d = Trim(Texte(rs, depot));
        if (!d.empty() && d != "0") return true;
    }
    return false;
}

// Month 12 is refused here; it goes through FinAnnee. The roll-over is computed before the table
// is closed, and the emptying and rewriting are committed as one transaction. The fields of m
// change only after the commit has returned.
ResumeBascule BasculeMois(Module1& m, int mois) {
    if (!m.BaseCompte) throw db::Error(-1, "no account database is open");
    if (mois < 1 || mois > 11) throw db::Error(-1, "no month follows month " + std::to_string(mois));
    db::Database& base = *m.BaseCompte;
    const bool francais = m.Francais();
    const std::string ouvert = NomTableMois(mois + 1, francais);
    const Bascule b = CalculeBascule(LitMoisCloture(base, NomTableMois(mois, francais)), ouvert);
    m.FermeTable();
    {
        db::Transaction transaction(base);
        VideTable(base, ouvert);
        EcritMoisEnCours(base, mois + 1);
        EcritMoisOuvert(base, ouvert, b.suivant);
        transaction.commit();
    }
    m.NumMois = mois + 1;
    m.NomMois(m.NumMois);
    m.ResteCompte = b.suivant.Reste;
    m.Reserve1 = b.suivant.Reserve1;
    m.Reserve2 = b.suivant.Reserve2;
    m.Reserve3 = b.suivant.Reserve3;
    return b.resume;
}

// ---------------------------------------------------------------------------
// The year end.

FinAnnee::FinAnnee(Module1& m, std::string modele) : m_(m), modele_(std::move(modele)) {}

// The next year comes from the file name. For example, a name yielding 2023 gives annee_ 2024 and
// the file name PrefixeFichier + "2024.kad". A file with that name in any letter case blocks the
// year end.
ResumeBascule FinAnnee::Construit() {
    const std::string annee = AnneeDuNom(m_.NomFichierCompte);
    if (annee.empty() || std::stoi(annee) >= 9999)
        throw ErreurCloture(ErreurCloture::AnneeInconnue, m_.NomFichierCompte);
    annee_ = std::stoi(annee) + 1;
    ancien_ = m_.NomFichierCompte;
    nouveau_ = m_.PrefixeFichier + std::to_string(annee_) + ".kad";
    if (!files::TrouveFichier(m_.DossierDonnees, nouveau_).empty())
        throw ErreurCloture(ErreurCloture::AnneeExiste, nouveau_);
    if (!m_.BaseCompte) throw db::Error(-1, "no account database is open");

    // The new file carries a name the login does not list until it is complete.
    temporaire_ = files::AvecSeparateur(m_.DossierDonnees) + NomEnConstruction(nouveau_);
    // Any leftover from an earlier attempt is removed before the template is copied onto that
    // name.
    files::Supprime(temporaire_);
    if (!files::Existe(modele_) || !files::CopieSure(modele_, temporaire_, [this] { Etape("modele.partial"); }))
        throw ErreurCloture(ErreurCloture::Modele, modele_);
    Etape("modele");
    try {
        db::Database& ancienne = *m_.BaseCompte;
        const bool francais = m_.Francais();
        bascule_ = CalculeBascule(LitMoisCloture(ancienne, NomTableMois(12, francais)), NomTableMois(1, francais));
        m_.FermeTable();
        auto nouvelle = db::Database::open(temporaire_);
        db::Transaction transaction(*nouvelle);
        // Only the Rubrique column of the two category tables is copied, row by row.
        for (const char* table : {"Rubriques", "Rubriqueseng"}) {
            db::Recordset source(ancienne, db::Selection{table, {}});
            db::Recordset cible(*nouvelle, db::Selection{table, {}});
            for (source.MoveFirst(); !source.EOF_(); source.MoveNext()) {
                cible.AddNew();
                if (auto v = source.Value("Rubrique")) cible.Set("Rubrique", *v);
                cible.Update();
            }
        }
        {
            // One user row is copied, holding only NumCompte and Passe. An empty source table
            // throws, and the catch below deletes the new file.
            db::Recordset source(ancienne, db::Selection{"Usager", {}});
            if (source.RecordCount() == 0) throw db::Error(-1, "the table Usager holds no row");
            source.MoveFirst();
            db::Recordset cible(*nouvelle, db::Selection{"Usager", {}});
            cible.AddNew();
            for (const char* colonne : {"NumCompte", "Passe"})
                if (auto v = source.Value(colonne)) cible.Set(colonne, *v);
            cible.Update();
        }
        EcritMoisEnCours(*nouvelle, 1);
        EcritMoisOuvert(*nouvelle, NomTableMois(1, francais), bascule_.suivant);
        Etape("transaction");
        transaction.commit();
    } catch (...) {
        files::Supprime(temporaire_);
        throw;
    }
    // Set only after the commit; Installe refuses to run without it.
    construit_ = true;
    Etape("construit");
    return bascule_.resume;
}

// A step name is reported only when a hook is set; otherwise nothing happens.
void FinAnnee::Etape(const char* nom) {
    if (m_.seams.etapeFinAnnee) m_.seams.etapeFinAnnee(nom);
}

// Back to the state before the year end: no new file, the old one open.
void FinAnnee::Abandonne() {
    // Leaves no new file and reopens the current year. RouvreAnneeCourante's result is not checked
    // here.
    files::Supprime(temporaire_);
    construit_ = false;
    RouvreAnneeCourante(m_);
}

// The order is: release the old database, archive it, move the new file into place, then delete
// the old one. If any of the first three steps fails, Abandonne runs. A failed delete also removes
// the new file, so only one year is ever listed.
void FinAnnee::Installe() {
    if (!construit_) throw ErreurCloture(ErreurCloture::Installation, nouveau_);
    const std::string donnees = files::AvecSeparateur(m_.DossierDonnees);
    const std::string cheminAncien = donnees + ancien_;
    const std::string cheminNouveau = donnees + nouveau_;
    const std::string archive = files::AvecSeparateur(m_.DossierArchives) + ancien_;
    // The closed file is copied closed: one complete file.
    m_.FermeTable();
    m_.BaseCompte.reset();

    const bool dossier = files::CreeDossier(m_.DossierArchives);
    if (dossier) Etape("archives");
    if (!dossier || !files::CopieSure(cheminAncien, archive, [this] { Etape("archive.partial"); })) {
        Abandonne();
        throw ErreurCloture(ErreurCloture::Archive, archive);
    }
    Etape("archive");
    // The new file never takes the place of an existing one.
    if (files::Existe(cheminNouveau) || !files::MetEnPlace(temporaire_, cheminNouveau)) {
        Abandonne();
        throw ErreurCloture(ErreurCloture::Installation, cheminNouveau);
    }
    Etape("installe");
    if (!files::Supprime(cheminAncien)) {
        // Both years would be listed: the new one goes, the old one stays.
        files::Supprime(cheminNouveau);
        Abandonne();
        throw ErreurCloture(ErreurCloture::Installation, cheminAncien);
    }
    Etape("ancien");
    // Beyond this point the old file is gone. A failed reopen throws with the names already
    // pointing at the new year, and no Abandonne is attempted.
    construit_ = false;
    m_.NomFichierArchive = ancien_;
    m_.NomFichierCompte = nouveau_;
    if (!RouvreAnneeCourante(m_)) throw ErreurCloture(ErreurCloture::Ouverture, cheminNouveau);
    Etape("ouvert");
    m_.NumMois = 1;
    m_.NomMois(1);
    m_.ResteCompte = bascule_.suivant.Reste;
    m_.Reserve1 = bascule_.suivant.Reserve1;
    m_.Reserve2 = bascule_.suivant.Reserve2;
    m_.Reserve3 = bascule_.suivant.Reserve3;
}

// Uses annee_, which Construit sets. With annee_ 2024 the threshold is 2019: a 2018 archive is
// deleted, while 2019 and any name without a year are kept. Every deletion is tried, and the
// refused names are reported together at the end.
void FinAnnee::Nettoie() {
    const int seuil = annee_ - 5;
    const std::string archives = files::AvecSeparateur(m_.DossierArchives);
    std::string refuses;
    for (const std::string& nom : files::ListeFichiers(archives, "*.kad")) {
        const std::string annee = AnneeDuNom(nom);
        if (annee.empty() || std::stoi(annee) >= seuil) continue;
        if (!files::Supprime(archives + nom)) refuses += (refuses.empty() ? "" : ", ") + nom;
        else Etape("nettoie");
    }
    if (!refuses.empty()) throw ErreurCloture(ErreurCloture::Nettoyage, refuses);
}

}  // namespace quenza
