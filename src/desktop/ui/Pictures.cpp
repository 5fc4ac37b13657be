#include "desktop/ui/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QSettings>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QStandardPaths>
#include <QStringList>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ui::Pictures {

namespace {

// The picture of each action the toolbars offer, by the name the screens give
// it (upper case, without accents), as the icon theme names it.
const std::map<QString, const char*>& ImagesDuTheme() {
    static const std::map<QString, const char*> images{
        // Leaving, going back and on.
        {"QUITTER", "application-exit"}, {"QUITER", "application-exit"}, {"RETOUR", "go-previous"},
        {"SUITE", "go-next"}, {"SUIVANT", "go-next"},
        // Storing, starting again, creating, erasing.
        {"ENREGISTRER", "document-save"}, {"ENREGISTRE", "document-save"}, {"ENREGISTREZ", "document-save"},
        {"VALIDEZ", "document-save"}, {"REPRENDRE", "edit-undo"}, {"REFAIRE", "edit-undo"},
        {"CREER", "document-new"}, {"SUPPRIMER", "edit-delete"}, {"IMPRIMER", "document-print"},
        // Help, language, password, accounts.
        {"AIDE", "help-browser"}, {"LANGUE", "preferences-desktop-locale"}, {"PASSE", "dialog-password"},
        {"COMPTE", "system-users"}, {"OSTREL", "web-browser"},
        // The month and its screens.
        {"MOIS", "x-office-calendar"}, {"CONSULTER", "document-open"}, {"DOUZE", "x-office-spreadsheet"},
        {"RUBRIQUE", "document-properties"}, {"FRANCS", "accessories-calculator"},
        {"CONVERTISSEUR", "accessories-calculator"}, {"COMPTEENCOURS", "x-office-spreadsheet"},
        {"THEME", "edit-find"}, {"LIRERUBRIQUES", "x-office-address-book"}, {"BANQUEUN", "mail-send-receive"},
        {"ENREGISUN", "list-add"}, {"PREVISION", "appointment-new"}, {"MODIFCHEQUE", "accessories-text-editor"},
        {"MOUVEMENT", "go-jump"}, {"RESERVE", "emblem-package"},
        // Backup, restore, cleaning.
        {"SAUVEGARDE", "drive-removable-media"}, {"RESTAURER", "document-revert"}, {"NETTOIE", "edit-clear"},
        // Direct debits and forecasts.
        {"PRELEVEMENT", "view-refresh"}, {"CREER PREVISION", "document-new"}, {"VOIR PREVISION", "x-office-spreadsheet"},
        {"MODIF PREVISION", "accessories-text-editor"}, {"CREER UN PRELEVEMENT", "document-new"},
        {"VOIR UN PRELEVEMENT", "x-office-spreadsheet"}, {"MODIF D'UN PRELEVEMENT", "accessories-text-editor"},
        // The twelve months.
        {"TOTAL", "accessories-calculator"}, {"RUBRIQUES", "x-office-address-book"},
        // The search by theme.
        {"PAR NUMERO", "edit-find"}, {"PAR DATE", "x-office-calendar"}, {"PAR INTITULE", "insert-text"},
        {"PAR MONTANT", "accessories-calculator"},
    };
    return images;
}

QString SansAccents(const QString& texte) {
    QString sortie;
    for (const QChar c : texte.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) sortie += c;
    return sortie;
}

}  // namespace

const char* const kThemeIcones = "Adwaita";

QString themeIconName(const QString& name) {
    const auto& images = ImagesDuTheme();
    const auto it = images.find(SansAccents(name.trimmed().toUpper()));
    return it == images.end() ? QString() : QString::fromLatin1(it->second);
}

namespace {

// The size the toolbars take the theme's pictures at, reduced from there.
constexpr int kTailleTheme = 96;

// A folder of the theme, as its index describes it.
struct DossierTheme {
    QString chemin;
    int taille = 0, echelle = 1, minimum = 0, maximum = 0, seuil = 2;
    QString type;
    // Holds the pictures of that size (as QIcon tells them).
    bool aLaTaille(int t) const {
        if (echelle != 1) return false;
        if (type == QLatin1String("Fixed")) return taille == t;
        if (type == QLatin1String("Scalable")) return t >= minimum && t <= maximum;
        return t >= taille - seuil && t <= taille + seuil;
    }
};

// What the theme's pictures are read with, taken from the application once:
// where the theme lies and the forms a picture is held in (QPixmap::fromImage).
struct Contexte {
    QStringList dossiers;  // the theme's folder under each search path
    QString index;         // its index (the first found)
    QImage::Format transparente = QImage::Format_ARGB32_Premultiplied, opaque = QImage::Format_RGB32;
};

bool PixelTransparent(const QImage& image) {
    if (!image.hasAlphaChannel()) return false;
    if (image.format() == QImage::Format_Indexed8) {
        for (const QRgb c : image.colorTable())
            if (qAlpha(c) != 255) return true;
        return false;
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(ligne[x]) != 255) return true;
    }
    return false;
}

