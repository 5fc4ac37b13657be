// The grid's cell store (FlexGrid::Cellules), private to the grid.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/memoire/CopieCourte.h"
#include "base/memoire/Memoire.h"
#include "desktop/ui/FlexGrid.h"

namespace ui {

// The Qt alignment of a cell's alignment code.
inline Qt::Alignment toQt(int alignment) {
    switch (alignment) {
        case FlexGrid::Centre: return Qt::AlignCenter;
        case FlexGrid::Right: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The grid's cells: per row, the cells set in it, in column order, side by
// side in one store, their texts one after the other in large pieces of text;
// a row where nothing was set holds nothing. A fill thus allocates no object
// per cell: the store takes room for the cells of the rows the grid is given
// at once, and each new piece of text is at least as large as those before it
// together, so it holds as much again without copying what is stored. A text
// is copied into the current piece, and made into a string again only when the
// view asks for it, for the rows it shows. The view hears of the changes at
// once per fill: a new shape (rows, columns, cells emptied) as a reset, texts
// written into the shape it knows as one change of the rows written.
class FlexGrid::Cellules : public QAbstractTableModel {
public:
    // A cell takes 16 bytes: a year's grid holds hundreds of thousands of
    // them. The colour of its text, which few cells have, is kept apart.
    struct Cellule {
        int colonne = 0;
        // The text: the byte it starts at in its piece, its length in
        // characters (in bytes for a text kept in UTF-8), its leading blanks
        // included, the piece.
        int debut = 0;
        int longueur = 0;
        std::uint16_t morceau = 0;
        std::int8_t alignement = FlexGrid::Left;  // a FlexGrid::Alignment
        bool colore : 1 = false;  // the text has a colour of its own (couleur)
        bool large : 1 = false;  // the text is kept in 16 bits a character, else in 8 (Latin-1)
        bool utf8 : 1 = false;   // the text is kept in UTF-8 as given, its length in bytes
        // The blanks the text starts with, up to kRetraitMax, kept as this
        // count: the year's rows are indented by blanks.
        std::uint8_t retrait : 5 = 0;
    };
    static_assert(sizeof(Cellule) == 16);

    // A text given in UTF-8, in two parts that follow each other.
    struct Utf8 {
        std::string_view octets, suite;
        std::size_t size() const { return octets.size() + suite.size(); }
    };

    explicit Cellules(FlexGrid* grille) : QAbstractTableModel(grille) {}

    int lignes() const { return static_cast<int>(lignes_.size()); }
    int colonnes() const { return colonnes_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : lignes(); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : colonnes_;
    }

    const Cellule* trouve(int r, int c) const {
        if (r < 0 || c < 0 || r >= lignes() || c >= colonnes_) return nullptr;
        const Ligne& ligne = lignes_[static_cast<std::size_t>(r)];
        for (int i = ligne.debut; i < ligne.debut + ligne.nombre; ++i)
            if (cellules_[static_cast<std::size_t>(i)].colonne == c) return &cellules_[static_cast<std::size_t>(i)];
        return nullptr;
    }
    QString texte(const Cellule& x) const {
        if (x.longueur == 0) return QString();
        const int n = x.longueur - x.retrait;
        if (n == 0) return QString(x.retrait, QLatin1Char(' '));
        const char* octets = morceaux_[static_cast<std::size_t>(x.morceau)].octets.get() + x.debut;
        QString texte = x.utf8 ? QString::fromUtf8(octets, n)
                        : x.large ? QString(reinterpret_cast<const QChar*>(octets), n)
                                  : QString::fromLatin1(octets, n);
        if (x.retrait > 0) texte.prepend(QString(x.retrait, QLatin1Char(' ')));
        return texte;
    }

    // The colour of the text of cell (r, c), 0x00BBGGRR, for a cell set
    // colore; the colour given last to that place.
    int couleur(int r, int c) const {
        const auto trouvee = couleurs_.find(Cle(r, c));
        return trouvee == couleurs_.end() ? 0 : trouvee->second;
    }
    void setCouleur(int r, int c, int couleur) {
        Cellule& x = cellule(r, c);
        x.colore = true;
        couleurs_[Cle(r, c)] = couleur;
    }

    // The cells of a row: places cells of cellules_ from debut, the first
    // nombre of them set.
    struct Ligne {
        int debut = 0;
        int nombre = 0;
        int places = 0;
    };

    // The cell (r, c), made empty when it was never set; (r, c) lies in the
    // grid. The reference holds until the next cell is made. Written out in
    // each write of a cell: a month's fill writes thousands of them.
    [[gnu::always_inline]] Cellule& cellule(int r, int c) {
        Ligne& ligne = lignes_[static_cast<std::size_t>(r)];
        // A fill row by row, in column order, each cell new: the row written
        // last takes it at the store's end, in the room set aside for it.
        if (ligne.nombre == ligne.places && ligne.nombre > 0 && cellules_.size() < cellules_.capacity() &&
            static_cast<std::size_t>(ligne.debut + ligne.places) == cellules_.size() && cellules_.back().colonne < c)
            return ajouteEnFin(ligne, c);
        return celluleAilleurs(ligne, c);
    }
    // Writes the texts of cells 0, 1... of row r, a row where nothing was
    // set, next to each other at the store's end, their texts side by side
    // in one room; false, with nothing written, when there is no cell to
    // write, the row holds cells or the store has no room set aside for them.
    bool ecritLigneNeuve(int r, std::span<const FlexGrid::TexteCellule> textes) {
        Ligne& ligne = lignes_[static_cast<std::size_t>(r)];
        const std::size_t n = std::min(textes.size(), static_cast<std::size_t>(colonnes_));
        if (n == 0 || ligne.places != 0 || cellules_.capacity() - cellules_.size() < n) return false;
        std::size_t octets = 0;
        for (std::size_t c = 0; c < n; ++c) octets += textes[c].debut.size() + textes[c].suite.size();
        ligne.debut = static_cast<int>(cellules_.size());
        ligne.nombre = ligne.places = static_cast<int>(n);
        prises_ += n;
        cellules_.resize(cellules_.size() + n);
        Cellule* x = cellules_.data() + ligne.debut;
        Cellule emplacement;
        char rien = 0;  // where texts that are all empty go
        char* vers = octets > 0 ? Place(morceaux_, emplacement, octets) : &rien;
        for (std::size_t c = 0; c < n; ++c, ++x) {
            const Utf8 texte{textes[c].debut, textes[c].suite};
            x->colonne = static_cast<int>(c);
            x->alignement = static_cast<std::int8_t>(textes[c].alignement);
            x->longueur = static_cast<int>(texte.size());
            x->morceau = emplacement.morceau;
            x->debut = emplacement.debut;
            x->utf8 = !CopieAscii(vers, texte);
            vers += texte.size();
            emplacement.debut += x->longueur;
        }
        stockes_ += octets;
        vivant_ += octets;
        return true;
    }
    template <typename Texte>
    void setTexte(Cellule& x, const Texte& texte) {
        vivant_ -= Octets(x);
        stockes_ += Range(morceaux_, x, texte);
        vivant_ += Octets(x);
    }
    void ecrite(int r) {
        premiere_ = std::min(premiere_, r);
        derniere_ = std::max(derniere_, r);
        if (stockes_ > 2 * vivant_ + kReste || cellules_.size() > 2 * prises_ + kReste) [[unlikely]]
            compacte();
        if (!annonce_) [[unlikely]]
            previent();
    }

private:
    // The new cell (of column c) of the row that ends the store, at its end.
    [[gnu::always_inline]] Cellule& ajouteEnFin(Ligne& ligne, int c) {
        Cellule& nouvelle = cellules_.emplace_back();
        nouvelle.colonne = c;
        ++ligne.nombre;
        ++ligne.places;
        ++prises_;
        return nouvelle;
    }
    [[gnu::noinline]] Cellule& celluleAilleurs(Ligne& ligne, int c) {
        // A row that holds no place yet starts at the store's end; the row
        // written last, in column order, grows there.
        if (ligne.places == 0) ligne.debut = static_cast<int>(cellules_.size());
        if (ligne.nombre == ligne.places && static_cast<std::size_t>(ligne.debut + ligne.places) == cellules_.size() &&
            (ligne.nombre == 0 || cellules_.back().colonne < c))
            return ajouteEnFin(ligne, c);
        const int fin = ligne.debut + ligne.nombre;
        // A row written in column order takes its new cell at its end.
        int place = fin;
        if (ligne.nombre > 0 && cellules_[static_cast<std::size_t>(fin - 1)].colonne >= c) {
            place = ligne.debut;
            while (cellules_[static_cast<std::size_t>(place)].colonne < c) ++place;
            if (cellules_[static_cast<std::size_t>(place)].colonne == c) return cellules_[static_cast<std::size_t>(place)];
        }
        if (ligne.nombre == ligne.places) {
            if (static_cast<std::size_t>(ligne.debut + ligne.places) == cellules_.size()) {
                // The row written last grows where it stands: a fill row by row packs its cells.
                cellules_.emplace_back();
            } else {
                // The row moves to the end of the store.
                const auto debut = static_cast<int>(cellules_.size());
                cellules_.resize(cellules_.size() + static_cast<std::size_t>(ligne.nombre) + 1);
                std::copy_n(cellules_.begin() + ligne.debut, ligne.nombre, cellules_.begin() + debut);
                prises_ -= static_cast<std::size_t>(ligne.places);
                prises_ += static_cast<std::size_t>(ligne.nombre);
                place += debut - ligne.debut;
                ligne.debut = debut;
                ligne.places = ligne.nombre;
            }
            ++ligne.places;
            ++prises_;
        }
        if (place < ligne.debut + ligne.nombre) {
            const auto debut = cellules_.begin() + ligne.debut;
            std::copy_backward(debut + (place - ligne.debut), debut + ligne.nombre, debut + ligne.nombre + 1);
        }
        ++ligne.nombre;
        Cellule& nouvelle = cellules_[static_cast<std::size_t>(place)];
        nouvelle = Cellule();
        nouvelle.colonne = c;
        return nouvelle;
    }

public:

    void setLignes(int n) {
        if (n == lignes()) return;
        // Room for the cells of every row, once; a grid grown row by row
        // doubles its room.
        if (n > lignes()) {
            const std::size_t voulues = static_cast<std::size_t>(n) * static_cast<std::size_t>(std::max(colonnes_, 1));
            if (voulues > cellules_.capacity()) cellules_.reserve(std::max(voulues, 2 * cellules_.capacity()));
        }
        for (std::size_t r = static_cast<std::size_t>(n); r < lignes_.size(); ++r) oublie(lignes_[r], 0);
        lignes_.resize(static_cast<std::size_t>(n));
        if (n == 0) {
            cellules_.clear();
            couleurs_.clear();
            morceaux_.clear();
            stockes_ = 0;
        }
        forme_ = true;
        previent();
    }
    void reserveLignes(int n) {
        const auto lignes = static_cast<std::size_t>(n);
        if (lignes > lignes_.capacity()) lignes_.reserve(lignes);
        const std::size_t voulues = lignes * static_cast<std::size_t>(std::max(colonnes_, 1));
        if (voulues > cellules_.capacity()) cellules_.reserve(voulues);
    }
    void setColonnes(int n) {
        if (n == colonnes_) return;
        colonnes_ = n;
        for (auto& ligne : lignes_) oublie(ligne, n);
        forme_ = true;
        // Told at once: the column widths are set on the columns the view knows.
        signale();
    }
    void videTextes() {
        for (Cellule& x : cellules_) {
            x.longueur = 0;
            x.retrait = 0;
        }
        morceaux_.clear();
        stockes_ = 0;
        vivant_ = 0;
        forme_ = true;
        previent();
    }
    void setGras(const QFont& police) {
        gras_ = police;
        gras_.setBold(true);
    }
    const QFont& gras() const { return gras_; }

    // Per column, the width its heading and the texts shown since the grid
    // took its shape need (FlexGrid::titreLisible), and whether the columns
    // are being fitted.
    std::vector<int> besoins;
    // Per row, whether its texts are counted in besoins: a row is measured
    // once, until it is written again or the columns' needs start over.
    std::vector<char> mesurees;
    // The needs start over: the grid's shape, its font or a column's width changed.
    void oublieBesoins(int colonnes) {
        besoins.assign(static_cast<std::size_t>(colonnes), 0);
        mesurees.clear();
    }
    bool ajustement = false;

    bool enAttente() const { return forme_ || derniere_ >= 0; }
    // Tells the view what changed since it last heard.
    void signale() {
        if (forme_) {
            forme_ = false;
            premiere_ = INT_MAX;
            derniere_ = -1;
            beginResetModel();
            endResetModel();
        } else if (derniere_ >= 0) {
            const int premiere = premiere_, derniere = std::min(derniere_, lignes() - 1);
            premiere_ = INT_MAX;
            derniere_ = -1;
            if (premiere <= derniere && colonnes_ > 0)
                emit dataChanged(index(premiere, 0), index(derniere, colonnes_ - 1));
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const Cellule* x = trouve(index.row(), index.column());
        if (!x) return QVariant();
        switch (role) {
            case Qt::DisplayRole: return texte(*x);
            case Qt::TextAlignmentRole: return static_cast<int>(toQt(x->alignement));
            case Qt::ForegroundRole: {
                if (!x->colore) return QVariant();
                // The value is 0x00BBGGRR: 255 is pure red.
                const int valeur = couleur(index.row(), index.column());
                return QVariant(QColor(valeur & 0xff, (valeur >> 8) & 0xff, (valeur >> 16) & 0xff));
            }
            case Qt::BackgroundRole: return index.row() == 0 ? QVariant(QColor(0xd4, 0xd0, 0xc8)) : QVariant();
            case Qt::FontRole: return index.row() == 0 ? QVariant(gras_) : QVariant();
            default: return QVariant();
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    // The view hears of the changes at the next turn of the event loop, once;
    // the view of a hidden grid, as the grid is shown (FlexGrid::event).
    void previent() {
        if (annonce_) return;
        annonce_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                annonce_ = false;
                if (const auto* grille = qobject_cast<const QWidget*>(parent()); grille && grille->isHidden()) return;
                signale();
            },
            Qt::QueuedConnection);
    }

    // Forgets the cells of a row from column n on.
    void oublie(Ligne& ligne, int n) {
        int garde = 0;
        for (int i = ligne.debut; i < ligne.debut + ligne.nombre; ++i) {
            const Cellule& x = cellules_[static_cast<std::size_t>(i)];
            if (x.colonne < n) ++garde;
            else vivant_ -= Octets(x);
        }
        ligne.nombre = garde;
        if (n == 0) {
            prises_ -= static_cast<std::size_t>(ligne.places);
            ligne = Ligne();
        }
    }
    // Packs the rows and their texts once most of the store is left over
    // from cells rewritten or forgotten.
    void compacte() {
        std::vector<Cellule, memoire::GrandeMemoire<Cellule>> cellules;
        cellules.reserve(std::max(prises_, cellules_.capacity() / 2));
        std::vector<Morceau> morceaux;
        for (Ligne& ligne : lignes_) {
            const int debut = static_cast<int>(cellules.size());
            for (int i = ligne.debut; i < ligne.debut + ligne.nombre; ++i) {
                Cellule x = cellules_[static_cast<std::size_t>(i)];
                if (Octets(x) > 0) {
                    const char* octets = morceaux_[static_cast<std::size_t>(x.morceau)].octets.get() + x.debut;
                    std::copy_n(octets, Octets(x), Place(morceaux, x, Octets(x)));
                }
                cellules.push_back(x);
            }
            ligne.debut = debut;
            ligne.places = ligne.nombre;
        }
        prises_ = cellules.size();
        stockes_ = vivant_;
        cellules_ = std::move(cellules);
        morceaux_ = std::move(morceaux);
    }
    // The bytes the text of cell x takes in its piece.
    static std::size_t Octets(const Cellule& x) {
        return static_cast<std::size_t>(x.longueur - x.retrait) * (x.large ? 2 : 1);
    }
    // A piece of text: its bytes, left unset until a text is copied in.
    struct Rend {
        std::size_t taille = 0;
        void operator()(char* octets) const { memoire::GrandeMemoire<char>().deallocate(octets, taille); }
    };
    struct Morceau {
        std::unique_ptr<char[], Rend> octets;
        std::size_t taille = 0;
        std::size_t capacite = 0;
    };
    // Room for the n bytes of cell x's text (x.large and x.longueur set) in
    // the last piece, or in a new one when they do not fit, as large as the
    // pieces before it together; 16-bit texts start on an even byte. Written
    // out in each write of a cell, the new piece apart.
    [[gnu::always_inline]] static char* Place(std::vector<Morceau>& morceaux, Cellule& x, std::size_t n) {
        const std::size_t besoin = n + (x.large ? 1 : 0);
        if (morceaux.empty() || morceaux.back().capacite - morceaux.back().taille < besoin) [[unlikely]]
            NouveauMorceau(morceaux, besoin);
        Morceau& morceau = morceaux.back();
        if (x.large && morceau.taille % 2 != 0) morceau.octets[morceau.taille++] = '\0';
        x.morceau = static_cast<std::uint16_t>(morceaux.size() - 1);
        x.debut = static_cast<int>(morceau.taille);
        morceau.taille += n;
        return morceau.octets.get() + x.debut;
    }
    [[gnu::noinline]] static void NouveauMorceau(std::vector<Morceau>& morceaux, std::size_t besoin) {
        std::size_t avant = 0;
        for (const Morceau& m : morceaux) avant += m.capacite;
        std::size_t capacite = std::max({kMorceau, besoin, std::min(avant, kMorceauMax)});
        // A piece on huge pages of its own takes them whole: the system backs
        // the last one whole at its first write.
        if (capacite >= memoire::GrandeMemoire<char>::kSeuil) capacite = memoire::EnPagesGrandes(capacite);
        morceaux.push_back(
            {std::unique_ptr<char[], Rend>(memoire::GrandeMemoire<char>().allocate(capacite), Rend{capacite}), 0, capacite});
    }
    // Puts the text of cell x in the pieces, in 8 bits a character when
    // Latin-1 holds it; returns the bytes it takes.
    static std::size_t Range(std::vector<Morceau>& morceaux, Cellule& x, const QString& texte) {
        x.longueur = static_cast<int>(texte.size());
        x.utf8 = false;
        x.retrait = 0;
        if (texte.isEmpty()) return 0;
        x.large = std::any_of(texte.begin(), texte.end(), [](QChar c) { return c.unicode() > 0xff; });
        char* octets = Place(morceaux, x, Octets(x));
        if (x.large)
            std::memcpy(octets, texte.constData(), Octets(x));
        else
            for (QChar c : texte) *octets++ = static_cast<char>(c.unicode());
        return Octets(x);
    }
    // A text in UTF-8 is kept as it stands (read as Latin-1 when it is plain
    // ASCII), but for the blanks it starts with, counted; returns the bytes
    // it takes.
    static std::size_t Range(std::vector<Morceau>& morceaux, Cellule& x, Utf8 texte) {
        const std::size_t n = texte.size();
        x.longueur = static_cast<int>(n);
        x.large = false;
        x.utf8 = false;
        x.retrait = 0;
        if (n == 0) return 0;
        const std::size_t retrait = Blancs(texte);
        x.retrait = static_cast<std::uint8_t>(retrait);
        if (retrait == n) return 0;
        texte = Apres(texte, retrait);
        char* vers = Place(morceaux, x, n - retrait);
        x.utf8 = !CopieAscii(vers, texte);
        return n - retrait;
    }
    // The blanks a text starts with, up to kRetraitMax.
    static std::size_t Blancs(Utf8 texte) {
        std::size_t i = 0;
        while (i < kRetraitMax && i < texte.octets.size() && texte.octets[i] == ' ') ++i;
        if (i < texte.octets.size()) return i;
        while (i < kRetraitMax && i - texte.octets.size() < texte.suite.size() &&
               texte.suite[i - texte.octets.size()] == ' ')
            ++i;
        return i;
    }
    // The text without its first n bytes.
    static Utf8 Apres(Utf8 texte, std::size_t n) {
        if (n <= texte.octets.size()) return {texte.octets.substr(n), texte.suite};
        return {{}, texte.suite.substr(n - texte.octets.size())};
    }
    // Copies a text given in two parts and tells whether it is plain ASCII,
    // each byte read once.
    static bool CopieAscii(char* vers, Utf8 texte) {
        const std::uint64_t hauts = CopieOu(vers, texte.octets) | CopieOu(vers + texte.octets.size(), texte.suite);
        return (hauts & 0x8080808080808080u) == 0;
    }
    // Copies the bytes, eight at a time, and gives them or-ed together: a
    // byte above 127 sets a high bit of one of the result's bytes.
    [[gnu::always_inline]] static std::uint64_t CopieOu(char* vers, std::string_view octets) {
        const std::size_t n = octets.size();
        const char* de = octets.data();
        if (n >= 8) {
            std::uint64_t ou = 0, mot;
            for (std::size_t i = 0; i + 8 <= n; i += 8) {
                std::memcpy(&mot, de + i, 8);
                std::memcpy(vers + i, &mot, 8);
                ou |= mot;
            }
            // The last eight bytes, which may overlap those copied.
            std::memcpy(&mot, de + n - 8, 8);
            std::memcpy(vers + n - 8, &mot, 8);
            return ou | mot;
        }
        if (n >= 4) return memoire::CopieBouts<std::uint32_t>(vers, de, n);
        std::uint64_t ou = 0;
        for (std::size_t i = 0; i < n; ++i) {
            vers[i] = de[i];
            ou |= static_cast<unsigned char>(de[i]);
        }
        return ou;
    }
    static constexpr std::size_t kRetraitMax = 31;  // what Cellule::retrait holds
    static constexpr std::size_t kReste = 4096;
    static constexpr std::size_t kMorceau = 32768;
    static constexpr std::size_t kMorceauMax = 4 << 20;

    std::vector<Ligne, memoire::GrandeMemoire<Ligne>> lignes_;
    std::vector<Cellule, memoire::GrandeMemoire<Cellule>> cellules_;
    std::size_t prises_ = 0;  // the places the rows hold in cellules_
    std::vector<Morceau> morceaux_;
    // The colours of the cells set colore, by place: a cell made anew is not
    // colore, and its place's colour, if any, is left over until set again.
    static std::uint64_t Cle(int r, int c) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(r)) << 32 | static_cast<std::uint32_t>(c);
    }
    std::unordered_map<std::uint64_t, int> couleurs_;
    std::size_t stockes_ = 0;  // the bytes the pieces hold
    std::size_t vivant_ = 0;   // those of them that cells show
    int colonnes_ = 0;
    QFont gras_;
    bool forme_ = false;
    int premiere_ = INT_MAX;
    int derniere_ = -1;
    bool annonce_ = false;
};

}  // namespace ui
