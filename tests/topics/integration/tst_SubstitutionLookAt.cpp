// Pictures to look at: each substitution and by-parts dialog with its samples, a sheet per
// substitution topic with a question for each kind of u (u provided in every other), and a by-parts
// sheet with its parts shown with the question and with the answer.
#include "TestMain.h"
#include "SubstitutionTopics.h"
#include "TopicPictures.h"

#include "MIntegrationByParts2Generator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace substitution_look_at {

using namespace SubstitutionTopics;

// Counts every pixel that is not opaque white, the grey edges of smoothed text included. The
// callers use it only as a threshold, to tell a drawn question from an empty picture.
int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// The first pass finds the sheet's size, the second paints, and both must allow the same 2 pixels
// for the line under each picture. Pictures 260 and 300 high make a sheet 564 high, with the
// second drawn from y = 262.
QImage Stacked(const std::vector<QImage>& pictures)
{
    int width = 0, height = 0;
    for (const QImage& p : pictures) {
        width = std::max(width, p.width());
        height += p.height() + 2;
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage& p : pictures) {
        painter.drawImage(0, y, p);
        y += p.height();
        painter.fillRect(0, y, width, 2, Qt::lightGray);
        y += 2;
    }
    return sheet;
}

class TestSubstitutionLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // The rows come from a shared helper, which must supply the int column "topic" that the test
    // fetches.
    void dialog_data() { AddRows(); }
    void dialog();
    void questionOfEachKindOfU_data();
    void questionOfEachKindOfU();
    void byPartsParts();
};

void TestSubstitutionLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(23);
}

void TestSubstitutionLookAt::dialog()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    // The picture is taken with the hard preset, so it has to be applied before the dialog is
    // drawn.
    d->setHardOptions();
    QString name = QString(t.tag).replace(' ', '-');
    TopicPictures::CheckDialogPicture(d, QString("antiderivatives-%1-dialog.png").arg(name), 1016, 635);
}

void TestSubstitutionLookAt::questionOfEachKindOfU_data()
{
    QTest::addColumn<int>("topic");
    // The last topic in the list gets no row here. Writing i + 1 < size() also keeps the bound
    // right for an empty list, where the unsigned size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < All().size(); ++i)
        QTest::newRow(All()[i].tag) << int(i);
}

void TestSubstitutionLookAt::questionOfEachKindOfU()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    std::vector<QImage> pictures;
    for (size_t k = 0; k < KindsOfU().size(); ++k) {
        // Exactly one kind of u is on in each turn. The comparison is of pointers, not text, which
        // works because both sides come from the same list.
        for (const char* name : KindsOfU())
            o.SetInt(Field(*set, name), name == KindsOfU()[k]);
        // The hard preset's other kinds, varied letters and "Provide u" in every other, multiple choice last.
        for (const char* name : t.kindGroups[0])
            o.SetInt(Field(*set, name), 1);
        o.SetInt(Field(*set, "provideU"), int(k % 2));
        o.SetInt(Field(*set, "varyLetters"), int(k % 2));
        // True only for the last kind, so a sheet ends with its one multiple-choice question.
        o.SetInt(Field(*set, "questionType"), k + 1 == KindsOfU().size());
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question && !question->IsInvalid());
        const QImage image = TopicPictures::DrawQuestion(*question, true, 1000, 260, true);
        QVERIFY(InkedPixels(image) > 500);
        pictures.push_back(image);
    }
    QString name = QString(t.tag).replace(' ', '-');
    // An empty result from saving fails the test, so a sheet that was not written does not go
    // unnoticed.
    QVERIFY(!SaveLookAt(Stacked(pictures), QString("antiderivatives-%1-questions.png").arg(name)).isEmpty());
}

void TestSubstitutionLookAt::byPartsParts()
{
    using G = MIntegrationByParts2Generator;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetText(G::NumberSizeField, "5");
    std::vector<QImage> pictures;
    const int kinds[] = {104, 201, 302, 400};
    for (int i = 0; i < 4; ++i) {
        // The problem is forced before the question is created, so each of the four pictures shows
        // a chosen kind, not a random one.
        set.ForceProblem(kinds[i], 0);
        // With the question, with the answer (free response, then multiple choice), neither.
        o.SetInt(G::ProvideUdvField, i == 0 ? 0 : i == 3 ? 2 : 1);
        o.SetInt(G::QuestionTypeField, i == 2);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question && !question->IsInvalid());
        // The multiple-choice question, i == 2, is given a height of 520 where the others have
        // 300.
        const QImage image = TopicPictures::DrawQuestion(*question, true, 1000, i == 2 ? 520 : 300, true);
        QVERIFY(InkedPixels(image) > 500);
        pictures.push_back(image);
    }
    QVERIFY(!SaveLookAt(Stacked(pictures), "antiderivatives-integration-by-parts-questions.png").isEmpty());
}

} // namespace substitution_look_at

WS_TEST_MAIN(substitution_look_at::TestSubstitutionLookAt)
#include "tst_SubstitutionLookAt.moc"
