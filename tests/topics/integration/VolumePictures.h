// VolumePictures: the look-at sheets of the solids-of-revolution topics: per region code that a run of
// draws met, a question on a blank graph with the red overlay shown beside the same seed on a graph of
// the curves, cropped to the question, its graph and the set-up, labelled with the code and the axis.
#pragma once

#include "PropertyScale.h"
#include "TopicPictures.h"

#include "MIntegrationRevolutionGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace VolumePictures {

inline QImage VolumeSheet(const std::vector<QImage>& pictures, int columns)
{
    const int w = pictures.front().width(), h = pictures.front().height();
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage sheet(w * columns, h * rows, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t i = 0; i < pictures.size(); ++i)
        painter.drawImage(int(i % size_t(columns)) * w, int(i / size_t(columns)) * h, pictures[i]);
    painter.setPen(Qt::lightGray);
    for (int c = 1; c < columns; ++c)
        painter.drawLine(c * w, 0, c * w, sheet.height());
    for (int r = 1; r < rows; ++r)
        painter.drawLine(0, r * h, sheet.width(), r * h);
    return sheet;
}

// The pair of a region code: the same seed drawn on a blank graph (overlay shown) and on the curves.
inline void AddPair(MIntegrationRevolutionGenerator& set, int blankField, int functionField, unsigned seed,
             std::vector<std::unique_ptr<MQuestion>>& keep, std::vector<QImage>& pictures)
{
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int function = 0; function < 2; ++function) {
        std::srand(seed);
        o.SetInt(blankField, 1);
        o.SetInt(functionField, function);
        keep.emplace_back(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(keep.back().get());
        QVERIFY(question && !question->IsInvalid());
        QImage image = TopicPictures::DrawQuestion(*question, true, 760, 820, true);
        QVERIFY(TopicPictures::CountCurveColour(image, function == 0) > 50);
        // The question, its graph and the set-up row; the rest of the page is blank.
        image = image.copy(0, 0, 520, 400);
        QPainter painter(&image);
        painter.setPen(Qt::darkGray);
        painter.drawText(8, 392, QString("region %1, k = %2").arg(set.LastWork().regionCode).arg(set.LastWork().k));
        pictures.push_back(image);
    }
}

// Draws 20 questions of the options (more in a long run) and keeps one pair per region code that came,
// ordered by code, four pairs a sheet.
inline void SheetsOfRegions(MIntegrationRevolutionGenerator& set, int blankField, int functionField, const QString& stem)
{
    std::map<int, unsigned> seeds;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(blankField, 0);
    for (unsigned seed = 1; seed <= unsigned(PropertyCount(20)); ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        QVERIFY(!q->IsInvalid());
        seeds.emplace(set.LastWork().regionCode, seed);
    }
    std::vector<std::unique_ptr<MQuestion>> keep;
    std::vector<QImage> pictures;
    for (const auto& entry : seeds)
        AddPair(set, blankField, functionField, entry.second, keep, pictures);
    for (size_t i = 0; i < pictures.size(); i += 8) {
        const std::vector<QImage> part(pictures.begin() + long(i), pictures.begin() + long(std::min(i + 8, pictures.size())));
        QVERIFY(!SaveLookAt(VolumeSheet(part, 4), QString("%1-%2.png").arg(stem).arg(i / 8 + 1)).isEmpty());
    }
}

} // namespace VolumePictures
