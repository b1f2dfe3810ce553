// The limits chapter's frame through all six topics, a row per topic: the dialog's form, the stored
// option record and its older version, repair of values no control offers and of damaged records, the
// directions, the presets, the enable rules and the x-value range draws. (Creation by class name, clones,
// newer and cut records and the format change are rows of the topic frame's own table.)
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MContinuityGenerator.h"
#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtHolesOptions.h"
#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsBasicGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace limits_topic_frame {

// What the test knows of each topic, independently of the topic's field table.
struct FrameTopic
{
    // Names the data rows and is the key TopicNamed looks up, so it must be unique. One test also
    // compares it with "kinks" to add a check for that topic.
    const char* tag;
    const char* generator;
    // Expected object name of the options dialog.
    const char* dialog;
    const char* title;        // window title
    // Kept apart from the title because the two can differ: continuity has a dash in its title and
    // a comma here.
    const char* description;  // the set's description
    // Expected first number of a question's signature. It does not identify a topic by itself,
    // since kinks and holes share 617.
    int32_t kindCode;
    // RecordBytes walks this list, so its order and completeness decide whether the expected bytes
    // match. A field newly stored by a topic has to be added here too.
    std::vector<int> layout;  // stored order of the fields before functionGraph, which is last
    int rangeField;           // -1: no range
    int fractionsField;       // -1: no fractions box
    int lettersField;
    int blankField;
    int functionField;
    // Object name of the function graph's check box, which is not the same in every dialog: holes
    // has its own.
    const char* functionBox;
    QStringList rangeItems;
    // Null for a topic without a range; the dialog must then show neither of the two known range
    // labels.
    const char* rangeLabel;
    // A lower limit for the dialog, which may be larger.
    QSize size;
    const char* directions;  // with the default options and no graph
    // Calls BuildDirections on the concrete topic class, while the tests hold the set by its base
    // class.
    std::function<CString(MLimitsGenerator&)> ownDirections;
    QString footnote;
};

// Wraps the call so that six generator classes fit one function type in the table. The cast is to
// a reference, so a set of the wrong class throws std::bad_cast instead of giving a null pointer.
template <class G>
std::function<CString(MLimitsGenerator&)> OwnDirectionsOf()
{
    return [](MLimitsGenerator& set) { return dynamic_cast<G&>(set).BuildDirections(); };
}

// The table is built on the first call and lives until the program ends, so the references handed
// out by TopicNamed stay valid through a test.
const std::vector<FrameTopic>& Topics()
{
    using B = MLimitsBasicGenerator;
    using K = MLimitsAtKinksJumpsGenerator;
    using H = MLimitsAtHolesGenerator;
    using E = MLimitsAtVerticalAsymptotesGenerator;
    using I = MLimitsAtInfinityGenerator;
    using C = MContinuityGenerator;
    const QStringList limitsItems{"2", "3", "4", "5", "7"};
    const char* limitsLabel = "Limit (x-value) range:";
    const QSize limitsSize(1016, 635);
    // The rows are filled by position, so a member added to FrameTopic needs a value at the same
    // place in all six. Infinity has -1 for range and fractions, a null label and an empty item
    // list; code using those must check first.
    static const std::vector<FrameTopic> topics = {
        {"basic", "MLimitsBasicGenerator", "MLimitsBasicOptions", "Limits - By Direct Evaluation",
         "Limits - By Direct Evaluation", 616,
         {B::QuestionTypeField, B::VaryLettersField, B::XValueRangeField, B::IncludeFractionsField, B::BlankGraphField,
          B::LinearField, B::QuadraticOrCubicField, B::RadicalField, B::RationalField, B::TrigonometricField},
         B::XValueRangeField, B::IncludeFractionsField, B::VaryLettersField, B::BlankGraphField, B::FunctionGraphField,
         "IDC_CHECK_FUNCTION", limitsItems, limitsLabel, limitsSize, "Evaluate each limit.", OwnDirectionsOf<B>(),
         QString()},
        {"kinks", "MLimitsAtKinksJumpsGenerator", "MLimitsAtKinksJumpsOptions",
         "Limits - At Jump Discontinuities and Kinks", "Limits - At Jump Discontinuities and Kinks", 617,
         {K::QuestionTypeField, K::VaryLettersField, K::XValueRangeField, K::IncludeFractionsField, K::BlankGraphField,
          K::LimitSidesField, K::DiscontinuityKindField, K::AbsoluteValueField, K::GreatestIntegerField,
          K::PiecewiseField, K::ExponentialField},
         K::XValueRangeField, K::IncludeFractionsField, K::VaryLettersField, K::BlankGraphField, K::FunctionGraphField,
         "IDC_CHECK_FUNCTION", limitsItems, limitsLabel, limitsSize, "Evaluate each limit.", OwnDirectionsOf<K>(),
         QString()},
        {"holes", "MLimitsAtHolesGenerator", "MLimitsAtHolesOptions", "Limits - At Removable Discontinuities",
         "Limits - At Removable Discontinuities", 617,
         {H::QuestionTypeField, H::VaryLettersField, H::XValueRangeField, H::IncludeFractionsField,
          H::AllowSimilarTrigField, H::BlankGraphField, H::PiecewiseFunctionsField, H::RationalFunctionsField,
          H::RadicalQuotientsField, H::ComplexFractionsField, H::TrigBeginnerField, H::TrigHardField,
          H::TrigVeryHardField},
         H::XValueRangeField, H::IncludeFractionsField, H::VaryLettersField, H::BlankGraphField, H::FunctionGraphField,
         "IDC_CHECK_FUNCTION2", limitsItems, limitsLabel, limitsSize, "Evaluate each limit.", OwnDirectionsOf<H>(),
         MLimitsAtHolesOptions::Footnote()},
        {"essential", "MLimitsAtVerticalAsymptotesGenerator", "MLimitsAtVerticalAsymptotesOptions",
         "Limits - At Essential Discontinuities", "Limits - At Essential Discontinuities", 620,
         {E::QuestionTypeField, E::VaryLettersField, E::XValueRangeField, E::IncludeFractionsField, E::BlankGraphField,
          E::LimitSidesField, E::LimitExistenceField, E::RationalField, E::TrigonometricField},
         E::XValueRangeField, E::IncludeFractionsField, E::VaryLettersField, E::BlankGraphField, E::FunctionGraphField,
         "IDC_CHECK_FUNCTION", limitsItems, limitsLabel, limitsSize, "Evaluate each limit.", OwnDirectionsOf<E>(),
         QString()},
        {"infinity", "MLimitsAtInfinityGenerator", "MLimitsAtInfinityOptions", "Limits - At Infinity",
         "Limits - At Infinity", 619,
         {I::QuestionTypeField, I::VaryLettersField, I::BlankGraphField, I::RationalWithLimitField,
          I::RadicalQuotientWithLimitField, I::LogExpWithLimitField, I::TrigWithLimitField,
          I::PolynomialToInfinityField, I::RationalToInfinityField, I::LogExpToInfinityField, I::TrigToInfinityField,
          I::TrigOscillatingField},
         -1, -1, I::VaryLettersField, I::BlankGraphField, I::FunctionGraphField, "IDC_CHECK_FUNCTION", QStringList(),
         nullptr, limitsSize, "Evaluate each limit.", OwnDirectionsOf<I>(), QString()},
        {"continuity", "MContinuityGenerator", "MContinuityOptions", "Continuity - Determining and Classifying",
         "Continuity, Determining and Classifying", 621,
         {C::QuestionTypeField, C::VaryLettersField, C::XValueRangeField, C::IncludeFractionsField, C::BlankGraphField,
          C::ProblemModeField, C::OscillatingField, C::RemovableField, C::JumpField, C::EssentialField, C::StepField,
          C::InfiniteField, C::PointField, C::ContinuousLookalikesField, C::ClearlyContinuousField},
         C::XValueRangeField, C::IncludeFractionsField, C::VaryLettersField, C::BlankGraphField, C::FunctionGraphField,
         "IDC_CHECK_FUNCTION", QStringList{"3", "4", "5", "7"}, "Solution range:", QSize(1016, 748),
         "Find the intervals on which each function is continuous.", OwnDirectionsOf<C>(), QString()},
    };
    return topics;
}

