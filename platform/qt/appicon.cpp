#include "platform/qt/appicon.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/pm/resource.h"

namespace pm::qt {

namespace {

constexpr std::array<int, 7> ICON_SIZES = {16, 24, 32, 48, 64, 128, 256};

// Scales the image to each size only when a window asks for it, so that the scaled copies (a
// third of a megabyte) are not kept for as long as the program runs.
class AppIconEngine : public QIconEngine {
 public:
  explicit AppIconEngine(QPixmap image) : image_(std::move(image)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal && size.width() == size.height() && IsIconSize(size.width()))
      return Scaled(size.width());
    return AllSizes().pixmap(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    AllSizes().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return AllSizes().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int size : ICON_SIZES)
      sizes.append(QSize(size, size));
    return sizes;
  }
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new AppIconEngine(image_); }

 private:
  static bool IsIconSize(int size) {
    return std::find(ICON_SIZES.begin(), ICON_SIZES.end(), size) != ICON_SIZES.end();
  }
  QPixmap Scaled(int size) const {
    return image_.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  // What any other size or mode is made from, as a plain icon of the scaled copies would.
  QIcon AllSizes() const {
    QIcon icon;
    for (int size : ICON_SIZES)
      icon.addPixmap(Scaled(size));
    return icon;
  }

  QPixmap image_;  // the scalable image at its own size
};

// Waits for the first window's first exposure; the icon is set after its paint, which Qt does
// while it handles the exposure.
class IconAfterFirstExpose : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched) != nullptr) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, QCoreApplication::instance(),
                         [] { QApplication::setWindowIcon(AppIcon()); });
      deleteLater();
    }
    return false;
  }
};

}  // namespace

QIcon AppIcon() {
  static const QIcon icon = [] {
    const ResourceSet* resources = WinQueryResources(0);
    if (resources == nullptr) return QIcon();
    for (std::size_t i = 0; i < resources->iconCount; ++i) {
      const IconDef& def = resources->icons[i];
      if (def.id != 1 || def.svg == nullptr) continue;
      QPixmap image;
      if (image.loadFromData(QByteArray(def.svg, static_cast<qsizetype>(std::strlen(def.svg))),
                             "SVG"))
        return QIcon(new AppIconEngine(std::move(image)));
    }
    return QIcon();
  }();
  return icon;
}

void SetAppIconOnceDrawn() {
  if (!QApplication::windowIcon().isNull()) return;
  QCoreApplication::instance()->installEventFilter(new IconAfterFirstExpose);
}

}  // namespace pm::qt
