/*
 * Builds help pages as HTML strings from the core's panels, contents and index. Every text passes
 * through Text and every link through Link, whose addresses PanelOfLink reads back when one is
 * clicked, so those two must agree on the prefix.
 */
#include "platform/qt/helphtml.h"

#include "platform/qt/cp437.h"

namespace pm::qt {

namespace {

// Escaping comes after the conversion, so a "<" or "&" in the help text shows as itself.
QString Text(const std::string& cp437) {
  return Cp437::instance().toUnicode(cp437).toHtmlEscaped();
}

QString Link(USHORT panel, const QString& words) {
  // The words go in last, so a "%1" within them is not taken for a place to fill.
  return QStringLiteral("<a href=\"panel:%1\">%2</a>").arg(panel).arg(words);
}

QString Spans(const HelpParagraph& paragraph) {
  QString html;
  for (const HelpSpan& span : paragraph.spans)
    html += span.panel != 0 ? Link(span.panel, Text(span.text)) : Text(span.text);
  return html;
}

}  // namespace

QString PanelHtml(const HelpPanel& panel, bool showId) {
  QString html = QStringLiteral("<h2>%1</h2>").arg(Text(panel.title));
  if (showId) html += QStringLiteral("<p><i>Panel %1</i></p>").arg(panel.id);
  bool inList = false;
  for (const HelpParagraph& paragraph : panel.body) {
    // List tags are written only where the kind changes: plain, item, item, plain opens the list
    // before the first item and closes it before the last paragraph.
    if (paragraph.listItem != inList) {
      html += paragraph.listItem ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
      inList = paragraph.listItem;
    }
    html += paragraph.listItem ? QStringLiteral("<li>%1</li>").arg(Spans(paragraph))
                               : QStringLiteral("<p>%1</p>").arg(Spans(paragraph));
  }
  // A list that ends the panel has no later paragraph to close it.
  if (inList) html += QStringLiteral("</ul>");
  return html;
}

QString ContentsHtml(const HelpLibrary& library) {
  QString html = QStringLiteral("<h2>Contents</h2><ul>");
  for (const HelpPanel& panel : library.panels())
    html += QStringLiteral("<li>%1</li>").arg(Link(panel.id, Text(panel.title)));
  return html + QStringLiteral("</ul>");
}

QString IndexHtml(const HelpLibrary& library) {
  QString html = QStringLiteral("<h2>Index</h2><ul>");
  for (const HelpIndexEntry& entry : library.index())
    html += QStringLiteral("<li>%1</li>").arg(Link(entry.panel, Text(entry.term)));
  return html + QStringLiteral("</ul>");
}

USHORT PanelOfLink(const QString& link) {
  if (!link.startsWith(QStringLiteral("panel:"))) return 0;
  bool ok = false;
  // Skips the six characters of the prefix; "panel:12" gives 12, while "panel:70000" and "panel:x"
  // give 0.
  uint id = link.mid(6).toUInt(&ok);
  return ok && id <= 0xFFFF ? static_cast<USHORT>(id) : 0;
}

}  // namespace pm::qt
