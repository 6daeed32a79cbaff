/*
 * Runs QBHost::Load against a fake connection: each queued answer is used up by one load, in
 * order, and the product name, supported version, LastError and ResponseXML are checked
 * afterwards.
 */
#include "frame/qb_host.h"

#include "support/exchange.h"

namespace quillmar::test {
namespace {

using QBHostTest = Exchange;

TEST_F(QBHostTest, ReadsTheProductAndTheLastVersionListed) {
    QBHost host;
    // Two versions are listed, and 2.1 is expected although 13.0 is higher: position decides, not
    // size.
    WillAnswer("HostQueryRs", "HostRet{ProductName='Books Pro' SupportedQBXMLVersion=13.0 SupportedQBXMLVersion=2.1}");

    ASSERT_TRUE(host.Load()) << Utf8(host.LastError);

    EXPECT_EQ(Outline(host.RequestXML), "HostQueryRq=");
    EXPECT_EQ(Fake().sent.at(0).connectionType, platform::ConnectionType::LocalLaunchingQuickBooks);
    EXPECT_EQ(host.QBProductName, u"Books Pro");
    EXPECT_EQ(host.QBXMlversionSupported, u"2.1");
}

TEST_F(QBHostTest, KeepsWhatTheAnswerLeavesOutUntilReset) {
    QBHost host;
    host.SetConnectionString(u"HOST=h PORT=80 CRYPTKEY=k");
    WillAnswer("HostQueryRs", "HostRet{ProductName=Books SupportedQBXMLVersion=13.0}");
    WillAnswer("HostQueryRs", "HostRet{Country=US}");
    const Text lastAnswer = Fake().answers.back();

    // The second answer has neither name nor version, so both must survive from the first load.
    ASSERT_TRUE(host.Load() && host.Load()) << Utf8(host.LastError);
    EXPECT_EQ(host.QBProductName, u"Books");
    EXPECT_EQ(host.QBXMlversionSupported, u"13.0");
    EXPECT_EQ(host.QBXMlversion, u"1.1");

    host.Reset();
    EXPECT_EQ(host.QBProductName, u"");
    EXPECT_EQ(host.QBXMlversionSupported, u"");
    EXPECT_EQ(host.ResponseXML.View(), lastAnswer) << "It stays, and unlike a list's it is in no container.";
}

TEST_F(QBHostTest, FailsOnEveryStatusButZero) {
    QBHost host;
    // The code is 530 in both rounds; the severity picks between the class's own message and the
    // one in the answer.
    for (const auto& [severity, error] :
         {std::pair{"Warn", "QBHost Object failed to load properly."}, std::pair{"Error", "Busy"}}) {
        const Text answer = AnswerOf(Response("HostQueryRs", "HostRet{ProductName=Books}", 530, severity, "Busy"));
        // Assigning the whole queue leaves exactly one answer for this round.
        Fake().answers = {answer};

        EXPECT_FALSE(host.Load());

        EXPECT_EQ(Utf8(host.LastError), error);
        EXPECT_EQ(host.ResponseXML.View(), answer);
        EXPECT_EQ(host.QBProductName, u"");
    }
}

}  // namespace
}  // namespace quillmar::test
