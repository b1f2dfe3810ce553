// PageInkChecks: a worksheet's pages drawn as printing draws them on the ink recorder, and the places where
// two items' ink overlaps or ink passes the printable area.
#pragma once

#include "InkRecorder.h"
#include "LookAt.h"

#include "MDocument.h"
#include "MQuestion.h"
#include "PainterUtilities.h"

#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace PageInkChecks {

// Twips, a pixel at 100 dpi: boxes of smoothed edges that touch are not an overlap.
constexpr double kTolerance = 14.4;

inline QString Px(double twips)
{
    return QString::number(twips / 14.4, 'f', 1) + " px";
}

// The number of the question whose last placement on the page holds the item's top-left corner, or "".
inline QString QuestionAt(MDocument& doc, int page, const InkItemBox& item)
{
    QList<MQuestion*> questions;
    doc.GetQuestionsOnPage(page, questions);
    const CPoint corner(int32_t(std::floor(item.left)) + 1, int32_t(std::ceil(item.top)) - 1);
    for (MQuestion* q : questions) {
        const MHitRecord& hit = q->GetHitRecord();
        if (corner.x >= hit.x && corner.x <= hit.x + hit.width && corner.y <= hit.y && corner.y >= hit.y - hit.height)
            return QString("%1) ").arg(q->GetNumber());
    }
    return QString();
}

// The page as printing draws it (the answer key included), with the answers in place or not as the
// worksheet has them.
inline void PaintPrintedPage(MDocument& doc, QPaintDevice* device, int page)
{
    QPainter painter(device);
    PreparePainter(&painter, 0, 1.0);
    doc.PaintPage(&painter, page, false, true, nullptr, false);
}

// The page at 100 dpi.
inline QImage PagePicture(MDocument& doc, int page)
{
    const CPoint size = doc.GetPageSize();
    QImage image(int(std::ceil(size.x / 14.4)), int(std::ceil(size.y / 14.4)), QImage::Format_ARGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    PaintPrintedPage(doc, &image, page);
    return image;
}

inline QStringList MarginPasses(const InkItemBox& item, const CRect& printable)
{
    QStringList passes;
    if (item.left < printable.left - kTolerance)
        passes << "left by " + Px(printable.left - item.left);
    if (item.right > printable.right + kTolerance)
        passes << "right by " + Px(item.right - printable.right);
    if (item.top > printable.top + kTolerance)
        passes << "top by " + Px(item.top - printable.top);
    if (item.bottom < printable.bottom - kTolerance)
        passes << "bottom by " + Px(printable.bottom - item.bottom);
    return passes;
}

// The width and height two items' boxes share; true when both are beyond the tolerance.
inline bool Overlap(const InkItemBox& a, const InkItemBox& b, double& across, double& down)
{
    across = std::min(a.right, b.right) - std::max(a.left, b.left);
    down = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return across > kTolerance && down > kTolerance;
}

// Adds a line to faults for every item outside the printable area, every pair of overlapping items and
// any ink drawn outside every item; true when there is none. The quick boxes find the candidates, the
// painted pixels of the items concerned decide.
inline bool CheckPage(MDocument& doc, const InkRecordingDevice& device, int page, const QString& pass,
                      QStringList& faults)
{
    const int before = faults.size();
    QVector<InkItemBox> items = device.Items();
    QVector<bool> tight(items.size(), false);
    auto tighten = [&](int i) {
        if (!tight[i])
            items[i] = device.Tight(items[i]);
        tight[i] = true;
    };
    const CRect printable = doc.GetPrintableRect();
    const QString where = QString("page %1 (%2): ").arg(page).arg(pass);
    auto name = [&](const InkItemBox& item) {
        return (pass == "answer sheet" ? QString() : QuestionAt(doc, page, item)) + item.kind;
    };
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].kind.isEmpty()) {
            faults << where + "ink outside every item";
            continue;
        }
        if (MarginPasses(items[i], printable).isEmpty())
            continue;
        tighten(i);
        const QStringList passes = MarginPasses(items[i], printable);
        if (!passes.isEmpty())
            faults << where + name(items[i]) + " passes the margin: " + passes.join(", ");
    }
    for (int i = 0; i < items.size(); ++i) {
        for (int j = i + 1; j < items.size(); ++j) {
            double across = 0, down = 0;
            if (!Overlap(items[i], items[j], across, down))
                continue;
            tighten(i);
            tighten(j);
            if (Overlap(items[i], items[j], across, down))
                faults << where + name(items[i]) + " over " + name(items[j]) + " by " + Px(across) + " x " + Px(down);
        }
    }
    return faults.size() == before;
}

// Every page of the worksheet as printing draws it: the question pages followed by the answer sheet,
// then the question pages with their answers in place. Describes each fault CheckPage finds; with
// WS_LOOK_DIR set, each page with a fault is written as a picture whose name starts with pictureName
// (none when it is empty). items, when given, receives each page's items.
inline QStringList PageInkFaults(MDocument& doc, const QString& pictureName = QString(),
                                 QVector<InkItemBox>* items = nullptr)
{
    QStringList faults;
    const bool revealed = doc.AreAnswersRevealed();
    // The page count first: the page numbers read it.
    doc.MeasurePageCount(false, false);
    for (const bool inPlace : {false, true}) {
        doc.SetAnswersRevealed(inPlace);
        const int pages = int(std::ceil(doc.MeasurePageCount(!inPlace, false)));
        const int questionPages = doc.GetPageCount();
        for (int page = 1; page <= pages; ++page) {
            InkRecordingDevice device;
            PaintPrintedPage(doc, &device, page);
            if (items)
                *items += device.Items();
            const QString pass = inPlace ? "answers in place" : page > questionPages ? "answer sheet" : "questions";
            if (!CheckPage(doc, device, page, pass, faults) && !pictureName.isEmpty()
                && !qEnvironmentVariableIsEmpty("WS_LOOK_DIR"))
                SaveLookAt(PagePicture(doc, page), QString("%1-%2-page%3.png").arg(pictureName, pass).arg(page));
        }
    }
    doc.SetAnswersRevealed(revealed);
    return faults;
}

} // namespace PageInkChecks
