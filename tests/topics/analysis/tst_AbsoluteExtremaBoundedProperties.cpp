// Seeded absolute extrema on a closed, an open and a half open interval, one kind of function alone: dense sampling of the
// interval (to +-1000 at an end at infinity, open ends left out) agrees with the stated points and
// values, "No absolute ..." exactly where the extreme is not reached, and the choices hold exactly one
// right answer, none blank and no two alike.
#include "TestMain.h"
#include "ExtremaProperties.h"

class TestAbsoluteExtremaBoundedProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
};

void TestAbsoluteExtremaBoundedProperties::propertiesHoldOverSeeds_data()
{
    using A = MAnalysisGenerator;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("interval");
    const char* intervals[] = {"closed", "open", "half open", "infinite", "any"};
    const struct {
        const char* name;
        int field;
    } kinds[] = {{"quadratic", A::QuadraticField}, {"cubic", A::CubicField}, {"quartic", A::QuarticField},
                 {"rational", A::RationalField}, {"rational exponent easy", A::RationalExpEasyField},
                 {"rational exponent hard", A::RationalExpHardField}, {"trigonometric", A::TrigonometricField}};
    for (int interval : {0, 1, 2}) {
        for (const auto& k : kinds) {
            // The trigonometric kind never reaches to infinity.
            if (interval == 3 && k.field == A::TrigonometricField)
                continue;
            QTest::addRow("%s, %s", k.name, intervals[interval]) << k.field << interval;
        }
    }
}

void TestAbsoluteExtremaBoundedProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, kind);
    QFETCH(int, interval);
    ExtremaProperties::RunAbsolute(kind, interval, 15, 5000u + 1000u * unsigned(kind) + 100u * unsigned(interval));
}

WS_TEST_MAIN(TestAbsoluteExtremaBoundedProperties)
#include "tst_AbsoluteExtremaBoundedProperties.moc"
