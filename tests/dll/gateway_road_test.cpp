#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "dll/relay.h"
#include "dll/rigged_object.h"

#include <wincrypt.h>

#include "quillmar.h"

namespace quillmar::test {
namespace {

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) throw std::runtime_error("The tests of the gateway must be started through with_gateways.py.");
    return value;
}

/// Has the machine trust a certificate for as long as it lives.
class Trust {
public:
    explicit Trust(const std::string& pem)
        : store_(CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root")) {
        std::vector<BYTE> der(pem.size());
        auto size = static_cast<DWORD>(der.size());
        if (!CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr) ||
            !CertAddEncodedCertificateToStore(store_, X509_ASN_ENCODING, der.data(), size,
                                              CERT_STORE_ADD_REPLACE_EXISTING, &certificate_)) {
            throw std::runtime_error("Cannot add the gateway's certificate to the Root store.");
        }
        CertControlStore(store_, 0, CERT_STORE_CTRL_COMMIT, nullptr);
    }
    Trust(const Trust&) = delete;
    Trust& operator=(const Trust&) = delete;
    ~Trust() {
        EXPECT_TRUE(CertDeleteCertificateFromStore(certificate_));
        CertCloseStore(store_, 0);
    }

private:
    HCERTSTORE store_;
    PCCERT_CONTEXT certificate_ = nullptr;
};

void ChooseOnlineEdition(const Object& object) {
    object.Let("QBConnectionString", "HOST=unused PORT=1 PASSWORD=unsent QBOEAPPID=4711 QBOEKEY=TGT-77<&>");
    object.Let("QBXMlversion", "13.0");
    object.Let("QBConnMode", 3);
}

class GatewayRoad : public testing::Test {
protected:
    GatewayRoad() { ChooseOnlineEdition(host); }

    bool LoadFrom(const std::string& gateway) const {
        SetEnvironmentVariableW(kGatewayHostVariable, ToWide(gateway).c_str());
        return host.Call("Load");
    }

    const Trust trust{FromEnvironment("GATEWAY_CERTIFICATE")};
    const std::string port = FromEnvironment("GATEWAY_PORT");
    const Object host = RiggedObject(__uuidof(QBHost));
};

TEST_F(GatewayRoad, SignsOnOverTls) {
    ASSERT_TRUE(LoadFrom("localhost:" + port)) << host.Get("LastError");

    const std::string received =
        std::regex_replace(host.Get("QBProductName"), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:00)"), "now");
    const std::string request = host.Get("RequestXML");
    EXPECT_EQ(received,
              "POST /j/AppGateway application/x-qbxml\n"
              "<?xml version=\"1.0\" ?>\r\n<?qbxml version=\"6.0\"?>\r\n<QBXML>\r\n"
              "<SignonMsgsRq>\r\n<SignonDesktopRq>\r\n"
              "<ClientDateTime>now</ClientDateTime>\r\n"
              "<ApplicationLogin>books&amp;co.example</ApplicationLogin>\r\n"
              "<ConnectionTicket>TGT-77&lt;&amp;&gt;</ConnectionTicket>\r\n"
              "<Language>English</Language>\r\n<AppID>4711</AppID>\r\n<AppVer>1</AppVer>\r\n"
              "</SignonDesktopRq>\r\n</SignonMsgsRq>\r\n" +
                  request.substr(request.find("<QBXMLMsgsRq")));
}

TEST_F(GatewayRoad, RefusesACertificateThatIsUntrustedOrForAnotherName) {
    for (const std::string& gateway : {"localhost:" + FromEnvironment("IMPOSTOR_PORT"), "127.0.0.1:" + port}) {
        EXPECT_FALSE(LoadFrom(gateway));
        EXPECT_PRED2(Holds, host.Get("LastError"), "The request to https://" + gateway + "/j/AppGateway failed: ");
        EXPECT_FALSE(Holds(host.Get("LastError"), "TGT-77"));
        EXPECT_PRED2(Holds, host.Get("LastError"), "certificate is not trusted");
    }
    EXPECT_TRUE(LoadFrom("localhost:" + port)) << host.Get("LastError");
}

TEST(GatewayRoadWithoutSettings, NamesTheOneThatIsMissing) {
    if (BUILT_WITH_GATEWAY_HOST) GTEST_SKIP() << "This build would reach a real gateway.";
    const Object host("QBHost");
    ChooseOnlineEdition(host);
    EXPECT_FALSE(host.Call("Load"));
    EXPECT_PRED2(Holds, host.Get("LastError"), "built without OnlineGatewayHost");
}

}  // namespace
}  // namespace quillmar::test