// An image in the form a pixmap made from it holds it in.
QImage CommeUnePixmap(QImage image, const Contexte& c) {
    QImage::Format forme;
    if (image.depth() == 1) forme = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    else forme = PixelTransparent(image) ? c.transparente : c.opaque;
    if (forme == QImage::Format_RGB32 &&
        (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied)) {
        image.reinterpretAsFormat(QImage::Format_RGB32);
        return image;
    }
    return image.convertToFormat(forme);
}

// The theme's picture named `nom` at kTailleTheme, read from the file QIcon
// takes and reduced as QIcon reduces it; null when that file is not certain
// (no file or several of that size: QIcon then chooses among them).
QImage ImageDuTheme(const QString& nom, const Contexte& c, const std::vector<DossierTheme>& dossiers) {
    QString fichier;
    for (const QString& racine : c.dossiers)
        for (const DossierTheme& d : dossiers) {
            if (!d.aLaTaille(kTailleTheme)) continue;
            const QString f = racine + '/' + d.chemin + '/' + nom + QLatin1String(".png");
            if (!QFileInfo::exists(f)) continue;
            if (!fichier.isEmpty()) return QImage();
            fichier = f;
        }
    if (fichier.isEmpty()) return QImage();
    QImageReader lecteur(fichier);
    QImage image = lecteur.read();
    if (image.isNull()) return QImage();
    image = CommeUnePixmap(std::move(image), c);
    QSize taille = image.size();
    if (taille.width() > kTailleTheme || taille.height() > kTailleTheme)
        taille.scale(kTailleTheme, kTailleTheme, Qt::KeepAspectRatio);
    if (taille != image.size()) image = CommeUnePixmap(image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), c);
    return image;
}

std::vector<DossierTheme> DossiersDuTheme(const QString& index) {
    std::vector<DossierTheme> dossiers;
    if (index.isEmpty()) return dossiers;
    QSettings lu(index, QSettings::IniFormat);
    for (const QString& cle : lu.allKeys()) {
        if (!cle.endsWith(QLatin1String("/Size"))) continue;
        DossierTheme d;
        d.taille = lu.value(cle).toInt();
        if (d.taille == 0) continue;
        d.chemin = cle.left(cle.size() - 5);
        d.type = lu.value(d.chemin + "/Type").toString();
        d.seuil = lu.value(d.chemin + "/Threshold", 2).toInt();
        d.minimum = lu.value(d.chemin + "/MinSize", d.taille).toInt();
        d.maximum = lu.value(d.chemin + "/MaxSize", d.taille).toInt();
        d.echelle = lu.value(d.chemin + "/Scale", 1).toInt();
        dossiers.push_back(d);
    }
    return dossiers;
}

// The theme's pictures of the toolbars read ahead, away from the screens:
// decoding the theme's largest files was most of a toolbar's first opening.
// Started by the first toolbar; a picture not read yet when a toolbar asks
// for it is read there, as before.
class LectureAvance {
public:
    static LectureAvance& instance() {
        static LectureAvance lecture;
        return lecture;
    }
    void commence(const Contexte& contexte, const QStringList& noms) {
        std::lock_guard garde(mutex_);
        if (travail_.valid()) return;
        // Over before the application ends: its image readers go with it.
        qAddPostRoutine([] { LectureAvance::instance().arrete(); });
        travail_ = std::async(std::launch::async, [this, contexte, noms] {
            const auto dossiers = DossiersDuTheme(contexte.index);
            for (const QString& nom : noms) {
                {
                    std::lock_guard garde(mutex_);
                    if (arret_) return;
                    if (!prises_.insert(nom).second) continue;  // read by a toolbar already
                }
                QImage image = ImageDuTheme(nom, contexte, dossiers);
                std::lock_guard garde(mutex_);
                pretes_[nom] = std::move(image);
            }
        });
    }
    // The picture read ahead for `nom`, handed once; null when it is not read
    // (the caller reads it then, and the reading ahead leaves it).
    QImage prend(const QString& nom) {
        std::lock_guard garde(mutex_);
        const auto it = pretes_.find(nom);
        if (it == pretes_.end()) {
            prises_.insert(nom);
            return QImage();
        }
        QImage image = std::move(it->second);
        pretes_.erase(it);
        return image;
    }
    void arrete() {
        std::future<void> travail;
        {
            std::lock_guard garde(mutex_);
            arret_ = true;
            travail = std::move(travail_);
        }
        if (travail.valid()) travail.wait();
    }

private:
    std::mutex mutex_;
    std::future<void> travail_;
    bool arret_ = false;
    std::set<QString> prises_;
    std::map<QString, QImage> pretes_;
};

