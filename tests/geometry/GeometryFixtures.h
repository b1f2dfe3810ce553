// Test support for the geometry elements: record bytes assembled by hand, archive round trips by class
// name, seeded figures and a page painter.
#pragma once

#include "../ArchiveBuffers.h"

#include "MGeometryElement.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MPointListElement.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MPoint.h"

#include "CArchive.h"
#include "CObject.h"
#include "CRuntimeClass.h"
#include "PainterUtilities.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtTest/QTest>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// Exact comparison of points, for QCOMPARE in the tests.
inline bool operator==(const MPoint& a, const MPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

namespace QTest {
template <>
inline char* toString(const MPoint& p)
{
    return qstrdup(QByteArray("(" + QByteArray::number(p.x, 'g', 17) + ", " + QByteArray::number(p.y, 'g', 17) + ")").constData());
}
} // namespace QTest

// Little-endian record bytes in the archive's forms.
struct Bytes
{
    Bytes& i16(int v)
    {
        data.append(char(v & 0xFF));
        data.append(char((v >> 8) & 0xFF));
        return *this;
    }
    Bytes& i32(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& f64(double v)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i)
            data.append(char((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    // A string shorter than 255 bytes: one length byte, then the bytes.
    Bytes& str(const char* s)
    {
        const int n = int(std::strlen(s));
        data.append(char(n));
        data.append(s, n);
        return *this;
    }
    Bytes& point(double x, double y) { return i32(1).f64(x).f64(y); }
    // Schema 2: colour 0x00BBGGRR, width, style word, alpha.
    Bytes& style(int32_t colour, int32_t width, int32_t word, int32_t alpha)
    {
        return i32(2).i32(colour).i32(width).i32(word).i32(alpha);
    }
    // The common element record: schema 1, name, style.
    Bytes& element(const char* name, int32_t colour = 0, int32_t width = 10, int32_t word = 0x2000,
                   int32_t alpha = 255)
    {
        return i32(1).str(name).style(colour, width, word, alpha);
    }
    // A new class tag and record: 0xFFFF, schema, name length, name.
    Bytes& newClass(const char* name, int schema = 1)
    {
        i16(0xFFFF).i16(schema).i16(int(std::strlen(name)));
        data.append(name, int(std::strlen(name)));
        return *this;
    }
    // A reference to a class mapped at index.
    Bytes& classRef(int index) { return i16(0x8000 | index); }
    Bytes& append(const QByteArray& more)
    {
        data.append(more);
        return *this;
    }
    QByteArray data;
};

// The record an object writes through its Serialize, without a class tag.
inline QByteArray RecordOf(const CObject& object)
{
    return Store([&](CArchive& ar) { const_cast<CObject&>(object).Serialize(ar); });
}

// The tagged object form of WriteObject.
inline QByteArray ObjectBytes(const CObject& object)
{
    return Store([&](CArchive& ar) { ar.WriteObject(&object); });
}

// Reads one tagged object back, created by its class name; null when the bytes fail (the error is
// reported through thrown).
inline std::unique_ptr<CObject> ReadBack(const QByteArray& bytes, bool* thrown = nullptr)
{
    if (thrown)
        *thrown = false;
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    try {
        return std::unique_ptr<CObject>(ar.ReadObject(nullptr));
    } catch (...) {
        if (thrown)
            *thrown = true;
        // The archive hands back none of its objects when a Serialize throws; the outermost one owns
        // whatever it had read.
        const QVector<CObject*> created = ar.CreatedObjects();
        if (!created.isEmpty())
            delete created.first();
    }
    return nullptr;
}

// Reads a record into an existing object; the exception passes on.
inline void LoadRecord(const QByteArray& bytes, CObject& object)
{
    Load(bytes, [&](CArchive& ar) { object.Serialize(ar); });
}

// A seeded double in [low, high).
inline double RandomIn(double low, double high)
{
    return low + (high - low) * (double(std::rand()) / (double(RAND_MAX) + 1.0));
}

inline MPoint RandomPoint(double extent)
{
    return MPoint(RandomIn(-extent, extent), RandomIn(-extent, extent));
}

// A white page picture at one pixel per page unit with a painter prepared for page units (y up).
struct PagePicture
{
    PagePicture(int width, int height)
        : image(width, height, QImage::Format_ARGB32)
    {
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        PreparePainter(painter.get(), 0, 1.0);
        // One pixel per unit: the window spans the picture, y up from the bottom edge.
        painter->setViewport(0, 0, width, height);
        painter->setWindow(0, height, width, -height);
    }
    // The number of pixels that are not white.
    int InkCount()
    {
        if (painter->isActive())
            painter->end();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ++n;
            }
        }
        return n;
    }
    QImage image;
    std::unique_ptr<QPainter> painter;
};

// Appends the defining numbers of one leaf (points, radii, label placement), for comparing transforms.
inline void AppendLeafNumbers(const MGeometryElement& e, std::vector<double>& v)
{
    auto add = [&](const MPoint& p) {
        v.push_back(p.x);
        v.push_back(p.y);
    };
    if (auto* l = dynamic_cast<const MLabel*>(&e)) {
        add(l->GetAnchor());
        add(l->GetOffsetCentre());
        add(l->GetAttachment());
        v.push_back(l->GetDirection().x);
        v.push_back(l->GetDirection().y);
    } else if (auto* s = dynamic_cast<const MSimpleLineSegment*>(&e)) {
        add(s->GetStart());
        add(s->GetEnd());
    } else if (auto* c = dynamic_cast<const MSimpleCircle*>(&e)) {
        add(c->GetCentre());
        v.push_back(c->GetRadius());
    } else if (auto* el = dynamic_cast<const MSimpleEllipse*>(&e)) {
        for (int i = 0; i < MSimpleEllipse::PointCount; ++i)
            add(*el->GetPoint(i));
    } else if (auto* a = dynamic_cast<const MSimpleArc*>(&e)) {
        MPoint start;
        MPoint end;
        a->EndPoints(start, end);
        add(a->GetCentre());
        add(start);
        add(end);
    } else if (auto* pl = dynamic_cast<const MPointListElement*>(&e)) {
        for (const MPoint& p : pl->Points())
            add(p);
    } else if (auto* m = dynamic_cast<const MPointElement*>(&e)) {
        add(m->GetPoint());
    }
}
