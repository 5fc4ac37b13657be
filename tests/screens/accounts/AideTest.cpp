// The help pages a person reads: every button they name is a button of the
// program, written as the program writes it in the page's language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include "harness/Harness.h"
#include "harness/Vitrine.h"

namespace {

// The help page as installed beside the program.
QString Page(const char* nom) {
    return QFileInfo(QString::fromUtf8(QUENZA_EXECUTABLE)).dir().filePath(QString::fromUtf8(nom));
}

// The names the page marks as buttons, blanks and line ends made one blank.
QStringList BoutonsCites(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString page = QString::fromUtf8(f.readAll());
    QStringList noms;
    static const QRegularExpression bouton(R"(<span class="bouton">(.*?)</span>)",
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = bouton.globalMatch(page); it.hasNext();) {
        QString nom = it.next().captured(1).simplified();
        nom.replace("&amp;", "&").replace("&#39;", "'").replace("&quot;", "\"");
        noms << nom;
    }
    return noms;
}

// Every caption of every toolbar button and command button of every screen,
// in the language of the harness, and in the working states of the showcase.
QSet<QString> BoutonsDuProgramme(const char* langue) {
    harness::Harness h(langue);
    h.now = harness::Jour();
    harness::RemplitCompte(h.folder);
    QSet<QString> noms;
    auto releve = [&h, &noms] {
        for (auto* barre : h.screen()->findChildren<ui::Toolbar*>())
            for (int k = 1; k <= barre->count(); ++k) noms.insert(barre->caption(k).simplified());
        for (auto* b : h.screen()->findChildren<QPushButton*>()) noms.insert(b->text().simplified());
    };
    for (const std::string& nom : harness::EcransDuProgramme(h.app)) {
        harness::Connecte(h.m);
        const std::string sauve = harness::Avant(h.m, nom);
        if (!h.open(nom)) ADD_FAILURE() << nom;
        else releve();
        harness::Apres(h.m, sauve);
    }
    const harness::Gestes gestes = harness::GestesDe(h);
    for (const auto& etat : harness::Etats()) {
        harness::Connecte(h.m);
        if (!h.open(etat.ecran)) continue;
        etat.gestes(*h.frame, gestes);
        releve();
    }
    noms.remove(QString());
    return noms;
}

TEST(Aide, EveryButtonThePageNamesIsAButtonOfTheProgramInItsLanguage) {
    const struct {
        const char* page;
        const char* langue;
    } pages[] = {{"Quenza.html", "Français"}, {"Quenzaeng.html", "English"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const QStringList cites = BoutonsCites(Page(p.page));
        ASSERT_FALSE(cites.isEmpty()) << Page(p.page).toStdString();
        const QSet<QString> boutons = BoutonsDuProgramme(p.langue);
        for (const QString& nom : cites) EXPECT_TRUE(boutons.contains(nom)) << nom.toStdString();
    }
}

}  // namespace
