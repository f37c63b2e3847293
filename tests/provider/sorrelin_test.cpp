#include <gtest/gtest.h>

#include <cmath>

#include "ZUP_TRACK_RTC.hh"
#include "tests/support/rt_client.h"

namespace support {
namespace {

class SorrelinTest : public testing::Test {
protected:
    zup3::track_var StartSink(bool activate) {
        manager.emplace(network.ManagerCommand("Sorrelin", activate));
        const RtControl::PortInterfaces interfaces = client.Port(kSorrelinPort).Interfaces();
        EXPECT_EQ(interfaces.length(), 1U);
        EXPECT_STREQ(interfaces[0].typeName, "zup3::track");
        return zup3::track::_narrow(interfaces[0].provider);
    }

    RtNetwork network;
    RtClient client{network};
    std::optional<ChildProcess> manager;
};

TEST_F(SorrelinTest, AcceptsEveryCallInSilence) {
    const zup3::track_var sink = StartSink(true);
    for (int i = 0; i < 100; ++i) {
        EXPECT_NO_THROW(sink->UpdateObjInfo("person1", "", -i, i, 0, NAN, INFINITY, i));
    }
    EXPECT_EQ(manager->Output() + manager->Errors(), "");
}

TEST_F(SorrelinTest, DoesNotAnswerUnlessActive) {
    EXPECT_THROW(StartSink(false)->UpdateObjInfo("", "", 0, 0, 0, 0, 0, 0), CORBA::OBJECT_NOT_EXIST);
}

// Built by hand, as a peer with code of its own would: this pins the names and types on the wire.
TEST_F(SorrelinTest, SpeaksTheAgreedInterfaceAndNoOther) {
    const zup3::track_var sink = StartSink(true);
    EXPECT_STREQ(zup3::_tc_track->id(), "IDL:zup3/track:1.0");
    const auto failureOf = [&](const char* operation) -> std::string {
        CORBA::Request_var request = sink->_request(operation);
        request->add_in_arg() <<= "person1";
        request->add_in_arg() <<= "floor";
        for (const CORBA::Long position : {1, 2, 3}) {
            request->add_in_arg() <<= position;
        }
        for (const CORBA::Double velocity : {4.0, 5.0, 6.0}) {
            request->add_in_arg() <<= velocity;
        }
        request->invoke();
        const CORBA::Exception* error = request->env()->exception();
        return error != nullptr ? error->_name() : "";
    };
    EXPECT_EQ(failureOf("UpdateObjInfo"), "");
    EXPECT_EQ(failureOf("UpdateObjInfo2"), "BAD_OPERATION");
}

}  // namespace
}  // namespace support
