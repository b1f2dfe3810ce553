// The option dialog and record of limits at infinity: its controls (no range row, no fractions box),
// the trigonometric boxes in the rows their questions belong to, defaults, presets, the enable rules,
// the stored record without text, its versions and damaged records.
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtInfinityOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MArchiveException.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <array>
#include <cstdlib>

namespace {

using InfinitySet = MLimitsAtInfinityGenerator;

// The topic's record after the schema, in record order: type, letters, blank graph, the nine kinds,
// then the function graph (left out of a schema-1 record).
using InfinityRecord = std::array<int32_t, 13>;

// Kinds 0, 4 and 5 are on, at places 3, 7 and 8 of the record, since three other settings come
// before the kinds. These are the same kinds as in the easy preset.
InfinityRecord InfinityDefaultRecord()
{
    return {0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0};
}

// Writes the schema number and then the record. The last integer, the function graph, is written
// only from schema 2 on, so a schema-1 record has 12 integers after the schema instead of 13.
QByteArray InfinityRecordBytes(int32_t schema, const InfinityRecord& r)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(schema);
        for (size_t i = 0; i < r.size(); ++i) {
            if (i + 1 < r.size() || schema >= 2)
                ar.WriteInt32(r[i]);
        }
    });
}

// Gives the bytes of a stored set that come before the topic's own record. Tests put a record of
// their choice behind them to load a set that the dialog could not have produced.
QByteArray InfinityCommonPart()
{
    return TopicOptionsChecks::CommonPartOf<InfinitySet>(InfinityRecordBytes(2, InfinityDefaultRecord()));
}

// Where a widget sits in the dialog.
QRect InfinityPlaceOf(QWidget* dialog, QWidget* w)
{
    // A widget's position is relative to its parent, and the boxes sit inside group boxes. Mapping
    // to the dialog gives rectangles that can be compared with each other.
    return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size());
}

// Returns the first label with exactly this text, or null when there is none. The null is what the
// test for the missing range row relies on.
QLabel* InfinityLabelReading(QWidget* dialog, const QString& text)
{
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Place k holds the field of kind k, in the order of the record. The preset bits, the default
// record and the offsets of the stored record are all matched through this order.
const int kInfinityKindFields[] = {
    InfinitySet::RationalWithLimitField, InfinitySet::RadicalQuotientWithLimitField, InfinitySet::LogExpWithLimitField,
    InfinitySet::TrigWithLimitField,     InfinitySet::PolynomialToInfinityField,     InfinitySet::RationalToInfinityField,
    InfinitySet::LogExpToInfinityField,  InfinitySet::TrigToInfinityField,           InfinitySet::TrigOscillatingField};

} // namespace

// The cases follow the settings through the places that hold them: the generator's record, the
// dialog's record, the controls and the stored bytes. Some set a record and read the controls or
// the bytes, others click a control and read the record, and the last ones load unusual bytes and
// look at the questions made.
class TestLimitsAtInfinityOptions : public QObject
{
    Q_OBJECT

    using G = MLimitsAtInfinityGenerator;

private slots:
    void init();

    void formHasItsControls_data();
    void formHasItsControls();
    void noRangeRowAndNoFractionsBox();
    void trigonometricBoxesSitInTheRowsOfTheirQuestions();
    void defaults();
    void presets_data();
    void presets();
    void lastKindStaysChecked();

    void recordHoldsThirteenIntegersAndNoText();
    void recordStoresWhatItLoads();
    void recordWithoutKindsStillMakesQuestions();
    void questionTypeNoControlOffersIsRepaired();
};

void TestLimitsAtInfinityOptions::init()
{
    MPreferences::Current()->SetDefaults();
    // The dialog's samples and the questions are drawn with rand(), so each test starts from the
    // same sequence.
    std::srand(17);
}

