// Pictures to look at: the dialogs of Newton's method, the derivative-form limits and L'Hôpital's rule
// with their samples, and a question of each kind, family or form with the graph of the function and
// with a blank graph (its curve only with the answers), each with its answer under it.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MLHopitalsGenerator.h"
#include "MLimitsDerivativeFormGenerator.h"
#include "MNewtonsMethodGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace newton_limits_look_at {

using N = MNewtonsMethodGenerator;
using D = MLimitsDerivativeFormGenerator;
using L = MLHopitalsGenerator;

// Renders questions from three generators, each with the function's graph and with a blank one. A
// data row picks the problem and the variant, the test writes them into the options record, and
// this shared helper creates the question, checks its graph picture and saves the answered one.
// Settings must therefore be complete before the helper is called. A failing QVERIFY in here
// returns only from the helper, not from the calling test, which is why each test makes the call
// its last step.
void CheckQuestionPictures(MTopicGenerator& set, bool function, const QString& name)
{
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    // The variant ends the file name: "newton-root" with function false is saved as
    // newton-root-blank.png, and below as newton-root-blank-answer.png.
    TopicPictures::CheckGraphPicture(*question, function, 900, 560, name + (function ? "-function.png" : "-blank.png"));
    const QImage image = TopicPictures::DrawQuestion(*question, true, 900, 640, true);
    QVERIFY(!SaveLookAt(image, name + (function ? "-function-answer.png" : "-blank-answer.png")).isEmpty());
}

class TestNewtonLimitsLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        // The seed is set anew for every data row, so a row gives the same random sequence whether
        // it runs alone or after others.
        std::srand(29);
    }
    void dialogs();
    void newtonQuestions_data();
    void newtonQuestions();
    void derivativeFormQuestions_data();
    void derivativeFormQuestions();
    void hopitalQuestions_data();
    void hopitalQuestions();
};

void TestNewtonLimitsLookAt::dialogs()
{
    {
        // Each block has its own scope, so one generator is destroyed before the next is made.
        N set;
        set.TopicOptions()->m_settings.SetInt(N::BlankGraphField, 1);
        TopicPictures::CheckDialogPicture(set.TopicOptions(), "newton-dialog.png", 897, 617);
    }
    {
        D set;
        set.TopicOptions()->setHardOptions();
        TopicPictures::CheckDialogPicture(set.TopicOptions(), "derivative-form-dialog.png", 1016, 635);
    }
    {
        L set;
        TopicPictures::CheckDialogPicture(set.TopicOptions(), "hopital-dialog.png", 897, 617);
    }
}

void TestNewtonLimitsLookAt::newtonQuestions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("zeros");
    QTest::addColumn<bool>("function");
    const char* kinds[] = {"zeros", "intersections", "root"};
    // Three kinds in two variants give 6 rows. The kind is also the index into the names, and only
    // kind 1, intersections, sets the zeros column to 1.
    for (int kind = 0; kind < 3; ++kind)
        for (bool function : {true, false})
            QTest::addRow("%s, %s", kinds[kind], function ? "function" : "blank") << kind << (kind == 1 ? 1 : 0)
                                                                                  << function;
}

void TestNewtonLimitsLookAt::newtonQuestions()
{
    QFETCH(int, kind);
    QFETCH(int, zeros);
    QFETCH(bool, function);
    N set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(N::ProblemKindField, kind);
    r.SetInt(N::NumZerosField, zeros);
    // Tying the notation to the variant gets both notations drawn without doubling the rows.
    r.SetInt(N::NotationField, function ? 1 : 0);
    // Blank graphs stay on in both variants; the next field alone decides whether the function's
    // graph is given.
    r.SetInt(N::BlankGraphField, 1);
    r.SetInt(N::FunctionGraphField, function);
    // This order must match the array in newtonQuestions_data, or pictures are saved under the
    // wrong kind.
    const char* kinds[] = {"zeros", "intersections", "root"};
    CheckQuestionPictures(set, function, QString("newton-%1").arg(kinds[kind]));
}

void TestNewtonLimitsLookAt::derivativeFormQuestions_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("function");
    const struct {
        const char* name;
        int field;
    } families[] = {{"power", D::PolynomialField},
                    {"root", D::RootField},
                    {"trig", D::TrigField},
                    {"ln", D::LnField},
                    {"quartic", D::QuarticQuinticField}};
    // Five families in two variants give 10 rows. The text before the comma later becomes part of
    // the file name, so it must be unique and contain no comma itself.
    for (const auto& f : families)
        for (bool function : {true, false})
            QTest::addRow("%s, %s", f.name, function ? "function" : "blank") << f.field << function;
}

void TestNewtonLimitsLookAt::derivativeFormQuestions()
{
    QFETCH(int, field);
    QFETCH(bool, function);
    D set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    // Writes all five family fields, not just the chosen one, so no default stays checked: the
    // "ln" rows set LnField to 1 and the other four to 0.
    for (int f : {D::PolynomialField, D::QuarticQuinticField, D::RootField, D::LnField, D::TrigField})
        r.SetInt(f, f == field);
    // The range is held as text, hence SetText.
    r.SetText(D::MultiplierRangeField, CString("5"));
    // Comes out as 1 only in the row "root, function"; the other nine rows store 0.
    r.SetInt(D::ObscureField, field == D::RootField && function);
    r.SetInt(D::BlankGraphField, 1);
    r.SetInt(D::FunctionGraphField, function);
    // The row "trig, blank" is cut at its comma to "trig", giving derivative-form-trig, to which
    // the helper adds the variant.
    CheckQuestionPictures(set, function, QString("derivative-form-%1").arg(QString(QTest::currentDataTag()).section(',', 0, 0)));
}

void TestNewtonLimitsLookAt::hopitalQuestions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("cannotApply");
    QTest::addColumn<bool>("function");
    // A ratio with a star, a trigonometric ratio, and each other form.
    const struct {
        const char* name;
        int code;
        int cannotApply;
    } problems[] = {{"ratio-starred", 5, 1}, {"ratio-trig", 2, 0}, {"ratio-infinity", 302, 0},
                    {"product", 1003, 0},    {"difference", 2000, 0}, {"power", 3002, 0}};
    // Six problems in two variants give 12 rows, tagged in the same "name, variant" form that the
    // test cuts at the comma.
    for (const auto& p : problems)
        for (bool function : {true, false})
            QTest::addRow("%s, %s", p.name, function ? "function" : "blank") << p.code << p.cannotApply << function;
}

void TestNewtonLimitsLookAt::hopitalQuestions()
{
    QFETCH(int, code);
    QFETCH(int, cannotApply);
    QFETCH(bool, function);
    L set;
    set.FixProblem(code, cannotApply);
    MTopicRecord& r = set.TopicOptions()->m_settings;
    // The flag goes both to FixProblem and into the record, so the two agree. Whatever the field's
    // name suggests, it receives cannotApply: 1 for "ratio-starred", 0 for the other five
    // problems.
    r.SetInt(L::CanBeAppliedField, cannotApply);
    r.SetInt(L::BlankGraphField, 1);
    r.SetInt(L::FunctionGraphField, function);
    CheckQuestionPictures(set, function, QString("hopital-%1").arg(QString(QTest::currentDataTag()).section(',', 0, 0)));
}

} // namespace newton_limits_look_at

WS_TEST_MAIN(newton_limits_look_at::TestNewtonLimitsLookAt)
#include "tst_NewtonLimitsLookAt.moc"
