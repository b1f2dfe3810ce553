// Tests of the topic catalogue: both orders line by line, the classes the lines carry, and the search filter.
#include "TestMain.h"
#include "CatalogueTables.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MTopicCatalogue.h"
#include "StandInClassRecords.h"
#include "TopicListFilter.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <memory>

class TestTopicCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void bothOrdersHoldTheTables();
    void fixedLines();
    void unregisteredTopicsAreHeadings();
    void registeredTopicsCarryTheirClass();
    void recordWithoutFactoryBehavesAsHeading();
    void lineDataThatIsNoRecord();
    void filter_data();
    void filter();
    void switchingOrderRefilters();
    void sortBySavedOnlyOnChange();
    void stepRow_data();
    void stepRow();

private:
    QString ReadLog() const;

    QTemporaryDir m_dir;
    // The log name in force before the run. It is put back at the end, because the temporary
    // directory disappears together with this test object.
    CString m_savedLogName;
};

namespace {

const QList<CatalogueLine> kNoLines;

// Texts in list order with their indent kept, so a comparison also catches a topic that has moved
// between heading and sub-line level.
QStringList Texts(const QList<QListWidgetItem*>& items)
{
    QStringList texts;
    for (const QListWidgetItem* item : items)
        texts << item->text();
    return texts;
}

QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Returns the first line whose whole text matches, indent included, or null. A text can occur more
// than once: "   Power Rule" stands under both Differentiation and Indefinite Integration in the
// suggested order, and the earlier one is found.
const QListWidgetItem* FindLine(const QList<QListWidgetItem*>& items, const QString& text)
{
    for (const QListWidgetItem* item : items) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

// Reads the raw pointer a line holds. Data of another type, or no data at all, gives the address
// 1, which equals neither null nor a record. A heading therefore passes only if it explicitly
// holds a null void pointer. The result is for comparing and must not be dereferenced.
void* LinePointer(const QListWidgetItem* item)
{
    const QVariant data = item->data(Qt::UserRole);
    return data.userType() == QMetaType::VoidStar ? data.value<void*>() : reinterpret_cast<void*>(1);
}

// Every line carries the record its class name has now (none for an empty name), and exactly the
// lines without a record are italic.
void CompareLines(const QList<QListWidgetItem*>& items, const QList<CatalogueLine>& expected)
{
    // Must come first: on a mismatch QCOMPARE leaves this helper, so the loop below never indexes
    // the expected list past its end.
    QCOMPARE(Texts(items), CatalogueTexts(expected));
    for (int i = 0; i < items.size(); ++i) {
        const QListWidgetItem* item = items[i];
        CRuntimeClass* record = expected[i].className.IsEmpty() ? nullptr : ClassRegistry::FromName(expected[i].className);
        QVERIFY2(LinePointer(item) == record, qPrintable(item->text()));
        QVERIFY2(item->font().italic() == !record, qPrintable(item->text()));
        // The tool tip is the text without its indent: "   Chain Rule" gives "Chain Rule", and a
        // line of three blanks gives an empty tip.
        QCOMPARE(item->toolTip(), item->text().trimmed());
    }
}

// The widgets of the main window that show the catalogue.
struct TopicPane
{
    TopicPane()
    {
        // The row number doubles as the order value, since the tests pass IndexOrder and
        // SuggestedOrder straight to setCurrentIndex(). Swapping these two entries would swap the
        // orders.
        listOrder.addItems({"Index Order", "Suggested Order"});
        catalogue.buildTopicLists();
    }
    // Runs while the list and the catalogue both still exist. The rows are the catalogue's own
    // items, and a QListWidget deletes whatever items it still holds when it is destroyed.
    ~TopicPane() { TakeTopicLines(&listWidget); }

    void Update() { updateTopicList(catalogue, &listOrder, &searchFilter, &listWidget); }

    QLineEdit searchFilter;
    QComboBox listOrder;
    QListWidget listWidget;
    MTopicCatalogue catalogue;
};

} // namespace

// A failed check here makes QtTest skip the test functions, so a run under another locale stops at
// once instead of reporting many lines out of order.
void TestTopicCatalogue::initTestCase()
{
    // The index order is that of English collation.
    QCOMPARE(QLocale().name(), QString("en_US"));
    QStandardPaths::setTestModeEnabled(true);
    // Default-constructed QSettings objects take their store from these two names, so both are set
    // before the first one is made.
    QCoreApplication::setOrganizationName("Veskor Software");
    QCoreApplication::setApplicationName("Zelmora Zudazeve");
    QVERIFY(m_dir.isValid());
    m_savedLogName = MLogFile::Current()->GetFileName();
    MLogFile::Current()->SetFileName(CString(m_dir.filePath("debug.log")));
}

// Clears what the run stored under the test's application name, such as the sort order, so that
// the next run does not start from it.
void TestTopicCatalogue::cleanupTestCase()
{
    MLogFile::Current()->SetFileName(m_savedLogName);
    QSettings().clear();
}

// Opens the file anew on each call and so sees what was logged since the last one. A log that
// cannot be opened reads as empty, which makes a count of 0.
QString TestTopicCatalogue::ReadLog() const
{
    QFile file(m_dir.filePath("debug.log"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestTopicCatalogue::bothOrdersHoldTheTables()
{
    MTopicCatalogue catalogue;
    catalogue.buildTopicLists();
    // The sizes are fixed here as well as in the tables, so a line dropped from catalogue and
    // table alike still fails.
    QCOMPARE(catalogue.suggestedOrderItems.size(), 79);
    QCOMPARE(catalogue.indexOrderItems.size(), 132);
    QCOMPARE(Texts(catalogue.suggestedOrderItems), CatalogueTexts(SuggestedOrderLines()));
    QCOMPARE(Texts(catalogue.indexOrderItems), CatalogueTexts(IndexOrderLines()));
    QVERIFY(catalogue.indexCategories.isEmpty());

    int top = 0, sub = 0;
    // Three leading blanks make a sub-line, anything else a top line. The two counts add up to the
    // whole index order: 58 + 74 = 132.
    for (const QListWidgetItem* item : catalogue.indexOrderItems)
        ++(item->text().startsWith("   ") ? sub : top);
    QCOMPARE(top, 58);
    QCOMPARE(sub, 74);
    const QListWidgetItem* chainRule = FindLine(catalogue.suggestedOrderItems, "   Chain Rule");
    QVERIFY(chainRule);
    QCOMPARE(chainRule->toolTip(), QString("Chain Rule"));
    QCOMPARE(FindLine(catalogue.suggestedOrderItems, "   ")->toolTip(), QString());

    // A second build adds nothing.
    catalogue.buildTopicLists();
    QCOMPARE(catalogue.suggestedOrderItems.size(), 79);
    QCOMPARE(catalogue.indexOrderItems.size(), 132);
    // The fixed lists are built by the same call, so they must not grow on the second build
    // either.
    QCOMPARE(catalogue.noMatchItems.size(), 2);
    QCOMPARE(catalogue.listTrailerItems.size(), 4);
}

void TestTopicCatalogue::fixedLines()
{
    MTopicCatalogue catalogue;
    catalogue.buildTopicLists();
    QCOMPARE(Texts(catalogue.noMatchItems), NoMatchTexts());
    QCOMPARE(Texts(catalogue.listTrailerItems), TrailerTexts());
    QCOMPARE(catalogue.listTrailerItems[1]->text().size(), 45);
    QCOMPARE(catalogue.noMatchItems[0]->foreground().color(), QColor(Qt::red));
    QVERIFY(catalogue.noMatchItems[0]->font().italic());
    // Both lines lead to a custom question, yet they must be two objects, because a
    // QListWidgetItem can belong to only one list position at a time.
    QVERIFY(catalogue.noMatchItems[1] != catalogue.listTrailerItems[3]);
}

void TestTopicCatalogue::unregisteredTopicsAreHeadings()
{
    // As built: each line carries whatever record its name has in this program.
    {
        // The block ends this catalogue before any name is hidden, so the second half starts from
        // a new build.
        MTopicCatalogue catalogue;
        catalogue.buildTopicLists();
        CompareLines(catalogue.suggestedOrderItems, SuggestedOrderLines());
        CompareLines(catalogue.indexOrderItems, IndexOrderLines());
    }
    // With no catalogue name registered every line carries none, is italic and makes nothing.
    QList<CString> names = CatalogueTopicClasses();
    // The custom question class is added by hand: its lines stand among the no-match and trailer
    // lines, which the two order tables do not cover.
    names << CustomQuestionClass();
    StandInClassRecords hidden;
    for (const CString& name : names)
        hidden.Hide(name);
    // Built only after the names are hidden, because a line gets its record when the catalogue is
    // built.
    MTopicCatalogue catalogue;
    catalogue.buildTopicLists();
    for (const QList<QListWidgetItem*>* lines : {&catalogue.suggestedOrderItems, &catalogue.indexOrderItems,
                                                 &catalogue.noMatchItems, &catalogue.listTrailerItems}) {
        for (const QListWidgetItem* item : *lines) {
            // Fails for a line without data too, since LinePointer() then returns 1 and not null.
            QVERIFY2(!LinePointer(item), qPrintable(item->text()));
            QVERIFY(item->font().italic());
            QVERIFY(!MTopicCatalogue::CreateTopicObject(item));
        }
    }
}

void TestTopicCatalogue::registeredTopicsCarryTheirClass()
{
    QList<CString> names = CatalogueTopicClasses();
    names << CustomQuestionClass();
    // Registers a record for each name before the build, so the comparisons below cover lines
    // whose real topic class is not part of this program.
    StandInClassRecords records(names);
    for (const CString& name : names)
        QVERIFY(ClassRegistry::FromName(name));

    MTopicCatalogue catalogue;
    catalogue.buildTopicLists();
    CompareLines(catalogue.suggestedOrderItems, SuggestedOrderLines());
    CompareLines(catalogue.indexOrderItems, IndexOrderLines());
    // The first no-match line is a plain message without a class; the second one opens a custom
    // question.
    const QList<CatalogueLine> noMatch = {{NoMatchTexts()[0], CString()}, {NoMatchTexts()[1], CustomQuestionClass()}};
    CompareLines(catalogue.noMatchItems, noMatch);
    QList<CatalogueLine> trailer;
    for (const QString& text : TrailerTexts())
        trailer << CatalogueLine{text, CString()};
    // Of the trailer lines only the last carries a class; the loop above gave them all an empty
    // name.
    trailer.last().className = CustomQuestionClass();
    CompareLines(catalogue.listTrailerItems, trailer);

    // Activation makes an object of the line's own class; headings make none.
    const QListWidgetItem* chainRule = FindLine(catalogue.suggestedOrderItems, "   Chain Rule");
    // The caller owns the object that is made, hence the unique_ptr.
    std::unique_ptr<CObject> object(MTopicCatalogue::CreateTopicObject(chainRule));
    QVERIFY(object);
    QCOMPARE(object->GetRuntimeClass()->ClassName(), CString("MDifferentiationChainRuleGenerator"));
    QVERIFY(!MTopicCatalogue::CreateTopicObject(catalogue.suggestedOrderItems[0]));
    QVERIFY(!MTopicCatalogue::CreateTopicObject(catalogue.noMatchItems[0]));
    QVERIFY(!MTopicCatalogue::CreateTopicObject(catalogue.listTrailerItems[1]));
    std::unique_ptr<CObject> custom(MTopicCatalogue::CreateTopicObject(catalogue.listTrailerItems[3]));
    QVERIFY(custom);
    QCOMPARE(custom->GetRuntimeClass()->ClassName(), CustomQuestionClass());
}

// A topic can have a class record that is unable to make objects. The line then still reports its
// class, but activating it gives null and leaves one message in the log.
void TestTopicCatalogue::recordWithoutFactoryBehavesAsHeading()
{
    StandInClassRecords records;
    // The second argument leaves the record without a factory.
    CRuntimeClass* record = records.Add("MDiffEqSeparationGenerator", false);
    MTopicCatalogue catalogue;
    catalogue.buildTopicLists();
    const QListWidgetItem* separable = FindLine(catalogue.suggestedOrderItems, "   Separable");
    QVERIFY(separable);
    QCOMPARE(MTopicCatalogue::LineClass(separable), record);

    // The log may already hold such messages from earlier tests, so the check is on the increase
    // of one and not on the total.
    const int logged = ReadLog().count("makes no object");
    QVERIFY(!MTopicCatalogue::CreateTopicObject(separable));
    QCOMPARE(ReadLog().count("makes no object"), logged + 1);
    QVERIFY(ReadLog().contains("\"   Separable\": class MDiffEqSeparationGenerator makes no object"));
}

// Five lines with the same text carry a string, a number, nothing, a pointer to an int and a
// pointer to a record outside the catalogue. LineClass() must give null for them all, and no
// object may be made.
void TestTopicCatalogue::lineDataThatIsNoRecord()
{
    // With the topic classes registered, a refusal can only come from the line's data and not from
    // an absent class.
    StandInClassRecords records(CatalogueTopicClasses());
    int notARecord = 0;
    QListWidgetItem text("   Power Rule");
    // The name of a topic class does not stand in for its record, even when the class is
    // registered.
    text.setData(Qt::UserRole, QString("MDifferentiationPowerRuleGenerator"));
    QListWidgetItem number("   Power Rule");
    number.setData(Qt::UserRole, 42);
    QListWidgetItem none("   Power Rule");
    QListWidgetItem stray("   Power Rule");
    stray.setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(&notARecord)));
    QListWidgetItem foreign("   Power Rule");
    // A genuine class record held in the right type, but of a class that is no topic; being a
    // record is not enough.
    foreign.setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(&CObject::classCObject)));

