// The other-base logarithm and exponential derivatives' seeded rows (LogExpChecks.h), the base size
// turning with the count.
#include "TestMain.h"
#include "LogExpChecks.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>

namespace other_base_derivative_questions {

using namespace log_exp_checks;

class TestOtherBaseDerivativeQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(52);
    }
    void otherBase_data() { AddLogExpRows(); }
    void otherBase()
    {
        QFETCH(int, strategy);
        QFETCH(int, box);
        QFETCH(int, rule);
        CheckLogExpRow(true, strategy, box, rule);
    }
};

} // namespace other_base_derivative_questions

WS_TEST_MAIN(other_base_derivative_questions::TestOtherBaseDerivativeQuestions)
#include "tst_OtherBaseDerivativeQuestions.moc"