// Turns the tag carried by a data row back into its topic. Rows carry the tag because a string
// passes through QFETCH without registering a type.
const FrameTopic& TopicNamed(const QString& tag)
{
    for (const FrameTopic& t : Topics()) {
        if (tag == t.tag)
            return t;
    }
    // qFatal ends the program, so a mistyped tag stops the run at once. The return after it only
    // gives the function a value on every path.
    qFatal("no topic %s", qPrintable(tag));
    return Topics().front();
}

std::unique_ptr<MLimitsGenerator> NewSet(const FrameTopic& t)
{
    // Creates the set through its class name rather than its type, so the topic classes must
    // already be registered; initTestCase sees to that.
    return NewSetNamed<MLimitsGenerator>(t.generator);
}

std::unique_ptr<MLimitsGenerator> LoadedTopicSet(const FrameTopic& t, const QByteArray& bytes)
{
    return LoadedSetNamed<MLimitsGenerator>(t.generator, bytes);
}

// The topic's record as the file holds it, after the common set fields, written from the test's own
// layout with the values of r.
QByteArray RecordBytes(const FrameTopic& t, const MTopicRecord& r, int32_t schema = 2)
{
    // The layout is a version number, the fields in stored order, and from version 2 the function
    // graph at the end. For infinity that is 4 bytes for the version, 12 fields of 4 and 4 more,
    // 56 in all. With schema 1 the function graph is left out, whatever r holds for it.
    return Store([&](CArchive& ar) {
        ar.WriteInt32(schema);
        for (int field : t.layout) {
            // The range is the one field stored as text. A rangeField of -1 equals no field
            // number, so infinity's record is written as integers throughout.
            if (field == t.rangeField)
                ar.WriteString(r.Text(field));
            else
                ar.WriteInt32(r.Int(field));
        }
        if (schema >= 2)
            ar.WriteInt32(r.Int(t.functionField));
    });
}

// The common set fields of a default set: its stored bytes without the topic's record.
QByteArray CommonPart(const FrameTopic& t)
{
    // The record is cut off by its length alone, so this holds only while a stored set ends with
    // it. recordLayoutAndRoundTrip checks that for each topic. The other tests put this part
    // before a record of their own to make a loadable set.
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    const QByteArray all = StoredSet(*set);
    const QByteArray tail = RecordBytes(t, set->m_settings);
    return all.left(all.size() - tail.size());
}

using TopicOptionsChecks::ControlsDifferFrom;

QStringList LabelTexts(QWidget* dialog)
{
    QStringList labels;
    // findChildren searches the whole tree below the dialog, so labels inside group boxes are
    // found as well.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    return labels;
}

void AddTopicRows(const char* what = nullptr)
{
    // The caller must have added the "topic" column before this runs, since a row can't be filled
    // without its column.
    for (const FrameTopic& t : Topics()) {
        if (what)
            QTest::addRow("%s %s", t.tag, what) << QString(t.tag);
        else
            QTest::newRow(t.tag) << QString(t.tag);
    }
}

