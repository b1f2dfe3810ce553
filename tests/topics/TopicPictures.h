// TopicPictures: the pictures of a limits topic's dialog and questions that a developer looks at, and
// the colour counts that tell a drawn curve from none.
#pragma once

#include "LookAt.h"
#include "MExpQuestion.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

namespace TopicPictures {

// The question drawn at 15 twips a pixel, its top-left corner near the picture's; with the answer
// under it when asked.
inline QImage DrawQuestion(MExpQuestion& q, bool answers, int width, int height, bool withAnswer = false)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    q.SetAnswersShown(answers);
    const CPoint end = q.PrintQuestion(&painter, CPoint(150, -150), false, true, false);
    if (withAnswer)
        q.PrintAnswer(&painter, CPoint(150, end.y - 200), false);
    painter.end();
    return image;
}

// Pixels of the curve colours: the question's dark blue or the answers' red (0x00BBGGRR words).
inline int CountCurveColour(const QImage& image, bool answerColour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (answerColour ? (qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90)
                             : (qBlue(c) > 140 && qRed(c) < 60 && qGreen(c) < 60))
                ++n;
        }
    return n;
}

// A question with a graph: the function's curve drawn with the question, or a blank graph whose curve
// shows only with the answers. The picture is written under the file name.
inline void CheckGraphPicture(MExpQuestion& question, bool function, int width, int height, const QString& fileName)
{
    QVERIFY(question.GetShape());
    QCOMPARE(question.GetAnswerShape() != nullptr, !function);
    const QImage hidden = DrawQuestion(question, false, width, height);
    const QImage shown = DrawQuestion(question, true, width, height);
    if (function) {
        QVERIFY(CountCurveColour(hidden, false) > 50);
    } else {
        // The curve shows only with the answers.
        QCOMPARE(CountCurveColour(hidden, true), 0);
        QVERIFY(CountCurveColour(shown, true) > 50);
    }
    QVERIFY(!SaveLookAt(function ? hidden : shown, fileName).isEmpty());
}

// The dialog shown for ten questions with its samples, written under the file name; the form asks
// for its size and a larger font can only make it bigger.
template <class Dialog>
void CheckDialogPicture(Dialog* d, const QString& fileName, int width, int height)
{
    d->m_quantity = 10;
    d->show();
    QVERIFY(d->GetSample(3));
    QVERIFY(!SaveLookAt(d, fileName).isEmpty());
    QVERIFY2(d->width() >= width && d->height() >= height,
             qPrintable(QString("%1 x %2, at least %3 x %4")
                            .arg(d->width())
                            .arg(d->height())
                            .arg(d->minimumSizeHint().width())
                            .arg(d->minimumSizeHint().height())));
    d->hide();
}

} // namespace TopicPictures
