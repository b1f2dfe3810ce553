// Seeded relative extrema of the rational, rational-exponent and trigonometric kinds, one kind alone,
// under each extrema presence: every stated point lies on the curve with a sign change of f' there, a scan of f' finds no other,
// and the choices hold exactly one right answer, none blank and no two alike.
#include "TestMain.h"
#include "ExtremaProperties.h"

class TestRelativeExtremaOtherProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
};

void TestRelativeExtremaOtherProperties::propertiesHoldOverSeeds_data()
{
    using A = MAnalysisGenerator;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("presence");
    QTest::newRow("rational, all") << int(A::RationalField) << 0;
    QTest::newRow("rational, some") << int(A::RationalField) << 1;
    QTest::newRow("rational exponent easy, all") << int(A::RationalExpEasyField) << 0;
    QTest::newRow("rational exponent easy, some") << int(A::RationalExpEasyField) << 1;
    QTest::newRow("rational exponent hard") << int(A::RationalExpHardField) << 0;
    QTest::newRow("trigonometric, all") << int(A::TrigonometricField) << 0;
    QTest::newRow("trigonometric, some") << int(A::TrigonometricField) << 1;
}

void TestRelativeExtremaOtherProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, kind);
    QFETCH(int, presence);
    ExtremaProperties::RunRelative(kind, presence, 40, 1000u * unsigned(kind) + 100u * unsigned(presence));
}

WS_TEST_MAIN(TestRelativeExtremaOtherProperties)
#include "tst_RelativeExtremaOtherProperties.moc"