Contexte ContexteDuTheme() {
    Contexte c;
    for (const QString& chemin : QIcon::themeSearchPaths()) {
        const QString dossier = QDir(chemin).path() + '/' + QIcon::themeName();
        if (!QFileInfo(dossier).isDir()) continue;
        c.dossiers << dossier;
        if (c.index.isEmpty() && QFileInfo::exists(dossier + "/index.theme")) c.index = dossier + "/index.theme";
    }
    QImage transparente(1, 1, QImage::Format_ARGB32), opaque(1, 1, QImage::Format_ARGB32);
    transparente.fill(Qt::transparent);
    opaque.fill(Qt::black);
    c.transparente = QPixmap::fromImage(transparente).toImage().format();
    c.opaque = QPixmap::fromImage(opaque).toImage().format();
    return c;
}

// The theme's pictures are read ahead where QIcon takes them at their size in
// pixels: on a screen of more pixels to the point it takes larger ones.
bool LectureSimple() { return !(qGuiApp->devicePixelRatio() > 1.0); }

// The program's own choice of theme, whatever the desktop (or its absence
// in a test) says, so that the pictures are the same everywhere; then the
// reading ahead of its pictures.
void ChoisitLeTheme() {
    static const bool choisi = [] {
        // The desktop's icon folders, which a session without a desktop (or
        // the offscreen platform) does not list.
        QStringList chemins = QIcon::themeSearchPaths();
        for (const QString& dossier :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
            if (!chemins.contains(dossier)) chemins << dossier;
        QIcon::setThemeSearchPaths(chemins);
        QIcon::setThemeName(QString::fromLatin1(kThemeIcones));
        QStringList noms;
        for (const auto& [action, nom] : ImagesDuTheme())
            if (!noms.contains(QLatin1String(nom))) noms << QLatin1String(nom);
        if (LectureSimple()) LectureAvance::instance().commence(ContexteDuTheme(), noms);
        return true;
    }();
    (void)choisi;
}

}  // namespace

QImage themePicture(const QString& themeName) {
    ChoisitLeTheme();
    const Contexte c = ContexteDuTheme();
    return ImageDuTheme(themeName, c, DossiersDuTheme(c.index));
}

namespace {
// Each picture is read once a run: the same icon every time also lets Qt
// keep its reduction to the bar's size from one screen to the next. By the
// action's name (toolbarIcon) and by the theme's name of the picture.
QHash<QString, QIcon>& IconesFaites() {
    static QHash<QString, QIcon> faites;
    return faites;
}
QHash<QString, QIcon>& IconesDuTheme() {
    static QHash<QString, QIcon> faites;
    return faites;
}
// The reductions of pictures to their boxes, the last few made.
struct Reduction {
    QImage source, reduite;
};
std::vector<Reduction>& Reductions() {
    static std::vector<Reduction> faites;
    return faites;
}
// The logo but its letter, for each size drawn.
QString CleLogo(int size) { return QStringLiteral("quenza-logo-%1").arg(size); }
std::set<int>& TaillesDuLogo() {
    static std::set<int> tailles;
    return tailles;
}
}  // namespace

void oublieIcones() {
    IconesFaites().clear();
    IconesDuTheme().clear();
    Reductions().clear();
    for (const int size : TaillesDuLogo()) QPixmapCache::remove(CleLogo(size));
    TaillesDuLogo().clear();
}