    for (const QListWidgetItem* item : {&text, &number, &none, &stray, &foreign}) {
        QVERIFY(!MTopicCatalogue::LineClass(item));
        QVERIFY(!MTopicCatalogue::CreateTopicObject(item));
    }
    QVERIFY(!MTopicCatalogue::LineClass(nullptr));
    QVERIFY(ReadLog().contains("Topic line \"   Power Rule\" carries no class record of the catalogue"));
}

void TestTopicCatalogue::filter_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("tint");

    // Held as int because the column is declared as int, and QtTest requires the streamed type to
    // match the column's type exactly.
    const int index = MTopicCatalogue::IndexOrder;
    const int suggested = MTopicCatalogue::SuggestedOrder;
    const QStringList trailer = TrailerTexts();
    const QStringList noMatch = NoMatchTexts();

    QTest::newRow("no words, index") << index << "" << CatalogueTexts(IndexOrderLines()) + trailer << "";
    QTest::newRow("no words, suggested") << suggested << "" << CatalogueTexts(SuggestedOrderLines()) + trailer << "";
    // Blanks alone count as no words: the full order appears, with no tint.
    QTest::newRow("only blanks, suggested") << suggested << "   " << CatalogueTexts(SuggestedOrderLines()) + trailer << "";

    // A matching heading brings all its lines, even the blank one. A heading that does not match
    // appears only for the sake of its matching lines: "Applications of Differentiation" is here
    // with the one line that contains "Limits".
    QTest::newRow("limits, suggested")
        << suggested << "limits"
        << QStringList{"Limits", "   By direct evaluation", "   At jump discontinuities and kinks",
                       "   At removable discontinuities", "   At essential discontinuities", "   At infinity", "   ",
                       "Applications of Differentiation", "   Limits in form of definition of derivative"}
               + trailer
        << "#f5f5ff";
    // A top line with no sub-lines can match by itself, as "Area under a curve by limits" does;
    // the same topic shows again beneath Definite Integration, whose heading is kept for it.
    QTest::newRow("limits, index")
        << index << "limits"
        << QStringList{"Area under a curve by limits", "Definite Integration", "   Area under a curve by limits",
                       "Limits", "   At essential discontinuities", "   At infinity",
                       "   At jump discontinuities and kinks", "   At removable discontinuities",
                       "   By direct evaluation", "   In form of definition of derivative"}
               + trailer
        << "#f5f5ff";
    // Case is ignored in the comparison, while the lines keep their own spelling. The orders spell
    // some topics differently ("Logarithmic Rule" here, "Logarithmic rule" in the index), so each
    // has its own expected list.
    QTest::newRow("RULE, suggested")
        << suggested << "RULE"
        << QStringList{"Differentiation", "   Power Rule", "   Product Rule", "   Quotient Rule", "   Chain Rule",
                       "   Rules, using tables", "Applications of Differentiation", "   L'Hôpital's Rule",
                       "Indefinite Integration", "   Power Rule", "   Logarithmic Rule and Exponentials",
                       "   Power rule with substitution", "   Logarithmic rule and exponentials with subs."}
               + trailer
        << "#f5f5ff";
    QTest::newRow("RULE, index")
        << index << "RULE"
        << QStringList{"Applications of Differentiation", "   L'Hôpital's Rule", "Chain Rule", "Differentiation",
                       "   Chain Rule", "   Power Rule", "   Product Rule", "   Quotient Rule",
                       "   Rules, using tables", "Indefinite integration", "   Logarithmic rule and exponentials",
                       "   Logarithmic rule and exponentials with subs.", "   Power Rule",
                       "   Power Rule with substitution", "L'Hôpital's Rule", "Power Rule of Differentiation",
                       "Product Rule", "Quotient Rule", "Substitution (U)", "   With Power Rule"}
               + trailer
        << "#f5f5ff";
    const QStringList meanValueSuggested = {"Applications of Differentiation", "   Mean Value Theorem",
                                            "Definite Integration", "   Mean Value Theorem"};
    const QStringList meanValueIndex = meanValueSuggested
                                       + QStringList{"Mean Value Theorem for Differentiation",
                                                     "Mean Value Theorem for Integration"};
    QTest::newRow("mean value, suggested") << suggested << "mean value" << meanValueSuggested + trailer << "#f5f5ff";
    QTest::newRow("mean value, index") << index << "mean value" << meanValueIndex + trailer << "#f5f5ff";
    // The input is split at runs of blanks, so "  mean    value " gives the same two words as
    // "mean value".
    QTest::newRow("several blanks, suggested")
        << suggested << "  mean    value " << meanValueSuggested + trailer << "#f5f5ff";
    QTest::newRow("several blanks, index") << index << "  mean    value " << meanValueIndex + trailer << "#f5f5ff";
    // Every word in one line, or the line's heading holding them all.
    QTest::newRow("limits infinity, suggested") << suggested << "limits infinity" << noMatch << "#fff5f5";
    // "Limits" holds one word and its line "   At infinity" the other. Words shared out between a
    // heading and its line do not match.
    QTest::newRow("limits infinity, index") << index << "limits infinity" << noMatch << "#fff5f5";
    QTest::newRow("differentiation power, suggested") << suggested << "differentiation power" << noMatch << "#fff5f5";
    // Only the index has both words in a single line, and there in the opposite order, so the
    // order of the typed words does not matter.
    QTest::newRow("differentiation power, index")
        << index << "differentiation power" << QStringList{"Power Rule of Differentiation"} + trailer << "#f5f5ff";
    QTest::newRow("extrema, suggested")
        << suggested << "EXTREMA"
        << QStringList{"Applications of Differentiation", "   Relative extrema", "   Absolute extrema"} + trailer
        << "#f5f5ff";
    QTest::newRow("extrema, index")
        << index << "EXTREMA"
        << QStringList{"Applications of Differentiation", "   Absolute extrema", "   Relative extrema", "Extrema",
                       "   Absolute extrema", "   Relative extrema"}
               + trailer
        << "#f5f5ff";
    // The indent is part of a line's text, but a blank is no word.
    QTest::newRow("the blank line is no match, suggested")
        << suggested << "Continuity"
        << QStringList{"Continuity", "   Determining and classifying", "   "} + trailer << "#f5f5ff";
    // Without a match the two no-match lines take the place of the trailer, and the tint differs
    // from that of a successful search.
    QTest::newRow("xyz, suggested") << suggested << "xyz" << noMatch << "#fff5f5";
    QTest::newRow("xyz, index") << index << "xyz" << noMatch << "#fff5f5";
}