// A click on a radio button in a list of clicks on check boxes by field.
int RadioClick(int field, int index)
{
    // Field 6 with index 1 becomes 1061, and Click takes it apart again: 61 / 10 = 6 and 61 % 10 =
    // 1. This needs an index below 10 and check box fields numbered below 1000.
    return 1000 + field * 10 + index;
}

void Click(MTopicOptions* d, int click)
{
    // A real click is made so the dialog's own handlers run as they would for a user. Qt ignores a
    // click on a disabled button, so a row can't force a box that the rules have switched off.
    if (click >= 1000)
        d->RadioButton((click - 1000) / 10, (click - 1000) % 10)->click();
    else
        d->CheckBox(click)->click();
}

// Field values a row sets first; the range field's number stands for its text.
void Apply(MTopicRecord& r, const FrameTopic& t, const QList<int>& pairs)
{
    // The pairs lie flat in one list. For the range field the pair (field, 7) sets the text "7";
    // other fields take the number as it is.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == t.rangeField)
            r.SetText(pairs[i], CString(QByteArray::number(pairs[i + 1]).constData()));
        else
            r.SetInt(pairs[i], pairs[i + 1]);
    }
}

// Compares the pairs as Apply writes them and returns the numbers of the fields that differ, so an
// empty result means they all match. An empty list therefore passes without checking anything.
QString Unmatched(const MTopicRecord& r, const FrameTopic& t, const QList<int>& pairs)
{
    QString differ;
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        const bool same = pairs[i] == t.rangeField ? r.Text(pairs[i]) == CString(QByteArray::number(pairs[i + 1]).constData())
                                                    : r.Int(pairs[i]) == pairs[i + 1];
        if (!same)
            differ += QString::number(pairs[i]) + ' ';
    }
    return differ;
}

// Each test takes a topic's tag from its row, makes a fresh set by class name and compares it with
// the FrameTopic entry. A set has two records, its own m_settings and the dialog's:
// SettingsToDialog and DialogToSettings carry values between them, and UpdateData moves them
// between the dialog's record and its controls. The tests check values at these steps and in the
// stored bytes.
class TestLimitsTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dialogForm_data() { QTest::addColumn<QString>("topic"); limits_topic_frame::AddTopicRows(); }
    void dialogForm();
    void recordLayoutAndRoundTrip_data() { QTest::addColumn<QString>("topic"); limits_topic_frame::AddTopicRows(); }
    void recordLayoutAndRoundTrip();
    void schemaOneTakesFunctionGraphFromBlankGraph_data();
    void schemaOneTakesFunctionGraphFromBlankGraph();
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();
    void damagedRecordIsRepairedAndGenerates_data() { QTest::addColumn<QString>("topic"); limits_topic_frame::AddTopicRows(); }
    void damagedRecordIsRepairedAndGenerates();
    void loadedRecordShowsInTheDialog_data() { QTest::addColumn<QString>("topic"); limits_topic_frame::AddTopicRows(); }
    void loadedRecordShowsInTheDialog();
    void directions_data();
    void directions();
    void presets_data();
    void presets();
    void enableRules_data();
    void enableRules();
    void rangeDraws_data();
    void rangeDraws();
    void unusableRangeTextStillDrawsNonzero_data();
    void unusableRangeTextStillDrawsNonzero();
};

void TestLimitsTopicFrame::initTestCase()
{
    // Registration runs twice in a row, so repeating it has to be harmless. It comes before any
    // test because sets are created by class name.
    RegisterTopicClasses();
    RegisterTopicClasses();
}

void TestLimitsTopicFrame::init()
{
    MPreferences::Current()->SetDefaults();
    // The seed is reset for each row, so a row run by itself draws the same numbers as in a full
    // run.
    std::srand(5);
}


void TestLimitsTopicFrame::dialogForm()
{
    QFETCH(QString, topic);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(d->objectName(), QString(t.dialog));
    QCOMPARE(d->windowTitle(), QString(t.title));
    QVERIFY2(d->width() >= t.size.width() && d->height() >= t.size.height(),
             qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    const QStringList labels = LabelTexts(d);
    // Both known labels are tried on every topic, so a dialog showing the other topic's wording
    // fails too. A null rangeLabel makes the expected value false for both.
    for (const char* label : {"Limit (x-value) range:", "Solution range:"})
        QCOMPARE(labels.contains(label), t.rangeLabel && QString(label) == t.rangeLabel);
    auto* combo = d->findChild<QComboBox*>("IDC_COMBO_X_VALUE_RANGE");
    // The control must exist exactly when the table gives a range field: a stray combo box in
    // infinity fails just like a missing one elsewhere.
    QCOMPARE(combo != nullptr, t.rangeField >= 0);
    QCOMPARE(d->findChild<QCheckBox*>("IDC_CHECK_FRACTIONAL") != nullptr, t.fractionsField >= 0);
    if (combo) {
        // The box found by object name and the one the dialog ties to the field must be the same
        // object.
        QCOMPARE(combo, d->ComboBox(t.rangeField));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, t.rangeItems);
        // The default is checked in the control and in the record, as either could be right
        // without the other.
        QCOMPARE(combo->currentText(), QString("3"));
        QCOMPARE(set->m_settings.Text(t.rangeField), CString("3"));
    }
    QVERIFY(d->CheckBox(t.functionField));
    QCOMPARE(d->CheckBox(t.functionField)->objectName(), QString(t.functionBox));
    QCOMPARE(d->CheckBox(t.blankField)->objectName(), QString("IDC_CHECK_GRAPH"));
    QCOMPARE(d->CheckBox(t.lettersField)->objectName(), QString("IDC_CHECK_LETTERS"));
    // Field 0 is the question type in every topic, and its first button is the default.
    QVERIFY(d->RadioButton(0, 0)->isChecked());
    if (!t.footnote.isEmpty())
        QVERIFY2(labels.contains(t.footnote), qPrintable(labels.join(" | ")));
}

