// Benchmark support: the 5,000 formulas of data/formulas.txt and a page to typeset them on.
#pragma once

#include "MExpression.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The non-blank lines of the file; empty when it cannot be read.
inline std::vector<std::string> ReadFormulaLines(const char* path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// A transparent image at 100 dpi times zoom with a painter prepared for twips, y up.
struct FormulaPage
{
    FormulaPage(int widthPixels, int heightPixels, double zoom)
        : image(widthPixels, heightPixels, QImage::Format_ARGB32)
    {
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        PreparePainter(painter.get(), 0, zoom);
    }

    QImage image;
    std::unique_ptr<QPainter> painter;
};
