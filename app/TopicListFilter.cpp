// TopicListFilter: which catalogue lines the topic list shows for an order and the search words.
#include "TopicListFilter.h"

#include "MPreferences.h"
#include "MTopicCatalogue.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <algorithm>

namespace {

// Light red: not even one line matched. FilterTopicList puts these tints into both widgets' style
// sheets.
const QColor kNoMatchTint(255, 245, 245);
const QColor kFilteredTint(245, 245, 255);

// Headings start with a non-blank; the lines under a heading start with the indent.
bool IsHeading(const QListWidgetItem* item)
{
    return !item->text().startsWith(QLatin1Char(' '));
}

} // namespace

QStringList TopicSearchWords(const QString& filterText)
{
    // Only the blank separates words, so a tab stays inside its word. Text of blanks alone gives
    // an empty list, which counts as no filter.
    return filterText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool TopicLineMatches(const QString& text, const QStringList& words)
{
    for (const QString& word : words) {
        // The word may start anywhere, even inside a longer word: "rule chain" matches "Chain
        // Rules", while "chain rod" does not.
        if (text.indexOf(word, 0, Qt::CaseInsensitive) < 0)
            return false;
    }
    return true;
}

TopicListContent FilterTopicList(const MTopicCatalogue& catalogue, int order, const QString& filterText)
{
    // An order of -1, which a combo box without a current entry reports, also lands on the index.
    const QList<QListWidgetItem*>& source =
        order == MTopicCatalogue::SuggestedOrder ? catalogue.suggestedOrderItems : catalogue.indexOrderItems;
    const QStringList words = TopicSearchWords(filterText);

    TopicListContent content;
    QListWidgetItem* heading = nullptr;
    // headingMatched and headingShown differ once a line under an unmatched heading matches: the
    // heading is then shown, but its other lines must still match by themselves.
    bool headingMatched = false;
    bool headingShown = false;
    for (QListWidgetItem* item : source) {
        const bool matched = TopicLineMatches(item->text(), words);
        if (IsHeading(item)) {
            heading = item;
            headingMatched = headingShown = matched;
            if (matched)
                content.items << item;
        } else if (headingMatched) {
            content.items << item;
        } else if (matched) {
            // Lines ahead of the first heading have none to bring along, so heading can still be
            // null here.
            if (heading && !headingShown) {
                content.items << heading;
                headingShown = true;
            }
            content.items << item;
        }
    }

    content.tint = Qt::white;
    // This test has to come before the trailer lines are appended; after that the list could look
    // filled although nothing matched.
    if (content.items.isEmpty()) {
        content.tint = kNoMatchTint;
        content.items << catalogue.noMatchItems;
    } else {
        content.items << catalogue.listTrailerItems;
        if (!words.isEmpty())
            content.tint = kFilteredTint;
    }
    // Without a tint both style sheets stay empty, and setting them in ShowTopicList removes the
    // tint of an earlier filter.
    if (content.tint != QColor(Qt::white)) {
        content.filterStyleSheet = "QLineEdit{background:" + content.tint.name() + ";}";
        content.listStyleSheet = "QListWidget{background:" + content.tint.name() + ";}";
    }
    return content;
}

bool StoreTopicOrder(int order)
{
    MPreferences* preferences = MPreferences::Current();
    const int32_t sortBy = order == MTopicCatalogue::SuggestedOrder ? 1 : 0;
    if (sortBy == preferences->m_sortBy)
        return false;
    preferences->m_sortBy = sortBy;
    preferences->Save();
    return true;
}

void TakeTopicLines(QListWidget* listWidget)
{
    // Taking row 0 moves the next line up to row 0, so the loop ends when the list is empty.
    while (listWidget->count() > 0)
        listWidget->takeItem(0);
}

void ShowTopicList(const TopicListContent& content, QLineEdit* searchFilter, QListWidget* listWidget)
{
    // The old lines go first because a QListWidgetItem can be in a list only once, and the new
    // content usually shares items with the old.
    TakeTopicLines(listWidget);
    for (QListWidgetItem* item : content.items)
        listWidget->addItem(item);
    searchFilter->setStyleSheet(content.filterStyleSheet);
    listWidget->setStyleSheet(content.listStyleSheet);
}

void updateTopicList(const MTopicCatalogue& catalogue, const QComboBox* listOrder, QLineEdit* searchFilter,
                     QListWidget* listWidget)
{
    const int order = listOrder->currentIndex();
    StoreTopicOrder(order);
    ShowTopicList(FilterTopicList(catalogue, order, searchFilter->text()), searchFilter, listWidget);
}

int StepTopicRow(int currentRow, int rowCount, int step)
{
    // Also keeps std::clamp from getting an upper bound below its lower one.
    if (rowCount <= 0)
        return -1;
    // With no current row (-1), Down gives 0 and Up gives -2, clamped to 0.
    return std::clamp(currentRow + step, 0, rowCount - 1);
}