void TestLimitsAtInfinityOptions::formHasItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Several boxes share a text, among them the two trigonometric ones under the infinite limits
    // and the oscillating ones. The texts alone can't show that these two are in the right rows,
    // which trigonometricBoxesSitInTheRowsOfTheirQuestions checks by position.
    const char* rows[][2] = {
        {"quantity", ""},
        {"ok", "OK"},
        {"addContinue", "Add && Continue"},
        {"easy", "Easy"},
        {"medium", "Medium"},
        {"hard", "Hard"},
        {"freeResponse", "Free response"},
        {"multipleChoice", "Multiple choice"},
        {"groupBox_Options", "Options"},
        {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
        {"groupBox_Complexity", "Complexity"},
        {"IDC_CHECK_RATIONAL_L", "Rational"},
        {"IDC_CHECK_QUOTIENT_L", "Quotient with radicals"},
        {"IDC_CHECK_LOGE_L", "Logarithmic and exponential"},
        {"IDC_CHECK_TRIG_L", "Trigonometric"},
        {"IDC_CHECK_POLY_I", "Polynomial"},
        {"IDC_CHECK_RATIONAL_I", "Rational"},
        {"IDC_CHECK_LOGE_I", "Logarithmic and exponential"},
        {"IDC_CHECK_TRIG_I", "Trigonometric"},
        {"IDC_CHECK_TRIG_O", "Trigonometric"},
        {"preview", ""},
    };
    // The control's name is also the name of the data row, because names are unique here and texts
    // are not.
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void TestLimitsAtInfinityOptions::formHasItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    MLimitsAtInfinityOptions dialog;
    TopicOptionsChecks::CheckFormControl(dialog, name, text, "MLimitsAtInfinityOptions", "Limits - At Infinity");
}

void TestLimitsAtInfinityOptions::noRangeRowAndNoFractionsBox()
{
    G set;
    auto* d = set.TopicOptions();
    QVERIFY(!d->findChild<QComboBox*>("IDC_COMBO_X_VALUE_RANGE"));
    QVERIFY(!d->findChild<QWidget*>("IDC_CHECK_FRACTIONAL"));
    QVERIFY(!InfinityLabelReading(d, "Limit (x-value) range:"));
    // Not even a combo box under another name may be left, which the search by name above would
    // miss.
    QVERIFY(d->findChildren<QComboBox*>().isEmpty());
    for (const char* label : {"End behavior / functions:", "Has limit:", "Goes to +/- infinity:", "Oscillates:"})
        QVERIFY2(InfinityLabelReading(d, label), label);
    // The range draws of the frame still end: R is 1 without a range.
    QCOMPARE(set.XValueRange(), 1);
    // Showing the dialog exchanges every control and makes the samples.
    d->show();
    // Asks for the sample with index 3, so showing the dialog must have made more than the first
    // one.
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestLimitsAtInfinityOptions::trigonometricBoxesSitInTheRowsOfTheirQuestions()
{
    MLimitsAtInfinityOptions d;
    // The layout gives the widgets their final places only when the dialog is shown, so positions
    // are read after this.
    d.show();
    const QRect infinityLabel = InfinityPlaceOf(&d, InfinityLabelReading(&d, "Goes to +/- infinity:"));
    const QRect oscillatesLabel = InfinityPlaceOf(&d, InfinityLabelReading(&d, "Oscillates:"));
    const QRect logE = InfinityPlaceOf(&d, d.findChild<QWidget*>("IDC_CHECK_LOGE_I"));
    // The box of the x·cos(1/x) questions (infinite limits) closes the "Goes to +/- infinity:" column.
    const QRect growing = InfinityPlaceOf(&d, d.findChild<QWidget*>("IDC_CHECK_TRIG_O"));
    QCOMPARE(growing.left(), infinityLabel.left());
    // The box must lie below the logarithmic one and end above the next heading, so it belongs to
    // this group and not to the one below.
    QVERIFY(growing.top() > logE.top());
    QVERIFY(growing.bottom() < oscillatesLabel.top());
    // The box of the oscillating questions sits under "Oscillates:".
    const QRect oscillating = InfinityPlaceOf(&d, d.findChild<QWidget*>("IDC_CHECK_TRIG_I"));
    QCOMPARE(oscillating.left(), oscillatesLabel.left());
    QVERIFY(oscillating.top() > oscillatesLabel.top());
    d.hide();
}

void TestLimitsAtInfinityOptions::defaults()
{
    G set;
    const InfinityRecord expected = InfinityDefaultRecord();
    const MTopicRecord& s = set.m_settings;
    QCOMPARE(s.Int(G::QuestionTypeField), 0);
    QCOMPARE(s.Int(G::VaryLettersField), 0);
    QCOMPARE(s.Int(G::BlankGraphField), 0);
    QCOMPARE(s.Int(G::FunctionGraphField), 0);
    // The kinds start at place 3 of the record, after type, letters and blank graph.
    for (int k = 0; k < G::KindCount; ++k)
        QCOMPARE(s.Int(kInfinityKindFields[k]), expected[size_t(3 + k)]);
    // The defaults must agree in three places: the generator, the dialog it makes and a dialog
    // made alone.
    QVERIFY(set.TopicOptions()->m_settings == s);
    MLimitsAtInfinityOptions alone;
    QVERIFY(alone.m_settings == s);
}

void TestLimitsAtInfinityOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kinds");  // bit k: kind k on
    // The masks are 49 for easy, 2 for medium and 460 for hard. They add up to 511, so each of the
    // nine kinds belongs to exactly one preset.
    QTest::newRow("easy") << "easy" << (1 << 0 | 1 << 4 | 1 << 5);
    QTest::newRow("medium") << "medium" << (1 << 1);
    QTest::newRow("hard") << "hard" << (1 << 2 | 1 << 3 | 1 << 6 | 1 << 7 | 1 << 8);
}

void TestLimitsAtInfinityOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, kinds);
    G set;
    auto* d = set.TopicOptions();
    // Settings no preset names, and every kind on.
    d->m_settings.SetInt(G::QuestionTypeField, 1);
    // Settings no preset names are moved off their defaults, so a preset that reset them would be
    // noticed at the end.
    d->m_settings.SetInt(G::VaryLettersField, 1);
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::FunctionGraphField, 1);
    for (int field : kInfinityKindFields)
        d->m_settings.SetInt(field, 1);
    d->m_quantity = 12;
    // Copies the record into the controls before the click. Otherwise the controls would still
    // show the old settings when the button's handler works with them.
    d->UpdateData(false);
    d->findChild<QPushButton*>(button)->click();
    const MTopicRecord& s = d->m_settings;
    for (int k = 0; k < G::KindCount; ++k) {
        // Bit k of the mask says whether kind k is on. For medium the mask is 2, so only k = 1
        // gives 1. The record and the box are both checked, as one could change without the other.
        const bool on = (kinds >> k) & 1;
        QCOMPARE(s.Int(kInfinityKindFields[k]), on ? 1 : 0);
        QCOMPARE(d->CheckBox(kInfinityKindFields[k])->isChecked(), on);
    }
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::VaryLettersField), 1);
    QCOMPARE(s.Int(G::BlankGraphField), 1);
    QCOMPARE(s.Int(G::FunctionGraphField), 1);
    QCOMPARE(d->m_quantity, 12);
    QVERIFY(d->GetSample(0));
}

void TestLimitsAtInfinityOptions::lastKindStaysChecked()
{
    // Whichever kind is the last one left, unchecking it checks "Rational" under "Has limit:".
    for (int k = 0; k < G::KindCount; ++k) {
        G set;
        auto* d = set.TopicOptions();
        // Leaves only kind k on, so that the click below takes away the last one.
        for (int field : kInfinityKindFields)
            d->m_settings.SetInt(field, field == kInfinityKindFields[k]);
        d->UpdateData(false);
        d->CheckBox(kInfinityKindFields[k])->click();
        QVERIFY(d->CheckBox(G::RationalWithLimitField)->isChecked());
        QCOMPARE(d->m_settings.Int(G::RationalWithLimitField), 1);
        // The sum must be 1: "Rational" takes the place of the kind unchecked and doesn't join it.
        // For k = 0 the unchecked box is "Rational" itself, which comes straight back.
        int on = 0;
        for (int field : kInfinityKindFields)
            on += d->m_settings.Int(field);
        QCOMPARE(on, 1);
    }
    // With another kind still on, "Rational" may be unchecked.
    G set;
    auto* d = set.TopicOptions();
    d->UpdateData(false);
    // The defaults also have kinds 4 and 5 on, so the rule for the last kind doesn't apply here.
    d->CheckBox(G::RationalWithLimitField)->click();
    QCOMPARE(d->m_settings.Int(G::RationalWithLimitField), 0);
}

