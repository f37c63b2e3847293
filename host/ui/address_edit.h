#pragma once

#include <array>
#include <cstdint>

#include <QFrame>
#include <QLineEdit>

namespace host {

/// First octet first.
using Ipv4Address = std::array<std::uint8_t, 4>;

/// Four fields from 0 to 255. A point, or a third digit, moves on to the next; Backspace steps back.
class AddressEdit : public QFrame {
public:
    AddressEdit(const Ipv4Address& address, QWidget* parent);

    /// An empty field counts as 0.
    Ipv4Address Address() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveOnFrom(std::size_t field);
    void StepBackFrom(std::size_t field);

    std::array<QLineEdit*, 4> m_fields{};
    bool m_movedOnByItself = false;  // Then the point that the operator types next has nothing left to do.
    bool m_justMovedOn = false;      // Then the selection in the field is not the operator's.
};

}  // namespace host
