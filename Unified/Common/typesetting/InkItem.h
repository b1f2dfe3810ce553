// InkItem: names the item that the drawing calls belong to, for a paint engine that records a page's ink item by item.
#pragma once

class QPainter;

// A paint engine that also derives from this hears where each drawn item begins and ends. Items nest: a
// call belongs to the innermost item open.
class InkItemListener
{
public:
    virtual ~InkItemListener();
    virtual void BeginInkItem(const char* kind) = 0;
    virtual void EndInkItem() = 0;
};

// The drawing calls made on the painter while the scope lives form one item of the kind (a static text:
// "question row", "choice"...). Without a listening engine it does nothing.
class InkItemScope
{
public:
    InkItemScope(QPainter* painter, const char* kind);
    ~InkItemScope();
    InkItemScope(const InkItemScope&) = delete;
    InkItemScope& operator=(const InkItemScope&) = delete;

private:
    InkItemListener* m_listener;
};