QIcon themeIcon(const QString& name) {
    ChoisitLeTheme();
    const QString nom = themeIconName(name);
    if (nom.isEmpty()) return QIcon();
    // One icon for every action the theme gives the same picture, read once a run.
    auto& faites = IconesDuTheme();
    const auto faite = faites.constFind(nom);
    if (faite != faites.constEnd()) return *faite;
    QIcon icone;
    if (QIcon::hasThemeIcon(nom)) {
        // The theme holds each picture at a few sizes, not the same ones for every
        // picture: drawn from its largest, every picture of a bar has the bar's size.
        const QImage lue = LectureSimple() ? LectureAvance::instance().prend(nom) : QImage();
        const QPixmap grande =
            lue.isNull() ? QIcon::fromTheme(nom).pixmap(QSize(kTailleTheme, kTailleTheme)) : QPixmap::fromImage(lue);
        if (!grande.isNull()) icone = QIcon(grande);
    }
    faites.insert(nom, icone);
    return icone;
}

QIcon toolbarIcon(const QString& name) {
    auto& faites = IconesFaites();
    const auto it = faites.constFind(name);
    if (it != faites.constEnd()) return *it;
    QIcon icone = themeIcon(name);
    if (icone.isNull()) icone = drawnIcon(name);
    faites.insert(name, icone);
    return icone;
}

QIcon drawnIcon(const QString& name) {
    const int size = 32;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const uint hash = qHash(name.trimmed().toUpper());
    const QColor colour = QColor::fromHsv(static_cast<int>(hash % 360), 150, 200);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), 6, 6);
    QFont f("Liberation Sans", 14, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    const QString trimmed = name.trimmed();
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, trimmed.isEmpty() ? QString("?") : trimmed.left(1).toUpper());
    return QIcon(pixmap);
}

namespace {
// The logo's coin, with the painter as the letter is drawn over it.
QRadialGradient Or(int size) {
    QRadialGradient gold(QPointF(size * 0.68, size * 0.32), size * 0.25);
    gold.setColorAt(0, QColor(255, 230, 120));
    gold.setColorAt(1, QColor(200, 150, 30));
    return gold;
}

// The logo but its letter.
QPixmap FondLogo(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // ledger
    p.setBrush(QColor(40, 80, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(size * 0.1, size * 0.2, size * 0.6, size * 0.7), size * 0.05, size * 0.05);
    p.setPen(QPen(QColor(230, 230, 240), size / 40.0));
    for (int i = 1; i <= 4; ++i) {
        const double y = size * (0.3 + 0.12 * i);
        p.drawLine(QPointF(size * 0.18, y), QPointF(size * 0.62, y));
    }
    // coin
    p.setBrush(Or(size));
    p.setPen(QPen(QColor(150, 110, 20), size / 50.0));
    p.drawEllipse(QPointF(size * 0.68, size * 0.32), size * 0.22, size * 0.22);
    return pixmap;
}

}  // namespace

QPixmap logo(int size) {
    // The ledger and the coin are drawn once per size, kept in the
    // application's cache of pictures (which bounds what it holds). The letter
    // is drawn over them at every call: its outline follows what the font
    // engine has loaded so far, and the logo stays as it was drawn whole.
    const QString cle = CleLogo(size);
    QPixmap pixmap;
    if (!QPixmapCache::find(cle, &pixmap)) {
        pixmap = FondLogo(size);
        QPixmapCache::insert(cle, pixmap);
        TaillesDuLogo().insert(size);
    }
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Or(size));
    p.setPen(QColor(120, 80, 10));
    p.setFont(QFont("Liberation Sans", std::max(6, size / 6), QFont::Bold));
    p.drawText(QRectF(size * 0.46, size * 0.10, size * 0.44, size * 0.44), Qt::AlignCenter, "Q");
    return pixmap;
}

namespace {
// A picture of four bytes a pixel reduced to exactly half its width and
// height: each pixel the mean of the four it covers, each byte's sum divided
// by four and rounded down, which is what QImage's smooth scaling gives at
// that ratio, at a fraction of its cost. Null for another form of picture.
QImage MoitieLisse(const QImage& source) {
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32_Premultiplied)
        return QImage();
    QImage moitie(source.width() / 2, source.height() / 2, source.format());
    if (moitie.isNull()) return QImage();
    const int largeur = moitie.width(), hauteur = moitie.height();
    for (int y = 0; y < hauteur; ++y) {
        const auto* haut = reinterpret_cast<const quint32*>(source.constScanLine(2 * y));
        const auto* bas = reinterpret_cast<const quint32*>(source.constScanLine(2 * y + 1));
        auto* sortie = reinterpret_cast<quint32*>(moitie.scanLine(y));
        int x = 0;
#ifdef __SSE2__
        // Two pixels at a time: the bytes of four source pixels of each line
        // widened to 16 bits, summed, each pixel's added to its neighbour's.
        const __m128i zero = _mm_setzero_si128();
        for (; x + 2 <= largeur; x += 2) {
            const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(haut + 2 * x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bas + 2 * x));
            const __m128i gauche = _mm_add_epi16(_mm_unpacklo_epi8(h, zero), _mm_unpacklo_epi8(b, zero));
            const __m128i droite = _mm_add_epi16(_mm_unpackhi_epi8(h, zero), _mm_unpackhi_epi8(b, zero));
            const __m128i sommes = _mm_add_epi16(_mm_unpacklo_epi64(gauche, droite), _mm_unpackhi_epi64(gauche, droite));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(sortie + x), _mm_packus_epi16(_mm_srli_epi16(sommes, 2), zero));
        }