void TestLimitsTopicFrame::recordLayoutAndRoundTrip()
{
    QFETCH(QString, topic);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    // Checks the default record first. It can't show two swapped fields that happen to hold equal
    // defaults, which is why the values are changed next.
    QVERIFY(StoredSet(*set).endsWith(RecordBytes(t, set->m_settings)));
    // Every field its own value, so a field out of order shows.
    MoveOffDefaults(set->m_settings);
    const QByteArray bytes = StoredSet(*set);
    const QByteArray record = RecordBytes(t, set->m_settings);
    QVERIFY(bytes.endsWith(record));
    // CommonPart comes from a default set, so equal sizes show that changing the options altered
    // the length of nothing before the record.
    QCOMPARE(bytes.size(), CommonPart(t).size() + record.size());
    if (t.rangeField < 0)
        QCOMPARE(record.size(), int(4 * (t.layout.size() + 2)));  // no text at all
    auto loaded = LoadedTopicSet(t, bytes);
    // The loaded values must reach both records, the set's own and the dialog's, before anything
    // asks for a copy between them.
    QVERIFY(loaded->m_settings == set->m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set->m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestLimitsTopicFrame::schemaOneTakesFunctionGraphFromBlankGraph_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("blank");
    for (const FrameTopic& t : Topics()) {
        QTest::addRow("%s blank 0", t.tag) << QString(t.tag) << 0;
        QTest::addRow("%s blank 1", t.tag) << QString(t.tag) << 1;
    }
}

void TestLimitsTopicFrame::schemaOneTakesFunctionGraphFromBlankGraph()
{
    QFETCH(QString, topic);
    QFETCH(int, blank);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> model = NewSet(t);
    MTopicRecord v = model->m_settings;
    MoveOffDefaults(v);
    v.SetInt(t.blankField, blank);
    // The function graph is given the opposite of the expected value, although a version-1 record
    // doesn't carry it. With blank 1 the model holds 0 and the loaded set must hold 1, so the
    // result can only follow the blank graph.
    v.SetInt(t.functionField, 1 - blank);
    auto loaded = LoadedTopicSet(t, CommonPart(t) + RecordBytes(t, v, 1));
    QCOMPARE(loaded->m_settings.Int(t.functionField), blank);
    QVERIFY(loaded->TopicOptions()->m_settings == loaded->m_settings);
    // The last field before the end is looked at by itself: if the reader took a field too many or
    // too few, this one would show it.
    const int last = t.layout.back();
    QCOMPARE(loaded->m_settings.Int(last), v.Int(last));
    // Stored again it is a version-2 record with the function graph last.
    MTopicRecord again = v;
    again.SetInt(t.functionField, blank);
    QVERIFY(loaded->m_settings == again);
    // RecordBytes defaults to schema 2 here, so an old record is upgraded as soon as it is stored
    // again.
    QCOMPARE(StoredSet(*loaded), CommonPart(t) + RecordBytes(t, again));
}



void TestLimitsTopicFrame::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    for (const FrameTopic& t : Topics()) {
        QTest::addRow("%s questionType 7", t.tag) << QString(t.tag) << 0 << QVariant(7) << QVariant(0)
                                                  << "questionType 7";
        if (t.rangeField >= 0) {
            // "6" is a usable number but no item of the combo box offers it, so it falls back to
            // "3" just as zero and plain letters do.
            for (const char* text : {"0", "6", "abc", ""})
                QTest::addRow("%s range \"%s\"", t.tag, text)
                    << QString(t.tag) << t.rangeField << QVariant(QString(text)) << QVariant(QString("3"))
                    << QString("xValueRange \"%1\"").arg(text);
            // "7" is offered by every range box and must come through unchanged. The empty log
            // text makes the test skip the log check.
            QTest::addRow("%s range 7", t.tag) << QString(t.tag) << t.rangeField << QVariant(QString("7"))
                                               << QVariant(QString("7")) << QString();
            // Continuity's combo has no "2".
            const bool hasTwo = t.rangeItems.contains("2");
            QTest::addRow("%s range 2", t.tag) << QString(t.tag) << t.rangeField << QVariant(QString("2"))
                                               << QVariant(QString(hasTwo ? "2" : "3")) << QString();
        }
        std::unique_ptr<MLimitsGenerator> model = NewSet(t);
        const MTopicFieldTable& table = model->m_settings.Table();
        // Starts at 1 because field 0, the question type, already has its row above.
        for (int f = 1; f < int(table.fields.size()); ++f) {
            const MTopicField& field = table.fields[size_t(f)];
            if (field.kind != MTopicField::Radio)
                continue;
            // Valid indexes run from 0 to radioCount - 1, so -1 and radioCount are the nearest
            // wrong values on each side.
            for (int value : {-1, field.radioCount}) {
                QTest::addRow("%s %s %d", t.tag, field.name, value)
                    << QString(t.tag) << f << QVariant(value) << QVariant(field.defaultValue)
                    << QString("%1 %2").arg(field.name).arg(value);
            }
        }
    }
}

