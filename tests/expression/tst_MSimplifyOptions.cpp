// Tests of the simplification options record: field order and defaults, and the changes modes make.
#include "TestMain.h"
#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <cstring>

namespace MSimplifyOptionsTest {

// Copies the record out as raw int32 values in memory order, so a moved or retyped field shows up
// at the wrong index even when access by name still works.
QVector<int32_t> Fields(const MSimplifyOptions& o)
{
    // The copy length comes from the record but the vector holds exactly ten values, so a grown
    // record would overrun it without this assert.
    static_assert(sizeof(MSimplifyOptions) == 10 * sizeof(int32_t), "ten int32 fields");
    QVector<int32_t> fields(10);
    std::memcpy(fields.data(), &o, sizeof o);
    return fields;
}

class TestMSimplifyOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaultsInFieldOrder();
    void modeChanges_data();
    void modeChanges();
    void copiesRestoreEveryField();
};

void TestMSimplifyOptions::defaultsInFieldOrder()
{
    QCOMPARE(Fields(MSimplifyOptions()), (QVector<int32_t>{1, 0, 0, 1, 0, -1, 0, 1, 1, 1}));
}

void TestMSimplifyOptions::modeChanges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("runsAs");
    QTest::addColumn<QVector<int32_t>>("fields");

    const QVector<int32_t> d{1, 0, 0, 1, 0, -1, 0, 1, 1, 1};
    QTest::newRow("600 changes nothing") << 600 << 600 << d;
    QTest::newRow("604 changes nothing") << 604 << 604 << d;
    // Compared with the defaults, indexes 0, 1, 2, 4 and 6 change, and index 4 takes the value
    // 600.
    QTest::newRow("607 sets the exponent-form fields, runs as 600") << 607 << 600 << QVector<int32_t>{0, 1, 1, 1, 600, -1, 1, 1, 1, 1};
    for (int mode : {641, 642, 643, 644, 646, 647, 670})
        QTest::newRow(qPrintable(QString("%1 clears rationalising and abs").arg(mode))) << mode << mode
                                                         << QVector<int32_t>{1, 0, 0, 1, 0, -1, 0, 0, 0, 1};
    QTest::newRow("645 changes nothing") << 645 << 645 << d;
    // Index 9 drops to 0 on top of indexes 7 and 8; the 672 row below also clears index 3.
    QTest::newRow("671 also clears factoring, runs as 601") << 671 << 601 << QVector<int32_t>{1, 0, 0, 1, 0, -1, 0, 0, 0, 0};
    QTest::newRow("672 also clears expanding powers of sums") << 672 << 672 << QVector<int32_t>{1, 0, 0, 0, 0, -1, 0, 0, 0, 0};
}

void TestMSimplifyOptions::modeChanges()
{
    QFETCH(int, mode);
    QFETCH(int, runsAs);
    QFETCH(QVector<int32_t>, fields);
    MSimplifyOptions options;
    // ApplyMode both edits the record and returns the mode to run, so each row checks the two
    // results separately.
    QCOMPARE(int(options.ApplyMode(MSimplifyMode(mode))), runsAs);
    QCOMPARE(Fields(options), fields);
}

// 604 restores the record it was given before each trial pass.
void TestMSimplifyOptions::copiesRestoreEveryField()
{
    MSimplifyOptions given;
    given.depthBudget = 3;
    given.ApplyMode(MSimplifyMode::ExponentForm);
    const MSimplifyOptions saved = given;
    MSimplifyOptions trial = given;
    trial.ApplyMode(MSimplifyMode::UntilStable);
    // 0 against the saved 3 makes the records differ whatever the mode above changed.
    trial.depthBudget = 0;
    QVERIFY(trial != saved);
    trial = saved;
    QVERIFY(trial == saved);
    // The raw comparison would catch a field that operator== leaves out.
    QCOMPARE(Fields(trial), Fields(saved));
    QCOMPARE(trial.depthBudget, 3);
}

} // namespace MSimplifyOptionsTest

WS_TEST_GUILESS_MAIN(MSimplifyOptionsTest::TestMSimplifyOptions)
#include "tst_MSimplifyOptions.moc"
