#include "host/ui/address_edit.h"

#include <algorithm>
#include <utility>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>

namespace host {

AddressEdit::AddressEdit(const Ipv4Address& address, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);  // Or the fields paint over the frame.
    row->setSpacing(0);
    const auto* octet =
        new QRegularExpressionValidator(QRegularExpression("25[0-5]|2[0-4][0-9]|[01]?[0-9]{0,2}"), this);

    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0) {
            row->addWidget(new QLabel("."));
        }
        QLineEdit* field = m_fields[i] = new QLineEdit(QString::number(address[i]));
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(octet);
        field->installEventFilter(this);
        row->addWidget(field);
        connect(field, &QLineEdit::selectionChanged, this, [this] { m_justMovedOn = false; });
        connect(field, &QLineEdit::textEdited, this, [this, i] {
            m_movedOnByItself = m_fields[i]->cursorPosition() == 3;
            if (m_movedOnByItself) {
                MoveOnFrom(i);
            }
        });
    }
}

Ipv4Address AddressEdit::Address() const {
    Ipv4Address address{};
    std::ranges::transform(m_fields, address.begin(),
                           [](const QLineEdit* field) { return field->text().toInt(); });
    return address;
}

bool AddressEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& press = *static_cast<QKeyEvent*>(event);
    const std::size_t field = std::ranges::find(m_fields, watched) - m_fields.begin();
    const bool atStart =
        m_fields[field]->hasSelectedText() ? m_justMovedOn : m_fields[field]->cursorPosition() == 0;
    if (press.key() == Qt::Key_Backspace && atStart && field > 0) {
        StepBackFrom(field);
        return true;
    }
    if (press.text() != ".") {
        return false;
    }
    if (!std::exchange(m_movedOnByItself, false)) {
        MoveOnFrom(field);
    }
    return true;
}

void AddressEdit::MoveOnFrom(std::size_t field) {
    if (field + 1 < m_fields.size()) {
        m_fields[field + 1]->setFocus();
        m_fields[field + 1]->selectAll();
        m_justMovedOn = true;
    } else {
        m_movedOnByItself = false;
    }
}

/// Takes back the key that moved on: the point, or the third digit.
void AddressEdit::StepBackFrom(std::size_t field) {
    m_fields[field]->deselect();
    m_fields[field - 1]->setFocus();
    m_fields[field - 1]->end(false);
    if (std::exchange(m_movedOnByItself, false)) {
        m_fields[field - 1]->backspace();
    }
}

}  // namespace host
