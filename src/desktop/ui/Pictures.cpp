#include "desktop/ui/Pictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QStringList>
#include <map>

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

QIcon themeIcon(const QString& name) {
    // The program's own choice of theme, whatever the desktop (or its absence
    // in a test) says, so that the pictures are the same everywhere.
    static const bool theme = [] {
        // The desktop's icon folders, which a session without a desktop (or
        // the offscreen platform) does not list.
        QStringList chemins = QIcon::themeSearchPaths();
        for (const QString& dossier :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
            if (!chemins.contains(dossier)) chemins << dossier;
        QIcon::setThemeSearchPaths(chemins);
        QIcon::setThemeName(QString::fromLatin1(kThemeIcones));
        return true;
    }();
    (void)theme;
    const QString nom = themeIconName(name);
    if (nom.isEmpty() || !QIcon::hasThemeIcon(nom)) return QIcon();
    // The theme holds each picture at a few sizes, not the same ones for every
    // picture: drawn from its largest, every picture of a bar has the bar's size.
    const QPixmap grande = QIcon::fromTheme(nom).pixmap(QSize(96, 96));
    return grande.isNull() ? QIcon() : QIcon(grande);
}

namespace {
// Each picture is read once a run: the same icon every time also lets Qt
// keep its reduction to the bar's size from one screen to the next.
QHash<QString, QIcon>& IconesFaites() {
    static QHash<QString, QIcon> faites;
    return faites;
}
}  // namespace

void oublieIcones() { IconesFaites().clear(); }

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

QPixmap logo(int size) {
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
    QRadialGradient gold(QPointF(size * 0.68, size * 0.32), size * 0.25);
    gold.setColorAt(0, QColor(255, 230, 120));
    gold.setColorAt(1, QColor(200, 150, 30));
    p.setBrush(gold);
    p.setPen(QPen(QColor(150, 110, 20), size / 50.0));
    p.drawEllipse(QPointF(size * 0.68, size * 0.32), size * 0.22, size * 0.22);
    p.setPen(QColor(120, 80, 10));
    p.setFont(QFont("Liberation Sans", std::max(6, size / 6), QFont::Bold));
    p.drawText(QRectF(size * 0.46, size * 0.10, size * 0.44, size * 0.44), Qt::AlignCenter, "Q");
    return pixmap;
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
