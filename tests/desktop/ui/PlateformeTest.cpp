// Qt runs the way the program has it run: its own event loop, and painting on
// the GUI thread alone.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <filesystem>

namespace {

// The threads the process has now.
std::size_t Fils() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST(Plateforme, TheEventLoopIsQtsOwn) {
    const QAbstractEventDispatcher* boucle = QCoreApplication::eventDispatcher();
    ASSERT_NE(boucle, nullptr);
    EXPECT_EQ(QByteArray(boucle->metaObject()->className()).indexOf("Glib"), -1) << boucle->metaObject()->className();
}

// Qt's raster engine hands a fill of many spans to the global pool's threads
// unless the painting thread is one of the pool's. Painted from the GUI thread,
// no pool thread is started.
TEST(Plateforme, ALargeFillIsPaintedOnTheGuiThreadAlone) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int attente = pool->expiryTimeout();
    // Idle pool threads left by earlier tests go first.
    pool->setExpiryTimeout(1);
    pool->waitForDone();
    for (int i = 0; i < 200 && pool->activeThreadCount() > 0; ++i) QThread::msleep(5);
    QThread::msleep(50);
    pool->setExpiryTimeout(attente);
    const std::size_t avant = Fils();

    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkBlue, 3));
        p.setBrush(QColor(20, 40, 200, 180));
        p.drawRoundedRect(QRectF(10.5, 10.5, 560, 560), 24, 24);
        p.fillRect(QRect(0, 0, 600, 600), QColor(0, 0, 0, 60));
    }
    EXPECT_EQ(Fils(), avant);
    EXPECT_NE(image.pixel(300, 300), qRgb(255, 255, 255));  // painted all the same
}

// Any other question on a pool's threads gets Qt's own answer.
TEST(Plateforme, APoolKnowsItsOwnThreadsAndNoOther) {
    QThreadPool pool;
    std::atomic<bool> sien{false};
    pool.start([&] { sien = pool.contains(QThread::currentThread()); });
    pool.waitForDone();
    EXPECT_TRUE(sien);
    EXPECT_FALSE(pool.contains(QThread::currentThread()));

    QThread autre;
    EXPECT_FALSE(QThreadPool::globalInstance()->contains(&autre));
}

}  // namespace
