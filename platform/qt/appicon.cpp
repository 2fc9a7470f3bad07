#include "platform/qt/appicon.h"

#include <QPixmap>
#include <cstring>

#include "platform/pm/resource.h"

namespace pm::qt {

QIcon AppIcon() {
  static const QIcon icon = [] {
    QIcon made;
    const ResourceSet* resources = WinQueryResources(0);
    if (resources == nullptr) return made;
    for (std::size_t i = 0; i < resources->iconCount; ++i) {
      const IconDef& def = resources->icons[i];
      if (def.id != 1 || def.svg == nullptr) continue;
      QByteArray svg(def.svg, static_cast<qsizetype>(std::strlen(def.svg)));
      for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        if (pixmap.loadFromData(svg, "SVG"))
          made.addPixmap(pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
      }
    }
    return made;
  }();
  return icon;
}

}  // namespace pm::qt
