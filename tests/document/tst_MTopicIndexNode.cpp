// Tests of the topic-index records: owned copies, insertion order, and the stable locale-aware sort.
#include "TestMain.h"
#include "MTopicIndexEntry.h"
#include "MTopicIndexNode.h"
#include "TopicTitleLess.h"

#include <QtTest/QtTest>

#include <memory>

namespace MTopicIndexNodeTest {

// Fills nodes with titled entries and compares the resulting orders with expected lists. Two
// helpers flatten a node into parallel lists of titles and class names, so a test sees whether
// both move together when the entries are sorted. Table-driven cases come in pairs: the slot
// ending in _data fills the rows, and its namesake runs once for each row. The expected orders
// hold only under the en_US locale, so that is checked before the other slots, and Qt Test runs
// none of them if the check fails.
class TestMTopicIndexNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsCopiesOfItsStrings();
    void entriesKeepInsertionOrder();
    void sortEntries_data();
    void sortEntries();
    void entryAddedAfterSortingStandsLast();
    void titleLess_data();
    void titleLess();
    void sortsNodesStably();
};

// Walks Entries() in stored order, so index i here belongs to the same entry as index i of
// EntryClasses.
QStringList EntryTitles(const MTopicIndexNode& node)
{
    QStringList titles;
    for (const MTopicIndexEntry* entry : node.Entries())
        titles << entry->Title();
    return titles;
}

QStringList EntryClasses(const MTopicIndexNode& node)
{
    QStringList names;
    for (const MTopicIndexEntry* entry : node.Entries())
        names << entry->ClassName().ToQString();
    return names;
}

void TestMTopicIndexNode::initTestCase()
{
    // The expected orders are those of English collation.
    QCOMPARE(QLocale().name(), QString("en_US"));
}

// Changes every source string after handing it over. A record that kept a reference or a pointer
// would then read "Xxtrema" or "XGroupClass".
void TestMTopicIndexNode::holdsCopiesOfItsStrings()
{
    QString title("Extrema");
    // An array rather than a pointer to a literal, since its first character is overwritten below.
    char className[] = "MGroupClass";
    MTopicIndexNode node(title, CString(className));
    {
        // These strings live only in the inner block, so by the time of the checks they are not
        // just altered but destroyed.
        QString entryTitle("Absolute extrema");
        CString entryClass("MDiffAppAbsoluteExtremaGenerator");
        node.AddEntry(entryTitle, entryClass);
        entryTitle[0] = 'X';
        entryClass.SetAt(0, 'X');
    }
    title[0] = 'X';
    className[0] = 'X';
    QCOMPARE(node.Title(), QString("Extrema"));
    QCOMPARE(node.ClassName(), CString("MGroupClass"));
    QCOMPARE(EntryTitles(node), QStringList{"Absolute extrema"});
    QCOMPARE(EntryClasses(node), QStringList{"MDiffAppAbsoluteExtremaGenerator"});
}

// The titles go in out of alphabetical order, which would expose an AddEntry that sorted. The
// repeated pair must give a second entry, not be merged with the first.
void TestMTopicIndexNode::entriesKeepInsertionOrder()
{
    MTopicIndexNode node("Intervals", CString());
    QVERIFY(node.ClassName().IsEmpty());
    QVERIFY(node.Entries().isEmpty());
    node.AddEntry("Increase and decrease", "B");
    node.AddEntry("Concavity", "A");
    node.AddEntry("Concavity", "A");
    // The extra parentheses keep the commas in the braces from being read as further macro
    // arguments. A list of one string needs none.
    QCOMPARE(EntryTitles(node), (QStringList{"Increase and decrease", "Concavity", "Concavity"}));
    QCOMPARE(EntryClasses(node), (QStringList{"B", "A", "A"}));
}

// The class names serve as tags: they tell entries with equal titles apart, which the titles alone
// could not do.
void TestMTopicIndexNode::sortEntries_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("sortedTitles");
    QTest::addColumn<QStringList>("sortedClasses");

    QTest::newRow("no entries") << QStringList() << QStringList() << QStringList() << QStringList();
    QTest::newRow("one entry") << QStringList{"Separable"} << QStringList{"S"} << QStringList{"Separable"}
                               << QStringList{"S"};
    QTest::newRow("equal titles keep their order, first added first")
        << QStringList{"Power Rule", "Chain Rule", "Power Rule"} << QStringList{"first", "chain", "second"}
        << QStringList{"Chain Rule", "Power Rule", "Power Rule"} << QStringList{"chain", "first", "second"};
    // Here the tags stand in reverse alphabetical order. A sort that broke ties by class name
    // would pass the row above, where "first" precedes "second" either way, but fail this one.
    QTest::newRow("equal titles keep their order, second added first")
        << QStringList{"Power Rule", "Power Rule", "Chain Rule"} << QStringList{"second", "first", "chain"}
        << QStringList{"Chain Rule", "Power Rule", "Power Rule"} << QStringList{"chain", "second", "first"};
    // The collation of the locale, not character codes: lower case does not sort after upper case.
    QTest::newRow("case and accents by collation")
        << QStringList{"With Power Rule", "With logs and exponentials", "L'Hôpital's Rule", "Limits"}
        << QStringList{"p", "l", "h", "m"}
        << QStringList{"L'Hôpital's Rule", "Limits", "With logs and exponentials", "With Power Rule"}
        << QStringList{"h", "m", "l", "p"};
    // The titles part after "Riemann sum", at "s" against a blank. If blanks were ignored, "s"
    // would meet the "t" of "tables" and "Riemann sums" would come first.
    QTest::newRow("a blank ranks before letters")
        << QStringList{"Riemann sums", "Riemann sum tables"} << QStringList{"s", "t"}
        << QStringList{"Riemann sum tables", "Riemann sums"} << QStringList{"t", "s"};
}

