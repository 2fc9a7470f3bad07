#pragma once
// The file dialog's type filter: while it is on, only folders and the files whose type
// attribute holds the type are listed.

#include <QSortFilterProxyModel>
#include <string>

namespace pm::qt {

class FileTypeProxy : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  FileTypeProxy(std::string type, QObject* parent)
      : QSortFilterProxyModel(parent), type_(std::move(type)) {}
  void setActive(bool active);

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

 private:
  std::string type_;
  bool active_ = true;
};

}  // namespace pm::qt