void TestTopicCatalogue::filter()
{
    QFETCH(int, order);
    QFETCH(QString, words);
    QFETCH(QStringList, lines);
    QFETCH(QString, tint);

    TopicPane pane;
    pane.listOrder.setCurrentIndex(order);
    pane.searchFilter.setText(words);
    pane.Update();
    QCOMPARE(Texts(pane.listWidget), lines);
    // An empty tint column stands for an empty style sheet, so an unfiltered list must not keep a
    // colour.
    QCOMPARE(pane.searchFilter.styleSheet(), tint.isEmpty() ? QString() : "QLineEdit{background:" + tint + ";}");
    QCOMPARE(pane.listWidget.styleSheet(), tint.isEmpty() ? QString() : "QListWidget{background:" + tint + ";}");

    // The list shows the catalogue's own lines, not copies.
    const TopicListContent content = FilterTopicList(pane.catalogue, order, words);
    // Checked before the loop so that both lists can be indexed alike. The loop compares item
    // addresses, so a copy with equal text would fail.
    QCOMPARE(content.items.size(), pane.listWidget.count());
    for (int i = 0; i < content.items.size(); ++i)
        QCOMPARE(pane.listWidget.item(i), content.items[i]);

    // A second pass over an emptied filter puts back the whole order.
    pane.searchFilter.clear();
    pane.Update();
    const QList<CatalogueLine>& all = order == MTopicCatalogue::SuggestedOrder ? SuggestedOrderLines() : IndexOrderLines();
    QCOMPARE(Texts(pane.listWidget), CatalogueTexts(all) + TrailerTexts());
    QCOMPARE(pane.searchFilter.styleSheet(), QString());
    QCOMPARE(pane.listWidget.styleSheet(), QString());
}

