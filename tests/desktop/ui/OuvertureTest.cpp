// Documents opened outside the program: the desktop's opener is started and
// its answer read without waiting; the frame leaves the topmost windows.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/print/Printer.h"
#include "desktop/ui/Ouverture.h"
#include "harness/AnneesEssai.h"
#include "harness/Harness.h"

namespace {

// A stand-in opener: a shell script with the given body.
QString Script(const QTemporaryDir& dossier, const QString& nom, const QString& corps) {
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(("#!/bin/sh\n" + corps + "\n").toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return chemin;
}

// What the opener says of a document: a failure within the delay, nothing
// otherwise; the opener never holds the program up while it runs.
TEST(OuvreurBureau, AFailureIsTheOpenersErrorWithinTheDelay) {
    QTemporaryDir dossier;
    struct Cas {
        const char* nom;
        QString programme;
        bool echec;
    };
    const Cas cas[] = {
        {"a viewer found", Script(dossier, "trouve", "test -n \"$1\" && exit 0; exit 1"), false},
        {"no program for the document", Script(dossier, "aucun", "exit 3"), true},
        {"the opener killed", Script(dossier, "tue", "kill -9 $$"), true},
        {"no opener installed", dossier.filePath("absent"), true},
        {"a viewer that ends with an error once the delay is over", Script(dossier, "tard", "sleep 1; exit 4"),
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ui::OuvreurBureau ouvreur(c.programme, 500);
        int echecs = 0;
        QElapsedTimer t;
        t.start();
        ouvreur.ouvre("/tmp/un document.pdf", [&] { ++echecs; });
        EXPECT_LT(t.elapsed(), 500) << "the opener is not waited for";
        // Long enough for every stand-in to have ended.
        QTest::qWait(1800);
        EXPECT_EQ(echecs, c.echec ? 1 : 0);
    }
}

// An opener still running when the program ends reports nothing.
TEST(OuvreurBureau, AnOpenerStillRunningAtTheEndReportsNothing) {
    QTemporaryDir dossier;
    int echecs = 0;
    {
        ui::OuvreurBureau ouvreur(Script(dossier, "long", "sleep 30; exit 1"));
        ouvreur.ouvre("/tmp/x.pdf", [&] { ++echecs; });
        QTest::qWait(200);
    }
    EXPECT_EQ(echecs, 0);
}

// A printout written to a PDF file: the frame leaves the topmost windows so
// the viewer stands in front; when no program opens the file, the person is
// told in the screen's language, and the notice still names the file.
TEST(OuvrePage, APdfThatNoProgramOpensIsReported) {
    struct SansImprimante {
        SansImprimante() { print::setTestNoPrinter(true); }
        ~SansImprimante() { print::setTestNoPrinter(false); }
    } sans;
    for (const bool visionneuse : {true, false}) {
        for (const char* langue : {"Français", "English"}) {
            SCOPED_TRACE(std::string(langue) + (visionneuse ? ", a viewer" : ", no viewer"));
            harness::Harness h(langue);
            if (!visionneuse)
                h.app.openDocument = [&h](const QString& cible, const std::function<void()>& echec) {
                    h.opened.push_back(cible);
                    echec();
                };
            harness::Cree(h, 1);
            harness::writeBytes(h.folder.file("Lire.ruv"), "ENCOUR\r\n 1 \r\n2026\r\n");
            h.m.NumMois = 1;
            ASSERT_TRUE(h.open("CompteEncours"));
            ui::PremierPlan(h.frame.get());
            h.clickToolbar(2);
            ASSERT_EQ(h.opened.size(), 1u);
            EXPECT_FALSE(h.frame->topmost());
            const bool fr = langue[0] == 'F';
            std::vector<QString> attendus;
            if (!visionneuse)
                attendus.push_back(QString::fromUtf8(fr ? "Le fichier PDF ne peut pas être affiché : aucun programme "
                                                          "ne sait ouvrir "
                                                        : "The PDF file cannot be shown: no program can open ") +
                                   h.opened[0]);
            std::vector<QString> vus;
            for (const auto& s : h.dialogs.shown) vus.push_back(s.text);
            // The message that names the file comes first; the viewer opens once it is closed.
            ASSERT_EQ(vus.size(), attendus.size() + 1);
            EXPECT_TRUE(vus.front().endsWith(h.opened[0])) << vus.front().toStdString();
            if (!visionneuse) {
                EXPECT_EQ(vus[1], attendus[0]);
                EXPECT_EQ(h.dialogs.shown[1].style, ui::vbExclamation);
            }
            EXPECT_EQ(h.screenName(), "CompteEncours");
        }
    }
}

}  // namespace
