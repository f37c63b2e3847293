#include "host/ui/dialogs.h"

#include <arpa/inet.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "host/document/settings.h"
#include "host/ui/icons.h"

namespace host {
namespace {

/// Lays a dialog out in units that grow with its font: a quarter of a letter's width by an eighth of a
/// line's height.
class DialogGrid {
public:
    DialogGrid(QDialog& dialog, int pointSize, int width, int height) : m_dialog(dialog) {
        QFont font = dialog.font();
        font.setPointSize(pointSize);
        dialog.setFont(font);
        const QFontMetricsF metrics(font);
        const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        m_toPixels.scale(
            std::ceil(metrics.horizontalAdvance(letters) / static_cast<double>(letters.size())) / 4,
            std::ceil(metrics.height() + 1) / 8);
        dialog.setFixedSize(m_toPixels.mapRect(QRect(0, 0, width, height)).size());
    }

    /// Controls take the focus in the order in which they are added.
    template <class Control>
    Control* Add(const QRect& place, const auto&... arguments) const {
        auto* control = new Control(arguments..., &m_dialog);
        control->setGeometry(m_toPixels.mapRect(place));
        return control;
    }

    void AddOkButton(const QRect& place) const {
        auto* button = Add<QPushButton>(place, "OK");
        button->setDefault(true);
        QObject::connect(button, &QPushButton::clicked, &m_dialog, &QDialog::accept);
    }

private:
    QDialog& m_dialog;
    QTransform m_toPixels;
};

}  // namespace

QMessageBox* NewMessageBox(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, kApplicationName, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);  // A file name is not markup.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    constexpr QSize kIconSize(32, 32);
    setWindowTitle("バージョン情報 host");
    const DialogGrid grid(*this, 9, 235, 55);
    grid.Add<QLabel>({11, 17, 21, 20})->setPixmap(LoadIcon("host", kIconSize).pixmap(kIconSize));
    grid.Add<QLabel>({40, 10, 119, 8}, "host Version 1.0");
    grid.Add<QLabel>({40, 25, 119, 8}, "Tracks the people in a room.");
    grid.AddOkButton({178, 7, 50, 16});
}

CSettingDlg::CSettingDlg(const PerNode<std::string>& addresses, const PerNode<int>& active, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Settings");
    const DialogGrid grid(*this, 8, 206, 127);
    // Some styles put the title above the frame, where it would push the frame into the first row.
    grid.Add<QGroupBox>({4, 3, 141, 68}, "Node Settings")
        ->setStyleSheet(
            "QGroupBox { border: 1px solid palette(mid); margin-top: 7px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 8px; }");
    grid.AddOkButton({152, 6, 50, 14});
    connect(grid.Add<QPushButton>({152, 24, 50, 14}, "キャンセル"), &QPushButton::clicked, this,
            &QDialog::reject);
    for (int node = 0; node < kNodeCount; ++node) {
        m_activeBoxes[node] =
            grid.Add<QCheckBox>({8, 14 + 14 * node, 32, 10}, QString("Node%1").arg(node + 1));
        m_activeBoxes[node]->setChecked(active[node] != 0);
        m_addressEdits[node] = grid.Add<AddressEdit>(
            {41, 13 + 14 * node, 100, 12}, std::bit_cast<Ipv4Address>(inet_addr(addresses[node].c_str())));
    }
}

PerNode<std::string> CSettingDlg::Addresses() const {
    PerNode<std::string> addresses;
    std::ranges::transform(m_addressEdits, addresses.begin(), [](const AddressEdit* edit) {
        return inet_ntoa(std::bit_cast<in_addr>(edit->Address()));
    });
    return addresses;
}

PerNode<int> CSettingDlg::ActiveFlags() const {
    PerNode<int> flags{};
    std::ranges::transform(m_activeBoxes, flags.begin(), &QCheckBox::isChecked);
    return flags;
}

}  // namespace host