void TestLimitsTopicFrame::valuesNoControlOffersAreRepaired()
{
    QFETCH(QString, topic);
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    const FrameTopic& t = TopicNamed(topic);
    // The log must exist before the set is loaded, because the repair is reported during loading.
    ReadableLog log;
    std::unique_ptr<MLimitsGenerator> model = NewSet(t);
    MTopicRecord v = model->m_settings;
    const bool text = field == t.rangeField;
    if (text)
        v.SetText(field, CString(stored.toString().toUtf8().constData()));
    else
        v.SetInt(field, stored.toInt());
    auto set = LoadedTopicSet(t, CommonPart(t) + RecordBytes(t, v));
    const MTopicRecord& r = set->m_settings;
    // Starts from the defaults and changes one field, so comparing whole records also shows that
    // the repair left its neighbours alone.
    MTopicRecord expected = model->m_settings;
    if (text)
        expected.SetText(field, CString(loaded.toString().toUtf8().constData()));
    else
        expected.SetInt(field, loaded.toInt());
    QVERIFY(r == expected);
    if (!logged.isEmpty())
        QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // Its options open on the repaired values and make their samples.
    MTopicOptions* d = set->TopicOptions();
    d->show();
    if (text)
        QCOMPARE(d->ComboBox(field)->currentText(), loaded.toString());
    else
        QVERIFY(d->RadioButton(field, loaded.toInt())->isChecked());
    // A sample is asked for after the dialog is shown, so the repaired values must also be good
    // enough to make a question.
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestLimitsTopicFrame::damagedRecordIsRepairedAndGenerates()
{
    // Every radio index and the range text out of reach, and every flag off, so no kind is left.
    QFETCH(QString, topic);
    const FrameTopic& t = TopicNamed(topic);
    ReadableLog log;
    std::unique_ptr<MLimitsGenerator> model = NewSet(t);
    MTopicRecord v = model->m_settings;
    const MTopicFieldTable& table = v.Table();
    for (int f = 0; f < int(table.fields.size()); ++f) {
        const MTopicField& field = table.fields[size_t(f)];
        // The escape ends after 01 because z is no hexadecimal digit, so the text is one control
        // character followed by two letters.
        if (field.kind == MTopicField::Text)
            v.SetText(f, "\x01zz");
        else if (field.kind == MTopicField::Radio)
            v.SetInt(f, field.radioCount + 40);
        else
            v.SetInt(f, 0);
    }
    auto set = LoadedTopicSet(t, CommonPart(t) + RecordBytes(t, v));
    const MTopicRecord& r = set->m_settings;
    // Check boxes are passed over here: zero is a proper value for them, so nothing was damaged
    // there. Texts and radio indexes must be back at the table's defaults.
    for (int f = 0; f < int(table.fields.size()); ++f) {
        const MTopicField& field = table.fields[size_t(f)];
        if (field.kind == MTopicField::Text)
            QCOMPARE(r.Text(f), field.defaultText);
        else if (field.kind == MTopicField::Radio)
            QCOMPARE(r.Int(f), field.defaultValue);
    }
    QVERIFY(!log.Text().isEmpty());
    // With no kind checked at all the questions still come, or the set says it ran short; either way
    // every call returns.
    set->m_settings.SetInt(0, 1);
    // The change above went into the set's own record only; this brings the dialog's record level
    // with it before questions are made.
    set->SettingsToDialog();
    const int made = set->GenerateQuestions(5, false, true);
    // The number made is left open between none and all five. What is tested is that the draws end
    // when no kind is checked.
    QVERIFY(made >= 0 && made <= 5);
    MTopicOptions* d = set->TopicOptions();
    // Opening the dialog on a record with no kind checked must work as well.
    d->show();
    d->hide();
}

void TestLimitsTopicFrame::loadedRecordShowsInTheDialog()
{
    QFETCH(QString, topic);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    MoveOffDefaults(set->m_settings);
    auto loaded = LoadedTopicSet(t, StoredSet(*set));
    QVERIFY(loaded->m_settings == set->m_settings);
    MTopicOptions* d = loaded->TopicOptions();
    // False sends the record to the controls, true reads the controls back into the record. Both
    // ways are used here, so a field tied to the wrong control shows in one of the two checks.
    d->UpdateData(false);
    const QString differ = ControlsDifferFrom(d, set->m_settings);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // Saving the controls back gives the same record.
    d->UpdateData(true);
    QVERIFY(d->m_settings == set->m_settings);
}


void TestLimitsTopicFrame::directions_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("sketch");
    // The sentence about sketching belongs to the blank graph alone. With the function graph also
    // on, the curve is already drawn and the directions stay short.
    for (const FrameTopic& t : Topics()) {
        QTest::addRow("%s no graph", t.tag) << QString(t.tag) << 0 << 0 << false;
        QTest::addRow("%s blank graph", t.tag) << QString(t.tag) << 1 << 0 << true;
        QTest::addRow("%s function graph", t.tag) << QString(t.tag) << 1 << 1 << false;
    }
}

void TestLimitsTopicFrame::directions()
{
    QFETCH(QString, topic);
    QFETCH(int, blank);
    QFETCH(int, function);
    QFETCH(bool, sketch);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    set->TopicOptions()->m_settings.SetInt(t.blankField, blank);
    set->TopicOptions()->m_settings.SetInt(t.functionField, function);
    QString directions = t.directions;
    if (sketch)
        directions += "  You may use the provided graph to sketch the function.";
    // The topic's own directions are built before the stored ones are read, and both must reflect
    // the graph options just set.
    const CString own = t.ownDirections(*set);
    QCOMPARE(QString::fromUtf8(set->GetDefaultDirections().GetString()), directions);
    QCOMPARE(set->GetDescription(), CString(t.description));
    QString expected = directions;
    // Trailing periods and spaces give way to a colon: "Evaluate each limit." becomes "Evaluate
    // each limit: ". With the sketch sentence added only the last period goes; the one between the
    // sentences stays.
    while (expected.endsWith('.') || expected.endsWith(' '))
        expected.chop(1);
    QCOMPARE(QString::fromUtf8(own.GetString()), expected + ": ");
    // Every question rewrites them from the options in force, and is signed with the topic's code.
    set->SetDefaultDirections("");
    // The directions were blanked just before, so finding them filled again shows that
    // CreateQuestion writes them itself.
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDefaultDirections().GetString()), directions);
    QCOMPARE(q->GetSignature(0), t.kindCode);
}

