// Pictures to look at: both extrema dialogs with their samples, and a question of each kind of function
// with the graph of the function and with a blank graph (its curve only with the answers), each with its
// answer under it.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace extrema_look_at {

using A = MAnalysisGenerator;

// Draws pictures of the extrema dialogs and questions for someone to look at, with a few automatic
// checks on the way. The table gives each kind of function its file name part and its settings
// field; the data rows refer to it by index, and the question test switches on that field alone.
// Relative and absolute generators are both held through their common base, so one test body
// serves the two.
const struct {
    const char* name;
    int field;
} kKinds[] = {{"quadratic", A::QuadraticField},
              {"cubic", A::CubicField},
              {"quartic", A::QuarticField},
              {"rational", A::RationalField},
              {"rational-exponent-easy", A::RationalExpEasyField},
              {"rational-exponent-hard", A::RationalExpHardField},
              {"trigonometric", A::TrigonometricField}};

class TestExtremaLookAt : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so each picture starts from the same seed and does not depend on
    // which rows ran before it.
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(23);
    }
    void dialogs_data();
    void dialogs();
    void questionOfEachKind_data();
    void questionOfEachKind();
};

void TestExtremaLookAt::dialogs_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("relative") << true;
    QTest::newRow("absolute") << false;
}

void TestExtremaLookAt::dialogs()
{
    QFETCH(bool, relative);
    std::unique_ptr<A> set;
    if (relative)
        set = std::make_unique<MDiffAppRelativeExtremaGenerator>();
    else
        set = std::make_unique<MDiffAppAbsoluteExtremaGenerator>();
    MTopicOptions* d = set->TopicOptions();
    d->setMediumOptions();
    // Written after the medium options, so that the blank graph is on whatever those put in the
    // field.
    d->m_settings.SetInt(A::BlankGraphField, 1);
    TopicPictures::CheckDialogPicture(d, relative ? "relative-extrema-dialog.png" : "absolute-extrema-dialog.png", 897,
                                      617);
}

void TestExtremaLookAt::questionOfEachKind_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("function");
    for (bool relative : {true, false}) {
        // The 7 has to match the length of the table. Two generators, seven kinds and two graph
        // modes make 28 rows, the first named "relative quadratic, graph of the function".
        for (int k = 0; k < 7; ++k) {
            for (bool function : {true, false})
                QTest::addRow("%s %s, %s", relative ? "relative" : "absolute", kKinds[k].name,
                              function ? "graph of the function" : "blank graph")
                    << relative << k << function;
        }
    }
}

void TestExtremaLookAt::questionOfEachKind()
{
    QFETCH(bool, relative);
    QFETCH(int, kind);
    QFETCH(bool, function);
    std::unique_ptr<A> set;
    if (relative)
        set = std::make_unique<MDiffAppRelativeExtremaGenerator>();
    else
        set = std::make_unique<MDiffAppAbsoluteExtremaGenerator>();
    MTopicRecord& r = set->TopicOptions()->m_settings;
    // Walks the fields from quadratic to trigonometric as consecutive numbers and leaves exactly
    // one of them on.
    for (int f = A::QuadraticField; f <= A::TrigonometricField; ++f)
        r.SetInt(f, f == kKinds[kind].field);
    r.SetInt(A::BlankGraphField, 1);
    // The blank graph stays on in both modes; this field decides whether the curve is drawn with
    // the question or only with the answers.
    r.SetInt(A::FunctionGraphField, function);
    // Alternates the notation over the table, so both forms appear among the pictures: 0 for the
    // quadratic, 1 for the cubic.
    r.SetInt(A::NotationField, kind % 2);
    // Relative: some without extrema; absolute: the interval kinds in turn (no infinity for trig).
    r.SetInt(A::TopicField, relative ? kind % 2 : (kind == 6 ? kind % 3 : kind % 4));
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    const QImage image = TopicPictures::DrawQuestion(*question, true, 900, 520, true);
    // Receives the graph mode because the curve may be visible before the answers only when the
    // function is shown. The cubic with a blank graph goes to "relative-extrema-cubic-blank.png".
    TopicPictures::CheckGraphPicture(*question, function, 900, 520,
                                     QString("%1-extrema-%2-%3.png")
                                         .arg(relative ? "relative" : "absolute", kKinds[kind].name,
                                              function ? "function" : "blank"));
    // The ending "-answer" keeps this picture from overwriting the one without answers.
    QVERIFY(!SaveLookAt(image, QString("%1-extrema-%2-%3-answer.png")
                                   .arg(relative ? "relative" : "absolute", kKinds[kind].name,
                                        function ? "function" : "blank"))
                 .isEmpty());
}

} // namespace extrema_look_at

WS_TEST_MAIN(extrema_look_at::TestExtremaLookAt)
#include "tst_ExtremaLookAt.moc"
