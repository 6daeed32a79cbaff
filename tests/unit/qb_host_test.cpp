#include "frame/qb_host.h"

#include "support/exchange.h"

namespace quillmar::test {
namespace {

using QBHostTest = Exchange;

TEST_F(QBHostTest, ReadsTheProductAndTheLastVersionListed) {
    QBHost host;
    WillAnswer("HostQueryRs", "HostRet{ProductName='Books Pro' SupportedQBXMLVersion=13.0 SupportedQBXMLVersion=2.1}");

    ASSERT_TRUE(host.Load()) << Utf8(host.LastError);

    EXPECT_EQ(Outline(host.RequestXML), "HostQueryRq=");
    EXPECT_EQ(Fake().sent.at(0).connectionType, platform::ConnectionType::LocalLaunchingQuickBooks);
    EXPECT_EQ(host.QBProductName, u"Books Pro");
    EXPECT_EQ(host.QBXMlversionSupported, u"2.1");
}

}  // namespace
}  // namespace quillmar::test
