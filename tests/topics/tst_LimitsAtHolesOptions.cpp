// The options of limits at removable discontinuities: the form's controls by object name, the stored
// record and its versions, damaged records, the presets and the enable rules.
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtHolesOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace {

// The topic's record as the file holds it, after the common set fields: blankGraph between
// allowSimilarTrig and the kinds, functionGraph last (schema 2 only).
struct HolesRecord
{
    // With schema 1 HolesRecordBytes leaves the function flag out, so this number decides the
    // length of the record.
    int32_t schema = 2;
    int32_t questionType = 0, varyLetters = 0;
    CString range = "3";
    int32_t fractions = 0, similar = 0, blank = 0;
    // The flags stand in the order of the fields from PiecewiseFunctionsField to
    // TrigVeryHardField. Only index 1, rational, is on, as in a new set.
    int32_t kinds[7] = {0, 1, 0, 0, 0, 0, 0};
    int32_t function = 0;
};

// Writes the record by hand, without the generator's own storing code, so that a change in the
// order or width of the stored fields shows up as a difference in bytes. The tests also use it to
// make records with values the dialog does not offer.
QByteArray HolesRecordBytes(const HolesRecord& v)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(v.schema);
        ar.WriteInt32(v.questionType);
        ar.WriteInt32(v.varyLetters);
        ar.WriteString(v.range);
        ar.WriteInt32(v.fractions);
        ar.WriteInt32(v.similar);
        ar.WriteInt32(v.blank);
        for (int32_t k : v.kinds)
            ar.WriteInt32(k);
        // The flag was added at the end, so a schema 1 record is a schema 2 record cut short by
        // one integer, apart from the schema number itself.
        if (v.schema >= 2)
            ar.WriteInt32(v.function);
    });
}

// Gets the bytes that stand before the topic's record, with the default record telling the helper
// which part belongs to the topic. A stored set has to start with them, and the damaged records
// are appended to them to make a set that can be loaded.
QByteArray HolesCommonPart()
{
    return TopicOptionsChecks::CommonPartOf<MLimitsAtHolesGenerator>(HolesRecordBytes(HolesRecord()));
}

} // namespace

// Tests the options at three levels: the form's controls, the record in the dialog and in the set,
// and the bytes in an archive. The form tests click or call the dialog and compare its boxes with
// its record. The storage tests compare a stored set with bytes from HolesRecordBytes, or load
// such bytes and look at what the set made of them. The kinds are written as seven flags, and
// several tests pack them into one integer with bit k for kind k.
class TestLimitsAtHolesOptions : public QObject
{
    Q_OBJECT

    using G = MLimitsAtHolesGenerator;

private slots:
    void init();

    void formHasItsControls_data();
    void formHasItsControls();
    void defaults();
    void recordOrderAndRoundTrip();
    void damagedRecordsAreRepairedOrRefused_data();
    void damagedRecordsAreRepairedOrRefused();
    void presets_data();
    void presets();
    void lastKindUncheckedChecksRationalAgain();
    void rangeAndFractionsFollowTheKinds_data();
    void rangeAndFractionsFollowTheKinds();
};

void TestLimitsAtHolesOptions::init()
{
    MPreferences::Current()->SetDefaults();
    // Repeats the random draws for every row, so that a failure in a sample or question comes back
    // on the next run.
    std::srand(5);
}

