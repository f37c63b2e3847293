#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>

#include "host/document/contents.h"
#include "host/ui/address_edit.h"

namespace host {

/// Not yet shown. It deletes itself when it is closed.
QMessageBox* NewMessageBox(QWidget* parent, const QString& text);

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};

/// Which nodes are used, and where they are.
class CSettingDlg : public QDialog {
public:
    CSettingDlg(const PerNode<std::string>& addresses, const PerNode<int>& active, QWidget* parent);

    PerNode<std::string> Addresses() const;
    PerNode<int> ActiveFlags() const;

private:
    PerNode<QCheckBox*> m_activeBoxes{};
    PerNode<AddressEdit*> m_addressEdits{};
};

}  // namespace host
