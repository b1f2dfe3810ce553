// Word problems and a custom question as the sheet draws them: a line that the filling broke after a
// formula, or at two blanks after a sentence, begins where the first line's text does; the blank
// between a formula and its text on one line stays; and the row draws inside the size measured for it.
#include "InkRecorder.h"
#include "TestMain.h"

#include "MDiffAppOptimizationGenerator.h"
#include "MDiffAppRelatedRatesGenerator.h"
#include "MTopicOptions.h"

#include "MCustomQuestionGenerator.h"
#include "MCustomQuestionRecord.h"
#include "MExpQuestion.h"

#include "MPreferences.h"
#include "MVerticalList.h"
#include "MathFonts.h"
#include "PainterUtilities.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace wrapped_lines {

using RR = MDiffAppRelatedRatesGenerator;
using Opt = MDiffAppOptimizationGenerator;

QString TextOf(const MMathObject& item)
{
    return QString::fromUtf8(item.ToPlainText().GetString());
}

bool IsText(const MMathObject& item)
{
    return item.GetType() == MathObjectText || item.GetType() == MathObjectFancyText;
}

// A line of the question row after the first that begins with a text: its line number, its text, and
// whether the line before ends with a formula.
struct TextStart
{
    int line;
    QString text;
    bool afterFormula;
};

QVector<TextStart> TextStarts(const MMathList& row)
{
    QVector<TextStart> starts;
    const MVerticalList* lines = row.GetSingleVerticalList();
    for (int k = 1; lines && k < lines->GetRowCount(); ++k) {
        const MMathList* line = lines->GetRow(k);
        const MMathList* before = lines->GetRow(k - 1);
        if (line->GetCount() == 0 || !IsText(*line->GetAt(0)) || before->GetCount() == 0)
            continue;
        const bool afterFormula = !IsText(*before->GetAt(before->GetCount() - 1));
        starts.push_back({k, QString::fromUtf8(line->ToPlainText().GetString()), afterFormula});
    }
    return starts;
}

// The row's text, its lines joined.
QString PlainText(const MMathList& row)
{
    const MVerticalList* lines = row.GetSingleVerticalList();
    if (!lines)
        return QString::fromUtf8(row.ToPlainText().GetString());
    QString text;
    for (int k = 0; k < lines->GetRowCount(); ++k)
        text += QString::fromUtf8(lines->GetRow(k)->ToPlainText().GetString());
    return text;
}

// Whether a line of the row begins (but for the blanks it broke at) with the words, after a line that
// ends with a formula or with a text as asked.
bool BreaksBefore(const MMathList& row, const QString& words, bool afterFormula)
{
    for (const TextStart& start : TextStarts(row)) {
        if (start.afterFormula == afterFormula && start.text.trimmed().startsWith(words))
            return true;
    }
    return false;
}

// A question of the set whose row breaks a line so, as made or as a narrower view fills it again;
// null when none of the seeds makes one.
std::unique_ptr<MExpQuestion> BrokenBefore(MGenerator& set, const QString& words, bool afterFormula,
                                           unsigned seeds)
{
    for (unsigned s = 1; s <= seeds; ++s) {
        std::srand(s);
        std::unique_ptr<MQuestion> made(set.CreateQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        if (!q || !PlainText(q->GetQuestionList()).contains(words.section(' ', 0, 0)))
            continue;
        for (int32_t width = 8640; width >= 2880; width -= 40) {
            auto view = std::make_unique<MExpQuestion>(*q);
            if (width < 8640)
                view->WrapRowsToWidth(width);
            if (BreaksBefore(view->GetQuestionList(), words, afterFormula))
                return view;
        }
    }
    return nullptr;
}

class TestWrappedLines : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void brokenLinesStartAtTheMargin_data();
    void brokenLinesStartAtTheMargin();
};

void TestWrappedLines::brokenLinesStartAtTheMargin_data()
{
    QTest::addColumn<QString>("kind");
    // The words a line begins with, and whether the line before ends with a formula.
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("afterFormula");
    QTest::newRow("related rates, a rate that varies") << "related rates" << "ft/sec, where" << true;
    QTest::newRow("optimization, the product") << "optimization" << "greater than" << true;
    QTest::newRow("optimization, two blanks after a sentence") << "optimization" << "How many smartphones" << false;
    QTest::newRow("custom question") << "custom" << "ft/sec, where" << true;
}

