// MPrintable: the interface of everything that can be typeset, measured or drawn through print.
#pragma once

#include "MPenPosition.h"
#include "MPrintExtent.h"

#include <QtGui/QRgb>

class QPainter;

// print contract: measureOnly != 0 draws nothing and leaves the pen alone; otherwise draws with the
// baseline at pen->y and the left edge at pen->x, then advances pen->x by exactly the returned width.
class MPrintable
{
public:
    MPrintable() = default;
    virtual ~MPrintable() = default;

    virtual MPrintExtent print(QPainter* painter, MPenPosition* pen, int measureOnly) = 0;

    // Puts a picture of the object on the clipboard, with a transparent margin on every side.
    bool CopyToClipboard(int zoomPercent, double marginInches);

protected:
    MPrintable(const MPrintable&) = default;
    MPrintable& operator=(const MPrintable&) = default;
};

// Debug aid: outlines the ascent and depth boxes of an extent at the pen (10 units wide pen, no brush).
void DrawExtentBoxes(QPainter* painter, const MPenPosition* pen, const MPrintExtent* extent, QRgb colour);
