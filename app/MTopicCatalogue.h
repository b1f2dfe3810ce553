// MTopicCatalogue: the topic list's ready-made lines in the suggested and the index order.
#pragma once

#include "CString.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CObject;
class CRuntimeClass;
class MTopicIndexNode;
class QListWidgetItem;

// Built once and kept for the main window's life; owns every line it made. The lines move in and
// out of the topic list widget, so the widget must give them back (TakeTopicLines) before it dies.
class MTopicCatalogue
{
public:
    // The indexes of the order selector; Sort By stores the same numbers.
    enum Order { IndexOrder = 0, SuggestedOrder = 1 };

    MTopicCatalogue() = default;
    ~MTopicCatalogue();

    MTopicCatalogue(const MTopicCatalogue&) = delete;
    MTopicCatalogue& operator=(const MTopicCatalogue&) = delete;

    // Both orders, then the fixed lines; a second call changes nothing.
    void buildTopicLists();
    void buildSuggestedOrderItems();
    void buildIndexCategories();
    void buildIndexOrderItems();

    // Text as given, the class record found by name (null when none) under Qt::UserRole as an
    // untyped pointer, the text without outer blanks as tool tip, italic when there is no class.
    static QListWidgetItem* makeTopicItem(const QString& title, const CString& className);
    static QListWidgetItem* makeIndentedTopicItem(const QString& title, const CString& className);

    // The 64 topic classes in suggested order, then the custom question's.
    static QList<CString> TopicClassNames();

    // The class record a line carries: null for headings and notices, and for data that is not
    // the record of a catalogue class (logged).
    static CRuntimeClass* LineClass(const QListWidgetItem* item);
    // A new object of the line's class, owned by the caller; null where the line is to behave as a
    // heading, which includes a record that makes no object (logged).
    static CObject* CreateTopicObject(const QListWidgetItem* item);

    QList<QListWidgetItem*> suggestedOrderItems;
    QList<QListWidgetItem*> indexOrderItems;
    QList<QListWidgetItem*> noMatchItems;
    QList<QListWidgetItem*> listTrailerItems;
    QList<MTopicIndexNode*> indexCategories;
};
