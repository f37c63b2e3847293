#pragma once

#include <memory>

namespace com_vum_yolv_zup2_util {

/// The owner of a facade; empty when the facade could not be made.
/// Copying or assigning a handle passes the facade on, and leaves the source empty.
template <class T>
class ApiRef : public std::unique_ptr<T> {
public:
    ApiRef(T* p = nullptr) noexcept : std::unique_ptr<T>(p) {}
    ApiRef(ApiRef& other) noexcept : ApiRef(other.release()) {}
    ApiRef(ApiRef&&) noexcept = default;

    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the facade is released before the reset.
    ApiRef& operator=(ApiRef& other) noexcept {
        this->reset(other.release());
        return *this;
    }
    ApiRef& operator=(ApiRef&&) noexcept = default;
};

}  // namespace com_vum_yolv_zup2_util
