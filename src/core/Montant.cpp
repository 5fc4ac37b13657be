// Money in exact cents. The readers take the number a stored text holds by the
// program's one reading of numbers (ValeurTexte) and round it to cents; the
// writers write the cents digit by digit, without going through a double.
#include "core/Montant.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "core/Conventions.h"

namespace quenza {

namespace {

constexpr std::size_t kLargeurMoitie = 15;  // the characters a reader takes of one half of a pair

std::string Entier(std::int64_t v) {
    char buf[24];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The two decimals of a number of cents (>= 0).
std::string DeuxChiffres(std::int64_t centimes) {
    const auto c = static_cast<int>(centimes % 100);
    return {static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10)};
}

// The number the text holds, "," made "." first when virgule. A number beyond
// the range of a double reads as the largest one, outside the range of amounts.
double Nombre(const std::string& texte, bool virgule) { return ValeurTexte(virgule ? PointDecimal(texte) : texte); }

// An amount in its plain stored form, blanks around it: an optional sign, at
// most 13 digits, and at most two decimals after a "." (or a "," with the comma
// step). Its cents are read from its digits, exactly as the reading through a
// double and the rounding to cents give them (15 significant digits at most
// come back whole), without the cost of that reading. Any other text gives
// false and is read through the double. Tells, given virguleLue, whether its
// separator is a comma: the form holds none elsewhere.
bool LitFormeSimple(std::string_view texte, bool virgule, std::optional<Montant>& lu, bool* virguleLue = nullptr) {
    std::size_t i = 0, n = texte.size();
    while (i < n && texte[i] == ' ') ++i;
    while (n > i && texte[n - 1] == ' ') --n;
    bool negatif = false;
    if (i < n && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
    std::int64_t entier = 0;
    int chiffres = 0;
    for (; i < n && texte[i] >= '0' && texte[i] <= '9'; ++i) {
        if (++chiffres > 13) return false;
        entier = entier * 10 + (texte[i] - '0');
    }
    std::int64_t fraction = 0;
    int decimales = 0;
    bool separateurVirgule = false;
    if (i < n && (texte[i] == '.' || (virgule && texte[i] == ','))) {
        separateurVirgule = texte[i] == ',';
        for (++i; i < n && texte[i] >= '0' && texte[i] <= '9'; ++i) {
            if (++decimales > 2) return false;
            fraction = fraction * 10 + (texte[i] - '0');
        }
    }
    if (i != n || chiffres + decimales == 0) return false;
    if (decimales == 1) fraction *= 10;
    const std::int64_t centimes = entier * 100 + fraction;
    lu = Montant::DeCentimes(negatif ? -centimes : centimes);
    if (virguleLue) *virguleLue = separateurVirgule;
    return true;
}

}  // namespace

std::optional<Montant> Montant::Arrondi(double valeur) {
    if (!std::isfinite(valeur) || std::fabs(valeur) >= 1e15) return std::nullopt;
    // The "0.00" pattern rounds on the 15 significant digits, halves away from
    // zero, and never shows a "-" before a zero.
    const std::string texte = FormatPattern(valeur, "0.00");
    const bool negatif = !texte.empty() && texte[0] == '-';
    std::int64_t centimes = 0;
    int chiffres = 0;
    for (char c : texte) {
        if (c < '0' || c > '9') continue;
        if (++chiffres > 18) return std::nullopt;  // far outside the range
        centimes = centimes * 10 + (c - '0');
    }
    return DeCentimes(negatif ? -centimes : centimes);
}

double Montant::EnDouble() const { return static_cast<double>(centimes_) / 100.0; }

std::optional<Montant> Montant::Fois(double facteur) const { return Arrondi(EnDouble() * facteur); }

std::optional<Montant> Montant::FoisFraction(std::int64_t numerateur, std::int64_t denominateur) const {
    if (denominateur <= 0) return std::nullopt;
    // |c| x n / d as q x n + r x n / d with c = q x d + r: every product stays
    // far within 64 bits for amounts of the range and rates of a few units.
    const bool negatif = (centimes_ < 0) != (numerateur < 0);
    const std::uint64_t c = static_cast<std::uint64_t>(centimes_ < 0 ? -centimes_ : centimes_);
    const std::uint64_t n = static_cast<std::uint64_t>(numerateur < 0 ? -numerateur : numerateur);
    const auto d = static_cast<std::uint64_t>(denominateur);
    const std::uint64_t q = c / d, r = c % d;
    if (q != 0 && n > static_cast<std::uint64_t>(kCentimesMax) / q) return std::nullopt;
    std::uint64_t resultat = q * n;
    const std::uint64_t reste = r * n;  // r < d: within 64 bits while d x n is
    resultat += reste / d;
    if ((reste % d) * 2 >= d) ++resultat;  // halves away from zero
    if (resultat > static_cast<std::uint64_t>(kCentimesMax)) return std::nullopt;
    const auto signe = static_cast<std::int64_t>(resultat);
    return DeCentimes(negatif ? -signe : signe);
}

std::optional<Montant> Plus(std::optional<Montant> a, std::optional<Montant> b) {
    if (!a || !b) return std::nullopt;
    return a->Plus(*b);
}

std::optional<Montant> Moins(std::optional<Montant> a, std::optional<Montant> b) {
    if (!a || !b) return std::nullopt;
    return a->Moins(*b);
}

Montant Exige(std::optional<Montant> montant, const std::string& source) {
    if (!montant) throw MontantHorsLimite(source);
    return *montant;
}

void Total::Ajoute(std::optional<Montant> terme) { valeur_ = Plus(valeur_, terme); }
void Total::Retire(std::optional<Montant> terme) { valeur_ = Moins(valeur_, terme); }

// ---------------------------------------------------------------------------
// Readers.

std::optional<Montant> LitMontantVirgule(const std::string& texte) {
    std::optional<Montant> lu;
    if (LitFormeSimple(texte, true, lu)) return lu;
    return Montant::Arrondi(Nombre(texte, true));
}

std::optional<Montant> LitMontantPoint(const std::string& texte) {
    std::optional<Montant> lu;
    if (LitFormeSimple(texte, false, lu)) return lu;
    return Montant::Arrondi(Nombre(texte, false));
}

std::optional<Montant> MontantVue(const std::string& texte) { return LitMontantVirgule(texte); }

std::optional<Montant> MontantPointSiVue(std::string_view texte) {
    // A plain form read without the comma step holds no comma: it reads the
    // same with it.
    std::optional<Montant> lu;
    if (LitFormeSimple(texte, false, lu)) return lu;
    const std::string t(texte);
    return MontantVue(t) ? LitMontantPoint(t) : std::nullopt;
}

std::optional<Montant> MontantPremier(const std::string& paire, bool virgule) {
    const std::string moitie = paire.substr(0, kLargeurMoitie);
    return virgule ? LitMontantVirgule(moitie) : LitMontantPoint(moitie);
}

LecturesMoitie MontantPremierDeuxLectures(std::string_view paire) {
    const std::string_view moitie = paire.substr(0, kLargeurMoitie);
    LecturesMoitie lu;
    // A text in the plain form is read where it stands, a comma in it being
    // its separator if any; any other one as the readers read it.
    bool virgule = false;
    if (!LitFormeSimple(moitie, true, lu.virgule, &virgule)) {
        lu.virgule = LitMontantVirgule(std::string(moitie));
        virgule = moitie.find(',') != std::string_view::npos;
    }
    // Without a comma the two readings are one.
    if (!virgule)
        lu.point = lu.virgule;
    else if (!LitFormeSimple(moitie, false, lu.point))
        lu.point = LitMontantPoint(std::string(moitie));
    return lu;
}

std::optional<Montant> MontantSecond(const std::string& paire, bool virgule) {
    const std::string moitie = paire.size() <= kLargeurMoitie ? paire : paire.substr(paire.size() - kLargeurMoitie);
    return virgule ? LitMontantVirgule(moitie) : LitMontantPoint(moitie);
}

bool MontantNonFini(const std::string& texte) { return LitNombre(PointDecimal(texte)).deborde; }

MontantTape LitMontantTape(const std::string& tape) {
    MontantTape lu;
    std::string nombre;  // the text without its blanks, "," made "."
    bool chiffre = false, separateur = false;
    for (std::size_t i = 0; i < tape.size(); ++i) {
        const char c = tape[i];
        if (c == ' ' || c == '\t') continue;
        if ((c == '-' || c == '+') && nombre.empty()) {
            nombre += c;
        } else if (c >= '0' && c <= '9') {
            chiffre = true;
            nombre += c;
        } else if ((c == '.' || c == ',') && !separateur) {
            separateur = true;
            nombre += '.';
        } else {
            lu.etat = MontantTape::Etat::Illisible;
            return lu;
        }
    }
    if (nombre.empty()) return lu;  // Vide
    if (!chiffre) {
        lu.etat = MontantTape::Etat::Illisible;
        return lu;
    }
    const auto montant = Montant::Arrondi(ValeurTexte(nombre));
    if (!montant) {
        lu.etat = MontantTape::Etat::HorsLimite;
        return lu;
    }
    lu.etat = MontantTape::Etat::Lu;
    lu.montant = *montant;
    return lu;
}

// ---------------------------------------------------------------------------
// Writers.

std::string TexteNombre(Montant montant) {
    const std::int64_t c = montant.Centimes();
    if (c == 0) return " 0";
    const std::int64_t a = c < 0 ? -c : c;
    std::string out = c < 0 ? "-" : " ";
    if (a >= 100) out += Entier(a / 100);
    if (a % 100 != 0) {
        std::string decimales = DeuxChiffres(a);
        if (decimales[1] == '0') decimales.pop_back();
        out += "." + decimales;
    }
    return out;
}

std::string TexteNombreTrim(Montant montant) {
    std::string t = TexteNombre(montant);
    if (t[0] == ' ') t.erase(0, 1);
    return t;
}

std::string TexteNombreLocal(Montant montant) {
    std::string t = TexteNombreTrim(montant);
    if (t.starts_with(".")) t.insert(0, "0");
    else if (t.starts_with("-.")) t.insert(1, "0");
    std::replace(t.begin(), t.end(), '.', SeparateurDecimal());
    return t;
}

std::string MoitieMontant(Montant montant) {
    const std::string texte = TexteNombre(montant);
    return texte.size() > kLargeurMoitie && texte.front() == ' ' ? texte.substr(1) : texte;
}

namespace {
std::string DeuxDecimales(Montant montant, bool zeroDevant, char separateur) {
    const std::int64_t c = montant.Centimes();
    const std::int64_t a = c < 0 ? -c : c;
    std::string out = c < 0 ? "-" : "";
    if (a >= 100 || zeroDevant) out += Entier(a / 100);
    return out + separateur + DeuxChiffres(a);
}
}  // namespace

std::string TexteDeuxDecimales(Montant montant) { return DeuxDecimales(montant, true, SeparateurDecimal()); }

std::string TexteDeuxDecimalesPoint(Montant montant) { return DeuxDecimales(montant, false, '.'); }

MotifMontant::MotifMontant(std::string_view motif) {
    auto estPlace = [](char c) { return c == '#' || c == '0'; };
    const std::size_t point = motif.find('.');
    point_ = point != std::string_view::npos;
    const std::string_view entier = motif.substr(0, point);
    const std::string_view fraction = point_ ? motif.substr(point + 1) : std::string_view();

    // The whole part with d digits: its d rightmost places take them; a place
    // left of them shows "0" when it is a "0" place, nothing when it is a "#".
    const auto places = static_cast<std::size_t>(std::count_if(entier.begin(), entier.end(), estPlace));
    std::string texte;
    std::vector<std::size_t> chiffres;
    for (std::size_t d = 0; d <= places; ++d) {
        texte.clear();
        chiffres.clear();
        std::size_t rang = 0;
        for (const char c : entier) {
            if (!estPlace(c)) {
                texte += c;
                continue;
            }
            if (rang++ >= places - d) {
                chiffres.push_back(texte.size());
                texte += '0';
            } else if (c == '0') {
                texte += '0';
            }
        }
        entiers_.push_back(Ajoute(texte, chiffres));
        if (d == places && !chiffres.empty()) gauche_ = chiffres.front();
    }

    // The part after the point showing k decimals: its first k places.
    for (const char c : fraction) {
        if (!estPlace(c)) continue;
        ++decimales_;
        diesesFin_ = c == '#' ? diesesFin_ + 1 : 0;
    }
    for (int k = 0; k <= decimales_; ++k) {
        texte.clear();
        chiffres.clear();
        int rang = 0;
        for (const char c : fraction) {
            if (!estPlace(c)) {
                texte += c;
            } else if (rang++ < k) {
                chiffres.push_back(texte.size());
                texte += '0';
            }
        }
        fractions_.push_back(Ajoute(texte, chiffres));
    }
}

MotifMontant::Forme MotifMontant::Ajoute(const std::string& texte, const std::vector<std::size_t>& places) {
    Forme f{textes_.size(), texte.size(), places_.size(), places.size()};
    textes_ += texte;
    places_.insert(places_.end(), places.begin(), places.end());
    return f;
}

void MotifMontant::Ecrit(Montant montant, std::string& out) const {
    Ecrit(montant, out, point_ ? SeparateurDecimal() : '.');
}

void MotifMontant::Ecrit(Montant montant, std::string& out, char separateur) const {
    const std::int64_t c = montant.Centimes();
    const auto a = static_cast<std::uint64_t>(c < 0 ? -c : c);
    // |amount| rounded to the pattern's decimals, halves away from zero: its
    // whole part and its first two decimals (any further one is a zero).
    std::uint64_t entier = 0;
    char decimales[2] = {'0', '0'};
    if (decimales_ == 0) {
        entier = (a + 50) / 100;
    } else if (decimales_ == 1) {
        const std::uint64_t dixiemes = (a + 5) / 10;
        entier = dixiemes / 10;
        decimales[0] = static_cast<char>('0' + dixiemes % 10);
    } else {
        entier = a / 100;
        decimales[0] = static_cast<char>('0' + a / 10 % 10);
        decimales[1] = static_cast<char>('0' + a % 10);
    }
    const auto decimale = [&decimales](std::size_t i) { return i < 2 ? decimales[i] : '0'; };
    // The sign before the whole text; none when the rounding gives zero.
    const bool signe = c < 0 && (entier != 0 || decimales[0] != '0' || decimales[1] != '0');

    // The whole part's digits, at the end of chiffres.
    char chiffres[24];
    char* const finChiffres = chiffres + sizeof chiffres;
    char* premier = finChiffres;
    for (std::uint64_t reste = entier; reste != 0; reste /= 10) *--premier = static_cast<char>('0' + reste % 10);
    const auto n = static_cast<std::size_t>(finChiffres - premier);
    const std::size_t places = entiers_.size() - 1;
    const Forme& entiere = entiers_[std::min(n, places)];
    // The digits beyond the places stand before the leftmost one (a pattern
    // without any place shows none).
    const std::size_t devant = n > places && places > 0 ? n - places : 0;
    if (n > places) premier += n - places;

    // The "#" places at the end show no trailing zero.
    std::size_t montrees = static_cast<std::size_t>(decimales_);
    while (static_cast<std::size_t>(decimales_) - montrees < static_cast<std::size_t>(diesesFin_) && montrees > 0 &&
           decimale(montrees - 1) == '0')
        --montrees;
    const Forme* fraction = point_ ? &fractions_[montrees] : nullptr;

    // The text is written in place, its length known.
    const std::size_t base = out.size();
    out.resize(base + (signe ? 1 : 0) + entiere.longueur + devant + (fraction ? 1 + fraction->longueur : 0));
    char* p = out.data() + base;
    if (signe) *p++ = '-';
    char* const debutEntier = p;
    const char* modele = textes_.data() + entiere.debut;
    if (devant > 0) {
        std::memcpy(p, modele, gauche_);
        std::memcpy(p + gauche_, premier - devant, devant);
        std::memcpy(p + gauche_ + devant, modele + gauche_, entiere.longueur - gauche_);
    } else {
        std::memcpy(p, modele, entiere.longueur);
    }
    for (std::size_t i = 0; i < entiere.nombre; ++i) {
        const std::size_t place = places_[entiere.premiere + i];
        debutEntier[place + (place >= gauche_ ? devant : 0)] = premier[i];
    }
    p += entiere.longueur + devant;
    if (!fraction) return;
    *p++ = separateur;
    std::memcpy(p, textes_.data() + fraction->debut, fraction->longueur);
    // The places hold "0" in the pattern's text: only the first two decimals
    // may differ.
    for (std::size_t i = 0; i < std::min<std::size_t>(fraction->nombre, 2); ++i)
        p[places_[fraction->premiere + i]] = decimales[i];
}

std::string MotifMontant::Texte(std::optional<Montant> montant) const {
    std::string out;
    if (!montant) return out;
    out.reserve(1 + entiers_.back().longueur + 24 + fractions_.back().longueur);
    Ecrit(*montant, out);
    return out;
}

namespace {
// The patterns the screens write amounts in, each read once (per thread).
std::vector<std::pair<std::string, std::unique_ptr<MotifMontant>>>& MotifsLus() {
    thread_local std::vector<std::pair<std::string, std::unique_ptr<MotifMontant>>> lus;
    return lus;
}
const MotifMontant& MotifLu(const std::string& pattern) {
    auto& lus = MotifsLus();
    for (const auto& [texte, motif] : lus)
        if (texte == pattern) return *motif;
    constexpr std::size_t kGardes = 16;
    if (lus.size() == kGardes) lus.erase(lus.begin());
    return *lus.emplace_back(pattern, std::make_unique<MotifMontant>(pattern)).second;
}
}  // namespace

void OublieMotifsLus() { MotifsLus().clear(); }

std::string FormatPattern(std::optional<Montant> montant, const std::string& pattern) {
    return montant ? MotifLu(pattern).Texte(montant) : std::string();
}

std::string FormatMontant(std::optional<Montant> montant, const std::string& suffix) {
    if (!montant) return {};
    char texte[kLongueurMontantEcrans];
    char* const fin = texte + sizeof texte;
    const char* debut = EcritMontantEcrans(*montant, fin, SeparateurDecimal());
    const auto n = static_cast<std::size_t>(fin - debut);
    std::string out;
    out.reserve(n + suffix.size());
    return out.append(debut, n).append(suffix);
}

char* EcritMontantEcrans(Montant montant, char* fin, char separateur) {
    const std::int64_t c = montant.Centimes();
    auto a = static_cast<std::uint64_t>(c < 0 ? -c : c);
    // Written from the right: the decimals, the separator, the whole part by
    // groups of three digits with a blank left of each group that more digits
    // follow, the leftmost group's digits alone (at least one), then the
    // blanks of the groups no digit reaches.
    char* p = fin;
    const auto centimes = static_cast<unsigned>(a % 100);
    *--p = static_cast<char>('0' + centimes % 10);
    *--p = static_cast<char>('0' + centimes / 10);
    *--p = separateur;
    a /= 100;
    int blancs = 3;  // the pattern's: the 12 digits of the range reach all of them
    for (;;) {
        auto groupe = static_cast<unsigned>(a % 1000);
        a /= 1000;
        if (a == 0) {
            do {
                *--p = static_cast<char>('0' + groupe % 10);
                groupe /= 10;
            } while (groupe != 0);
            break;
        }
        p[-1] = static_cast<char>('0' + groupe % 10);
        p[-2] = static_cast<char>('0' + groupe / 10 % 10);
        p[-3] = static_cast<char>('0' + groupe / 100);
        p[-4] = ' ';
        p -= 4;
        --blancs;
    }
    for (; blancs > 0; --blancs) *--p = ' ';
    if (c < 0) *--p = '-';
    return p;
}

std::optional<Montant> EnFrancs(Montant solde, bool francais) {
    return francais ? solde.FoisFraction(655957, 100000) : solde.FoisFraction(152449, 100000);
}

}  // namespace quenza