void TestWrappedLines::brokenLinesStartAtTheMargin()
{
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QFETCH(bool, afterFormula);
    std::unique_ptr<MExpQuestion> q;
    if (kind == "related rates") {
        RR set;
        set.TopicOptions()->m_settings.SetInt(RR::GivenRateField, 1);
        set.ForceScenario(RR::RightTriangles, RR::LadderFoot);
        q = BrokenBefore(set, words, afterFormula, 400);
    } else if (kind == "optimization") {
        Opt set;
        q = BrokenBefore(set, words, afterFormula, 400);
    } else {
        MCustomQuestionGenerator set;
        set.Record().wrapping = 1;
        set.Record().questionText = "A weather balloon is released from the ground beside a long straight road "
                                    "and rises at [3] ft/sec, where the road runs due east.";
        q = BrokenBefore(set, words, afterFormula, 1);
    }
    QVERIFY2(q, "no question breaks its line there");
    const MMathList row = q->GetQuestionList();
    const MVerticalList* lines = row.GetSingleVerticalList();
    QVERIFY(lines);
    QVERIFY(IsText(*lines->GetRow(0)->GetAt(0)));
    // No line feed: every line after the first is one the filling broke.
    QVERIFY(!PlainText(row).contains('\n'));

    // Drawn as the sheet draws it (without the number, which only moves the row).
    const CPoint pen(1440, -1440);
    InkRecordingDevice device;
    {
        QPainter painter(&device);
        PreparePainter(&painter, 0, 1.0);
        q->SetAnswersShown(false);
        q->PrintQuestion(&painter, pen, false, false, false);
    }
    QVector<InkText> drawn;
    for (const InkText& text : device.Texts()) {
        if (text.ink.kind == "question row" && text.ink.right > text.ink.left)
            drawn.push_back(text);
    }
    // Each text item of the row, found among the drawn texts in the order drawn.
    int at = 0;
    auto drawnText = [&](const MMathObject& item) -> const InkText* {
        const QString text = TextOf(item);
        for (int i = at; i < drawn.size(); ++i) {
            if (drawn[i].text == text) {
                at = i + 1;
                return &drawn[i];
            }
        }
        return nullptr;
    };
    const double halfBlank = QFontMetricsF(*DefaultMathFont()).horizontalAdvance(QChar(' ')) / 2;
    double margin = 0;
    int asked = 0;
    for (int k = 0; k < lines->GetRowCount(); ++k) {
        const MMathList& line = *lines->GetRow(k);
        for (int i = 0; i < line.GetCount(); ++i) {
            const MMathObject& item = *line.GetAt(i);
            if (!IsText(item))
                continue;
            const int from = at;
            const InkText* text = drawnText(item);
            QVERIFY2(text, qPrintable(TextOf(item)));
            // A text after a formula on its line keeps its distance: what was drawn between it and
            // the text before is the formula.
            double formulaRight = -1;
            for (int j = from; j < at - 1; ++j)
                formulaRight = std::max(formulaRight, drawn[j].ink.right);
            if (i > 0 && !IsText(*line.GetAt(i - 1)) && formulaRight >= 0) {
                QVERIFY2(text->ink.left - formulaRight > halfBlank,
                         qPrintable(QString("line %1: %2 touches the formula before it").arg(k + 1).arg(text->text)));
            }
            if (i > 0)
                continue;
            if (k == 0) {
                margin = text->ink.left;
                continue;
            }
            // A line that begins with a text begins where the first line's text does.
            const MMathList& before = *lines->GetRow(k - 1);
            const bool formulaBefore = before.GetCount() > 0 && !IsText(*before.GetAt(before.GetCount() - 1));
            if (formulaBefore == afterFormula && QString::fromUtf8(line.ToPlainText().GetString()).trimmed().startsWith(words))
                ++asked;
            QVERIFY2(std::abs(text->ink.left - margin) < halfBlank,
                     qPrintable(QString("line %1 (%2) starts %3 twips right of the first")
                                    .arg(k + 1)
                                    .arg(text->text)
                                    .arg(text->ink.left - margin)));
        }
    }
    QCOMPARE(asked, 1);

    // The row's ink lies within the size measured for it.
    MMathList measured(row);
    const MPrintExtent e = measured.Measure();
    for (const InkText& text : drawn) {
        QVERIFY2(text.ink.left >= pen.x - 1 && text.ink.right <= pen.x + e.Width() + 1, qPrintable(text.text));
        QVERIFY2(text.ink.top <= pen.y + 1 && text.ink.bottom >= pen.y - e.Height() - 1, qPrintable(text.text));
    }
}

} // namespace wrapped_lines

WS_TEST_MAIN(wrapped_lines::TestWrappedLines)
#include "tst_WrappedLines.moc"
