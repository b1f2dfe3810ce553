// TopicListFilter: which catalogue lines the topic list shows for an order and the search words.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

class MTopicCatalogue;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The topic list's content and the two widgets' tint, computed without touching any widget.
struct TopicListContent
{
    QList<QListWidgetItem*> items;
    QColor tint;               // Qt::white: not tinted
    QString filterStyleSheet;  // for the search field
    QString listStyleSheet;    // for the topic list
};

// The search words: the text split at blanks, empty parts skipped, case kept.
QStringList TopicSearchWords(const QString& filterText);

// Every word occurs in the text, case ignored; true for no words.
bool TopicLineMatches(const QString& text, const QStringList& words);

// The lines of the order (MTopicCatalogue::Order; anything but SuggestedOrder is the index) that
// match: a matching heading brings all its lines, a matching line brings its heading once.
TopicListContent FilterTopicList(const MTopicCatalogue& catalogue, int order, const QString& filterText);

// Sort By mirrors the order shown; the preferences are saved only when it changes. True when saved.
bool StoreTopicOrder(int order);

// Takes every line out of the list without deleting it: the catalogue owns them.
void TakeTopicLines(QListWidget* listWidget);

// Replaces the list's lines by the content's and sets both style sheets.
void ShowTopicList(const TopicListContent& content, QLineEdit* searchFilter, QListWidget* listWidget);

// The whole refresh on a change of the text or the order: Sort By, filter, show.
void updateTopicList(const MTopicCatalogue& catalogue, const QComboBox* listOrder, QLineEdit* searchFilter,
                     QListWidget* listWidget);

// The row that Up (-1) or Down (+1) in the search field makes current, clamped to the list;
// -1 for an empty list.
int StepTopicRow(int currentRow, int rowCount, int step);