void TestLimitsTopicFrame::presets_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("button");
    for (const FrameTopic& t : Topics()) {
        for (const char* button : {"easy", "medium", "hard"})
            QTest::addRow("%s %s", t.tag, button) << QString(t.tag) << QString(button);
    }
}

void TestLimitsTopicFrame::presets()
{
    QFETCH(QString, topic);
    QFETCH(QString, button);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    // A reference, so the checks after the click read what the preset left in the live record.
    MTopicRecord& s = d->m_settings;
    // What the presets leave alone, and the range and fractions they put back.
    s.SetInt(0, 1);
    // These fields are set to 1 first, so a preset that cleared one of them would be noticed.
    s.SetInt(t.lettersField, 1);
    s.SetInt(t.blankField, 1);
    s.SetInt(t.functionField, 1);
    if (t.rangeField >= 0)
        s.SetText(t.rangeField, "7");
    if (t.fractionsField >= 0)
        s.SetInt(t.fractionsField, 1);
    d->m_quantity = 12;
    // Puts the prepared values into the controls, so the record and the controls agree when the
    // button is pressed.
    d->UpdateData(false);
    QPushButton* preset = d->findChild<QPushButton*>(button);
    QVERIFY(preset);
    preset->click();
    QCOMPARE(s.Int(0), 1);
    QCOMPARE(s.Int(t.lettersField), 1);
    QCOMPARE(s.Int(t.blankField), 1);
    QCOMPARE(s.Int(t.functionField), 1);
    QCOMPARE(d->m_quantity, 12);
    if (t.rangeField >= 0)
        QCOMPARE(s.Text(t.rangeField), CString("3"));
    if (t.fractionsField >= 0)
        QCOMPARE(s.Int(t.fractionsField), 0);
    // The controls show the fields the preset left, and a sample is made from them.
    const QString differ = ControlsDifferFrom(d, s);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // This has to be a copy: s refers to the live record, which the exchange on the next line
    // writes to.
    const MTopicRecord before = s;
    d->UpdateData(true);
    QVERIFY(s == before);
    QVERIFY(d->GetSample(0));
    // The set takes them when the dialog is accepted, and stores them.
    set->DialogToSettings();
    // The stored set is loaded into a new one, which shows that DialogToSettings passed the preset
    // on and that the file keeps it.
    QVERIFY(LoadedTopicSet(t, StoredSet(*set))->m_settings == before);
}

