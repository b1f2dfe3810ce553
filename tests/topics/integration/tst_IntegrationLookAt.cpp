// Pictures to look at: each antiderivative topic's dialog with its samples, and a sheet per topic with
// one question of each of its kinds, answers shown, the last in multiple choice.
#include "TestMain.h"
#include "IntegrationTopics.h"
#include "TopicPictures.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace integration_look_at {

using namespace IntegrationTopics;

// Pixels that are not white: a drawn question has some.
int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// The pictures one under another, with a rule between them.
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

class TestIntegrationLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog_data() { AddRows(); }
    void dialog();
    void questionOfEachKind_data() { AddRows(); }
    void questionOfEachKind();
};

void TestIntegrationLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(23);
}

void TestIntegrationLookAt::dialog()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    d->setHardOptions();
    QString name = QString(t.tag).replace(' ', '-');
    TopicPictures::CheckDialogPicture(d, QString("antiderivatives-%1-dialog.png").arg(name), 1016, 635);
}

void TestIntegrationLookAt::questionOfEachKind()
{
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicRecord& o = set->TopicOptions()->m_settings;
    const std::vector<const char*>& kinds = t.kindGroups[0];
    std::vector<QImage> pictures;
    for (size_t k = 0; k < kinds.size(); ++k) {
        for (const char* name : kinds)
            o.SetInt(Field(*set, name), name == kinds[k]);
        // Varied letters, rewriting and identities where the topic has them, multiple choice last.
        o.SetInt(Field(*set, "varyLetters"), int(k % 2));
        o.SetInt(Field(*set, "questionType"), k + 1 == kinds.size());
        const int terms = o.Table().Find("numTerms"), rewriting = o.Table().Find("rewriting");
        if (terms >= 0) {
            o.SetInt(terms, int(k % 3));
            o.SetInt(rewriting, k % 2 ? 2 : 0);
        }
        const int identity = o.Table().Find("identity");
        if (identity >= 0)
            o.SetInt(identity, int(k % 2));
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(question && !question->IsInvalid());
        const QImage image = TopicPictures::DrawQuestion(*question, true, 1000, 260, true);
        QVERIFY(InkedPixels(image) > 500);
        pictures.push_back(image);
    }
    QString name = QString(t.tag).replace(' ', '-');
    QVERIFY(!SaveLookAt(Stacked(pictures), QString("antiderivatives-%1-questions.png").arg(name)).isEmpty());
}

} // namespace integration_look_at

WS_TEST_MAIN(integration_look_at::TestIntegrationLookAt)
#include "tst_IntegrationLookAt.moc"
