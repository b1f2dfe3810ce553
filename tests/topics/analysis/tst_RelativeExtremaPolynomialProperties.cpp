// Seeded relative extrema of the polynomial kinds, one kind alone, under each extrema presence: every
// stated point lies on the curve with a sign change of f' there, a scan of f' finds no other,
// and the choices hold exactly one right answer, none blank and no two alike.
#include "TestMain.h"
#include "ExtremaProperties.h"

class TestRelativeExtremaPolynomialProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
};

void TestRelativeExtremaPolynomialProperties::propertiesHoldOverSeeds_data()
{
    using A = MAnalysisGenerator;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("presence");
    QTest::newRow("quadratic") << int(A::QuadraticField) << 0;
    QTest::newRow("cubic, all") << int(A::CubicField) << 0;
    QTest::newRow("cubic, some") << int(A::CubicField) << 1;
    QTest::newRow("quartic") << int(A::QuarticField) << 0;
}

void TestRelativeExtremaPolynomialProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, kind);
    QFETCH(int, presence);
    ExtremaProperties::RunRelative(kind, presence, 40, 1000u * unsigned(kind) + 100u * unsigned(presence));
}

WS_TEST_MAIN(TestRelativeExtremaPolynomialProperties)
#include "tst_RelativeExtremaPolynomialProperties.moc"
