// MGraphFeature: the colour, width and line style shared by the features of a coordinate graph.
#pragma once

#include "CObject.h"
#include "CRuntimeClass.h"

#include <QtGui/QBrush>
#include <QtGui/QPen>

#include <cstdint>

class CArchive;

// Relation codes of curves and vertical lines: the curve itself, or the boundary of a shaded
// inequality with the codes of MInequality (40 "<", 50 ">", 60 "<=", 70 ">=").
enum GraphRelation : int32_t {
    GraphRelationLess = 40,
    GraphRelationGreater = 50,
    GraphRelationLessOrEqual = 60,
    GraphRelationGreaterOrEqual = 70,
    GraphRelationEquals = 90
};

// Line styles: 10 solid; every other value is dashed (20 the dashed style of strict boundaries).
enum GraphFeatureStyle : int32_t { GraphStyleSolid = 10, GraphStyleDashed = 20 };

class MGraphFeature : public CObject
{
    DECLARE_SERIAL(MGraphFeature)

public:
    // Blue, 18 twips, solid.
    MGraphFeature();
    // colour is 0x00BBGGRR; width in twips.
    MGraphFeature(int32_t colour, int32_t width, int32_t style);
    MGraphFeature(const MGraphFeature& other) = default;
    MGraphFeature& operator=(const MGraphFeature& other) = default;
    ~MGraphFeature() override = default;

    // Version 1: colour, width, style.
    void Serialize(CArchive& ar) override;

    // Miter join, flat cap, dashed unless solid.
    virtual QPen MakePen() const;
    // Solid fill when solid, cross-hatched otherwise.
    virtual QBrush MakeBrush() const;

    int32_t GetColour() const { return m_colour; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetStyle() const { return m_style; }
    void SetColour(int32_t colour) { m_colour = colour; }
    void SetWidth(int32_t width) { m_width = width; }
    void SetStyle(int32_t style) { m_style = style; }

protected:
    // The colour int read with red in the low byte, fully opaque.
    QColor Colour() const;

    int32_t m_colour;
    int32_t m_width;
    int32_t m_style;
};
