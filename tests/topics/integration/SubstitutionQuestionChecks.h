// SubstitutionQuestionChecks: what every question of the substitution topics shows besides its
// antiderivatives: the integral alone, or with "Provide u" the integral, ";  ", u, " = " and u.
#pragma once

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QtCore/QString>
#include <QtTest/QtTest>

namespace SubstitutionQuestionChecks {

inline QString Text(const MExpression& e)
{
    return QString::fromUtf8(e.ToText().GetString());
}

// The question row holds the integral alone, or with the provided u after it.
inline void CheckProvidedU(const MExpQuestion& q, bool provided, const MExpression& u, const QString& where)
{
    const MMathList row = q.GetQuestionList();
    if (!provided) {
        QVERIFY2(row.GetCount() == 1, qPrintable(where));
        return;
    }
    QVERIFY2(row.GetCount() == 5, qPrintable(where));
    QVERIFY2(row.GetAt(1)->GetText() && *row.GetAt(1)->GetText() == ";  ", qPrintable(where));
    QVERIFY2(row.GetAt(2)->GetExpression() && row.GetAt(2)->GetExpression()->IsIdentical(MExpression("u")),
             qPrintable(where));
    QVERIFY2(row.GetAt(3)->GetText() && *row.GetAt(3)->GetText() == " = ", qPrintable(where));
    const MExpression* shown = row.GetAt(4)->GetExpression();
    QVERIFY2(shown && shown->IsIdentical(u), qPrintable(where + ": u shown " + (shown ? Text(*shown) : QString())
                                                        + ", drawn " + Text(u)));
    QVERIFY2(q.GetLabel() == "Evaluate each indefinite integral.  Use the provided substitution: ", qPrintable(where));
}

// u = c·x^n + d does not factor: factored, it holds no product.
inline bool Irreducible(const MExpression& u)
{
    MExpression factored(u);
    factored.Simplify(MSimplifyMode::Factored);
    return !factored.ContainsNodeType(NodeProduct);
}

} // namespace SubstitutionQuestionChecks