void TestTopicCatalogue::switchingOrderRefilters()
{
    TopicPane pane;
    pane.searchFilter.setText("mean value");
    pane.listOrder.setCurrentIndex(MTopicCatalogue::SuggestedOrder);
    pane.Update();
    // Four matching lines and the four trailer lines; the index order below has two more matches,
    // hence 6 + 4.
    QCOMPARE(pane.listWidget.count(), 4 + 4);
    pane.listOrder.setCurrentIndex(MTopicCatalogue::IndexOrder);
    pane.Update();
    QCOMPARE(Texts(pane.listWidget),
             Texts(FilterTopicList(pane.catalogue, MTopicCatalogue::IndexOrder, "mean value").items));
    QCOMPARE(pane.listWidget.count(), 6 + 4);
    QCOMPARE(pane.listWidget.styleSheet(), QString("QListWidget{background:#f5f5ff;}"));
    pane.searchFilter.setText("xyz");
    pane.Update();
    pane.listOrder.setCurrentIndex(MTopicCatalogue::SuggestedOrder);
    pane.Update();
    // The no-match lines were already in the list for the index order, so this also covers taking
    // them out and showing them again.
    QCOMPARE(Texts(pane.listWidget), NoMatchTexts());
    QCOMPARE(pane.searchFilter.styleSheet(), QString("QLineEdit{background:#fff5f5;}"));
}

