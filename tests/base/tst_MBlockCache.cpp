// Tests of MBlockCache: blocks kept by size class and handed out again, full classes, large sizes, threads.
#include "TestMain.h"
#include "MBlockCache.h"

#include <QtTest/QtTest>

#include <cstring>
#include <thread>
#include <vector>

class TestMBlockCache : public QObject
{
    Q_OBJECT

private slots:
    void sizesOfOneClassShareBlocks_data();
    void sizesOfOneClassShareBlocks();
    void fullClassFreesTheRest();
    void largeSizesAreNotKept();
    void blocksCrossThreads();
};

void TestMBlockCache::sizesOfOneClassShareBlocks_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("shared");
    QTest::newRow("same size") << 24 << 24 << true;
    QTest::newRow("smaller of the class") << 32 << 17 << true;
    QTest::newRow("larger of the class") << 17 << 32 << true;
    QTest::newRow("next class") << 32 << 33 << false;
    QTest::newRow("largest class") << 256 << 241 << true;
}

void TestMBlockCache::sizesOfOneClassShareBlocks()
{
    QFETCH(int, given);
    QFETCH(int, taken);
    QFETCH(bool, shared);
    MBlockCache cache;
    void* first = cache.Take(size_t(given));
    // A block is as large as its class, whatever size it was taken for.
    std::memset(first, 0x5A, (size_t(given) + MBlockCache::Granule - 1) / MBlockCache::Granule * MBlockCache::Granule);
    cache.Give(first, size_t(given));
    QCOMPARE(cache.KeptCount(size_t(given)), 1);
    void* second = cache.Take(size_t(taken));
    std::memset(second, 0xA5, size_t(taken));
    QCOMPARE(second == first, shared);
    QCOMPARE(cache.KeptCount(size_t(given)), shared ? 0 : 1);
    cache.Give(second, size_t(taken));
    cache.Drain();
    QCOMPARE(cache.KeptCount(size_t(given)), 0);
    QCOMPARE(cache.KeptCount(size_t(taken)), 0);
}

void TestMBlockCache::fullClassFreesTheRest()
{
    MBlockCache cache;
    std::vector<void*> blocks;
    for (int i = 0; i <= MBlockCache::MaxKeptPerSize; ++i)
        blocks.push_back(cache.Take(64));
    for (void* block : blocks)
        cache.Give(block, 64);
    // The one past the bound went back to the allocator; the sanitizer's leak check sees the rest drained.
    QCOMPARE(cache.KeptCount(64), MBlockCache::MaxKeptPerSize);
    QCOMPARE(cache.KeptCount(48), 0);
    cache.Drain();
    QCOMPARE(cache.KeptCount(64), 0);
}

void TestMBlockCache::largeSizesAreNotKept()
{
    MBlockCache cache;
    void* block = cache.Take(MBlockCache::MaxBlock + 1);
    std::memset(block, 0, MBlockCache::MaxBlock + 1);
    QVERIFY(!cache.Keep(block, MBlockCache::MaxBlock + 1));
    cache.Give(block, MBlockCache::MaxBlock + 1);
    QCOMPARE(cache.KeptCount(MBlockCache::MaxBlock + 1), 0);
    QVERIFY(!cache.Keep(nullptr, 16));
    QCOMPARE(cache.KeptCount(16), 0);
}

// Blocks made on one thread are released on another, and a thread ends holding kept blocks.
void TestMBlockCache::blocksCrossThreads()
{
    std::vector<void*> made;
    std::thread maker([&made] {
        for (int i = 0; i < 100; ++i)
            made.push_back(MBlockCache::Allocate(40));
        // Kept by this thread until it ends.
        for (int i = 0; i < 50; ++i)
            MBlockCache::Release(made[size_t(i)], 40);
    });
    maker.join();
    for (size_t i = 50; i < made.size(); ++i) {
        std::memset(made[i], 1, 40);
        MBlockCache::Release(made[i], 40);
    }
    void* again = MBlockCache::Allocate(40);
    std::memset(again, 2, 40);
    MBlockCache::Release(again, 40);
}

WS_TEST_GUILESS_MAIN(TestMBlockCache)
#include "tst_MBlockCache.moc"