void TestLimitsTopicFrame::enableRules_data()
{
    // Fields set first (field, value pairs; the range by its number), clicks on boxes by field, then the
    // watched boxes: checked ('1', '0', '-' for a control that is no check box) and enabled, and the
    // field values the set stores afterwards.
    QTest::addColumn<QString>("topic");
    // The setup, clicks, watched and kept columns hold plain field numbers. The checked and
    // enabled strings have one character per watched field, in the same order, so adding a watched
    // field means lengthening both.
    QTest::addColumn<QList<int>>("setup");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("watched");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QList<int>>("kept");
    for (const FrameTopic& t : Topics()) {
        const int b = t.blankField, f = t.functionField;
        // Switching the blank graph off must also clear the function graph's box and disable it:
        // "00" checked, "10" enabled.
        QTest::addRow("%s unchecking the blank graph", t.tag)
            << QString(t.tag) << QList<int>{b, 1, f, 1} << QList<int>{b} << QList<int>{b, f} << "00" << "10"
            << QList<int>{b, 0, f, 0};
        // The second click enables the function graph's box again but doesn't restore its check
        // mark, so the stored value is 0.
        QTest::addRow("%s blank graph again", t.tag)
            << QString(t.tag) << QList<int>{b, 1, f, 1} << QList<int>{b, b} << QList<int>{b, f} << "10" << "11"
            << QList<int>{b, 1, f, 0};
        QTest::addRow("%s function graph", t.tag) << QString(t.tag) << QList<int>{} << QList<int>{b, f}
                                                  << QList<int>{b, f} << "11" << "11" << QList<int>{b, 1, f, 1};
    }
    using B = MLimitsBasicGenerator;
    // Range and fractions are disabled here but keep 7 and 1, since being disabled does not clear
    // a value.
    QTest::newRow("basic trigonometric alone keeps range and fractions")
        << "basic"
        << QList<int>{B::XValueRangeField, 7, B::IncludeFractionsField, 1, B::LinearField, 0, B::TrigonometricField, 1}
        << QList<int>{} << QList<int>{B::XValueRangeField, B::IncludeFractionsField, B::TrigonometricField} << "-11"
        << "001" << QList<int>{B::XValueRangeField, 7, B::IncludeFractionsField, 1};
    // Unchecking the only kind moves the check to the quadratic and cubic box. In the similar rows
    // for kinks, holes, essential and infinity the clicked box itself stays checked.
    QTest::newRow("basic one kind stays checked")
        << "basic" << QList<int>{} << QList<int>{B::LinearField}
        << QList<int>{B::LinearField, B::QuadraticOrCubicField, B::XValueRangeField} << "01-" << "111"
        << QList<int>{B::LinearField, 0, B::QuadraticOrCubicField, 1};
    using K = MLimitsAtKinksJumpsGenerator;
    // The second radio button clears and disables both boxes, so the exponential kind set
    // beforehand is stored as 0.
    QTest::newRow("kinks rule out greatest integer and exponential")
        << "kinks" << QList<int>{K::ExponentialField, 1} << QList<int>{RadioClick(K::DiscontinuityKindField, 1)}
        << QList<int>{K::GreatestIntegerField, K::ExponentialField, K::AbsoluteValueField} << "001" << "001"
        << QList<int>{K::GreatestIntegerField, 0, K::ExponentialField, 0, K::DiscontinuityKindField, 1};
    // The third button makes the two boxes available again but leaves them unchecked: "00"
    // checked, "11" enabled.
    QTest::newRow("kinks then jumps enable them again")
        << "kinks" << QList<int>{}
        << QList<int>{RadioClick(K::DiscontinuityKindField, 1), RadioClick(K::DiscontinuityKindField, 2)}
        << QList<int>{K::GreatestIntegerField, K::ExponentialField} << "00" << "11"
        << QList<int>{K::DiscontinuityKindField, 2};
    QTest::newRow("kinks one function type stays checked")
        << "kinks" << QList<int>{K::AbsoluteValueField, 0, K::GreatestIntegerField, 0}
        << QList<int>{K::PiecewiseField} << QList<int>{K::PiecewiseField} << "1" << "1"
        << QList<int>{K::PiecewiseField, 1};
    using H = MLimitsAtHolesGenerator;
    // Unlike in the basic topic, the fractions box is cleared as well as disabled, so 1 becomes 0.
    // The range is disabled but keeps its 7.
    QTest::newRow("holes trigonometric alone")
        << "holes"
        << QList<int>{H::XValueRangeField, 7, H::IncludeFractionsField, 1, H::RationalFunctionsField, 0,
                      H::TrigBeginnerField, 1}
        << QList<int>{} << QList<int>{H::XValueRangeField, H::IncludeFractionsField, H::AllowSimilarTrigField}
        << "-00" << "001" << QList<int>{H::XValueRangeField, 7, H::IncludeFractionsField, 0};
    // With no trigonometric kind on, the box for similar forms is disabled yet stays checked, and
    // its 1 is stored.
    QTest::newRow("holes similar forms need a trigonometric kind")
        << "holes" << QList<int>{H::AllowSimilarTrigField, 1} << QList<int>{}
        << QList<int>{H::AllowSimilarTrigField, H::IncludeFractionsField, H::XValueRangeField} << "10-" << "011"
        << QList<int>{H::AllowSimilarTrigField, 1};
    QTest::newRow("holes one kind stays checked")
        << "holes" << QList<int>{} << QList<int>{H::RationalFunctionsField}
        << QList<int>{H::RationalFunctionsField} << "1" << "1" << QList<int>{H::RationalFunctionsField, 1};
    using E = MLimitsAtVerticalAsymptotesGenerator;
    // Behaves as the basic topic does: both controls are disabled and both values are kept.
    QTest::newRow("essential trigonometric alone keeps range and fractions")
        << "essential"
        << QList<int>{E::XValueRangeField, 7, E::IncludeFractionsField, 1, E::RationalField, 0, E::TrigonometricField, 1}
        << QList<int>{} << QList<int>{E::XValueRangeField, E::IncludeFractionsField} << "-1" << "00"
        << QList<int>{E::XValueRangeField, 7, E::IncludeFractionsField, 1};
    QTest::newRow("essential one family stays checked")
        << "essential" << QList<int>{} << QList<int>{E::RationalField}
        << QList<int>{E::RationalField, E::XValueRangeField} << "1-" << "11" << QList<int>{E::RationalField, 1};
    using I = MLimitsAtInfinityGenerator;
    QTest::newRow("infinity one kind stays checked")
        << "infinity" << QList<int>{I::PolynomialToInfinityField, 0, I::RationalToInfinityField, 0}
        << QList<int>{I::RationalWithLimitField} << QList<int>{I::RationalWithLimitField} << "1" << "1"
        << QList<int>{I::RationalWithLimitField, 1};
    using C = MContinuityGenerator;
    // This order fixes the meaning of the seven-character strings below. The first six stand in
    // pairs, jump and step, essential and infinite, removable and point; oscillating stands alone.
    // Jump, essential and removable are on by default, which reads "1010100".
    const QList<int> kinds{C::JumpField, C::StepField, C::EssentialField, C::InfiniteField, C::RemovableField,
                           C::PointField, C::OscillatingField};
    const QList<int> pairClicks[] = {
        {C::StepField},
        {C::StepField, C::JumpField},
        {C::InfiniteField, C::PointField},
        {C::InfiniteField, C::EssentialField, C::PointField, C::RemovableField, C::StepField},
        {C::StepField, C::StepField},
        {C::InfiniteField, C::StepField, C::PointField, C::JumpField, C::EssentialField},
    };
    // Each string belongs to the click list at the same index. Checking one of a pair unchecks the
    // other, so a click on step gives "0110100". A second click on step clears it without bringing
    // jump back, which gives "0010100".
    const char* pairBoxes[] = {"0110100", "1010100", "1001010", "0110100", "0010100", "1010010"};
    for (size_t i = 0; i < sizeof(pairBoxes) / sizeof(pairBoxes[0]); ++i) {
        QTest::addRow("continuity pairs %d", int(i))
            << "continuity" << QList<int>{} << pairClicks[i] << kinds << pairBoxes[i] << "1111111" << QList<int>{};
    }
    // Oscillating reaches neither pair slot: both members of every pair stay as they were.
    QTest::newRow("continuity oscillating touches no pair")
        << "continuity"
        << QList<int>{C::StepField, 1, C::InfiniteField, 1, C::PointField, 1}
        << QList<int>{C::OscillatingField, C::OscillatingField, C::OscillatingField} << kinds << "1111111"
        << "1111111" << QList<int>{C::OscillatingField, 1, C::JumpField, 1, C::StepField, 1};
    // Jump is the only kind left after the setup, so unchecking it would leave none; it comes back
    // checked and is stored as 1.
    QTest::newRow("continuity the last kind unchecked brings back jump")
        << "continuity" << QList<int>{C::RemovableField, 0, C::EssentialField, 0} << QList<int>{C::JumpField}
        << kinds << "1000000" << "1111111" << QList<int>{C::JumpField, 1};
}

