// TopicPreviewChecks: a topic's option dialog at its least size, as the teacher first sees it: every
// sample, question and answer, inside the preview's width and whole, and the directions line typeset.
// The test classes run one chapter's share of the catalogue each (tst_TopicPreviews*.cpp).
#pragma once

#include "LookAt.h"
#include "TopicClassRows.h"
#include "TopicClasses.h"

#include "CRuntimeClass.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"
#include "MPreferences.h"
#include "MPreviewWidget.h"
#include "MQueryOptions.h"
#include "MQuestionWidget.h"
#include "MTypesetDirections.h"
#include "MVerticalList.h"
#include "PainterUtilities.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <cstdlib>
#include <memory>
#include <vector>

namespace TopicPreviewChecks {

// The rectangle of the pixels that differ from the corner's colour; null when there are none.
inline QRect InkOf(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The question drawn as the widget draws it, on a picture with room all round, so that nothing the
// widget would clip is lost: the size of its ink in pixels.
inline QSize DrawnInk(MQuestion& question, int zoom, QWidget* like)
{
    const int room = 400;
    const QSize size = like->size() + QSize(2 * room, 2 * room);
    QImage image(size, QImage::Format_ARGB32);
    image.setDotsPerMeterX(int(std::lround(like->logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(like->logicalDpiY() / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, zoom / 100.0);
    CPoint pen(room, room);
    DeviceToLogicalPoint(&painter, pen);
    question.PrintQuestion(&painter, pen, false, true, false);
    painter.end();
    return InkOf(image).size();
}

// The plain texts of a row's items, lines (stacks without brackets) opened, in order.
inline void CollectItems(const MMathList& list, QStringList& texts, bool textsOnly)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const MMathObject* item = list.GetAt(i);
        if (item->GetType() == MathObjectVerticalList) {
            const auto* lines = static_cast<const MVerticalList*>(item->GetPrintable());
            if (lines->GetSurroundStyle() == SURROUND_NONE) {
                for (int r = 0; r < lines->GetRowCount(); ++r)
                    CollectItems(*lines->GetRow(r), texts, textsOnly);
                continue;
            }
        }
        if (!textsOnly || item->GetType() == MathObjectText)
            texts << item->ToPlainText().ToQString();
    }
}

inline int ItemCount(const MMathList& list)
{
    QStringList all;
    CollectItems(list, all, false);
    return all.size();
}

// The row's words, blanks and line breaks left out: a wrapped copy shows the same words as its sample.
inline QString WordsOf(const MMathList& list)
{
    QStringList texts;
    CollectItems(list, texts, false);
    QString text = texts.join(QString());
    text.remove(QRegularExpression("\\s"));
    return text;
}

inline void CheckSameWords(MExpQuestion& sample, MExpQuestion& shown)
{
    QCOMPARE(WordsOf(shown.GetQuestionList()), WordsOf(sample.GetQuestionList()));
    QCOMPARE(WordsOf(shown.GetAnswerList()), WordsOf(sample.GetAnswerList()));
    for (int i = 0; i < sample.GetShownChoices(); ++i) {
        MMathList a, b;
        sample.GetChoice(i, a);
        shown.GetChoice(i, b);
        QCOMPARE(WordsOf(b), WordsOf(a));
    }
}

// Every sample inside the viewport's width, drawn whole in its widget, with its words.
inline void CheckSamplesFit(MQueryOptions* dialog, const QString& what)
{
    auto* area = dialog->findChild<QScrollArea*>("preview");
    QVERIFY(area);
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    const int viewport = area->viewport()->width();
    int samples = 0;
    for (MQuestionWidget* widget : dialog->GetPreview()->questionWidgets()) {
        if (!widget->question())
            continue;
        ++samples;
        const QString where = QString("%1, sample %2").arg(what).arg(samples);
        const QRect place(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
        QVERIFY2(place.left() >= 0 && place.right() < viewport,
                 qPrintable(QString("%1: %2..%3 in %4").arg(where).arg(place.left()).arg(place.right()).arg(viewport)));
        MQuestion* shown = widget->shownQuestion();
        QVERIFY(shown->AreAnswersShown());
        const QSize ink = DrawnInk(*shown, widget->shownZoom(), widget);
        QVERIFY2(ink.width() <= widget->width() && ink.height() <= widget->height(),
                 qPrintable(QString("%1: ink %2 x %3 in %4 x %5")
                                .arg(where)
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(widget->width())
                                .arg(widget->height())));
        auto* sample = dynamic_cast<MExpQuestion*>(widget->question());
        auto* copy = dynamic_cast<MExpQuestion*>(shown);
        if (sample && copy && copy != sample)
            CheckSameWords(*sample, *copy);
    }
    QVERIFY2(samples > 0, qPrintable(what));
}

// The directions line, not being edited, shows the directions typeset from their beginning, within
// the line, and never the markup.
inline void CheckDirectionsTypeset(MQueryOptions* dialog, const QString& what)
{
    auto* line = dialog->findChild<QLineEdit*>("directions");
    QVERIFY(line);
    QVERIFY(!line->hasFocus());
    MTypesetDirections* typeset = dialog->GetTypesetDirections();
    QVERIFY(typeset && typeset->isVisible());
    QVERIFY(line->rect().contains(typeset->geometry()));
    const QString markup = line->text();
    QVERIFY2(!markup.isEmpty(), qPrintable(what));
    // No text shows a bracket group unread, and every group became an item of its own.
    QStringList texts;
    CollectItems(typeset->shownList(), texts, true);
    const QString shown = texts.join(QString());
    QVERIFY2(!shown.contains('[') && !shown.contains(']'), qPrintable(what + ": " + shown));
    if (markup.contains('['))
        QVERIFY2(texts.size() < ItemCount(typeset->shownList()), qPrintable(what + ": " + shown));
    const QImage picture = typeset->grab().toImage();
    const QRect ink = InkOf(picture);
    QVERIFY2(!ink.isNull(), qPrintable(what));
    // The beginning at the left, the end short of the right edge, no line cut at the foot.
    QVERIFY2(ink.left() <= 6 && ink.right() < picture.width() - 1 && ink.bottom() < picture.height() - 1,
             qPrintable(QString("%1: ink %2..%3 x %4..%5 in %6 x %7")
                            .arg(what)
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(ink.top())
                            .arg(ink.bottom())
                            .arg(picture.width())
                            .arg(picture.height())));
}

// The topic's dialog shown for ten questions, the hard preset, at its least size; then the same in
// multiple choice. The pictures are written for looking at.
inline void RunPreviewRow()
{
    QFETCH(QString, className);
    MPreferences::Current()->SetDefaults();
    std::srand(41);
    std::unique_ptr<MGenerator> set = NewTopicSet(className);
    QVERIFY(set);
    MQueryOptions* dialog = set->GetOptionDialog();
    QVERIFY(dialog);
    dialog->m_quantity = 10;
    dialog->show();
    dialog->findChild<QPushButton*>("hard")->click();
    for (const char* format : {"freeResponse", "multipleChoice"}) {
        if (qstrcmp(format, "multipleChoice") == 0)
            dialog->findChild<QRadioButton*>(format)->click();
        dialog->resize(dialog->minimumSizeHint());
        QCoreApplication::processEvents();
        const QString what = className + ", " + format;
        CheckSamplesFit(dialog, what);
        if (QTest::currentTestFailed())
            break;
        CheckDirectionsTypeset(dialog, what);
        if (QTest::currentTestFailed())
            break;
        QVERIFY(!SaveLookAt(dialog, QString("preview-%1-%2.png").arg(className, format)).isEmpty());
    }
    dialog->hide();
}

} // namespace TopicPreviewChecks
