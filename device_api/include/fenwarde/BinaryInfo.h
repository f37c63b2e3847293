#pragma once

#include <string>
#include <vector>

#include "fenwarde/Data.h"

namespace com_vum_yolv_zup2_data {

/// A buffer of bytes: the value of every binary field.
class BinaryInfo : public Data {
public:
    /// Copies the bytes. With null data the object has no buffer, yet reports the length.
    BinaryInfo(const signed char* data, unsigned int length) { init(data, length); }

    std::string toString() const override;
    virtual ~BinaryInfo() = default;

    /// The buffer, null when there is none.
    const signed char* getInfo() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    unsigned int getLength() const { return m_length; }

protected:
    void init(const signed char* data, unsigned int length);

private:
    std::vector<signed char> m_bytes;  // One byte longer than the buffer, so an empty one has an address too.
    unsigned int m_length = 0;
};

}  // namespace com_vum_yolv_zup2_data
