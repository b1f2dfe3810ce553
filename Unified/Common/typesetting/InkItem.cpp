// InkItem: the scope that tells a listening paint engine where a drawn item begins and ends.
#include "InkItem.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

InkItemListener::~InkItemListener() = default;

InkItemScope::InkItemScope(QPainter* painter, const char* kind)
    : m_listener(painter ? dynamic_cast<InkItemListener*>(painter->paintEngine()) : nullptr)
{
    if (m_listener)
        m_listener->BeginInkItem(kind);
}

InkItemScope::~InkItemScope()
{
    if (m_listener)
        m_listener->EndInkItem();
}
