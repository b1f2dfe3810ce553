// OpenHelpPage: the pages of the help web site, opened in the default browser.
#pragma once

class QString;
class QUrl;
class QWidget;

// Topics: 0 the help's home page, 1 custom questions, 2 a question's graph, 3 a choice's graph, 4 the
// graph utility. Any other topic gives an empty address.
QUrl HelpPageUrl(int topic);
// Opens the topic's page; any other topic opens nothing. Where no browser could be started, a warning
// with the parent window names the address.
void OpenHelpPage(int topic, QWidget* parent);
// The host the help pages come from (the settings key "HelpHost" at the top level, else the maker's).
QString HelpHost();
