// MDeferredChoicesGenerator: the base every topic's question set derives from.
#include "MDeferredChoicesGenerator.h"

MDeferredChoicesGenerator::~MDeferredChoicesGenerator()
{
    while (!m_deferredChoices.IsEmpty())
        delete m_deferredChoices.RemoveHead();
}
