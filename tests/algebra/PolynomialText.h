// Test helpers: integer polynomials as short texts ("2x^2-3"), and the texts of a list of them.
#pragma once

#include "MIntegerPolynomial.h"

#include "CPtrList.h"

#include <QStringList>

#include <memory>

// Highest power first; "invalid" for the invalid polynomial.
inline QString Text(const MIntegerPolynomial& p)
{
    if (!p.IsValid())
        return QStringLiteral("invalid");
    QString text;
    for (int i = p.GetDegree(); i >= 0; --i) {
        const int c = p.Coefficient(unsigned(i));
        if (c == 0 && p.GetDegree() > 0)
            continue;
        if (!text.isEmpty() && c > 0)
            text += '+';
        if (i == 0 || (c != 1 && c != -1))
            text += QString::number(c);
        else if (c == -1)
            text += '-';
        if (i > 0)
            text += i == 1 ? QStringLiteral("x") : QStringLiteral("x^%1").arg(i);
    }
    return text;
}

// Takes the list's polynomials over (the list ends empty) and gives their texts, in order.
inline QStringList Factors(CPtrList& list)
{
    QStringList texts;
    while (!list.IsEmpty()) {
        std::unique_ptr<MIntegerPolynomial> p(static_cast<MIntegerPolynomial*>(list.RemoveHead()));
        texts << Text(*p);
    }
    return texts;
}
