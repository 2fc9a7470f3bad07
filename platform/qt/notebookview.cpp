#include "platform/qt/notebookview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/driver/actions.h"
#include "platform/pm/gpi/font.h"
#include "platform/pm/notebook/tabtext.h"
#include "platform/qt/coreview.h"
#include "platform/qt/fontmapper.h"
#include "platform/qt/pmcolors.h"

namespace pm::qt {

namespace {

std::string PresParamText(HWND hwnd, ULONG id) {
  char buffer[128] = {};
  ULONG found = 0;
  ULONG n = WinQueryPresParam(hwnd, id, 0, &found, sizeof(buffer) - 1, buffer, 0);
  return std::string(buffer, n > 0 ? std::strlen(buffer) : 0);
}

// A tab with rounded outer corners, open towards the page below it.
QPainterPath TabPath(const QRect& r) {
  QPainterPath path;
  qreal radius = std::min(6.0, r.height() / 3.0);
  QRectF f = QRectF(r).adjusted(1, 0, -1, 0);
  path.moveTo(f.left(), f.bottom());
  path.lineTo(f.left(), f.top() + radius);
  path.quadTo(f.left(), f.top(), f.left() + radius, f.top());
  path.lineTo(f.right() - radius, f.top());
  path.quadTo(f.right(), f.top(), f.right(), f.top() + radius);
  path.lineTo(f.right(), f.bottom());
  return path;
}

// A small button with an arrow pointing back (left) or on (right): the page buttons and the tab
// rows' scroll arrows. An arrow that can do nothing is drawn in the disabled text colour.
void DrawArrowButton(QPainter& p, const QPalette& palette, const QColor& border,
                     const QRect& button, bool back, bool enabled) {
  p.setPen(border);
  p.setBrush(palette.color(QPalette::Button));
  p.drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  QPointF c = QRectF(button).center();
  qreal s = std::min(button.width(), button.height()) / 4.0;
  qreal tip = back ? -s / 2 : s / 2;
  QPolygonF arrow;
  arrow << QPointF(c.x() - tip, c.y() - s) << QPointF(c.x() + tip, c.y())
        << QPointF(c.x() - tip, c.y() + s);
  QColor ink = palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  p.setPen(enabled ? border : ink);
  p.setBrush(ink);
  p.drawPolygon(arrow);
}

// Clips the painter to where a part meets the paint region and returns the clip's bounds, empty
// if nowhere: Qt draws a line or a path clipped to a few rectangles much faster than to many.
QRect ClipToPart(QPainter& p, const QRegion& region, const QRect& part) {
  const QRegion area = region.intersected(DrawnArea(part));
  if (!area.isEmpty()) p.setClipRegion(area);
  return area.boundingRect();
}

// Qt's stroker walks the whole of a line however little of it the clip shows; cut to a little
// beyond the clip (smoothing spills a pel), a rectangle or an upright line draws the same pixels
// inside it.
QRect CutToClip(const QRect& shape, const QRect& clip) {
  return shape & clip.adjusted(-2, -2, 2, 2);
}

void DrawLineInClip(QPainter& p, QPoint from, QPoint to, const QRect& clip) {
  const QRect cut = CutToClip(QRect(from, to), clip);
  if (!cut.isEmpty()) p.drawLine(cut.topLeft(), cut.bottomRight());
}

// The line a label takes, centred in its rectangle, with two pels over for smoothing and accents:
// the label draws nothing outside it, however much taller the rectangle is.
QRect LabelLine(const QRect& label, int lineHeight) {
  const int top = label.top() + (label.height() - lineHeight) / 2;
  return QRect(label.left(), top - 2, label.width(), lineHeight + 4) & label;
}

// Draws a long part once for each rectangle of the region it meets, clipped to that rectangle:
// a plain rectangle clip keeps Qt's smoothed lines on their fast path.
template <typename Draw>
void DrawInEachRect(QPainter& p, const QRegion& region, const QRect& part, Draw draw) {
  for (const QRect& r : region.intersected(DrawnArea(part))) {
    p.setClipRect(r);
    draw(r);
  }
}

}  // namespace

NotebookView::NotebookView(HWND notebook, QWidget* parent) : QWidget(parent), notebook_(notebook) {
  setObjectName(QStringLiteral("notebook"));
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const NotebookTabs& NotebookView::tabs() const {
  if (!layout_) layout_ = LayOutNotebook(notebook_, size());
  return *layout_;
}

void NotebookView::resizeEvent(QResizeEvent* event) {
  layout_.reset();
  QWidget::resizeEvent(event);
}

QRegion NotebookView::remeasure() {
  std::optional<NotebookTabs> before = std::move(layout_);
  layout_.reset();
  const NotebookTabs& after = tabs();
  return before ? LayoutDifference(*before, after, size()) : QRegion(rect());
}

void NotebookView::updateCurrentTab() {
  for (const NotebookTab& tab : tabs().tabs)
    if (tab.current && !tab.major) update(DrawnArea(tab.rect));
}

void NotebookView::focusInEvent(QFocusEvent*) {
  updateCurrentTab();
}

void NotebookView::focusOutEvent(QFocusEvent*) {
  updateCurrentTab();
}

QRect NotebookView::tabRect(ULONG pageId) const {
  for (const NotebookTab& tab : tabs().tabs)
    if (tab.pageId == pageId) return tab.rect;
  return {};
}

QRect NotebookView::nextButtonRect() const {
  return tabs().nextButton;
}
QRect NotebookView::backButtonRect() const {
  return tabs().backButton;
}

QColor NotebookView::slotColor(ULONG slot, QColor fallback) const {
  const Notebook* nb = book();
  if (nb == nullptr) return fallback;
  return ColorFromIndex(nb->color(slot)).value_or(fallback);
}

void NotebookView::paintEvent(QPaintEvent* event) {
  // Only what the region touches is drawn: a page turn repaints two tabs, not the notebook.
  const QRegion& region = event->region();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  QColor deck = PresParamColor(notebook_, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX)
                    .value_or(palette().color(QPalette::Window));
  QColor border =
      PresParamColor(notebook_, PP_BORDERCOLOR, PP_BORDERCOLORINDEX).value_or(Qt::black);
  for (const QRect& r : region)
    p.fillRect(r, deck);
  const Notebook* nb = book();
  if (nb == nullptr) return;
  const NotebookTabs& layout = tabs();
  QColor pageColor = slotColor(BKA_BACKGROUNDPAGECOLORINDEX, Qt::white);

  std::string fontSpec = PresParamText(notebook_, PP_FONTNAMESIZE);
  if (!fontSpec.empty())
    p.setFont(FontMapper::instance().fontFor(FontRequestFromNameSize(fontSpec)));

  const int lineHeight = p.fontMetrics().height();

  QRect page = layout.page;
  // Back pages: the edges of the pages behind, stepping up over the page's top edge to the right
  // of the tabs.
  const int tabsEnd = TabsEnd(layout);
  QColor edge = QColor::fromRgbF((border.redF() + pageColor.redF()) / 2,
                                 (border.greenF() + pageColor.greenF()) / 2,
                                 (border.blueF() + pageColor.blueF()) / 2);
  for (int step = kBackPages; step >= 1; --step) {
    const QRect back = BackPage(page, tabsEnd, step);
    if (back.isEmpty()) continue;
    p.setPen(edge);
    DrawInEachRect(p, region, back, [&](const QRect& clip) {
      p.fillRect(back & clip, pageColor);
      DrawLineInClip(p, back.topLeft(), QPoint(page.right() - 1, back.top()), clip);
      DrawLineInClip(p, back.topLeft(), QPoint(back.left(), page.top()), clip);
    });
  }
  p.setPen(border);
  p.setBrush(pageColor);
  DrawInEachRect(p, region, page, [&](const QRect& clip) {
    const QRect cut = CutToClip(page.adjusted(0, 0, -1, -1), clip);
    if (!cut.isEmpty()) p.drawRect(cut);
  });

  for (const NotebookTab& tab : layout.tabs) {
    const QRect clip = tab.shown ? ClipToPart(p, region, tab.rect) : QRect();
    if (clip.isEmpty()) continue;
    ULONG bg = tab.major ? BKA_BACKGROUNDMAJORCOLORINDEX : BKA_BACKGROUNDMINORCOLORINDEX;
    ULONG fg = tab.major ? BKA_FOREGROUNDMAJORCOLORINDEX : BKA_FOREGROUNDMINORCOLORINDEX;
    QColor fill = slotColor(bg, pageColor);
    if (!tab.current) fill = fill.darker(112);
    p.setPen(border);
    p.setBrush(fill);
    p.drawPath(TabPath(tab.rect));
    // The top card's tab opens into its page.
    if (tab.current && !tab.major)
      p.fillRect(QRect(tab.rect.left() + 2, tab.rect.bottom(), tab.rect.width() - 4, 2), fill);
    // A clip along the tab's edges needs no text laid out.
    const QRect textRect = tab.rect.adjusted(3, 1, -3, 0);
    if (clip.intersects(LabelLine(textRect, lineHeight))) {
      p.setPen(slotColor(fg, Qt::black));
      p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, tab.text);
    }
    if (tab.current && hasFocus() && !tab.major) {
      QPen dotted(slotColor(fg, Qt::black), 1, Qt::DotLine);
      p.setPen(dotted);
      p.setBrush(Qt::NoBrush);
      p.drawRect(tab.rect.adjusted(3, 3, -4, -2));
    }
  }

  for (const NotebookArrows& row : {layout.majorArrows, layout.minorArrows}) {
    if (row.back.isEmpty()) continue;
    // Kept off the row above and below, as buttons of their own.
    if (!ClipToPart(p, region, row.back).isEmpty())
      DrawArrowButton(p, palette(), border, row.back.adjusted(0, 2, 0, -1), true, row.canBack);
    if (!ClipToPart(p, region, row.next).isEmpty())
      DrawArrowButton(p, palette(), border, row.next.adjusted(0, 2, 0, -1), false, row.canNext);
  }
  if (!ClipToPart(p, region, layout.backButton).isEmpty())
    DrawArrowButton(p, palette(), border, layout.backButton, true, true);
  if (!ClipToPart(p, region, layout.nextButton).isEmpty())
    DrawArrowButton(p, palette(), border, layout.nextButton, false, true);
}

void NotebookView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  pressAt(event->position().toPoint());
}

void NotebookView::pressAt(QPoint at) const {
  post::NotebookClick(notebook_, at.x(), height() - 1 - at.y());
}

}  // namespace pm::qt