void TestLimitsAtHolesOptions::formHasItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {
        {"groupBox_Options", "Options"},
        {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
        {"IDC_COMBO_X_VALUE_RANGE", ""},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"IDC_CHECK_FUNCTION2", "Provide a graph of the function"},
        {"IDC_CHECK_MORE_TRIG", "Allow multiple problems with similar trigonometric forms"},
        {"groupBox_Complexity", "Complexity"},
        {"IDC_CHECK_PIECEWISE", "Piecewise"},
        {"IDC_CHECK_QUOTIENT_FACTOR", "Rational"},
        {"IDC_CHECK_QUOTIENT_RATIONALIZE", "Quotient with radicals"},
        {"IDC_CHECK_QUOTIENT_MULTIPLY", "Complex fraction"},
        {"IDC_CHECK_TRIG_EASY", "Trigonometric, Beginner\u2020"},
        {"IDC_CHECK_TRIG_MEDIUM", "Trigonometric, Hard\u2020"},
        {"IDC_CHECK_TRIG_HARD", "Trigonometric, Very hard\u2020"},
        {"IDC_CHECK_FRACTIONAL", "Allow limits at fractions"},
        {"footnote", "\u2020All trigonometric problems require use of : lim x->0 sin(x)/x = 1 and \n"
                     "lim x->0 (1-cos(x))/x = 0.  Beginner trig problems may require use of \n"
                     "angle identities.  Hard and very hard trig problems require algebraic \n"
                     "manipulation and substitution of variables."},
        {"easy", "Easy"},
        {"preview", ""},
    };
    // The dagger in some of the captions is not an ASCII character, so the bytes are decoded
    // explicitly as UTF-8.
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

void TestLimitsAtHolesOptions::formHasItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    MLimitsAtHolesOptions dialog;
    TopicOptionsChecks::CheckFormControl(dialog, name, text, "MLimitsAtHolesOptions", "Limits - At Removable Discontinuities");
    // The helper's failed check does not end this function, so it has to be asked for before going
    // on.
    if (QTest::currentTestFailed())
        return;
    // The frame's own function-graph name is not used here.
    QVERIFY(!dialog.findChild<QWidget*>("IDC_CHECK_FUNCTION"));
}

void TestLimitsAtHolesOptions::defaults()
{
    G set;
    auto* d = set.TopicOptions();
    const MTopicRecord& s = set.m_settings;
    QCOMPARE(s.Text(G::XValueRangeField), CString("3"));
    // Walks the fields by number, so it counts on them being consecutive. The range lies among
    // them but holds text, and is checked separately above.
    for (int field = G::QuestionTypeField; field <= G::TrigVeryHardField; ++field) {
        if (field != G::XValueRangeField)
            QCOMPARE(s.Int(field), field == G::RationalFunctionsField ? 1 : 0);
    }
    QVERIFY(d->m_settings == s);
    QComboBox* range = d->ComboBox(G::XValueRangeField);
    QStringList items;
    for (int i = 0; i < range->count(); ++i)
        items << range->itemText(i);
    QCOMPARE(items, QStringList({"2", "3", "4", "5", "7"}));
    QCOMPARE(range->currentText(), QString("3"));
    // The similar-forms box ends the Options group, after the graph row.
    auto* options = d->findChild<QGroupBox*>("groupBox_Options");
    QLayout* column = options->layout();
    // Only the last place in the layout is compared, so a control added to the end of this group
    // would make the check fail.
    QCOMPARE(column->itemAt(column->count() - 1)->widget(), d->CheckBox(G::AllowSimilarTrigField));
    // The kinds' grid: four in the first column, three in the second.
    auto* grid = d->findChild<QGroupBox*>("groupBox_Complexity")->findChild<QGridLayout*>();
    // Without a grid layout findChild returns null, and the calls below would go through a null
    // pointer.
    QVERIFY(grid);
    // Row and column start at -1, which is no cell of the grid. One variable takes both spans,
    // since they are not compared.
    int row = -1, col = -1, span = 0;
    grid->getItemPosition(grid->indexOf(d->CheckBox(G::RadicalQuotientsField)), &row, &col, &span, &span);
    QCOMPARE(row, 3);
    grid->getItemPosition(grid->indexOf(d->CheckBox(G::ComplexFractionsField)), &row, &col, &span, &span);
    // On the form the complex fraction is in row 2, above the radical quotient in row 3, although
    // its flag is stored after the radical's. Screen order and stored order must not be taken for
    // each other.
    QCOMPARE(row, 2);
    const int first = col;
    grid->getItemPosition(grid->indexOf(d->CheckBox(G::TrigVeryHardField)), &row, &col, &span, &span);
    QCOMPARE(row, 2);
    // The last trigonometric kind is in row 2 too, but one column to the right of the algebraic
    // kinds.
    QCOMPARE(col, first + 1);
}