void TestMTopicIndexNode::sortEntries()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, classes);
    QFETCH(QStringList, sortedTitles);
    QFETCH(QStringList, sortedClasses);

    MTopicIndexNode node("Group", CString());
    for (int i = 0; i < titles.size(); ++i)
        node.AddEntry(titles[i], CString(classes[i]));
    // A list of its own, so sorting the node does not reorder it.
    QList<MTopicIndexEntry*> before = node.Entries();
    node.SortEntries();
    QCOMPARE(EntryTitles(node), sortedTitles);
    QCOMPARE(EntryClasses(node), sortedClasses);
    // Only pointers move: the same records, reordered.
    QList<MTopicIndexEntry*> after = node.Entries();
    // Both lists are put in address order, which makes the comparison blind to position: it holds
    // only if the same pointers are present, with none lost, doubled or replaced by a copy.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    QCOMPARE(after, before);
}

// Sorting is a single act, not a lasting property of the node. The late entry stays third although
// its title belongs between the other two, until the second SortEntries moves it there.
void TestMTopicIndexNode::entryAddedAfterSortingStandsLast()
{
    MTopicIndexNode node("Volume", CString());
    node.AddEntry("Using cylinders", "c");
    node.AddEntry("By slicing", "s");
    node.SortEntries();
    node.AddEntry("Solids with known cross sections", "k");
    QCOMPARE(EntryTitles(node), (QStringList{"By slicing", "Using cylinders", "Solids with known cross sections"}));
    node.SortEntries();
    QCOMPARE(EntryTitles(node), (QStringList{"By slicing", "Solids with known cross sections", "Using cylinders"}));
}

void TestMTopicIndexNode::titleLess_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("less");

    QTest::newRow("a first") << "Absolute extrema" << "Relative extrema" << true;
    QTest::newRow("b first") << "Relative extrema" << "Absolute extrema" << false;
    // A sort needs a strict order, in which neither of two equal titles is less than the other.
    QTest::newRow("equal") << "Power Rule" << "Power Rule" << false;
    // By character code "B" (66) comes before "a" (97), so a plain code comparison would give
    // false.
    QTest::newRow("lower case before upper") << "alpha" << "Beta" << true;
    QTest::newRow("empty before text") << "" << "Limits" << true;
}

// Puts each pair through all three forms of the comparison used here: two strings, two nodes and
// two entries carrying the same titles.
void TestMTopicIndexNode::titleLess()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, less);
    QCOMPARE(TopicTitleLess(a, b), less);
    MTopicIndexNode na(a, CString()), nb(b, CString());
    QCOMPARE(TopicTitleLess(&na, &nb), less);
    na.AddEntry(a, CString());
    nb.AddEntry(b, CString());
    QCOMPARE(TopicTitleLess(na.Entries().first(), nb.Entries().first()), less);
}

void TestMTopicIndexNode::sortsNodesStably()
{
    // The builder's calling order: nodes sorted, then taken off the front one by one.
    std::vector<std::unique_ptr<MTopicIndexNode>> owner;
    // The plain pointers are what gets sorted; the vector above keeps ownership and its own order.
    QList<MTopicIndexNode*> nodes;
    for (const char* title : {"Volume", "Extrema", "Mean Value Theorem", "Concavity", "Mean Value Theorem"}) {
        // The size is read before push_back adds the node, so the class names count from 0:
        // "Volume" gets "0" and the last title gets "4".
        owner.push_back(std::make_unique<MTopicIndexNode>(QString(title), CString(QString::number(owner.size()))));
        nodes << owner.back().get();
    }
    SortByTopicTitle(nodes);
    QStringList order;
    for (const MTopicIndexNode* node : nodes)
        order << node->Title() + "/" + node->ClassName().ToQString();
    // The two equal titles were made as numbers 2 and 4 and must come out in that order.
    QCOMPARE(order, (QStringList{"Concavity/3", "Extrema/1", "Mean Value Theorem/2", "Mean Value Theorem/4",
                                 "Volume/0"}));
}

} // namespace MTopicIndexNodeTest

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file; its meta-object would otherwise be missing at link time.
WS_TEST_GUILESS_MAIN(MTopicIndexNodeTest::TestMTopicIndexNode)
#include "tst_MTopicIndexNode.moc"