void TestTopicCatalogue::sortBySavedOnlyOnChange()
{
    MPreferences* preferences = MPreferences::Current();
    QSettings settings;
    TopicPane pane;
    // Equal to the suggested order chosen below, so the first Update() finds nothing to save.
    preferences->m_sortBy = 1;
    // A stored value the preferences never hold shows whether they were saved.
    settings.setValue("Defaults/Sort By", 7);
    settings.sync();

    pane.listOrder.setCurrentIndex(MTopicCatalogue::SuggestedOrder);
    pane.Update();
    settings.sync();
    // The marker 7 survived, so nothing was written. A save would have replaced it with 1.
    QCOMPARE(settings.value("Defaults/Sort By").toInt(), 7);
    QCOMPARE(preferences->m_sortBy, 1);

    pane.listOrder.setCurrentIndex(MTopicCatalogue::IndexOrder);
    pane.Update();
    settings.sync();
    QCOMPARE(preferences->m_sortBy, 0);
    QCOMPARE(settings.value("Defaults/Sort By").toInt(), 0);

    // Plants the marker again: a change of the words alone must not save the order either.
    settings.setValue("Defaults/Sort By", 7);
    settings.sync();
    pane.searchFilter.setText("limits");
    pane.Update();
    settings.sync();
    QCOMPARE(settings.value("Defaults/Sort By").toInt(), 7);

    // The preference stands at 0 after the switch to the index order, so this call changes it,
    // saves 1 over the marker and returns true. The repeated call finds 1 already set and returns
    // false.
    QVERIFY(StoreTopicOrder(MTopicCatalogue::SuggestedOrder));
    settings.sync();
    QCOMPARE(settings.value("Defaults/Sort By").toInt(), 1);
    QVERIFY(!StoreTopicOrder(MTopicCatalogue::SuggestedOrder));
}

void TestTopicCatalogue::stepRow_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("row");

    // A current row of -1 means that no row is selected. Either direction then leads to row 0.
    QTest::newRow("down from none") << -1 << 10 << 1 << 0;
    QTest::newRow("up from none") << -1 << 10 << -1 << 0;
    QTest::newRow("down") << 3 << 10 << 1 << 4;
    QTest::newRow("up") << 3 << 10 << -1 << 2;
    QTest::newRow("up at the top") << 0 << 10 << -1 << 0;
    // Steps stop at the ends and do not wrap: 9 + 1 in a list of ten stays at 9, and 0 - 1 stays
    // at 0.
    QTest::newRow("down at the bottom") << 9 << 10 << 1 << 9;
    // An empty list has no row to go to, so the result stays -1.
    QTest::newRow("empty list") << -1 << 0 << 1 << -1;
}

void TestTopicCatalogue::stepRow()
{
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, step);
    QFETCH(int, row);
    QCOMPARE(StepTopicRow(current, count, step), row);
}

// The .moc file included below holds the meta-object code of the test class. It is needed because
// the Q_OBJECT class is declared in a .cpp file, and it has to follow the class.
WS_TEST_MAIN(TestTopicCatalogue)
#include "tst_TopicCatalogue.moc"