void TestLimitsAtInfinityOptions::recordHoldsThirteenIntegersAndNoText()
{
    G set;
    const QByteArray bytes = StoredSet(set);
    const QByteArray tail = InfinityRecordBytes(2, InfinityDefaultRecord());
    // One schema number and 13 settings of 4 bytes each make 56 bytes.
    QCOMPARE(tail.size(), 14 * 4);
    QVERIFY(bytes.endsWith(tail));
    // Every field in its place: each one set alone shows at its own offset.
    const int fieldsInRecordOrder[] = {G::QuestionTypeField,     G::VaryLettersField,     G::BlankGraphField,
                                       kInfinityKindFields[0],  kInfinityKindFields[1],  kInfinityKindFields[2],
                                       kInfinityKindFields[3],  kInfinityKindFields[4],  kInfinityKindFields[5],
                                       kInfinityKindFields[6],  kInfinityKindFields[7],  kInfinityKindFields[8],
                                       G::FunctionGraphField};
    for (size_t i = 0; i < 13; ++i) {
        G one;
        InfinityRecord r = InfinityDefaultRecord();
        const int field = fieldsInRecordOrder[i];
        // The value must differ from the default to be seen: the question type goes from 0 to 1,
        // and a flag is flipped, 1 becoming 0 and 0 becoming 1.
        const int32_t value = field == G::QuestionTypeField ? 1 : 1 - r[i];
        one.m_settings.SetInt(field, value);
        r[i] = value;
        // The whole record is compared, so a field stored at the wrong place fails, and so does
        // one that changes a neighbour.
        QVERIFY2(StoredSet(one).endsWith(InfinityRecordBytes(2, r)), qPrintable(QString("field %1").arg(i)));
    }
}

void TestLimitsAtInfinityOptions::recordStoresWhatItLoads()
{
    // Kinds 1, 2, 4, 6 and 8 are on, and the type, letters and both graph flags are 1, a mix that
    // differs from the defaults and from each preset.
    const InfinityRecord r = {1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1};
    const QByteArray bytes = InfinityCommonPart() + InfinityRecordBytes(2, r);
    auto loaded = LoadedSet<G>(bytes);
    // The bytes are compared from the start, so the common part must also survive loading and
    // storing unchanged.
    QCOMPARE(StoredSet(*loaded), bytes);
    QVERIFY(loaded->TopicOptions()->m_settings == loaded->m_settings);
}

void TestLimitsAtInfinityOptions::recordWithoutKindsStillMakesQuestions()
{
    // A file whose record has every kind off (the dialog never stores one): the questions are rational.
    InfinityRecord r = InfinityDefaultRecord();
    // Places 3 to 11 are the nine kinds; the function graph at place 12 keeps its value.
    for (size_t i = 3; i < 12; ++i)
        r[i] = 0;
    auto loaded = LoadedSet<G>(InfinityCommonPart() + InfinityRecordBytes(2, r));
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MQuestion> q(loaded->CreateQuestion());
        QVERIFY(!q->IsInvalid());
        QCOMPARE(int(loaded->LastKind()), int(G::KindRationalWithLimit));
    }
    // Its dialog checks "Rational" again when it opens.
    auto* d = loaded->TopicOptions();
    // Opening the dialog is what brings the kind back, in the box and in its record.
    d->show();
    QVERIFY(d->CheckBox(G::RationalWithLimitField)->isChecked());
    QCOMPARE(d->m_settings.Int(G::RationalWithLimitField), 1);
    d->hide();
}

void TestLimitsAtInfinityOptions::questionTypeNoControlOffersIsRepaired()
{
    // The log is opened before loading, because the message about the repaired type is written
    // while the record is read.
    ReadableLog log;
    InfinityRecord r = InfinityDefaultRecord();
    // 7 is not a type the dialog's two buttons can give. Loading puts 0 in its place and names the
    // old value in the log, and the file still opens.
    r[0] = 7;
    auto loaded = LoadedSet<G>(InfinityCommonPart() + InfinityRecordBytes(2, r));
    QCOMPARE(loaded->m_settings.Int(G::QuestionTypeField), 0);
    QVERIFY2(log.Text().contains("questionType 7"), qPrintable(log.Text()));
    std::unique_ptr<MQuestion> q(loaded->CreateQuestion());
    // The question is made after the repair, so its format shows that the replaced type is the one
    // in use.
    QCOMPARE(q->GetFormat(), 9);
}

WS_TEST_MAIN(TestLimitsAtInfinityOptions)
#include "tst_LimitsAtInfinityOptions.moc"