void TestLimitsAtHolesOptions::recordOrderAndRoundTrip()
{
    G set;
    MTopicRecord& s = set.m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::VaryLettersField, 1);
    s.SetText(G::XValueRangeField, "7");
    s.SetInt(G::IncludeFractionsField, 1);
    s.SetInt(G::BlankGraphField, 1);
    s.SetInt(G::FunctionGraphField, 1);
    // Together with the rational kind, on by default, the flags become 1, 1, 0, 0, 0, 0, 1. With
    // both the first and the last one set, a shift by one place would change the bytes.
    s.SetInt(G::PiecewiseFunctionsField, 1);
    s.SetInt(G::TrigVeryHardField, 1);
    // The same settings once more, written out independently of the generator. Fields left alone
    // here, such as similar and kinds[1], have to match the set's defaults.
    HolesRecord v;
    v.questionType = 1;
    v.varyLetters = 1;
    v.range = "7";
    v.fractions = 1;
    v.blank = 1;
    v.function = 1;
    v.kinds[0] = 1;
    v.kinds[6] = 1;
    const QByteArray bytes = StoredSet(set);
    // The topic's record has to be the very end of the stored set, with nothing written after it.
    QVERIFY(bytes.endsWith(HolesRecordBytes(v)));
    QVERIFY(bytes.startsWith(HolesCommonPart()));
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == s);
    // Loading has to fill the dialog's record as well as the set's own, or the dialog would open
    // with the defaults.
    QVERIFY(loaded->TopicOptions()->m_settings == s);
    // Storing the loaded set again also covers the common part, which the comparison of the two
    // records does not reach.
    QCOMPARE(StoredSet(*loaded), bytes);
    // A clone stores the same bytes.
    std::unique_ptr<CObject> clone(CloneViaArchive(&set));
    auto* copy = dynamic_cast<G*>(clone.get());
    // The cast gives null if the clone is of another class, so this has to be checked before the
    // copy is stored.
    QVERIFY(copy);
    QCOMPARE(StoredSet(*copy), bytes);
}

void TestLimitsAtHolesOptions::damagedRecordsAreRepairedOrRefused_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kindFlags");  // bit k: kind k
    QTest::addColumn<QString>("logged");
    // As kind flags, 2 is rational alone, 0x7f all seven, 8 the complex fraction and 4 the radical
    // quotient. Each row damages one thing and keeps the rest valid, so the log text can be tied
    // to it.
    QTest::newRow("range 0") << "0" << 0 << 2 << "xValueRange \"0\"";
    QTest::newRow("range text") << "seven" << 0 << 0x7f << "xValueRange \"seven\"";
    QTest::newRow("range empty") << "" << 1 << 8 << "xValueRange \"\"";
    QTest::newRow("type 5") << "2" << 5 << 4 << "questionType 5";
    // Range and type are valid here and no log text is looked for; the row is about the dialog,
    // which has to find a kind to check.
    QTest::newRow("no kind") << "2" << 1 << 0 << "";
}

