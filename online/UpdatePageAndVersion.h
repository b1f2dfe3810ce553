// UpdatePageAndVersion: what the update pages and dialogs show of the product: its update page and version.
#pragma once

#include <QtCore/QString>

class QWidget;

// The running version printed with at least two parts ("2.16.20", "3.00").
QString RunningVersionText();
// The product's update page in the browser; a warning with the parent window names it when no browser starts.
void OpenUpdatePage(QWidget* parent);
