// Test helpers: a structural dump of expression trees, leaf builders and archive byte helpers.
#pragma once

#include "MExpression.h"
#include "MTerm.h"

#include "CArchive.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

// type(child, child) with leaves as their term text: sum(x,prod(-1,y)).
inline QString Shape(const MExpression& e)
{
    switch (e.GetNodeType()) {
    case NodeTerm:
        return QString::fromUtf8(e.GetTerm().ToText().GetString());
    case NodeIllegal:
        return QStringLiteral("illegal");
    default:
        break;
    }
    // Indexed by node type minus NodeSum, so the order must match the node type codes without
    // gaps. "term" is never printed, since leaves return above, but it keeps the later names in
    // place.
    static const char* const names[] = {"sum", "prod", "quot", "pow", "term", "abs", "root", "log", "matrix",
                                        "summation", "sin", "cos", "tan", "sec", "csc", "cot", "arcsin",
                                        "arccos", "arctan", "lim", "compose", "eval", "lagrange", "leibniz",
                                        "arcsec", "arccsc", "arccot", "integral", "int", "fact", "perm", "comb",
                                        "vvar", "vec2", "vec3", "norm"};
    const int t = e.GetNodeType();
    // A code outside the table prints as its number, so a damaged tree can still be dumped.
    QString text = t >= NodeSum && t <= NodeNorm ? QString::fromLatin1(names[t - NodeSum]) : QString::number(t);
    // A node without children prints its bare name, "sum" and not "sum()".
    if (e.GetChildCount() == 0)
        return text;
    text += '(';
    for (int i = 0; i < e.GetChildCount(); ++i) {
        if (i > 0)
            text += ',';
        // A null child is written out, so a missing operand shows up in the comparison instead of
        // crashing it.
        text += e.GetChild(i) ? Shape(*e.GetChild(i)) : QStringLiteral("null");
    }
    return text + ')';
}

inline MExpression Var(char letter, int exponent = 1)
{
    return MExpression(MTerm(letter, exponent));
}

// c x^n as one leaf.
inline MExpression Mono(int c, char letter, int exponent)
{
    MTerm t(letter, exponent);
    t.SetCoefficient(MNumber(c));
    t.Normalize();
    return MExpression(t);
}

inline MExpression Frac(int n, int d)
{
    // The third argument is the imaginary flag; 0 makes the fraction real.
    MNumber q(n, d, 0);
    q.Reduce();
    return MExpression(MTerm(q));
}

inline QByteArray StoreBytes(const std::function<void(CArchive&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    write(ar);
    // The archive is closed before the buffer is read, so the returned bytes hold the whole
    // record.
    ar.Close();
    return buffer.data();
}

inline QByteArray ExpressionBytes(const MExpression& e)
{
    return StoreBytes([&](CArchive& ar) { WriteExpression(ar, e); });
}

// An exception thrown by read passes through to the caller, so a test can expect it for malformed
// bytes.
inline void LoadBytes(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    read(ar);
    ar.Close();
}

inline QByteArray Int32s(std::initializer_list<int32_t> values)
{
    QByteArray bytes;
    for (int32_t v : values) {
        // Shifting the unsigned value avoids sign extension. The low byte goes first: -2 becomes
        // FE FF FF FF.
        const uint32_t u = uint32_t(v);
        for (int i = 0; i < 4; ++i)
            bytes.append(char((u >> (8 * i)) & 0xFF));
    }
    return bytes;
}
