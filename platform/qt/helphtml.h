#pragma once
// The help window's pages as the rich text a QTextBrowser shows; links are "panel:ID".

#include <QString>

#include "platform/pm/help/helpwindow.h"

namespace pm::qt {

QString PanelHtml(const HelpPanel& panel, bool showId);
QString ContentsHtml(const HelpLibrary& library);
QString IndexHtml(const HelpLibrary& library);
// The panel a link leads to; 0 for anything else.
USHORT PanelOfLink(const QString& link);

}  // namespace pm::qt