void TestLimitsAtHolesOptions::damagedRecordsAreRepairedOrRefused()
{
    QFETCH(QString, range);
    QFETCH(int, type);
    QFETCH(int, kindFlags);
    QFETCH(QString, logged);
    // The log has to be in place before the set is loaded, because the repair is reported during
    // loading.
    ReadableLog log;
    HolesRecord v;
    v.range = CString(range);
    v.questionType = type;
    // Unpacks one bit per kind: with 8 only k = 3 gives 1.
    for (int k = 0; k < 7; ++k)
        v.kinds[k] = (kindFlags >> k) & 1;
    auto loaded = LoadedSet<G>(HolesCommonPart() + HolesRecordBytes(v));
    const MTopicRecord& r = loaded->m_settings;
    // Only the texts the combo box offers are kept; with anything else the loaded range has to be
    // "3". The valid "2" in the last rows shows that a good range is not reset along with a bad
    // type.
    const bool offered = QStringList({"2", "3", "4", "5", "7"}).contains(range);
    QCOMPARE(r.Text(G::XValueRangeField), CString(offered ? range : QString("3")));
    // Question types 0 and 1 stay as they are, while the 5 of one row has to come back as 0.
    QCOMPARE(r.Int(G::QuestionTypeField), type == 0 || type == 1 ? type : 0);
    if (!logged.isEmpty())
        QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // The loaded set makes questions at once, and its dialog opens with a kind checked.
    for (int i = 0; i < 5; ++i) {
        // The questions are made before the dialog is shown, so the loaded set has to work without
        // the dialog's own corrections.
        std::unique_ptr<MQuestion> q(loaded->CreateQuestion());
        QVERIFY(!q->IsInvalid());
    }
    auto* dialog = dynamic_cast<MLimitsAtHolesOptions*>(loaded->GetOptionDialog());
    dialog->show();
    QVERIFY(dialog->GetSample(3));
    // The row without kinds must open with rational checked, the same kind that a new set starts
    // with.
    if (kindFlags == 0)
        QVERIFY(dialog->CheckBox(G::RationalFunctionsField)->isChecked());
    dialog->hide();
}

void TestLimitsAtHolesOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("kinds");
    // The lists follow the order of the stored flags: medium turns on radical quotients and
    // complex fractions, hard the beginner and hard trigonometric kinds. No preset turns on
    // piecewise or the very hard kind.
    QTest::newRow("easy") << "easy" << QList<int>{0, 1, 0, 0, 0, 0, 0};
    QTest::newRow("medium") << "medium" << QList<int>{0, 0, 1, 1, 0, 0, 0};
    QTest::newRow("hard") << "hard" << QList<int>{0, 0, 0, 0, 1, 1, 0};
}

void TestLimitsAtHolesOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, kinds);
    G set;
    auto* d = set.TopicOptions();
    // This is a reference, so the comparisons after the click read the values the preset has
    // written.
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::VaryLettersField, 1);
    s.SetInt(G::BlankGraphField, 1);
    s.SetInt(G::FunctionGraphField, 1);
    s.SetText(G::XValueRangeField, "7");
    s.SetInt(G::IncludeFractionsField, 1);
    s.SetInt(G::AllowSimilarTrigField, 1);
    // Piecewise and very hard are turned on because no preset includes them; finding both at 0
    // afterwards shows that a preset clears kinds as well as setting them.
    s.SetInt(G::PiecewiseFunctionsField, 1);
    s.SetInt(G::TrigVeryHardField, 1);
    d->UpdateData(false);
    d->findChild<QPushButton*>(button)->click();
    for (int k = 0; k < 7; ++k)
        QCOMPARE(s.Int(G::PiecewiseFunctionsField + k), kinds[k]);
    // Range, fractions and similar forms belong to the preset and return to their defaults.
    QCOMPARE(s.Text(G::XValueRangeField), CString("3"));
    QCOMPARE(s.Int(G::IncludeFractionsField), 0);
    QCOMPARE(s.Int(G::AllowSimilarTrigField), 0);
    // These four were set to 1 before the click and have to stay 1, since a preset does not touch
    // question type, letters or graphs.
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::VaryLettersField), 1);
    QCOMPARE(s.Int(G::BlankGraphField), 1);
    QCOMPARE(s.Int(G::FunctionGraphField), 1);
    // The box has to show the change too, not just the record behind it.
    QVERIFY(!d->CheckBox(G::IncludeFractionsField)->isChecked());
    QCOMPARE(d->CheckBox(G::TrigVeryHardField)->isChecked(), false);
}

void TestLimitsAtHolesOptions::lastKindUncheckedChecksRationalAgain()
{
    G set;
    auto* d = set.TopicOptions();
    d->m_settings.SetInt(G::IncludeFractionsField, 1);
    d->UpdateData(false);
    QCheckBox* rational = d->CheckBox(G::RationalFunctionsField);
    // Rational is the only kind checked in a new set, so this click unchecks the last one and the
    // dialog has to check it again at once.
    rational->click();
    QVERIFY(rational->isChecked());
    QCOMPARE(d->m_settings.Int(G::RationalFunctionsField), 1);
    // With rational back, fractions and range stay available; a moment without any kind must not
    // leave them disabled.
    QVERIFY(d->CheckBox(G::IncludeFractionsField)->isEnabled());
    QVERIFY(d->ComboBox(G::XValueRangeField)->isEnabled());
}