void TestLimitsTopicFrame::enableRules()
{
    QFETCH(QString, topic);
    QFETCH(QList<int>, setup);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, watched);
    QFETCH(QString, checked);
    QFETCH(QString, enabled);
    QFETCH(QList<int>, kept);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    Apply(d->m_settings, t, setup);
    d->UpdateData(false);
    // Applies the rules to the values just shown. Rows with an empty click list test the result of
    // this call alone.
    d->optionsChanged();
    for (int click : clicks)
        Click(d, click);
    QString shownChecked, shownEnabled;
    for (int field : watched) {
        QWidget* control = d->Control(field);
        QVERIFY2(control, qPrintable(QString::number(field)));
        // Null for a control that is no check box, such as the range's combo box, which then shows
        // as '-'. The enabled state is read from the general control, so it works for both.
        QCheckBox* box = d->CheckBox(field);
        shownChecked += box ? (box->isChecked() ? '1' : '0') : '-';
        shownEnabled += control->isEnabled() ? '1' : '0';
    }
    QCOMPARE(shownChecked, checked);
    QCOMPARE(shownEnabled, enabled);
    // The fields follow the controls, disabled ones included, and the set stores them.
    d->UpdateData(true);
    // Reads the controls and compares them with the record they fill, so disabling a control must
    // not keep its value out of the exchange.
    QVERIFY(ControlsDifferFrom(d, d->m_settings).isEmpty());
    set->DialogToSettings();
    auto loaded = LoadedTopicSet(t, StoredSet(*set));
    // The comparison uses a set loaded from the stored bytes, so it covers the dialog, the set and
    // the file together.
    const QString differ = Unmatched(loaded->m_settings, t, kept);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
}

void TestLimitsTopicFrame::rangeDraws_data()
{
    QTest::addColumn<QString>("topic");
    for (const FrameTopic& t : Topics()) {
        // Infinity has no range field, so it gets no row here, nor in the test that borrows these
        // rows.
        if (t.rangeField >= 0)
            QTest::newRow(t.tag) << QString(t.tag);
    }
}

void TestLimitsTopicFrame::rangeDraws()
{
    QFETCH(QString, topic);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    set->TopicOptions()->m_settings.SetText(t.rangeField, "2");
    std::set<int> nonzero, positive, any;
    // With range 2 the widest draw has five outcomes, so 400 rounds leave practically no chance of
    // missing one. The sets are compared exactly, which catches a value outside the range as well
    // as one that never comes.
    for (int i = 0; i < 400; ++i) {
        nonzero.insert(set->RandomNonzeroInXValueRange());
        positive.insert(set->RandomPositiveInXValueRange());
        any.insert(set->RandomInXValueRange());
    }
    QCOMPARE(nonzero, (std::set<int>{-2, -1, 1, 2}));
    QCOMPARE(positive, (std::set<int>{1, 2}));
    QCOMPARE(any, (std::set<int>{-2, -1, 0, 1, 2}));
}

void TestLimitsTopicFrame::unusableRangeTextStillDrawsNonzero_data()
{
    // The same topics apply, those with a range; the call adds the column too.
    rangeDraws_data();
}

void TestLimitsTopicFrame::unusableRangeTextStillDrawsNonzero()
{
    // A combo box left without a selection stores the empty text at the next exchange.
    QFETCH(QString, topic);
    const FrameTopic& t = TopicNamed(topic);
    std::unique_ptr<MLimitsGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    // An index of -1 clears the combo box's selection, so its current text is empty and
    // UpdateData(true) stores that.
    d->ComboBox(t.rangeField)->setCurrentIndex(-1);
    d->UpdateData(true);
    QCOMPARE(d->m_settings.Text(t.rangeField), CString(""));
    // Unusable text counts as a range of 1. A range of 0 would leave a nonzero draw with nothing
    // to pick, while 1 still offers -1 and 1.
    QCOMPARE(set->XValueRange(), 1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(set->RandomNonzeroInXValueRange());
    QCOMPARE(seen, (std::set<int>{-1, 1}));
    // Every draw of the topic's questions ends too.
    for (int i = 0; i < 20; ++i) {
        // A question must come back but may be invalid: with so small a range a topic can run out
        // of fitting draws.
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        QVERIFY(q);
    }
    if (QString(t.tag) == "kinks") {
        // The jump draw of the piecewise kind ends too.
        d->m_settings.SetInt(MLimitsAtKinksJumpsGenerator::AbsoluteValueField, 0);
        // With absolute value and greatest integer off, the default record leaves the piecewise
        // kind to be drawn. These questions must also be valid, which is stricter than the loop
        // above.
        d->m_settings.SetInt(MLimitsAtKinksJumpsGenerator::GreatestIntegerField, 0);
        for (int i = 0; i < 20; ++i) {
            std::unique_ptr<MQuestion> q(set->CreateQuestion());
            QVERIFY(!q->IsInvalid());
        }
    }
}

} // namespace limits_topic_frame

// The macro stands outside the namespace, so the class is given with its full name.
WS_TEST_MAIN(limits_topic_frame::TestLimitsTopicFrame)
#include "tst_LimitsTopicFrame.moc"
