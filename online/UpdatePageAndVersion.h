// UpdatePageAndVersion: what the update pages and dialogs show of the product: its update page and version.
#pragma once

#include <QtCore/QString>

// The running version printed with at least two parts ("2.16.20", "3.00").
QString RunningVersionText();
// The product's update page in the browser.
void OpenUpdatePage();
