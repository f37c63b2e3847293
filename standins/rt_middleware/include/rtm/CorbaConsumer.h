#pragma once

// As with an installed middleware, omniORB4/CORBA.h must have been included.

namespace RTC {

// The middleware's threads call these when the port is connected or disconnected. Nothing here is locked.
class CorbaConsumerBase {
public:
    virtual ~CorbaConsumerBase() = default;

    virtual bool setObject(CORBA::Object_ptr object) = 0;
    virtual void releaseObject() = 0;
};

// Holds the reference of the connected provider of interface T.
template <class T>
class CorbaConsumer : public CorbaConsumerBase {
public:
    // An object of another interface is refused, and leaves the consumer unconnected.
    bool setObject(CORBA::Object_ptr object) override {
        releaseObject();
        m_provider = T::_narrow(object);
        return !CORBA::is_nil(m_provider);
    }

    void releaseObject() override { m_provider = T::_nil(); }

    // Borrowed; nil while unconnected.
    typename T::_ptr_type _ptr() { return m_provider.in(); }

private:
    typename T::_var_type m_provider;
};

}  // namespace RTC