#endif
        // Two bytes of each pixel summed at once in each half of a word.
        constexpr quint32 kPairs = 0x00ff00ffu;
        for (; x < largeur; ++x) {
            const quint32 a = haut[2 * x], b = haut[2 * x + 1], c = bas[2 * x], d = bas[2 * x + 1];
            const quint32 pairs = (a & kPairs) + (b & kPairs) + (c & kPairs) + (d & kPairs);
            const quint32 impairs = ((a >> 8) & kPairs) + ((b >> 8) & kPairs) + ((c >> 8) & kPairs) + ((d >> 8) & kPairs);
            sortie[x] = ((pairs >> 2) & kPairs) | (((impairs >> 2) & kPairs) << 8);
        }
    }
    moitie.setDotsPerMeterX(source.dotsPerMeterX());
    moitie.setDotsPerMeterY(source.dotsPerMeterY());
    moitie.setDevicePixelRatio(source.devicePixelRatio());
    for (const QString& cle : source.textKeys()) moitie.setText(cle, source.text(cle));
    return moitie;
}
}  // namespace

QPixmap reductionLisse(const QPixmap& picture, const QSize& size) {
    if (size * 2 == picture.size()) {
        QImage moitie = MoitieLisse(picture.toImage());
        if (!moitie.isNull()) return QPixmap::fromImage(std::move(moitie));
    }
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap reduction(const QPixmap& picture, const QSize& size) {
    if (picture.isNull() || picture.size() == size) return picture;
    // Known by their pixels: a picture drawn again at each opening is the same.
    auto& faites = Reductions();
    const QImage source = picture.toImage();
    for (const Reduction& r : faites)
        if (r.reduite.size() == size && r.source == source) return QPixmap::fromImage(r.reduite);
    // A few pictures at a few sizes: the oldest goes past that.
    constexpr std::size_t kGardees = 6;
    if (faites.size() >= kGardees) faites.erase(faites.begin());
    const QPixmap reduite = reductionLisse(picture, size);
    faites.push_back({source, reduite.toImage()});
    return reduite;
}

QPixmap background(int width, int height) {
    QPixmap pixmap(std::max(width, 1), std::max(height, 1));
    QPainter p(&pixmap);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(30, 60, 120));
    sky.setColorAt(1, QColor(120, 160, 220));
    p.fillRect(pixmap.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(255, 255, 255, 18 + i * 4));
        p.drawEllipse(QPointF(width * (0.15 + 0.15 * i), height * 0.8), width * 0.2, height * 0.25);
    }
    return pixmap;
}

}  // namespace ui::Pictures

namespace ui {

ImageReduite::ImageReduite(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

void ImageReduite::paintEvent(QPaintEvent* event) {
    const QPixmap image = pixmap();
    if (!hasScaledContents() || image.isNull()) return QLabel::paintEvent(event);
    // QLabel's own painting of a scaled picture, the reduction taken from the cache.
    QPainter painter(this);
    drawFrame(&painter);
    QRect cr = contentsRect();
    cr.adjust(margin(), margin(), -margin(), -margin());
    const qreal dpr = devicePixelRatio();
    QPixmap pix = Pictures::reduction(image, cr.size() * dpr);
    if (pix.devicePixelRatio() != dpr) pix.setDevicePixelRatio(dpr);
    if (!isEnabled()) {
        QStyleOption opt;
        opt.initFrom(this);
        pix = style()->generatedIconPixmap(QIcon::Disabled, pix, &opt);
    }
    style()->drawItemPixmap(&painter, cr, QStyle::visualAlignment(layoutDirection(), alignment()), pix);
}

}  // namespace ui