void TestLimitsAtHolesOptions::rangeAndFractionsFollowTheKinds_data()
{
    QTest::addColumn<int>("kindFlags");  // bit k: kind k checked
    QTest::addColumn<bool>("rangeEnabled");
    QTest::addColumn<bool>("fractionsEnabled");
    QTest::addColumn<bool>("similarEnabled");
    // The range is enabled with at least one of the four algebraic kinds, the fractions with
    // piecewise, rational or radical, and the similar forms with a trigonometric kind. For
    // example, 0x48 is bits 3 and 6, complex fraction and very hard: range on, fractions off,
    // similar forms on.
    QTest::newRow("piecewise") << 0x01 << true << true << false;
    QTest::newRow("radical") << 0x04 << true << true << false;
    QTest::newRow("complex fraction alone") << 0x08 << true << false << false;
    QTest::newRow("trig beginner") << 0x10 << false << false << true;
    QTest::newRow("all trig") << 0x70 << false << false << true;
    QTest::newRow("complex and very hard") << 0x48 << true << false << true;
    QTest::newRow("rational and hard") << 0x22 << true << true << true;
}

void TestLimitsAtHolesOptions::rangeAndFractionsFollowTheKinds()
{
    QFETCH(int, kindFlags);
    QFETCH(bool, rangeEnabled);
    QFETCH(bool, fractionsEnabled);
    QFETCH(bool, similarEnabled);
    G set;
    auto* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    // All three options start away from their defaults, so a value that is kept can be told from
    // one that was reset.
    s.SetInt(G::IncludeFractionsField, 1);
    s.SetInt(G::AllowSimilarTrigField, 1);
    s.SetText(G::XValueRangeField, "5");
    for (int k = 0; k < 7; ++k)
        s.SetInt(G::PiecewiseFunctionsField + k, (kindFlags >> k) & 1);
    d->UpdateData(false);
    // No control is clicked in this test, so the enable rules are run by a direct call, after the
    // controls have taken over the record.
    d->optionsChanged();
    QCOMPARE(d->ComboBox(G::XValueRangeField)->isEnabled(), rangeEnabled);
    QCOMPARE(d->CheckBox(G::IncludeFractionsField)->isEnabled(), fractionsEnabled);
    // Fractions are the exception among the three: when they are not allowed the box is unchecked
    // and the record goes to 0, as with the complex fraction alone.
    QCOMPARE(d->CheckBox(G::IncludeFractionsField)->isChecked(), fractionsEnabled);
    QCOMPARE(s.Int(G::IncludeFractionsField), fractionsEnabled ? 1 : 0);
    QCOMPARE(d->CheckBox(G::AllowSimilarTrigField)->isEnabled(), similarEnabled);
    // A disabled box or combo keeps its value.
    QVERIFY(d->CheckBox(G::AllowSimilarTrigField)->isChecked());
    QCOMPARE(s.Int(G::AllowSimilarTrigField), 1);
    QCOMPARE(d->ComboBox(G::XValueRangeField)->currentText(), QString("5"));
    QCOMPARE(s.Text(G::XValueRangeField), CString("5"));
    // The record stores what the dialog keeps.
    set.DialogToSettings();
    // A trip through the archive shows that the values behind disabled controls are stored and
    // come back, so they are there again once a fitting kind is checked.
    auto loaded = LoadedSet<G>(StoredSet(set));
    QCOMPARE(loaded->m_settings.Int(G::AllowSimilarTrigField), 1);
    QCOMPARE(loaded->m_settings.Text(G::XValueRangeField), CString("5"));
}

WS_TEST_MAIN(TestLimitsAtHolesOptions)
#include "tst_LimitsAtHolesOptions.moc"
