#include "core/Douze.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/Compte.h"
#include "core/Conventions.h"
#include "core/GenreLigne.h"
#include "core/TableMois.h"
#include "core/VueMois.h"

namespace quenza {

std::vector<std::string> RubriquesChargees(const Module1& m) {
    const auto n = std::min(static_cast<std::size_t>(m.NbRubriques), m.ListeRubriques.size());
    return {m.ListeRubriques.begin(), m.ListeRubriques.begin() + static_cast<std::ptrdiff_t>(n)};
}

PaiementDouze::PaiementDouze(TextesDouze& textes, std::string_view libelle, std::string_view numero,
                             std::string_view date, std::optional<Montant> montant)
    : libelle_(static_cast<std::uint32_t>(libelle.size())),
      numero_(static_cast<std::uint32_t>(numero.size())),
      date_(static_cast<std::uint32_t>(date.size())),
      centimes_(montant ? montant->Centimes() : kSansMontant) {
    const std::size_t n = libelle.size() + numero.size() + date.size();
    if (n == 0) return;
    char* vers = textes.Place(n);
    textes_ = vers;
    vers = std::copy(libelle.begin(), libelle.end(), vers);
    vers = std::copy(numero.begin(), numero.end(), vers);
    std::copy(date.begin(), date.end(), vers);
}

namespace {

// A row the view shows under a category: its category is the name exactly, it
// is not a forecast and it has a label.
bool Montree(const LigneVue& l) { return !l.Libelle.empty() && !FinitEnPrevision(l.Poste); }

// A row's amount: the first half of its Prix.
std::optional<Montant> MontantPaiement(std::string_view prix) {
    return MontantPremier(std::string(prix.substr(0, kLargeurMoitie)));
}

// The month tables of the open file, the name of month n in the language in force.
std::string TableDuMois(const Module1& m, int n) { return NomTableMois(n, m.Francais()); }

}  // namespace

namespace {

// LitDouze, each month kept in the year read, or given to recoit and then
// let go, its rows and texts with it, before the next month is read.
Douze Lit(Module1& m, const std::vector<std::string>& rubriques, const std::function<void(const MoisDouze&)>* recoit) {
    Douze d;
    d.mois.reserve(12);
    // Where each category name stands in the order asked for (a name asked for
    // twice gets its rows twice).
    std::unordered_map<std::string_view, std::vector<std::size_t>> places;
    for (std::size_t p = 0; p < rubriques.size(); ++p) places[rubriques[p]].push_back(p);
    // The rows each category received the month before: the room each takes
    // at once, so that a row is written once, where it stays.
    std::vector<std::size_t> nombres(rubriques.size());
    // The month the file has reached; none when the file does not say.
    double atteint = 0;
    try {
        if (m.BaseCompte) atteint = MoisOuverture(*m.BaseCompte);
    } catch (const db::Error&) {
    }
    // Each month is read here, only the columns the view shows; the shared
    // month state is left to the screens that show one month.
    for (int n = 1; n <= 12; ++n) {
        // A month given away has texts of its own, gone with it: the next
        // month's rows and texts take the room it leaves.
        std::optional<TextesDouze> textesMois;
        TextesDouze& textes = recoit ? textesMois.emplace() : *d.textes;
        MoisDouze mois;
        mois.nom = TableDuMois(m, n);
        mois.rubriques.resize(rubriques.size());
        for (std::size_t c = 0; c < rubriques.size(); ++c) {
            mois.rubriques[c].nom = rubriques[c];
            mois.rubriques[c].paiements.reserve(nombres[c]);
        }

        // A month that cannot be read counts as a month without rows: no row,
        // no income, and no remainder when it is the month the file has reached.
        Total revenu;
        std::size_t enregistrements = 0;
        bool lu = false;
        EnTeteBrute entete;
        try {
            if (!m.BaseCompte) throw db::Error(-1, "no account database is open");
            // Each category receives its rows in table order, with their sum.
            enregistrements = ParcourtMois(*m.BaseCompte, mois.nom, [&](const LigneCurseur& lue) {
                const LigneVue l = lue.Vue();
                AjouteRevenu(revenu, l.Montant);
                if (!Montree(l)) return;
                const auto trouve = places.find(l.Rubriques);
                if (trouve == places.end()) return;
                const std::vector<std::size_t>& ou = trouve->second;
                RubriqueDouze& premiere = mois.rubriques[ou.front()];
                const PaiementDouze& p =
                    premiere.paiements.emplace_back(textes, l.Libelle, l.NumCheque, l.Date, MontantPaiement(l.Prix));
                premiere.total = Plus(premiere.total, p.montant());
                for (std::size_t i = 1; i < ou.size(); ++i) {
                    RubriqueDouze& r = mois.rubriques[ou[i]];
                    r.paiements.push_back(p);
                    r.total = Plus(r.total, p.montant());
                }
            });
            if (enregistrements > 0 && (n == 1 || n == atteint)) entete = LitEnTeteBrute(*m.BaseCompte, mois.nom);
            lu = true;
        } catch (const db::Error&) {
            for (RubriqueDouze& r : mois.rubriques) {
                r.paiements.clear();
                r.total = Montant();
            }
            enregistrements = 0;
        }
        const bool lignes = lu && enregistrements > 0;
        // The balance the year starts from, and what remains, as the views read them.
        if (n == 1 && lignes && entete.MontPrecedent) d.SoldeOuverture = MontantVue(*entete.MontPrecedent);
        if (n == atteint && lu) d.Reste = MontantVue(lignes && entete.Reste ? *entete.Reste : std::string());
        mois.revenu = lignes ? revenu.Valeur() : Montant();
        for (std::size_t c = 0; c < rubriques.size(); ++c) nombres[c] = mois.rubriques[c].paiements.size();

        for (const auto& r : mois.rubriques)
            if (TotalMontre(r.total)) mois.depenses = Plus(mois.depenses, r.total);
        d.TotalDepenses = Plus(d.TotalDepenses, mois.depenses);
        d.TotalRevenus = Plus(d.TotalRevenus, mois.revenu);
        if (recoit) (*recoit)(mois);
        else d.mois.push_back(std::move(mois));
    }
    return d;
}

}  // namespace

Douze LitDouze(Module1& m, const std::vector<std::string>& rubriques) { return Lit(m, rubriques, nullptr); }

Douze LitDouzeParMois(Module1& m, const std::vector<std::string>& rubriques,
                      const std::function<void(const MoisDouze&)>& recoit) {
    return Lit(m, rubriques, &recoit);
}

std::size_t EnregistrementsDouze(Module1& m) {
    std::size_t n = 0;
    if (!m.BaseCompte) return n;
    for (int mois = 1; mois <= 12; ++mois) {
        try {
            n += static_cast<std::size_t>(std::max<std::int64_t>(db::RecordCount(*m.BaseCompte, TableDuMois(m, mois)), 0));
        } catch (const db::Error&) {
        }
    }
    return n;
}

namespace {

// The field search criterion `code` matches in a row (1 the payment number, 2
// the date, 3 the label, 4 the amount: the first half of Prix, trimmed); none
// for any other code, which matches nothing.
std::optional<std::string_view> ChampRecherche(const LigneCurseur& l, int code) {
    switch (code) {
        case 1: return l.NumCheque();
        case 2: return l.Date();
        case 3: return l.Libelle();
        case 4: return SansBlancs(l.Prix().substr(0, kLargeurMoitie));
        default: return std::nullopt;
    }
}

// Majuscules of a field, into a text kept from one row to the next: a field of
// plain ASCII, as most are, is put in capitals here.
void EnMajuscules(std::string_view champ, std::string& sortie) {
    if (std::any_of(champ.begin(), champ.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        sortie = Majuscules(std::string(champ));
        return;
    }
    sortie.assign(champ);
    for (char& c : sortie)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace

RechercheDouze RechercheAnnee(Module1& m, int code, const std::string& texte) {
    RechercheDouze r;
    r.mois.reserve(12);
    const bool compte = !Trim(m.NumCompteActif).empty();
    const auto nbRubriques = static_cast<std::size_t>(m.NbRubriques);
    // The rows found of one month, by category in table order.
    std::unordered_map<std::string, PaiementsDouze> parRubrique;
    // The rows each category found the month before: the room it takes at
    // its first row found, so that a row is written once, where it stays.
    std::unordered_map<std::string, std::size_t> avant;
    std::string champ, cle;
    // The entries of the list whose name comes again further on: they get a
    // copy of their rows, the last one the rows themselves.
    const std::size_t entrees = std::min(nbRubriques + 1, m.ListeRubriques.size());
    std::vector<bool> revient(entrees, false);
    for (std::size_t p = 0; p < entrees; ++p)
        for (std::size_t q = p + 1; q < entrees && !revient[p]; ++q) revient[p] = m.ListeRubriques[q] == m.ListeRubriques[p];
    for (int n = 1; n <= 12; ++n) {
        MoisRecherche& mois = r.mois.emplace_back();
        mois.nom = TableDuMois(m, n);
        if (!compte || !m.BaseCompte) continue;
        // Each row's field is matched in capitals; only the rows found are copied.
        parRubrique.clear();
        try {
            ParcourtMois(*m.BaseCompte, mois.nom, [&](const LigneCurseur& l) {
                const std::optional<std::string_view> vu = ChampRecherche(l, code);
                if (!vu || vu->empty()) return;
                EnMajuscules(*vu, champ);
                if (champ.find(texte) == std::string::npos) return;
                cle.assign(l.Rubriques());
                PaiementsDouze& trouves = parRubrique[cle];
                if (trouves.empty())
                    if (const auto a = avant.find(cle); a != avant.end()) trouves.reserve(a->second);
                trouves.emplace_back(*r.textes, l.Libelle(), l.NumCheque(), l.Date(), MontantPaiement(l.Prix()));
            });
        } catch (const db::Error&) {
            // a month that cannot be read has no row
            parRubrique.clear();
        }
        for (const auto& [nom, trouves] : parRubrique) avant[nom] = trouves.size();
        for (std::size_t p = 0; p < entrees; ++p) {
            const auto trouves = parRubrique.find(m.ListeRubriques[p]);
            if (trouves == parRubrique.end()) continue;
            RubriqueDouze& rubrique = mois.rubriques.emplace_back();
            rubrique.nom = m.ListeRubriques[p];
            if (revient[p]) rubrique.paiements = trouves->second;
            else rubrique.paiements = std::move(trouves->second);
            for (const PaiementDouze& paiement : rubrique.paiements) {
                rubrique.total = Plus(rubrique.total, paiement.montant());
                r.total = Plus(r.total, paiement.montant());
            }
        }
    }
    return r;
}

}  // namespace quenza
